#include "app/ui/list/BaseScrollView.h"

#include "platform/base/Log.h"
#include "platform/layout/elements.h"
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"

namespace brim {
namespace {

/// Rows that turn out shorter than thought bring more into view, which may do the same. This ends it in any case.
constexpr int kMostPasses = 32;

/// Holds a flag up for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    ~Raised() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

Ref<Node> makeBaseScrollView(const Element& element) {
    auto list = make<BaseScrollView>();
    readScrollView(*list, element);
    const BoxRules rules = readBoxRules(element);
    list->setColumns(rules.columns);
    list->setGap(rules.gap);
    list->setPadding(rules.padding);
    const Length& length = list->direction() == ScrollDirection::Horizontal ? rules.width : rules.height;
    list->setFitsRows(length.kind == Length::Kind::Content);
    list->setKeepsOrder(rules.keepsOrder);
    return list;
}

/// A list without a length of its own is as long as its rows.
Size measureRows(Node& node, std::optional<double>) {
    const auto& list = static_cast<const BaseScrollView&>(node);
    const Size rows = list.contentSize();
    return list.direction() == ScrollDirection::Horizontal ? Size(rows.width, 0) : Size(0, rows.height);
}

void takeModels(Node& node, const Element&) {
    auto& list = static_cast<BaseScrollView&>(node);
    for (Node* child : list.children())
        if (child != &list.inner())
            list.addModel(child->name(), *child);
}

const bool kIsRegistered = registerElement(
    "BaseScrollView", {.make = makeBaseScrollView, .box = {.measure = measureRows}, .finish = takeModels});

} // namespace

const std::string& BaseCellData::modelType() const {
    static const std::string none;
    return _type ? _type->type() : none;
}

/// A clone has the templates and no cells.
BaseScrollView::BaseScrollView(const BaseScrollView& other)
    : ScrollView(other), _shape(other._shape), _cellPooMgr(other._cellPooMgr) {
    if (other.rowNodeCount() > 0)
        inner().removeAllChildren();
    arrange();
}

void BaseScrollView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    refit();
}

void BaseScrollView::setColumns(int columns) {
    if (std::exchange(_shape.columns, columns) != columns)
        refit();
}

void BaseScrollView::setGap(Vec2 gap) {
    if (std::exchange(_shape.gap, gap) != gap)
        refit();
}

void BaseScrollView::setPadding(Insets padding) {
    if (std::exchange(_shape.padding, padding) != padding)
        refit();
}

void BaseScrollView::setKeepsOrder(bool keepsOrder) {
    if (std::exchange(_shape.keepsOrder, keepsOrder) != keepsOrder)
        refit();
}

void BaseScrollView::setStacksAtEnd(bool stacksAtEnd) {
    if (std::exchange(_shape.stacksAtEnd, stacksAtEnd) != stacksAtEnd)
        refit();
}

/// The lanes may have changed, so every widget is sized and filled anew.
void BaseScrollView::refit() {
    if (_isBusy)
        return refreshLater();
    for (const Ref<BaseCellData>& cell : _shown | std::views::reverse)
        release(*cell);
    arrange();
    update();
}

void BaseScrollView::addModel(std::string_view type, Node& model, CellShape shape) {
    if (!_cellPooMgr.addModel(type, refOf(model), shape))
        return logError("The list {} keeps the template of '{}'", name(), type);
    model.removeFromParent();
}

void BaseScrollView::clear() {
    _cellList.clear();
    refreshLater();
}

BaseCellData& BaseScrollView::addData(std::string_view type, Ref<BaseCellData> cell, std::optional<int> columns) {
    cell->_type = &_cellPooMgr.find(type);
    cell->_columns = columns;
    _cellList.push_back(std::move(cell));
    refreshLater();
    return *_cellList.back();
}

void BaseScrollView::refreshLater() {
    _isRefreshDue = true;
    if (std::exchange(_isRefreshQueued, true))
        return;
    director().betweenFrames(bind([this] {
        _isRefreshQueued = false;
        if (_isRefreshDue)
            refresh();
    }));
}

void BaseScrollView::refresh() {
    if (_isBusy)
        return refreshLater();
    _isRefreshDue = false;
    takeOverWidgets();
    arrange();
    refill();
}

