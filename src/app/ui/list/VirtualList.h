#pragma once

#include <list>
#include <ranges>

#include "app/ui/list/RowPool.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// How a run of items is set out.
struct ListRun {
    /// Items side by side; without it, the list's own number.
    std::optional<int> columns;
    /// Room before the run, on top of the list's gap.
    double spaceBefore = 0;
};

/// A list of any length that has nodes only for the items in view (see docs/lists.md):
///
///     get<VirtualList>("List_mail").setItems(mails, "ui/Node/mailRow", [this](WidgetsOf row, const Mail& mail) {
///         row.setText("Text_title", mail.title);
///         row.setOnTap("Button_open", bind([this, id = mail.id] { open(id); }));
///     });
///
/// A row is named by a layout's path, or by the name of a model: a child of the list's element in its own layout. A
/// fill takes the row, the item and, if it likes, the item's index in its run. It runs whenever an item gets a node,
/// and sets everything, since that node may have shown another item. A row is as long as its layout comes out once it
/// is filled.
class VirtualList : public ScrollView {
public:
    /// Where the view stands, in terms that outlast a change of the items before it.
    struct Bookmark {
        size_t index = 0;
        /// From the item's start to the view's.
        double offset = 0;
    };

    VirtualList() = default;
    VirtualList(const VirtualList& other);

    Ref<Node> clone() const override { return make<VirtualList>(*this); }

    void setDirection(ScrollDirection direction) override;
    void setColumns(int columns);
    void setGap(Vec2 gap);
    void setPadding(Insets padding);
    /// Takes a node off its tree, to be cloned for rows of that name. Refused once such rows have been made.
    void addModel(std::string_view name, Node& model);

    /// Shows a copy of these items in place of what was there. The list stays where it is scrolled to, and an item in
    /// view that keeps its index and kind of row keeps its node, with any press on it.
    template <std::ranges::input_range Items, class Fill>
    void setItems(Items&& items, std::string_view row, Fill fill) {
        clear();
        addItems(std::forward<Items>(items), row, std::move(fill));
        refresh();
    }
    /// With the first model.
    template <std::ranges::input_range Items, class Fill>
    void setItems(Items&& items, Fill fill) {
        setItems(std::forward<Items>(items), {}, std::move(fill));
    }

    // A list of several kinds: `clear`, add headers and runs of items, `refresh`. Until then the old items stay.
    void clear();
    template <std::ranges::input_range Items, class Fill>
    void addItems(Items&& items, std::string_view row, Fill fill, ListRun how = {}) {
        auto kept = keep(std::forward<Items>(items));
        const size_t count = kept.size();
        auto [lifetime, function] = bound(std::move(fill));
        addRun(
            row, count, how,
            Bound{lifetime, [kept = std::move(kept), f = std::move(function)](Node& node, size_t i) mutable {
                      if constexpr (std::is_invocable_v<decltype(f)&, Node&, decltype(std::as_const(kept)[i]), size_t>)
                          f(node, std::as_const(kept)[i], i);
                      else
                          f(node, std::as_const(kept)[i]);
                  }});
    }
    /// One row on a line of its own, such as a header. Its fill takes only the row.
    template <class Fill>
    void addRow(std::string_view row, Fill fill) {
        addRun(row, 1, {.columns = 1}, single(std::move(fill)));
    }
    void addRow(std::string_view row) { addRun(row, 1, {.columns = 1}, nullptr); }
    /// One row, centred in a box that is measured right and down from the content's top left corner.
    template <class Fill>
    void addRowAt(const Rect& box, std::string_view row, Fill fill) {
        addRun(row, 1, {}, single(std::move(fill)), box);
    }
    /// Sets out what has been added. A list that is not told to does it at the end of the frame.
    void refresh();

    /// Fills the rows in view again, or one of them, after the data behind them has changed.
    void refill();
    void refill(size_t index);
    void removeItem(size_t index);

    // Indices count every item and header, as of the last `refresh`.
    size_t itemCount() const { return _cells.size(); }
    /// Null while the item is out of view.
    Node* findRow(size_t index) const { return index < _cells.size() ? _cells[index].row.get() : nullptr; }
    /// An item's box in the space of `inner()`, for what is drawn between the rows.
    Rect itemBox(size_t index) const;
    /// How many row nodes there are, in view or free.
    size_t rowNodeCount() const;

    /// Brings an item to the top or left of the view, as far as the content allows.
    void scrollToItem(size_t index, Seconds duration = {});
    Bookmark bookmark() const;
    /// Does not end a drag or a fling.
    void restore(Bookmark place);

protected:
    void onScrolled() override { update(); }
    void refit() override;

private:
    using RowFill = Callback<void(Node&, size_t)>;

    /// It is an Owner only to be kept until the frame's end: a row's callback may still be reading its item.
    struct Run : Owner {
        RowPool* pool = nullptr;
        size_t count = 0;
        ListRun how;
        std::optional<Rect> box;
        RowFill fill;
        std::vector<size_t> removed;
        Size lane;
    };

    struct Cell {
        Run* run = nullptr;
        size_t item = 0;
        /// Measured right and down from the content's top left corner.
        Rect box;
        /// The length that its filled row had; 0 until it has been in view.
        double length = 0;
        Handle<Node> row;
        bool hasRow = false;
    };

    struct Shape {
        int columns = 1;
        Vec2 gap;
        Insets padding;
    };

    template <class Items>
    static auto keep(Items&& items) {
        using Kept = std::vector<std::ranges::range_value_t<Items>>;
        if constexpr (std::is_same_v<Items, Kept>) {
            return std::move(items);
        } else {
            Kept kept;
            std::ranges::copy(items, std::back_inserter(kept));
            return kept;
        }
    }

    /// A bare lambda is bound to the list, which does not outlive the screen that holds it.
    template <class F>
    Bound<F> bound(F function) const {
        return bind(std::move(function));
    }
    template <class F>
    Bound<F> bound(Bound<F> function) const {
        return function;
    }

    template <class Fill>
    RowFill single(Fill fill) const {
        auto [lifetime, function] = bound(std::move(fill));
        return Bound{lifetime, [f = std::move(function)](Node& node, size_t) mutable { f(node); }};
    }

    void addRun(std::string_view row, size_t count, ListRun how, RowFill fill, std::optional<Rect> box = {});
    RowPool& poolNamed(std::string_view name);
    void refreshLater();
    void makeCells();

    bool isLevel() const { return direction() == ScrollDirection::Horizontal; }
    double along(Vec2 vector) const { return isLevel() ? vector.x : vector.y; }
    double along(Size size) const { return isLevel() ? size.width : size.height; }
    Vec2 alongBy(double distance) const { return isLevel() ? Vec2(distance, 0) : Vec2(0, distance); }
    bool isInView(const Cell& cell, double viewStart) const;

    void arrange();
    double arrangeRun(std::span<Cell> cells, double start);
    void update();
    bool exchangeRows();
    const Cell* findAnchor() const;
    void arrangeAround(const Cell* anchor);
    bool fill(Cell& cell);
    void placeRow(const Cell& cell) const;
    void release(Cell& cell);

    Shape _shape;
    /// A list, since runs point at them.
    std::list<RowPool> _pools;
    /// What the next `refresh` shows, and what the cells point at.
    std::vector<Ref<Run>> _runs;
    std::vector<Ref<Run>> _shownRuns;
    std::vector<Cell> _cells;
    bool _isRefreshDue = false;
    bool _isRefreshQueued = false;
    bool _isBusy = false;
};

} // namespace brim
