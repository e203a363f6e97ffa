#pragma once

#include <ranges>

#include "app/ui/list/BaseCellData.h"
#include "app/ui/list/CellPoolMgr.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// A list of any length that has widgets only for the cells in view (see docs/lists.md). Its children in a layout are
/// the templates of its cell types, by name; a cell model fills the widget that it is lent:
///
///     auto& list = get<BaseScrollView>("List_mail");
///     list.clear();
///     for (const Mail& mail : mails)
///         list.addData<MailCommonCellData>("Panel_mail", mail, *this);
///     list.refresh();
///
/// Widgets are pooled per type and handed out as they were left. A cell takes the size of its type: the one it was
/// registered with, or the length that its template's layout fixes along the list, with the template's margin; a type
/// with neither is measured from its filled widget. Rows stand one row's length apart from the top, and the content
/// is as long as its rows (at least as long as the view): a spacing between rows is its cells' margin.
class BaseScrollView : public ScrollView {
public:
    /// Where the view stands, in terms that outlast a change of the cells before it.
    struct Bookmark {
        size_t index = 0;
        /// From the cell's start to the view's.
        double offset = 0;
    };

    BaseScrollView() = default;
    BaseScrollView(const BaseScrollView& other);

    Ref<Node> clone() const override { return make<BaseScrollView>(*this); }

    void setDirection(ScrollDirection direction) override;
    /// Cells per row, for the types that were given no number of their own.
    void setColumns(int columns);
    /// Between the columns of a row; rows stand one against the other.
    void setGap(Vec2 gap);
    /// The sides across the list: `left` is where the first column starts. Along the list there is none.
    void setPadding(Insets padding);
    /// Rows of several columns run from the right where the language reads from there, unless they keep their order.
    void setKeepsOrder(bool keepsOrder);
    /// Rows that do not fill the view stand at its end, the newest of a chat above the box to write in.
    void setStacksAtEnd(bool stacksAtEnd);
    void setFitsRows(bool fitsRows) { _shape.fitsRows = fitsRows; }
    /// Takes a node off its tree, to be cloned for the cells of that type. Refused once widgets of it have been made.
    void addModel(std::string_view type, Node& model, CellShape shape = {});
    /// A type whose widgets are loaded from a layout, for those that cannot be cloned.
    void addLoadModel(std::string_view type, std::string_view layout, CellShape shape = {}) {
        _cellPooMgr.addLoadModel(type, layout, shape);
    }

    // Cells are added, then `refresh` sets them out. Until then the old cells stay in view.
    void clear();
    /// Appends a cell of a type: a template's name or a layout's path; the empty name is the first template.
    BaseCellData& addData(std::string_view type, Ref<BaseCellData> cell, std::optional<int> columns = {});
    template <class Cell, class... Args>
    Cell& addData(std::string_view type, Args&&... args) {
        return static_cast<Cell&>(addData(type, make<Cell>(std::forward<Args>(args)...)));
    }
    /// Sets out what has been added and fills the cells in view. An item in view that keeps its index and its type
    /// keeps its widget, with any press on it. A list that is not told to does this at the end of the frame.
    void refresh();

    /// The cells as added; a screen may reorder them, and then calls `refresh`.
    std::vector<Ref<BaseCellData>>& cells() { return _cellList; }
    /// Takes out a cell, and those after it move up.
    void removeDataByIndex(size_t index);
    /// Takes out the first cell that shows this entry.
    template <class Data>
    void removeItem(const Data& data) {
        const auto found = std::ranges::find_if(_cellList, [&](const Ref<BaseCellData>& cell) {
            const auto* shown = dynamic_cast<const CellData<Data>*>(cell.get());
            return shown && shown->data() == data;
        });
        if (found != _cellList.end())
            removeDataByIndex(static_cast<size_t>(found - _cellList.begin()));
    }

    /// Fills the cells in view again, or one of them, after the data behind them has changed.
    void refill();
    void refill(size_t index);

    // Indices count every cell, as of the last `refresh`.
    size_t itemCount() const { return _shown.size(); }
    /// Null while the cell is out of view.
    Node* findRow(size_t index) const { return index < _shown.size() ? _shown[index]->widget() : nullptr; }
    /// A cell's box in the space of `inner()`, for what is drawn between them.
    Rect itemBox(size_t index) const;
    /// How far the view has come from the list's start, which is a strip's right end where lines read from there.
    double percentFromStart() const { return runsFromRight() ? 100 - percent() : percent(); }
    void scrollToPercentFromStart(double percent) { scrollToPercent(runsFromRight() ? 100 - percent : percent); }
    /// How many widgets its cells have, in view or free.
    size_t rowNodeCount() const { return _cellPooMgr.widgetCount(); }

    /// Brings a cell to the top or left of the view, as far as the content allows.
    void scrollToItem(size_t index, Seconds duration = {});
    Bookmark bookmark() const;
    /// Does not end a drag or a fling.
    void restore(Bookmark place);

