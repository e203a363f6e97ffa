/*
 * Takes in what the server, the guide and searches say stands on the map, and keeps it in one
 * table per kind of object. Handlers mostly change only the `received` side and set
 * `_refreshFlag`; `refreshMap` later compares that side with `drawn`, removes and updates at once
 * and queues the adds, which a timer started here draws one at a time. Deletions and battle
 * results instead reach drawn objects directly. An object is fully gone only when it has left
 * `drawn`, `received` and `queued`, otherwise a later diff could bring it back.
 */
#include "app/modules/map/mapObjectLayer.h"

#include "app/config/battleConfig.h"
#include "app/config/mapConfig.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/troopPosition.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/player.h"
#include "platform/action/actions.h"
#include "platform/scene/Director.h"
#include "platform/tilemap/TiledMap.h"
#include "protocol/ProtocolConst.h"

namespace brim::worldMap {
namespace {

constexpr int kObjectLayerOrder = 10;
// Equal in value to `kTargetFireTag`, but this one runs on the monsters' layer and the other on a
// target's sprite, so stopping one leaves the other running.
constexpr int kDriftTag = 9527;
// Each tick draws at most one waiting object of each kind, so 30 waiting bases need about 3
// seconds to appear.
constexpr Seconds kAddInterval = 0.1s;
constexpr Seconds kClickWaitInterval = 0.2s;

Node& layerOf(Node& root, int z) {
    return root.addChild(make<Node>(), z);
}

} // namespace

// The numbers set the stacking, not the order of creation: `kingdom` is made near the end but with
// order 10 stands between `lineReference` at 9 and `fleets` at 11.
ObjectLayers::ObjectLayers(Node& root)
    : root(root), warpBack(layerOf(root, -2)), tips(layerOf(root, -1)), resources(layerOf(root, 1)),
      monsters(layerOf(root, 2)), animated(layerOf(root, 3)), levels(layerOf(root, 4)), labels(layerOf(root, 5)),
      nations(layerOf(root, 6)), badges(layerOf(root, 7)), lines(layerOf(root, 8)), lineReference(layerOf(root, 9)),
      fleets(layerOf(root, 11)), occupants(layerOf(root, 12)), minerCounts(layerOf(root, 13)),
      battle(layerOf(root, 14)), kingdom(layerOf(root, 10)), placement(layerOf(root, 100)) {
    // The whole layer moves, so all monsters in it bob together. The second half undoes the first
    // exactly; without it the layer would wander further off with each round.
    const auto bob = [] { return act::moveBy(battleConfig::Idle_Time, battleConfig::Idle_Range); };
    monsters.runAction(
        act::forever(act::sequence(bob(), act::moveBy(battleConfig::Idle_Time, battleConfig::Idle_Range * -1))),
        kDriftTag);
}

mapObjectLayer::mapObjectLayer(WorldMap& map)
    : MapComponent(map), layers(map.kingdom.addChild(make<Node>(), kObjectLayerOrder)) {
    layers.root.every(kAddInterval, bind([this] { addNext(); }));
    layers.root.every(kClickWaitInterval, bind([this] { waitForClickPos(); }));
}

// Drawn entries are released first, while the layer tree and the pools still exist.
mapObjectLayer::~mapObjectLayer() {
    clearKind(resources);
    clearKind(bases);
    clearKind(monsters);
    clearKind(lines);
    clearKind(others);
    // The kingdom's map outlives the screen; what stands on it does not, nor do the pools that served it.
    layers.root.removeFromParent();
    poolManager().clearWorldMap();
}

Viewer mapObjectLayer::viewer() {
    const auto& basic = playerinfoMgr().basic();
    return {.name = basic.strName, .allianceId = basic.nGangID, .playerId = playerDataMgr().getPID()};
}

void mapObjectLayer::enter() {
    visit.listen<proto::SCLoadRMapResp>([this](const proto::SCLoadRMapResp& answer) { onStatus(answer); });
    visit.listen<proto::SCRMapDelete>([this](const proto::SCRMapDelete& message) { onStatus(message); });
    visit.listen<proto::SCRMapResDetailResp>([this](const proto::SCRMapResDetailResp& answer) { onStatus(answer); });
    visit.listen<proto::SCMoveCityResp>([this](const proto::SCMoveCityResp& answer) { onStatus(answer); });
    visit.listen<proto::SCPushBatRelt>([this](const proto::SCPushBatRelt& push) { onStatus(push); });
    visit.listen(event::REFRESH_TROOP_STATE, [this](int troopId) { onStatus(troopId); });
}

void mapObjectLayer::exit() {
    visit.cancelCallbacks();
}

// Null for an unknown id. The pointer leads into the map itself, so a later answer for the same
// alliance changes what it shows.
const proto::OtherAlianceInfo* mapObjectLayer::otherAlliance(int id) const {
    const auto found = _otherServerUnionList.find(id);
    return found != _otherServerUnionList.end() ? &found->second : nullptr;
}

// Gives copies, and nothing while the player's own kingdom is shown, even if the list still holds
// alliances from an earlier answer.
std::vector<proto::OtherAlianceInfo> mapObjectLayer::otherAlliances() const {
    std::vector<proto::OtherAlianceInfo> all;
    if (_isOtherKing)
        for (const auto& [id, alliance] : _otherServerUnionList)
            all.push_back(alliance);
    return all;
}

// A new tile replaces the one waited for, and an empty value ends the wait.
void mapObjectLayer::setClickPos(std::optional<Tile> tile) {
    _clickPos = tile;
}

// Moves the records out of the vector, so the caller must not read them afterwards. Each one
// replaces whatever its key held, flags and `posLocal` included; of two with the same key the last
// stays. With type 1 a monster is flagged for redrawing, while a line with the same type is not.
template <class Record>
void mapObjectLayer::store(KindTable<Record>& table, std::vector<Record>& records, auto key, int dataType) {
    for (Record& record : records) {
        // A drawn march is changed only by its battle's result: a later copy of its record would undo its way home.
        Received<Record> received{.data = std::move(record),
                                  .updateFlag = (dataType == 1 || dataType == 2) && table.kind != MapKind::MoveLine,
                                  .moveCityFlag = dataType == 3 && table.kind == MapKind::MainCity,
                                  .serial = nextSerial()};
        // The key is read from the stored copy because `record` has already been moved from.
        const int id = key(received.data);
        table.received.insert_or_assign(id, std::move(received));
    }
}

void mapObjectLayer::onStatus(const proto::SCLoadRMapResp& answer) {
    // Until the guide is over, every answer counts as one for the player's own kingdom.
    if (guideManager().GuideOver()) {
        if (answer.stSrv.nSrvID > 0 && answer.stSrv.stGang)
            for (const auto& alliance : answer.stSrv.stGang->vAliances)
                _otherServerUnionList.insert_or_assign(alliance._id, alliance);
        _isOtherKing = answer.stSrv.nSrvID > 0;
    } else {
        _isOtherKing = false;
    }
    // Type 0 replaces the whole picture, other types add to it. Only the records go here: drawn
    // objects stay until the next diff compares them with the new set, and queued keys left
    // without a record are dropped by `addDataArray`.
    if (answer.nDataType == 0) {
        resources.received.clear();
        bases.received.clear();
        monsters.received.clear();
        lines.received.clear();
        others.received.clear();
    }
    // A copy, because the answer is const and `store` empties the records it is given.
    proto::RMap_LoadInfo info = answer.stInfo;
    const auto byPos = [](const auto& record) { return record.nPos; };
    store(bases, info.vShip, byPos, answer.nDataType);
    store(resources, info.vRes, byPos, answer.nDataType);
    store(monsters, info.vMons, byPos, answer.nDataType);
    store(others, info.vObj, byPos, answer.nDataType);
    // Lines go by their own id rather than by tile, so two marches that start from one tile stay
    // apart.
    store(
        lines, info.vLine, [](const proto::RMap_Line& line) { return line.nID; }, answer.nDataType);
    // Only a flag is set, so several answers that arrive before the next `refreshMap` cost a
    // single diff.
    _refreshFlag = true;
}

void mapObjectLayer::addTempLine(const proto::RMap_Line& line, bool centre) {
    std::vector<proto::RMap_Line> records{line};
    store(
        lines, records, [](const proto::RMap_Line& each) { return each.nID; }, 1);
    // The guide's march: its ships and its way home are the guide's own. Only its monster is drawn anew at each diff.
    if (auto found = lines.received.find(line.nID); found != lines.received.end())
        found->second.needRefresh = true;
    _refreshFlag = true;
    if (!centre)
        return;
    // The view comes to where the march's ship is now.
    const double zoom = map.camera.scale();
    const MapProjection projection{.getPositionAt = [](Tile tile) { return tileToPosition(tile); },
                                   .screenCenter = screenSize().center(),
                                   .mapScale = zoom};
    const Vec2 point = getLineDataPostion(line, projection).point;
    // A camera movement still running would otherwise carry the map away from the position set
    // next.
    map.kingdom.stopAllActions();
    // With the screen's centre at (640, 360), a point at (1000, 500) and zoom 0.5, the map goes to
    // (140, 110); the point then shows at 140 + 500 = 640 and 110 + 250 = 360.
    map.kingdom.setPosition(screenSize().center() - point * zoom);
}

void mapObjectLayer::addTempMonster(const proto::RMap_Monster& monster) {
    std::vector<proto::RMap_Monster> records{monster};
    store(
        monsters, records, [](const proto::RMap_Monster& each) { return each.nPos; }, 1);
    // Set after `store`, which builds the record's flags afresh.
    if (auto found = monsters.received.find(monster.nPos); found != monsters.received.end())
        found->second.needMove = true;
    _refreshFlag = true;
}

void mapObjectLayer::onStatus(const proto::SCRMapDelete& message) {
    // An id names a tile, and only the first kind that matches is deleted: drawn objects are tried
    // before those still waiting.
    for (const auto& item : message.vMon) {
        const int id = item.nDelID;
        if (monsters.find(id))
            delMonster(id);
        else if (others.find(id))
            delOtherObject(id);
        else if (resources.find(id)) {
            remove(resources, id);
            resources.received.erase(id);
        } else if (bases.find(id)) {
            if (warpOut)
                warpOut(id);
            else
                remove(bases, id);
        } else if (monsters.received.contains(id)) {
            // Not drawn yet: it must not be drawn later.
            forget(monsters, id);
        } else if (others.received.contains(id)) {
            forget(others, id);
        } else if (resources.received.contains(id)) {
            forget(resources, id);
        } else if (bases.received.contains(id)) {
            forget(bases, id);
        }
    }
    for (const auto& item : message.vLine) {
        if (lines.find(item.nDelID)) {
            if (delLine)
                delLine(item.nDelID);
            else
                remove(lines, item.nDelID);
        }
        // Done whether or not the line was drawn, so that one still queued never appears.
        forget(lines, item.nDelID);
    }
}

// Leaves the drawn object alone; callers take that off separately.
template <class Record>
void mapObjectLayer::forget(KindTable<Record>& table, int key) {
    table.received.erase(key);
    table.queued.erase(key);
}

void mapObjectLayer::onStatus(const proto::SCRMapResDetailResp& answer) {
    HitEntry* entry = grid.find(answer.stInfo.nPos);
    if (!entry)
        return;
    // Stored before `updateRes` is called, so that it can find the new detail. An answer for a
    // tile that no longer holds anything was dropped above.
    entry->detail = answer.stInfo;
    if (updateRes)
        updateRes(answer.stInfo.nPos);
}

void mapObjectLayer::onStatus(const proto::SCMoveCityResp&) {
    // The record has the new tile already; the base itself moves through the delete and the next answers.
    map.camera.setMapPosition();
}

void mapObjectLayer::onStatus(const proto::SCPushBatRelt& push) {
    Drawn<proto::RMap_Line>* line = lines.find(push.stInfo.nLnID);
    if (!line)
        return;
    // The drawn copy is edited directly, since `store` never flags a line for update. `lineResult`
    // comes last and so finds the return times and the result in place.
    line->data.nAllTime = push.stInfo.nRetTime;
    line->data.nCurTime = push.stInfo.nRetTime;
    line->data.moveLineInfo = push.stInfo.stMoveInfo;
    line->data.vResult = {push.stInfo};
    if (lineResult)
        lineResult(push.stInfo.nLnID);
}

void mapObjectLayer::onStatus(int troopId) {
    if (onTroopChanged)
        onTroopChanged(troopId);
}
// The entry leaves the table before it is released, so a lookup by its key during the release
// finds nothing. The received record stays; a caller that wants the object gone for good must drop
// that too.
template <class Record>
void mapObjectLayer::remove(KindTable<Record>& table, int key) {
    const auto found = table.drawn.find(key);
    if (found == table.drawn.end())
        return;
    std::unique_ptr<Drawn<Record>> entry = std::move(found->second);
    table.drawn.erase(found);
    grid.clear(entry->tiles, table.kind, key);
    entry->release();
    _namesDirty = true;
}

// The template's body is in this source file while the diff calls it from another, so each record
// type needs its instantiation here; a new kind needs a new line.
template void mapObjectLayer::remove(KindTable<proto::RMap_Res>&, int);
template void mapObjectLayer::remove(KindTable<proto::RMap_Ship>&, int);
template void mapObjectLayer::remove(KindTable<proto::RMap_Monster>&, int);
template void mapObjectLayer::remove(KindTable<proto::RMap_Line>&, int);
template void mapObjectLayer::remove(KindTable<proto::RMap_Obj>&, int);
// A record without `posLocal` has not been placed yet and is kept. Only records are dropped here
// for these kinds; their drawn objects go when a diff runs.
void mapObjectLayer::updateObject(const Rect& kept) {
    const auto cull = [&](auto& table) {
        std::erase_if(table.received, [&](const auto& item) {
            const auto& position = item.second.posLocal;
            return position && !kept.contains(*position);
        });
    };
    cull(bases);
    cull(resources);
    cull(monsters);
    cull(others);
    // The ids are gathered first because `delLine` may change the table that the loop walks.
    std::vector<int> missed;
    for (const auto& [id, line] : lines.drawn)
        if (lines.received.contains(id) && lineMisses && lineMisses(*line, kept))
            missed.push_back(id);
    for (const int id : missed) {
        if (delLine)
            delLine(id);
        forget(lines, id);
    }
}
void mapObjectLayer::requestResourceMapByPos(Tile tile) const {
    if (!tile.isOnMap())
        return;
    networkManager().send2Socket(proto::CSLoadRMapReq{.nTestColumn = 0, .nPos = tile.id()});
}

template <class Record>
void mapObjectLayer::clearKind(KindTable<Record>& table) {
    table.received.clear();
    table.queued.clear();
    // Starts from the first entry each time, since `remove` erases it and would invalidate a
    // running iterator.
    while (!table.drawn.empty())
        remove(table, table.drawn.begin()->first);
}

void mapObjectLayer::clearMap() {
    // Each entry goes as the diff would take it, so that nothing is given back twice.
    clearKind(resources);
    clearKind(bases);
    clearKind(monsters);
    clearKind(lines);
    clearKind(others);
    _refreshFlag = true;
}

void mapObjectLayer::delMonster(int tileId) {
    if (!monsters.find(tileId)) {
        if (bases.find(tileId))
            monsterBattleOver(tileId);
        return;
    }
    remove(monsters, tileId);
    forget(monsters, tileId);
}

// A monster takes precedence, so a base on the same tile is the target only when no monster is
// drawn there.
MapEntry* mapObjectLayer::battleTarget(int tileId) const {
    if (MapEntry* monster = monsters.find(tileId))
        return monster;
    return bases.find(tileId);
}

void mapObjectLayer::monsterBattleOver(int tileId) {
    MapEntry* target = battleTarget(tileId);
    if (!target)
        return;
    // A missing counter counts as one fleet, so a single end clears the effects. With 3 fleets the
    // first end leaves 2 and the effects stay; they go when the count reaches 0.
    target->fireCounter = target->fireCounter.value_or(1) - 1;
    if (*target->fireCounter > 0)
        return;
    target->effects.clear();
    target->shipChijing = {};
    target->battleEffect = {};
    // Stops only the next fire step; other actions on the sprite go on.
    if (target->sprite)
        target->sprite->stopAction(kTargetFireTag);
}

// With `blowUp` set and the object drawn, the tables are not touched here. An object not yet drawn
// has nothing to blow up and simply loses its record and its place in the queue.
void mapObjectLayer::delOtherObject(int tileId) {
    if (blowUp && others.find(tileId))
        return blowUp(tileId);
    remove(others, tileId);
    forget(others, tileId);
}

void mapObjectLayer::cityAppear(Node* node, Vec2 place, int tag) {
    if (!node)
        return;
    // Hidden first, so that the fade starts from nothing. The move and the fade run together, each
    // for its own time.
    node->setOpacity(0);
    node->runAction(
        act::spawn(act::moveTo(mapConfig::city_move_time, place), act::fadeIn(mapConfig::city_dispear_time)), tag);
}

} // namespace brim::worldMap
