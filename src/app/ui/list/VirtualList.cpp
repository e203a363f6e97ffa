/*
 * Shows long runs of items with row nodes for just the cells in view. addRun and clear queue a
 * refresh between frames, which turns the runs into cells, arranges their boxes and refills the
 * rows. update then moves rows from cells that left the view to those that entered it; when a
 * filled row has another length than its cell, the boxes are arranged again around an anchor that
 * keeps its place on the screen. While _isBusy is up, a refresh, refit or refill is put off and
 * update does nothing.
 */
#include "app/ui/list/VirtualList.h"

#include "platform/base/Log.h"
#include "platform/layout/elements.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

/// Rows that turn out shorter than thought bring more into view, which may do the same. This ends it in any case.
constexpr int kMostPasses = 32;

/// Holds a flag up for as long as it lives.
class Raised {
public:
    // Remembers the former value, so that a nested guard, as when arrange runs within refill,
    // leaves the flag up for the outer one.
    explicit Raised(bool& flag) : _flag(flag), _before(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    ~Raised() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

Ref<Node> makeVirtualList(const Element& element) {
    auto list = make<VirtualList>();
    readScrollView(*list, element);
    const BoxRules rules = readBoxRules(element);
    list->setColumns(rules.columns);
    list->setGap(rules.gap);
    list->setPadding(rules.padding);
    return list;
}

void takeModels(Node& node, const Element&) {
    auto& list = static_cast<VirtualList&>(node);
    // The inner node is passed over because it holds the rows; the other children become models
    // under their own names.
    for (Node* child : list.children())
        if (child != &list.inner())
            list.addModel(child->name(), *child);
}

const bool kIsRegistered = registerElement("VirtualList", {.make = makeVirtualList, .finish = takeModels});

} // namespace

/// A clone has the models and no items.
VirtualList::VirtualList(const VirtualList& other) : ScrollView(other), _shape(other._shape), _pools(other._pools) {
    // The copied pools know none of the other list's rows and could not reuse them, so the content
    // is emptied.
    if (other.rowNodeCount() > 0)
        inner().removeAllChildren();
    arrange();
}

void VirtualList::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    refit();
}

void VirtualList::setColumns(int columns) {
    // An unchanged value returns here and spares the rows a new fill.
    if (std::exchange(_shape.columns, columns) != columns)
        refit();
}

void VirtualList::setGap(Vec2 gap) {
    if (std::exchange(_shape.gap, gap) != gap)
        refit();
}

void VirtualList::setPadding(Insets padding) {
    if (std::exchange(_shape.padding, padding) != padding)
        refit();
}

/// The lanes may have changed, so every row is sized and filled anew.
void VirtualList::refit() {
    // Releasing rows now would take them from the loop that is filling them.
    if (_isBusy)
        return refreshLater();
    // From last to first, so the first cell's row ends on top of its pool's stack and goes back to
    // the first cell that takes one.
    for (Cell& cell : _cells | std::views::reverse)
        release(cell);
    arrange();
    update();
}

void VirtualList::addModel(std::string_view name, Node& model) {
    const auto old = std::ranges::find(_pools, name, &RowPool::name);
    if (old != _pools.end() && old->hasMadeRows())
        return logError("The list {} has made rows '{}' already and keeps their model", this->name(), name);
    // Taken before the node leaves its parent, which may hold the only other reference.
    const Ref<Node> kept = refOf(model);
    if (old == _pools.end())
        _pools.emplace_back(name, kept);
    else
        old->setModel(kept);
    model.removeFromParent();
}

RowPool& VirtualList::poolNamed(std::string_view name) {
    const auto found = name.empty() ? std::ranges::find_if(_pools, &RowPool::hasModel)
                                    : std::ranges::find(_pools, name, &RowPool::name);
    if (found != _pools.end())
        return *found;
    if (name.empty())
        fail("the list " + this->name() + " has no model");
    // An unknown name is taken for a layout's path, and the pool stays for later calls.
    return _pools.emplace_back(name);
}

void VirtualList::clear() {
    // The cells and their rows stay until the refresh; _shownRuns keeps alive the runs they point
    // at.
    _runs.clear();
    refreshLater();
}