    // Shorthands for cells whose `refresh` is a function: of the row and the item, and if it likes the item's index.
    template <std::ranges::input_range Items, class Fill>
    void setItems(Items&& items, std::string_view type, Fill fill) {
        clear();
        addItems(std::forward<Items>(items), type, std::move(fill));
        refresh();
    }
    template <std::ranges::input_range Items, class Fill>
    void setItems(Items&& items, Fill fill) {
        setItems(std::forward<Items>(items), {}, std::move(fill));
    }
    template <std::ranges::input_range Items, class Fill>
    void addItems(Items&& items, std::string_view type, Fill fill, std::optional<int> columns = {}) {
        using Item = std::ranges::range_value_t<Items>;
        const Callback<void(Node&, const Item&, size_t)> callback = bound(std::move(fill), [](auto& f) {
            return [f = std::move(f)](Node& node, const Item& item, size_t index) mutable {
                if constexpr (std::is_invocable_v<decltype(f)&, Node&, const Item&, size_t>)
                    f(node, item, index);
                else
                    f(node, item);
            };
        });
        size_t index = 0;
        for (auto&& item : items)
            addData(type, make<FillCell<Item>>(Item(item), index++, callback), columns);
    }
    /// One cell on a row of its own, such as a header. Its fill takes only the widget.
    template <class Fill>
    void addRow(std::string_view type, Fill fill) {
        const Callback<void(Node&)> callback =
            bound(std::move(fill), [](auto& f) { return [f = std::move(f)](Node& node) mutable { f(node); }; });
        addData(type, make<RowCell>(callback), 1);
    }
    void addRow(std::string_view type) {
        addRow(type, [](Node&) {});
    }

protected:
    void onScrolled() override { update(); }
    void refit() override;

private:
    template <class Item>
    class FillCell final : public CellData<Item> {
    public:
        FillCell(Item item, size_t index, Callback<void(Node&, const Item&, size_t)> fill)
            : CellData<Item>(std::move(item)), _index(index), _fill(std::move(fill)) {}

    protected:
        void refresh(WidgetsOf widget) override { _fill(widget.root(), this->_data, _index); }

    private:
        size_t _index;
        Callback<void(Node&, const Item&, size_t)> _fill;
    };

    class RowCell final : public BaseCellData {
    public:
        explicit RowCell(Callback<void(Node&)> fill) : _fill(std::move(fill)) {}

    protected:
        void refresh(WidgetsOf widget) override { _fill(widget.root()); }

    private:
        Callback<void(Node&)> _fill;
    };

    struct Shape {
        int columns = 1;
        Vec2 gap;
        Insets padding;
        bool stacksAtEnd = false;
        /// A list that its layout gives no length along it is as long as its rows, within the layout's bounds.
        bool fitsRows = false;
        bool keepsOrder = false;
    };

    /// A bare lambda is bound to the list, which does not outlive the screen that holds it.
    template <class F, class Wrap>
    auto bound(F function, Wrap wrap) const {
        auto wrapped = wrap(function);
        return bind(std::move(wrapped));
    }
    template <class F, class Wrap>
    auto bound(Bound<F> function, Wrap wrap) const {
        return Bound{function.lifetime, wrap(function.function)};
    }

    void refreshLater();
    void takeOverWidgets();

    bool isLevel() const { return direction() == ScrollDirection::Horizontal; }
    double along(Vec2 vector) const { return isLevel() ? vector.x : vector.y; }
    double along(Size size) const { return isLevel() ? size.width : size.height; }
    double along(const Insets& sides) const { return isLevel() ? sides.left + sides.right : sides.top + sides.bottom; }
    double across(const Insets& sides) const { return isLevel() ? sides.top + sides.bottom : sides.left + sides.right; }
    Vec2 alongBy(double distance) const { return isLevel() ? Vec2(distance, 0) : Vec2(0, distance); }
    /// Where lines read from the right, a strip runs from its right end: the cells' boxes, and the view's distance
    /// from the start, are measured from there.
    bool runsFromRight() const;
    double viewStart() const;
    /// The offset at which the view stands that far from the start, and a move of the view towards the end.
    Vec2 offsetAt(double start) const;
    Vec2 towardsEnd(double distance) const { return runsFromRight() ? Vec2(-distance, 0) : alongBy(distance); }
    bool isInView(const BaseCellData& cell, double viewStart) const;
    int columnsOf(const BaseCellData& cell) const;

    void arrange();
    double arrangeRun(std::span<const Ref<BaseCellData>> cells, double start);
    void update();
    bool exchangeWidgets();
    bool keepSpares();
    size_t mostWidgets(const BaseCellData& cell) const;
    const BaseCellData* findAnchor() const;
    void arrangeAround(const BaseCellData* anchor);
    bool fill(BaseCellData& cell);
    void placeWidget(const BaseCellData& cell) const;
    void release(BaseCellData& cell);

    Shape _shape;
    CellPoolMgr _cellPooMgr;
    /// What the next `refresh` shows.
    std::vector<Ref<BaseCellData>> _cellList;
    /// What is laid out and in view.
    std::vector<Ref<BaseCellData>> _shown;
    bool _isRefreshDue = false;
    bool _isRefreshQueued = false;
    bool _isBusy = false;
};

} // namespace brim
