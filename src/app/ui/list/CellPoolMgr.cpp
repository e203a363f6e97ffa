/*
 * Makes cell widgets from a cloned template or a loaded layout, measures them and reuses those
 * that are pushed back. Making a widget also teaches its pool which sides the layout fixes, which
 * ones stretch and what margin it keeps, so the size queries first make one if none has been read.
 * getCell and pushCell share a stack of free widgets. The manager finds a pool by its type and
 * answers for all of them together.
 */
#include "app/ui/list/CellPoolMgr.h"

#include "app/ui/markUp.h"
#include "platform/base/Log.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"

namespace brim {

void CellPool::setModel(Ref<const Node> model, CellShape shape) {
    _model = std::move(model);
    _shape = shape;
    // The flags, the margin and the sizes were read from the former template, so the next query
    // has to make a widget again.
    _isRead = false;
    _sizes.clear();
}

Size CellPool::sizeIn(Size lane) {
    for (const auto& [known, size] : _sizes)
        if (known == lane)
            return size;
    // This widget is dropped once it is measured. It is not counted, so measuring does not keep
    // the template from being replaced.
    return _sizes.emplace_back(lane, makeWidget(lane)->size()).second;
}

std::optional<double> CellPool::fixedLength(bool isLevel) {
    // A registered size is the whole slot, so no margin is added to it. Otherwise a layout 80 high
    // with margins of 5 above and below gives 90 in a vertical list.
    if (_shape.size)
        return isLevel ? _shape.size->width : _shape.size->height;
    // Called for its side effect: makeWidget sets the flags and the margin that are read below.
    if (!_isRead)
        sizeIn({});
    if (isLevel ? _fixesWidth : _fixesHeight)
        return isLevel ? sizeIn({}).width + _margin.left + _margin.right
                       : sizeIn({}).height + _margin.top + _margin.bottom;
    return std::nullopt;
}

std::optional<double> CellPool::fixedBreadth(bool isLevel) {
    // The mirror of fixedLength: the same sources, with width and height changing places.
    if (_shape.size)
        return isLevel ? _shape.size->height : _shape.size->width;
    if (!_isRead)
        sizeIn({});
    if (isLevel ? _fixesHeight : _fixesWidth)
        return isLevel ? sizeIn({}).height + _margin.top + _margin.bottom
                       : sizeIn({}).width + _margin.left + _margin.right;
    return std::nullopt;
}

const Insets& CellPool::margin() {
    if (!_isRead)
        sizeIn({});
    return _margin;
}

Node& CellPool::getCell(Node& parent, Size lane) {
    while (!_free.empty()) {
        Node* widget = _free.back().get();
        _free.pop_back();
        // A widget that is gone or sits under another parent is dropped from the stack, and the
        // search goes on with the next one.
        if (widget && widget->parent() == &parent) {
            widget->setVisible(true);
            fit(*widget, lane);
            return *widget;
        }
    }
    // Room for as many widgets as have been made, so that pushCell need not grow the vector.
    _free.reserve(++_widgetCount);
    return parent.addChild(makeWidget(lane));
}

void CellPool::pushCell(Node& widget) {
    silence(widget);
    widget.setVisible(false);
    // Goes on top of the stack, so it is the first that getCell tries. Each widget must come back
    // once per getCell, or two cells could be given the same one.
    _free.emplace_back(widget);
}

void CellPool::silence(Node& widget) {
    widget.stopAllActions();
    widget.cancelTimers();
}

Ref<Node> CellPool::makeWidget(Size lane) {
    const Ref<Node> widget = _model ? _model->clone() : layouts().load(_layout);
    widget->setVisible(true);
    // A template was off its tree when that was marked up.
    if (_model)
        utils::processUserData(*widget);
    if (auto* placement = widget->behaviour<Placement>()) {
        const BoxRules& rules = placement->rules();
        // With a registered size nothing stretches and the margin is zero, while the two flags for
        // fixed sides still tell what the layout says.
        _stretchesWidth = !_shape.size && rules.width.kind != Length::Kind::Points;
        _stretchesHeight = !_shape.size && rules.height.kind != Length::Kind::Points;
        _fixesWidth = rules.width.kind == Length::Kind::Points;
        _fixesHeight = rules.height.kind == Length::Kind::Points;
        _margin = _shape.size ? Insets() : rules.margin;
        // A side of 0 means no limit from the list, and the screen stands in for it: a lane of 300
        // by 0 on a screen 750 by 1334 is arranged in 300 by 1334.
        placement->arrangeIn(
            {lane.width > 0 ? lane.width : screenSize().width, lane.height > 0 ? lane.height : screenSize().height});
    }
    _isRead = true;
    fit(*widget, lane);
    return widget;
}

void CellPool::fit(Node& widget, Size lane) const {
    // A widget of 120 by 80 that stretches in width becomes 300 by 80 in a lane of 300 by 0. If
    // nothing changes, the second layout is spared.
    const Size size(_stretchesWidth && lane.width > 0 ? lane.width : widget.width(),
                    _stretchesHeight && lane.height > 0 ? lane.height : widget.height());
    if (size == widget.size())
        return;
    widget.setSize(size);
    doLayout(widget);
}

bool CellPoolMgr::addModel(std::string_view type, Ref<const Node> model, CellShape shape) {
    const auto old = std::ranges::find(_cellPool, type, &CellPool::type);
    if (old == _cellPool.end()) {
        _cellPool.emplace_back(type, std::move(model), shape);
        return true;
    }
    if (old->hasMadeWidgets()) {
        logError("The cell type '{}' has made widgets already and keeps its template", type);
        return false;
    }
    old->setModel(std::move(model), shape);
    return true;
}

void CellPoolMgr::addLoadModel(std::string_view type, std::string_view layout, CellShape shape) {
    // The first registration holds: a type that is known already, even by a template, is left as
    // it is.
    if (std::ranges::find(_cellPool, type, &CellPool::type) == _cellPool.end())
        _cellPool.emplace_back(type, layout, shape);
}

CellPool& CellPoolMgr::find(std::string_view type) {
    // The empty key passes over pools that load a layout, since these have no model.
    const auto found = type.empty() ? std::ranges::find_if(_cellPool, &CellPool::hasModel)
                                    : std::ranges::find(_cellPool, type, &CellPool::type);
    if (found != _cellPool.end())
        return *found;
    if (type.empty())
        fail("the list has no cell template");
    // The key serves as both type and path, so the next call with it finds this pool.
    return _cellPool.emplace_back(type, type, CellShape{});
}

size_t CellPoolMgr::widgetCount() const {
    size_t count = 0;
    for (const CellPool& pool : _cellPool)
        count += pool.widgetCount();
    return count;
}

bool CellPoolMgr::wantsSpare() const {
    return std::ranges::any_of(_cellPool, &CellPool::wantsSpare);
}

void CellPoolMgr::endSpares() {
    // A type that has made widgets but was never given a figure goes on wanting spares.
    for (CellPool& pool : _cellPool)
        pool.endSpares();
}

} // namespace brim