void VirtualList::addRun(std::string_view row, size_t count, ListRun how, RowFill fill, std::optional<Rect> box) {
    const auto run = make<Run>();
    // The run keeps this pointer, so pools must not move when others are added.
    run->pool = &poolNamed(row);
    run->count = count;
    run->how = how;
    run->box = box;
    run->fill = std::move(fill);
    _runs.push_back(run);
    refreshLater();
}

void VirtualList::refreshLater() {
    // Two flags: one tells that work is outstanding, the other that a callback is waiting. Several
    // addRun calls in a row thus lead to one refresh, and if refresh has been called directly in
    // between, the callback finds nothing due.
    _isRefreshDue = true;
    if (std::exchange(_isRefreshQueued, true))
        return;
    director().betweenFrames(bind([this] {
        // Lowered first, so that a refresh asked for during this one can queue a new callback.
        _isRefreshQueued = false;
        if (_isRefreshDue)
            refresh();
    }));
}

void VirtualList::refresh() {
    if (_isBusy)
        return refreshLater();
    // Lowered before the work, since a fill may ask for another refresh, which must not be lost.
    _isRefreshDue = false;
    makeCells();
    arrange();
    refill();
}

/// A cell takes over the length and the row of the one that had its index, if that was of its kind.
void VirtualList::makeCells() {
    std::vector<Cell> cells;
    // Item numbers keep their gaps: a run of 5 with item 1 removed gives cells for items 0, 2, 3
    // and 4.
    for (const Ref<Run>& run : _runs)
        for (size_t item = 0; item < run->count; ++item)
            if (std::ranges::find(run->removed, item) == run->removed.end())
                cells.push_back({.run = run.get(), .item = item});

    for (size_t i = 0; i < _cells.size(); ++i) {
        Cell& old = _cells[i];
        // Matching goes by index, not by item. In that example cell 1 keeps the row that showed
        // item 1, and refill gives it the content of item 2; the old cell 4 is surplus and gives
        // its row back.
        if (i < cells.size() && cells[i].run->pool == old.run->pool &&
            cells[i].run->how.columns == old.run->how.columns) {
            cells[i].length = old.length;
            cells[i].row = old.row;
            cells[i].hasRow = old.hasRow;
        } else {
            release(old);
        }
    }
    _cells = std::move(cells);
    // The former runs had to last until here, because the old cells were compared and released
    // through them.
    for (Ref<Run>& run : std::exchange(_shownRuns, _runs))
        Stage::park(std::move(run));
}

void VirtualList::removeItem(size_t index) {
    if (index >= _cells.size())
        return;
    // Noted by the item's number within its run, so the numbers passed to the fill stay the same
    // for the remaining items.
    _cells[index].run->removed.push_back(_cells[index].item);
    refresh();
}

void VirtualList::refill() {
    if (_isBusy)
        return refreshLater();
    bool hasChanged = false;
    {
        // The block ends before update is called, which would return at once with the flag still
        // up.
        const Raised busy(_isBusy);
        const double viewStart = along(offset());
        // fill stands before the || so that it runs for each such row even after one has changed.
        for (Cell& cell : _cells)
            if (cell.row && isInView(cell, viewStart))
                hasChanged = fill(cell) || hasChanged;
        if (hasChanged)
            arrangeAround(findAnchor());
    }
    update();
}

void VirtualList::refill(size_t index) {
    if (_isBusy)
        return refreshLater();
    // The flag is up for the condition and the body, and down again before update.
    if (const Raised busy(_isBusy); findRow(index) && fill(_cells[index]))
        arrangeAround(findAnchor());
    update();
}

Rect VirtualList::itemBox(size_t index) const {
    const Rect& box = _cells.at(index).box;
    // Cell boxes count from the top, nodes from the bottom: in content 1000 high, a box at 100
    // that is 50 high comes out at y 850.
    return {box.x, inner().height() - box.top(), box.width, box.height};
}

size_t VirtualList::rowNodeCount() const {
    size_t count = 0;
    for (const RowPool& pool : _pools)
        count += pool.rowCount();
    return count;
}