/// A cell takes over the length and the widget of the one that had its index, if that was of its type and row shape.
/// The cells that leave stay alive to the end of the frame, since a press on their widget may still be reading them.
void BaseScrollView::takeOverWidgets() {
    std::vector<Ref<BaseCellData>> old = std::exchange(_shown, _cellList);
    for (const Ref<BaseCellData>& cell : old)
        cell->_isShown = false;
    for (const Ref<BaseCellData>& cell : _shown)
        cell->_isShown = true;
    for (size_t i = 0; i < old.size(); ++i) {
        BaseCellData& was = *old[i];
        if (i < _shown.size() && _shown[i] != old[i]) {
            BaseCellData& cell = *_shown[i];
            if (was._hasWidget && !cell._hasWidget && cell._type == was._type && columnsOf(cell) == columnsOf(was)) {
                cell._length = was._length;
                cell._widget = std::exchange(was._widget, {});
                cell._hasWidget = std::exchange(was._hasWidget, false);
            }
        }
        if (!was._isShown) {
            release(was);
            Stage::park(std::move(old[i]));
        }
    }
}

void BaseScrollView::removeDataByIndex(size_t index) {
    if (index >= _cellList.size())
        return;
    _cellList.erase(_cellList.begin() + static_cast<ptrdiff_t>(index));
    refresh();
}

void BaseScrollView::refill() {
    if (_isBusy)
        return refreshLater();
    bool hasChanged = false;
    {
        const Raised busy(_isBusy);
        const double viewStart = this->viewStart();
        for (const Ref<BaseCellData>& cell : _shown)
            if (cell->_widget && isInView(*cell, viewStart))
                hasChanged = fill(*cell) || hasChanged;
        if (hasChanged)
            arrangeAround(findAnchor());
    }
    update();
}

void BaseScrollView::refill(size_t index) {
    if (_isBusy)
        return refreshLater();
    if (const Raised busy(_isBusy); findRow(index) && fill(*_shown[index]))
        arrangeAround(findAnchor());
    update();
}

Rect BaseScrollView::itemBox(size_t index) const {
    const Rect& box = _shown.at(index)->_box;
    return {runsFromRight() ? inner().width() - box.right() : box.x, inner().height() - box.top(), box.width,
            box.height};
}

void BaseScrollView::scrollToItem(size_t index, Seconds duration) {
    if (_isRefreshDue)
        refresh();
    if (index < _shown.size())
        scrollTo(offsetAt(along(_shown[index]->_box.origin())), duration);
}

BaseScrollView::Bookmark BaseScrollView::bookmark() const {
    const double viewStart = this->viewStart();
    const auto first =
        std::ranges::find_if(_shown, [&](const Ref<BaseCellData>& cell) { return isInView(*cell, viewStart); });
    if (first == _shown.end())
        return {};
    return {static_cast<size_t>(first - _shown.begin()), viewStart - along((*first)->_box.origin())};
}

void BaseScrollView::restore(Bookmark place) {
    if (_isRefreshDue)
        refresh();
    // The first move may bring cells into view whose lengths were not known.
    for (int move = 0; move < 2 && place.index < _shown.size(); ++move)
        shiftOffset(towardsEnd(along(_shown[place.index]->_box.origin()) + place.offset - viewStart()));
}

bool BaseScrollView::runsFromRight() const {
    return isLevel() && !_shape.keepsOrder && fonts().readsRightToLeft();
}

double BaseScrollView::viewStart() const {
    return runsFromRight() ? maxOffset().x - offset().x : along(offset());
}

Vec2 BaseScrollView::offsetAt(double start) const {
    return runsFromRight() ? Vec2(maxOffset().x - start, offset().y) : alongBy(start);
}

/// A cell that only touches an edge of the view is in it.
bool BaseScrollView::isInView(const BaseCellData& cell, double viewStart) const {
    const double start = along(cell._box.origin()) - viewStart;
    return start <= along(size()) && start + along(cell._box.size()) >= 0;
}

int BaseScrollView::columnsOf(const BaseCellData& cell) const {
    return std::max(cell._columns.value_or(cell._type->shape().columns.value_or(_shape.columns)), 1);
}

