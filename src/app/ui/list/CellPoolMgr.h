#pragma once

#include <algorithm>
#include <list>
#include <optional>

#include "platform/scene/Node.h"

namespace brim {

/// How the cells of a type are set out. A type without a size takes what its filled layout comes to, along the list;
/// one whose layout fixes its length along the list has that size.
struct CellShape {
    std::optional<Size> size;
    /// Cells per row; without it, the list's.
    std::optional<int> columns;
};

/// The widgets of one cell type: clones of a template, or copies of a layout. A free one stays where it is in the
/// list's content, hidden and as it was left.
class CellPool {
public:
    /// Its widgets come from the layout of this path.
    CellPool(std::string_view type, std::string_view layout, CellShape shape)
        : _type(type), _layout(layout), _shape(shape) {}
    CellPool(std::string_view type, Ref<const Node> model, CellShape shape)
        : _type(type), _model(std::move(model)), _shape(shape) {}
    /// A copy has the template and none of the widgets.
    CellPool(const CellPool& other)
        : _type(other._type), _layout(other._layout), _model(other._model), _shape(other._shape) {}

    const std::string& type() const { return _type; }
    const CellShape& shape() const { return _shape; }
    bool hasModel() const { return _model != nullptr; }
    void setModel(Ref<const Node> model, CellShape shape);
    bool hasMadeWidgets() const { return _widgetCount > 0; }
    size_t widgetCount() const { return _widgetCount; }

    /// The size of an unfilled widget in a lane. Of `lane`, the side along the list is 0; a widget whose layout gives
    /// no figure for the other side is stretched to the lane's.
    Size sizeIn(Size lane);
    /// Its cells' length along the list, when they do not take it from their filled widget.
    std::optional<double> fixedLength(bool isLevel);
    /// Its cells' breadth across the list, when they are not stretched over their column.
    std::optional<double> fixedBreadth(bool isLevel);
    /// The room that its template's margin keeps around each widget, within the size its cells take. A type registered
    /// with a size has none: its widgets are centred in that size.
    const Insets& margin();
    /// The widget that came back last, or a new child of `parent`; shown, and sized for the lane.
    Node& getCell(Node& parent, Size lane);
    void pushCell(Node& widget);
    /// A list makes, as it is first filled, the widgets that its cells of this type may need at once. Whether this
    /// type has widgets and fewer than that, once the list has said how many.
    bool wantsSpare() const { return _widgetCount > 0 && (!_mostWidgets || _widgetCount < *_mostWidgets); }
    /// The first figure holds.
    void setMostWidgets(size_t most) { _mostWidgets = _mostWidgets.value_or(most); }
    /// Wants no more than it has, once a figure has been given.
    void endSpares() { _mostWidgets = _mostWidgets ? std::min(*_mostWidgets, _widgetCount) : _mostWidgets; }

    /// Ends the actions and timers that the last fill started on the widget itself.
    static void silence(Node& widget);

private:
    Ref<Node> makeWidget(Size lane);
    void fit(Node& widget, Size lane) const;

    std::string _type;
    std::string _layout;
    Ref<const Node> _model;
    CellShape _shape;
    Insets _margin;
    std::vector<Handle<Node>> _free;
    size_t _widgetCount = 0;
    std::optional<size_t> _mostWidgets;
    /// Which sides the layout leaves to the list, and which it fixes.
    bool _isRead = false;
    bool _stretchesWidth = false;
    bool _stretchesHeight = false;
    bool _fixesWidth = false;
    bool _fixesHeight = false;
    /// The lanes that were asked about, each with its answer.
    std::vector<std::pair<Size, Size>> _sizes;
};

/// The cell types of one list, each with its pool of widgets.
class CellPoolMgr {
public:
    /// A type whose widgets are clones of `model`. Registering a type again replaces its template, unless widgets have
    /// been made of it already.
    bool addModel(std::string_view type, Ref<const Node> model, CellShape shape = {});
    /// A type whose widgets are loaded from a layout.
    void addLoadModel(std::string_view type, std::string_view layout, CellShape shape = {});

    /// Of its key; the empty key is the first template. A key that names no type is taken for a layout's path.
    CellPool& find(std::string_view type);
    size_t widgetCount() const;
    /// Whether a type wants a spare widget.
    bool wantsSpare() const;
    void endSpares();

private:
    /// A list, since cells point at them.
    std::list<CellPool> _cellPool;
};

} // namespace brim
