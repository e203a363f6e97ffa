#pragma once

#include <optional>

#include "app/ui/WidgetsOf.h"

namespace brim {

class BaseScrollView;
class CellPool;

/// One entry of a BaseScrollView, and what fills the widget that the list lends it while it is in view (see
/// docs/lists.md). A cell model is a subclass that writes `refresh`:
///
///     class MemberCellData final : public CellData<Member> {
///     public:
///         using CellData::CellData;
///         void refresh(WidgetsOf widget) override { widget.setText("Text_name", _data.name); }
///     };
///
/// `refresh` runs each time the cell is given a widget, and sets everything, since that widget may have shown another
/// entry of the same type. It keeps no reference to the widget: that goes back to the pool when the cell leaves the
/// view.
class BaseCellData : public Owner {
public:
    ~BaseCellData() override = default;

    /// Null while the cell is out of view.
    Node* widget() const { return _widget.get(); }
    /// The key its type was registered under.
    const std::string& modelType() const;
    /// The room it takes in the list: its type's size, or what its filled widget came to. Empty until it is laid out.
    Size size() const { return _box.size(); }

protected:
    /// Fills the widget from the cell's state. A cell whose widget shows nothing of its entry (a banner) leaves it
    /// empty.
    virtual void refresh(WidgetsOf widget) = 0;

private:
    friend class BaseScrollView;

    CellPool* _type = nullptr;
    /// Cells per row, or none for its type's or the list's.
    std::optional<int> _columns;
    /// Measured right and down from the content's top left corner.
    Rect _box;
    /// Across the list, what its row gives it.
    Size _lane;
    /// The length that its filled widget had; 0 until it has been in view.
    double _length = 0;
    Handle<Node> _widget;
    bool _hasWidget = false;
    /// Whether the list shows it, while it is refreshed.
    bool _isShown = false;
};

/// A cell whose widget shows nothing of an entry: a banner, a spacer.
class BannerCellData final : public BaseCellData {
protected:
    void refresh(WidgetsOf) override {}
};

/// A cell model that shows one entry, kept in `_data`.
template <class Data>
class CellData : public BaseCellData {
public:
    explicit CellData(Data data) : _data(std::move(data)) {}

    const Data& data() const { return _data; }

protected:
    Data _data;
};

} // namespace brim
