#pragma once

#include "platform/scene/Node.h"

namespace brim {

/// The nodes of one kind of row in a VirtualList: clones of a model, or copies of a layout. A free one stays where it
/// is in the list's content, hidden and as it was left.
class RowPool {
public:
    /// Its rows come from the layout of this path.
    explicit RowPool(std::string_view layout) : _name(layout) {}
    RowPool(std::string_view name, Ref<const Node> model) : _name(name), _model(std::move(model)) {}
    /// A copy has the model and none of the rows.
    RowPool(const RowPool& other) : _name(other._name), _model(other._model) {}

    const std::string& name() const { return _name; }
    bool hasModel() const { return _model != nullptr; }
    void setModel(Ref<const Node> model);
    bool hasMadeRows() const { return _rowCount > 0; }
    size_t rowCount() const { return _rowCount; }

    /// The size of an unfilled row in a lane. Of `lane`, the side along the list is 0; a row whose layout gives no
    /// figure for the other side is stretched to the lane's.
    Size sizeIn(Size lane);
    /// The row that came back last, or a new child of `parent`; shown, and sized for the lane.
    Node& take(Node& parent, Size lane);
    void giveBack(Node& row);

    /// Ends the actions and timers that the last fill started on the row itself.
    static void silence(Node& row);

private:
    Ref<Node> makeRow(Size lane);
    void fit(Node& row, Size lane) const;

    std::string _name;
    Ref<const Node> _model;
    std::vector<Handle<Node>> _free;
    size_t _rowCount = 0;
    /// Which sides the layout leaves to the list.
    bool _stretchesWidth = false;
    bool _stretchesHeight = false;
    /// The lanes that were asked about, each with its answer.
    std::vector<std::pair<Size, Size>> _sizes;
};

} // namespace brim
