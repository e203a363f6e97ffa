#include "app/modules/map/mapObjectLayer.h"

#include <type_traits>

#include "app/modules/map/Drawers.h"

// The diff that draws the store: the removals and updates at once, and the adds one a kind at a time, nearest the
// view's centre first.
namespace brim::worldMap {
namespace {

double distanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

template <class Record>
int anchorOf(const Record& record) {
    return record.nPos;
}

int anchorOf(const proto::RMap_Line& line) {
    return line.nPos1;
}

} // namespace

void mapObjectLayer::refreshMap() {
    if (updateMoveline)
        updateMoveline();
    if (_namesDirty)
        thinNames();
    if (!_refreshFlag)
        return;
    _refreshFlag = false;
    compareArray(resources);
    compareArray(bases);
    compareArray(monsters);
    compareArray(lines);
    compareArray(others);
    _namesDirty = true;
}

template <class Record>
void mapObjectLayer::compareArray(KindTable<Record>& table) {
    if (!table.drawer)
        return;
    // Both lists and the plan keep their room from one diff to the next.
    _states.clear();
    for (auto& [key, received] : table.received)
        _states.emplace_back(key, ReceivedState{.updateFlag = received.updateFlag,
                                                .isAdmitted = table.drawer->admits(key, received),
                                                .needRefresh = received.needRefresh && table.kind == MapKind::Monster});
    _drawnKeys.clear();
    for (const auto& [key, entry] : table.drawn)
        _drawnKeys.push_back(key);

    planDiff(_states, _drawnKeys, _plan);
    const DiffPlan& plan = _plan;
    for (const int key : plan.removals) {
        // A march goes as a deleted one does, with the fleet menu that follows it.
        if constexpr (std::is_same_v<Record, proto::RMap_Line>)
            if (delLine) {
                delLine(key);
                continue;
            }
        remove(table, key);
    }
    for (const int key : plan.adds)
        table.queued.insert(key);
    for (const int key : plan.updates)
        updateDataArray(table, key);
}

template <class Record>
void mapObjectLayer::updateDataArray(KindTable<Record>& table, int key) {
    Received<Record>& received = table.received.at(key);
    received.updateFlag = false;
    Drawn<Record>& entry = *table.find(key);
    received.posLocal = entry.posLocal;
    entry.data = received.data;
    table.drawer->update(entry);
}

template <class Record>
bool mapObjectLayer::addDataArray(KindTable<Record>& table) {
    // Each turn draws the waiting object nearest the view's centre, so the view fills from its middle outwards.
    std::optional<int> nearest;
    double nearestDistance = 0;
    for (auto key = table.queued.begin(); key != table.queued.end();) {
        const auto received = table.received.find(*key);
        if (received == table.received.end() || table.drawn.contains(*key)) {
            key = table.queued.erase(key);
            continue;
        }
        const double d = distanceSquared(tileCentre(utils::getPos(anchorOf(received->second.data))), centre);
        if (!nearest || d < nearestDistance) {
            nearest = *key;
            nearestDistance = d;
        }
        ++key;
    }
    if (!nearest)
        return false;
    table.queued.erase(*nearest);
    Received<Record>& received = table.received.at(*nearest);
    if (auto entry = table.drawer->add(*nearest, received)) {
        entry->key = *nearest;
        entry->kind = table.kind;
        entry->serial = received.serial;
        table.drawn.insert_or_assign(*nearest, std::move(entry));
        _namesDirty = true;
        // An update that came before the drawing is applied at the next diff.
        if (received.updateFlag)
            _refreshFlag = true;
    }
    return true;
}

void mapObjectLayer::addNext() {
    if (resources.drawer)
        addDataArray(resources);
    if (bases.drawer)
        addDataArray(bases);
    if (monsters.drawer)
        addDataArray(monsters);
    if (lines.drawer)
        addDataArray(lines);
    if (others.drawer)
        addDataArray(others);
}

void mapObjectLayer::waitForClickPos() {
    if (!_clickPos || !grid.find(_clickPos->id()))
        return;
    const Tile tile = *std::exchange(_clickPos, std::nullopt);
    if (closeMenuTmp)
        closeMenuTmp();
    if (popMenu)
        popMenu(tile, false);
}

} // namespace brim::worldMap
