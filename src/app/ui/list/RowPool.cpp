/*
 * Makes row nodes from a cloned model or a loaded layout, measures them for a lane and reuses
 * those that are handed back. take looks through the free stack that giveBack fills and falls back
 * on makeRow, which also notes the sides that fit may stretch.
 */
#include "app/ui/list/RowPool.h"

#include "app/ui/markUp.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"

namespace brim {

void RowPool::setModel(Ref<const Node> model) {
    _model = std::move(model);
    // These were measured on the former model.
    _sizes.clear();
}

Size RowPool::sizeIn(Size lane) {
    for (const auto& [known, size] : _sizes)
        if (known == lane)
            return size;
    // The measured row is dropped and not counted, so the model can still be replaced afterwards.
    return _sizes.emplace_back(lane, makeRow(lane)->size()).second;
}

Node& RowPool::take(Node& parent, Size lane) {
    while (!_free.empty()) {
        Node* row = _free.back().get();
        _free.pop_back();
        // A row that is gone or has another parent is dropped from the stack.
        if (row && row->parent() == &parent) {
            row->setVisible(true);
            fit(*row, lane);
            return *row;
        }
    }
    // Keeps room for all rows made, so giveBack need not grow the vector.
    _free.reserve(++_rowCount);
    return parent.addChild(makeRow(lane));
}

void RowPool::giveBack(Node& row) {
    silence(row);
    row.setVisible(false);
    _free.emplace_back(row);
}

void RowPool::silence(Node& row) {
    row.stopAllActions();
    row.cancelTimers();
}

Ref<Node> RowPool::makeRow(Size lane) {
    const Ref<Node> row = _model ? _model->clone() : layouts().load(_name);
    row->setVisible(true);
    // A model was off its tree when that was marked up.
    if (_model)
        utils::processUserData(*row);
    if (auto* placement = row->behaviour<Placement>()) {
        _stretchesWidth = placement->rules().width.kind != Length::Kind::Points;
        _stretchesHeight = placement->rules().height.kind != Length::Kind::Points;
        placement->arrangeIn(
            {lane.width > 0 ? lane.width : screenSize().width, lane.height > 0 ? lane.height : screenSize().height});
    }
    fit(*row, lane);
    return row;
}

void RowPool::fit(Node& row, Size lane) const {
    // A side of 0 in the lane leaves the row's own figure.
    const Size size(_stretchesWidth && lane.width > 0 ? lane.width : row.width(),
                    _stretchesHeight && lane.height > 0 ? lane.height : row.height());
    if (size == row.size())
        return;
    row.setSize(size);
    doLayout(row);
}

} // namespace brim