void VirtualList::scrollToItem(size_t index, Seconds duration) {
    // Brings cells and boxes up to date with the runs, so that the index means what the caller has
    // just set up.
    if (_isRefreshDue)
        refresh();
    // The padding is taken off so that it stays visible before the cell: with 20 of padding the
    // first cell starts at 20 and the target is 0.
    if (index < _cells.size())
        scrollTo(alongBy(along(_cells[index].box.origin() - Vec2(_shape.padding.left, _shape.padding.top))), duration);
}

VirtualList::Bookmark VirtualList::bookmark() const {
    const double viewStart = along(offset());
    const auto first = std::ranges::find_if(_cells, [&](const Cell& cell) { return isInView(cell, viewStart); });
    if (first == _cells.end())
        return {};
    // How far the view starts past the cell's start: 20 for a cell at 480 and a view at 500.
    // restore adds it to wherever the cell lies by then.
    return {static_cast<size_t>(first - _cells.begin()), viewStart - along(first->box.origin())};
}

void VirtualList::restore(Bookmark place) {
    if (_isRefreshDue)
        refresh();
    // The first move may bring rows into view whose lengths were not known.
    for (int move = 0; move < 2 && place.index < _cells.size(); ++move)
        shiftOffset(alongBy(along(_cells[place.index].box.origin()) + place.offset - along(offset())));
}

/// A cell that only touches an edge of the view is in it.
bool VirtualList::isInView(const Cell& cell, double viewStart) const {
    const double start = along(cell.box.origin()) - viewStart;
    return start <= along(size()) && start + along(cell.box.size()) >= 0;
}

/// Gives every cell its box, and the content its size.
void VirtualList::arrange() {
    const Raised busy(_isBusy);
    const Insets& padding = _shape.padding;
    double next = isLevel() ? padding.left : padding.top, end = next;
    for (auto first = _cells.begin(); first != _cells.end();) {
        // A run's cells lie next to each other, as makeCells adds them run by run.
        const auto last = std::find_if(first, _cells.end(), [&](const Cell& cell) { return cell.run != first->run; });
        if (const auto& box = first->run->box) {
            first->box = *box;
            end = std::max(end, along(box->origin()) + along(box->size()));
        } else {
            end = std::max(end, arrangeRun({first, last}, next + first->run->how.spaceBefore));
        }
        // Counted from the farthest end so far: after a run that ends at 210, a gap of 5 and a
        // spaceBefore of 20 start the next one at 235.
        next = end + along(_shape.gap);
        first = last;
    }
    // Has to precede placeRow, which measures from the top of the content and needs its new
    // height.
    setInnerSize(isLevel() ? Size(end + padding.right, 0) : Size(0, end + padding.bottom));
    for (const Cell& cell : _cells)
        if (cell.hasRow)
            placeRow(cell);
}

/// Fills lines from `start`, each as long as its longest row, and answers where the last one ends.
double VirtualList::arrangeRun(std::span<Cell> cells, double start) {
    Run& run = *cells.front().run;
    const Insets& padding = _shape.padding;
    // The run's own figure goes before the list's, and anything below 1 counts as 1.
    const auto columns = static_cast<size_t>(std::max(run.how.columns.value_or(_shape.columns), 1));
    const double room = isLevel() ? height() - padding.top - padding.bottom : width() - padding.left - padding.right;
    const double gapAcross = isLevel() ? _shape.gap.y : _shape.gap.x;
    // The added gap makes up for the one missing after the last column. With a width of 640,
    // paddings of 20, a gap of 10 and 3 columns, the pitch is 610 / 3 = 203.33, the lane 193, and
    // the columns start at 20, 223 and 427.
    const double pitch = (room + gapAcross) / static_cast<double>(columns);
    const double lane = std::max(1.0, std::floor(pitch - gapAcross));
    run.lane = isLevel() ? Size(0, lane) : Size(lane, 0);
    const double usualLength = std::max(1.0, along(run.pool->sizeIn(run.lane)));

    double end = start;
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t column = i % columns;
        if (column == 0 && i > 0)
            start = end + along(_shape.gap);
        // A length of 0 means that the cell has not been filled yet; fill stores at least 1. Until
        // then the size of an unfilled row serves as the estimate.
        const double length = cells[i].length > 0 ? cells[i].length : usualLength;
        const double side = std::round((isLevel() ? padding.top : padding.left) + pitch * static_cast<double>(column));
        cells[i].box = isLevel() ? Rect(start, side, length, lane) : Rect(side, start, lane, length);
        end = std::max(end, start + length);
    }
    return end;
}