/// Gives every cell its box, and the content its size: rows one after the other from the top, each as long as its
/// longest cell, and the content as long as its rows. A spacing that a list wants between its rows is part of its
/// cells' size (their template's margin); the padding and the gap keep only the sides and the columns apart.
void BaseScrollView::arrange() {
    const Raised busy(_isBusy);
    double next = 0, end = 0;
    for (auto first = _shown.begin(); first != _shown.end();) {
        const BaseCellData& head = **first;
        const auto last = std::find_if(first, _shown.end(), [&](const Ref<BaseCellData>& cell) {
            return cell->_type != head._type || columnsOf(*cell) != columnsOf(head);
        });
        end = std::max(end, arrangeRun({first, last}, next));
        next = end;
        first = last;
    }
    if (const double room = along(size()) - end; _shape.stacksAtEnd && room > 0) {
        for (const Ref<BaseCellData>& cell : _shown)
            cell->_box = Rect(cell->_box.origin() + alongBy(room), cell->_box.size());
        end += room;
    }
    const double before = along(contentSize());
    // A strip that runs from its right end keeps its distance from there.
    const double start = viewStart();
    setInnerSize(isLevel() ? Size(end, 0) : Size(0, end));
    if (runsFromRight())
        shiftOffset(towardsEnd(start - viewStart()));
    // The layout of a list as long as its rows follows them.
    if (_shape.fitsRows && std::abs(along(contentSize()) - before) > 0.5)
        notify(NodeChange::Content);
    for (const Ref<BaseCellData>& cell : _shown)
        if (cell->_hasWidget)
            placeWidget(*cell);
}

/// Fills rows from `start`, each as long as its longest cell, and answers where the last one ends.
double BaseScrollView::arrangeRun(std::span<const Ref<BaseCellData>> cells, double start) {
    const BaseCellData& head = *cells.front();
    CellPool& pool = *head._type;
    const Insets& padding = _shape.padding;
    const auto columns = static_cast<size_t>(columnsOf(head));
    const double room = isLevel() ? height() - padding.top - padding.bottom : width() - padding.left - padding.right;
    const double gapAcross = isLevel() ? _shape.gap.y : _shape.gap.x;
    const double marginAlong = along(pool.margin());
    const double marginAcross = across(pool.margin());
    // Cells of a breadth of their own stand one beside the other from the margin; the others share the room.
    const std::optional<double> breadth = pool.fixedBreadth(isLevel());
    const double shared = (room + gapAcross) / static_cast<double>(columns);
    const double breadthOf = breadth.value_or(std::max(1.0, std::floor(shared - gapAcross)));
    const double pitch = breadth ? breadthOf + gapAcross : shared;
    const double widgetAcross = std::max(1.0, breadthOf - marginAcross);
    const Size lane = isLevel() ? Size(0, widgetAcross) : Size(widgetAcross, 0);
    const double usualLength = std::max(1.0, along(pool.sizeIn(lane)) + marginAlong);
    const std::optional<double> fixedLength = pool.fixedLength(isLevel());

    // Where lines read from the right, the columns run from there, and so does one of cells narrower than the list.
    const bool runsFromRight =
        !isLevel() && (columns > 1 || breadth) && !_shape.keepsOrder && fonts().readsRightToLeft();
    double end = start;
    for (size_t i = 0; i < cells.size(); ++i) {
        BaseCellData& cell = *cells[i];
        const size_t column = i % columns;
        if (column == 0 && i > 0)
            start = end;
        const double length = fixedLength ? *fixedLength : cell._length > 0 ? cell._length : usualLength;
        const double fromStart =
            std::round((isLevel() ? padding.top : padding.left) + pitch * static_cast<double>(column));
        const double side = runsFromRight ? width() - fromStart - breadthOf : fromStart;
        cell._lane = lane;
        cell._box = isLevel() ? Rect(start, side, length, breadthOf) : Rect(side, start, breadthOf, length);
        end = std::max(end, start + length);
    }
    return end;
}

/// The cell that is to stay where it is on the screen: one that the player has seen already, if there is any.
const BaseCellData* BaseScrollView::findAnchor() const {
    const double viewStart = this->viewStart();
    const BaseCellData* unseen = nullptr;
    for (const Ref<BaseCellData>& cell : _shown) {
        if (!isInView(*cell, viewStart))
            continue;
        if (cell->_hasWidget)
            return cell.get();
        if (!unseen || along(unseen->_box.origin()) < viewStart)
            unseen = cell.get();
    }
    return unseen;
}

/// After cells have shown their true lengths. A list that rests at one of its ends stays there.
void BaseScrollView::arrangeAround(const BaseCellData* anchor) {
    const double viewStart = this->viewStart();
    const bool isAtEnd = !isMoving() && viewStart >= along(maxOffset()) - 1;
    const double anchorStart = anchor ? along(anchor->_box.origin()) : 0;
    arrange();
    if (viewStart <= 0 || !anchor)
        return;
    const double wanted = isAtEnd ? along(maxOffset()) : viewStart + along(anchor->_box.origin()) - anchorStart;
    shiftOffset(towardsEnd(wanted - this->viewStart()));
}