/// The cell that is to stay where it is on the screen: one that the player has seen already, if there is any.
const VirtualList::Cell* VirtualList::findAnchor() const {
    const double viewStart = along(offset());
    const Cell* unseen = nullptr;
    for (const Cell& cell : _cells) {
        if (!isInView(cell, viewStart))
            continue;
        if (cell.hasRow)
            return &cell;
        // Without a row in view, this settles on the first cell that starts inside the view: with
        // the view at 500 and cells at 450, 520 and 590, the one at 520. If none does, it is the
        // last one in view.
        if (!unseen || along(unseen->box.origin()) < viewStart)
            unseen = &cell;
    }
    return unseen;
}

/// After rows have shown their true lengths. A list that rests at one of its ends stays there.
void VirtualList::arrangeAround(const Cell* anchor) {
    // This and the next two values must be read before arrange changes the boxes and the content
    // size. The anchor stays valid, since arrange does not replace the cells.
    const double viewStart = along(offset());
    const bool isAtEnd = !isMoving() && viewStart >= along(maxOffset()) - 1;
    const double anchorStart = anchor ? along(anchor->box.origin()) : 0;
    arrange();
    if (viewStart <= 0 || !anchor)
        return;
    // If rows before an anchor at 520 grow by 30, it moves to 550 and a view at 500 has to go to
    // 530.
    const double wanted = isAtEnd ? along(maxOffset()) : viewStart + along(anchor->box.origin()) - anchorStart;
    shiftOffset(alongBy(wanted - along(offset())));
}

void VirtualList::update() {
    if (_isBusy)
        return;
    const Raised busy(_isBusy);
    for (int pass = 0; pass < kMostPasses; ++pass) {
        // Chosen before the exchange, which gives rows to new cells and would make them look like
        // ones already seen.
        const Cell* anchor = findAnchor();
        if (!exchangeRows())
            return;
        arrangeAround(anchor);
    }
}

/// Takes the rows of the cells that have left the view, then gives rows to those that have entered it. Answers whether
/// one of these is of another length than was thought.
bool VirtualList::exchangeRows() {
    const double viewStart = along(offset());
    // Released first, so the rows that left can serve the cells that enter in the same pass.
    for (Cell& cell : _cells)
        if (cell.hasRow && !isInView(cell, viewStart))
            release(cell);

    bool hasChanged = false;
    for (Cell& cell : _cells) {
        if (!isInView(cell, viewStart) || cell.row)
            continue;
        cell.row = cell.run->pool->take(inner(), cell.run->lane);
        cell.hasRow = true;
        hasChanged = fill(cell) || hasChanged;
    }
    return hasChanged;
}

/// Answers whether the row came out at another length than its cell's.
bool VirtualList::fill(Cell& cell) {
    Node& row = *cell.row;
    // A reused row may still run what its last item started.
    RowPool::silence(row);
    placeRow(cell);
    cell.run->fill(row, cell.item);
    // Queued layouts are carried out first, so that the size read next is that of the filled row.
    if (auto* all = Layouts::findCurrent())
        all->arrangeQueued();
    cell.length = std::max(1.0, along(row.size()));
    placeRow(cell);
    // A run with a box of its own keeps that box, so its row's length calls for no new
    // arrangement.
    return !cell.run->box && cell.length != along(cell.box.size());
}

void VirtualList::placeRow(const Cell& cell) const {
    if (Node* row = cell.row.get()) {
        // The row is centred in its box, and its corner is rounded instead of its centre: a row 51
        // high around 875 would start at 849.5 and is put at 850.
        const Vec2 centre(cell.box.center().x, inner().height() - cell.box.center().y);
        const Vec2 corner = centre - row->size().center();
        row->setPosition(Vec2(std::round(corner.x), std::round(corner.y)) + row->size().at(row->anchor()));
    }
}

void VirtualList::release(Cell& cell) {
    // The node may be gone already; the cell is then just cleared. Its length stays, so the next
    // arrange still uses the true figure.
    if (Node* row = cell.row.get())
        cell.run->pool->giveBack(*row);
    cell.row.reset();
    cell.hasRow = false;
}

} // namespace brim