void BaseScrollView::update() {
    if (_isBusy)
        return;
    const Raised busy(_isBusy);
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const BaseCellData* anchor = findAnchor();
        if (!exchangeWidgets() && !keepSpares())
            return;
        arrangeAround(anchor);
    }
}

/// A scrolled list may show a row more than it first did: the one that comes into view while the one that leaves
/// still touches the edge. So that no scroll asks for memory, a type with cells beyond the view fills as many of them
/// as it may need widgets beyond those in view when it is first filled, and puts the widgets aside: their texts then
/// have room for a row's. Answers whether one of these cells is of another length than was thought.
bool BaseScrollView::keepSpares() {
    if (!_cellPooMgr.wantsSpare())
        return false;
    const double viewStart = this->viewStart();
    bool hasChanged = false;
    for (const Ref<BaseCellData>& each : _shown) {
        BaseCellData& cell = *each;
        CellPool& pool = *cell._type;
        if (!pool.wantsSpare() || cell._widget || isInView(cell, viewStart))
            continue;
        pool.setMostWidgets(mostWidgets(cell));
        if (!pool.wantsSpare())
            continue;
        cell._widget = pool.getCell(inner(), cell._lane);
        cell._hasWidget = true;
        hasChanged = fill(cell) || hasChanged;
    }
    for (const Ref<BaseCellData>& cell : _shown)
        if (cell->_hasWidget && !isInView(*cell, viewStart))
            release(*cell);
    _cellPooMgr.endSpares();
    return hasChanged;
}

/// The most widgets that the cells of this one's type may need at once: a row more than it has, but never more rows of
/// cells of one length than fill the view and two more, for those that only touch its edges.
size_t BaseScrollView::mostWidgets(const BaseCellData& cell) const {
    const auto columns = static_cast<size_t>(columnsOf(cell));
    const size_t oneMore = cell._type->widgetCount() + columns;
    if (const auto length = cell._type->fixedLength(isLevel()); length && *length > 0)
        return std::min(oneMore, (static_cast<size_t>(std::floor(along(size()) / *length)) + 2) * columns);
    return oneMore;
}

/// Takes the widgets of the cells that have left the view, then gives widgets to those that have entered it. Answers
/// whether one of these is of another length than was thought.
bool BaseScrollView::exchangeWidgets() {
    const double viewStart = this->viewStart();
    for (const Ref<BaseCellData>& cell : _shown)
        if (cell->_hasWidget && !isInView(*cell, viewStart))
            release(*cell);

    bool hasChanged = false;
    for (const Ref<BaseCellData>& cell : _shown) {
        if (!isInView(*cell, viewStart) || cell->_widget)
            continue;
        cell->_widget = cell->_type->getCell(inner(), cell->_lane);
        cell->_hasWidget = true;
        hasChanged = fill(*cell) || hasChanged;
    }
    return hasChanged;
}

/// Answers whether the widget came out at another length than its cell's.
bool BaseScrollView::fill(BaseCellData& cell) {
    Node& widget = *cell._widget;
    CellPool::silence(widget);
    placeWidget(cell);
    cell.refresh(widget);
    if (auto* all = Layouts::findCurrent())
        all->arrangeQueued();
    if (cell._type->fixedLength(isLevel()))
        return placeWidget(cell), false;
    cell._length = std::max(1.0, along(widget.size()) + along(cell._type->margin()));
    placeWidget(cell);
    return cell._length != along(cell._box.size());
}

void BaseScrollView::placeWidget(const BaseCellData& cell) const {
    if (Node* widget = cell._widget.get()) {
        // Within its box, less the margin that its type keeps around it.
        const Insets& margin = cell._type->margin();
        const Rect& box = cell._box;
        const Rect room(box.x + margin.left, box.y + margin.top, box.width - margin.left - margin.right,
                        box.height - margin.top - margin.bottom);
        const double x = runsFromRight() ? inner().width() - room.center().x : room.center().x;
        const Vec2 centre(x, inner().height() - room.center().y);
        const Vec2 corner = centre - widget->size().center();
        widget->setPosition(Vec2(std::round(corner.x), std::round(corner.y)) + widget->size().at(widget->anchor()));
    }
}

void BaseScrollView::release(BaseCellData& cell) {
    if (Node* widget = cell._widget.get())
        cell._type->pushCell(*widget);
    cell._widget.reset();
    cell._hasWidget = false;
}

} // namespace brim
