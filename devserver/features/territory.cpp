// The alliance's castle and flags: placing them at their price and rank, their fires and durability on the server's
// clock, putting fires out, repairs, removal and the rebuild wait, and the commands that test them. Each alliance's
// buildings are kept in the account's notes. The super mines in their territory are `superMines.cpp`.

#include "devserver/features/territory.h"

#include <algorithm>
#include <cmath>

#include "app/rules/placement.h"
#include "app/rules/territory.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/garrisons.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/map.h"
#include "protocol/territory.h"
#include "tables/alliance_building_data.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// The key in the account's notes under which an object holds one entry for each alliance id. The
// handlers below load that entry into a Territory, check and change the copy, and write it back
// with save, so a change that is not saved is lost when the handler returns.
const std::string kTerritoryNote = "territory";
/// How many flags an alliance may place.
constexpr int kFlagLimit = 6;
/// A removed or burnt castle cannot be built again for so long.
constexpr int64_t kRebuildWait = 8 * 3600;
constexpr int kCastleSide = 2;
constexpr int kFlagSide = 1;
/// What the map shows of a castle and a flag (rows of map_otherObject_data).
constexpr int kCastleObject = 4;
constexpr int kFlagObject = 5;

/// One castle or flag of the alliance.
struct Building {
    // The tile id doubles as the building's identity: requests, the map's landmarks and the alarms
    // find a building by it, so two buildings must not share one.
    int pos = 0;
    int id = rules::kCastleBuilding;
    // Not a running value but a measurement: the durability at the moment of its stamp, from which
    // durabilityNow works out any later moment.
    rules::Durability durability;
    // The member's name, which is also the key into Territory::placed; takeDown uses it to find
    // whose count to lower.
    std::string builder;

    int kind() const { return rules::buildingKind(id); }
    bool isCastle() const { return id == rules::kCastleBuilding; }
};

// An alliance's buildings as worked on by one handler. The flags and the counts by member must
// change together, as raise and takeDown do, or the list of builders no longer adds up to the
// number of flags.
struct Territory {
    std::optional<Building> castle;
    // The server time from which a new castle may be placed; 0 means that there is no wait. It is
    // set when a castle is taken down and stays in the note afterwards.
    int64_t rebuildAt = 0;
    std::vector<Building> flags;
    /// Flags placed, by member.
    std::map<std::string, int> placed;

    // The pointer leads into this Territory and is null when no building has that tile. Adding or
    // erasing a flag, or resetting the castle, can leave it dangling, so copy the building first
    // if it is needed after such a change.
    Building* at(int pos) {
        if (castle && castle->pos == pos)
            return &*castle;
        const auto found = std::ranges::find(flags, pos, &Building::pos);
        return found != flags.end() ? &*found : nullptr;
    }
    // Pointers to the buildings themselves, castle first, so that a loop can change them in place.
    // They last no longer than those of at: do not add or remove buildings while walking the list.
    std::vector<Building*> all() {
        std::vector<Building*> buildings;
        if (castle)
            buildings.push_back(&*castle);
        for (Building& flag : flags)
            buildings.push_back(&flag);
        return buildings;
    }
};

int flagCount(const Territory& territory) {
    return static_cast<int>(territory.flags.size());
}

// An id without a row in the table gives 0 rather than a refusal, so callers that must have the
// row ask for it with required.
int maximumOf(int buildingId) {
    const auto* row = table::alliance_building_data::find(buildingId);
    return row ? row->building_defence() : 0;
}

// The keys written here are those that buildingFrom reads; change the two together, or kept
// buildings come back with default values.
Json toJson(const Building& building) {
    return Json::object({{"pos", building.pos},
                         {"id", building.id},
                         {"cur", building.durability.current},
                         {"max", building.durability.maximum},
                         {"stamp", building.durability.stamp},
                         {"fire", building.durability.fireEnd},
                         {"by", building.builder}});
}

Building buildingFrom(const Json& json) {
    return {.pos = json["pos"].asInt(),
            .id = json["id"].asInt(rules::kCastleBuilding),
            .durability = {.current = json["cur"].asInt(),
                           .maximum = json["max"].asInt(),
                           .stamp = json["stamp"].asInt64(),
                           .fireEnd = json["fire"].asInt64()},
            .builder = json["by"].asString()};
}

// The reference leads into the account's notes, so it must not be held across a save, which
// replaces this entry. For an alliance that has kept nothing the result is not an object, which is
// how load tells the two cases apart.
const Json& territoryNote(const Account& account) {
    return account.notes[kTerritoryNote][std::to_string(account.user.stData.stBasic.nGangID)];
}

// Turns a kept entry into a Territory of its own, free of the notes. An absent entry gives an
// empty territory, and a castle that save wrote as an empty value stays unset here.
Territory territoryFrom(const Json& kept) {
    Territory territory;
    if (kept["castle"].isObject())
        territory.castle = buildingFrom(kept["castle"]);
    territory.rebuildAt = kept["rebuildAt"].asInt64();
    for (const Json& flag : kept["flags"].items())
        territory.flags.push_back(buildingFrom(flag));
    for (const auto& [name, count] : kept["placed"].members())
        territory.placed[name] = count.asInt();
    return territory;
}

/// What the kingdom shows of an alliance that has kept no buildings of its own yet: the castle and the flags that stand
/// on the map in its name, as the kingdom was seeded, each placed by its leader.
Territory territoryOnMap(Player& player) {
    Territory territory;
    const int gang = player.basic().nGangID;
    // An alliance that is not among the seeded ones has no known leader; its buildings then carry
    // an empty builder name.
    const auto seed = std::ranges::find(kingdomMap::kAlliances, gang, &kingdomMap::AllianceSeed::id);
    const std::string leader = seed != kingdomMap::kAlliances.end() ? seed->leader : "";
    // The map gives a durability but no time for it, so the value is taken as measured now, with
    // no end of a fire set.
    const auto standing = [&](int pos, int id, int current, int maximum) {
        return Building{.pos = pos,
                        .id = id,
                        .durability = {.current = current, .maximum = maximum, .stamp = player.now()},
                        .builder = leader};
    };
    visitKingdom(player, {.landmark = [&](const RMap_Obj& object) {
                     if (object.castle && object.castle->nGangID == gang) {
                         territory.castle = standing(object.nPos, rules::kCastleBuilding, object.castle->nCurDur,
                                                     object.castle->nMaxDur);
                     } else if (object.flag && object.flag->nGangID == gang) {
                         territory.flags.push_back(
                             standing(object.nPos, rules::kFlagBuilding, object.flag->nCurDur, object.flag->nMaxDur));
                         // Counted as raise counts a flag that is placed, so a later removal finds
                         // a number to lower.
                         ++territory.placed[leader];
                     }
                 }});
    return territory;
}

// A kept entry wins over the map even when it holds no castle and no flags. Were the map asked
// again in that case, buildings that had been removed could come back from it. Until the first
// save, each load reads the map afresh.
Territory load(Player& player) {
    const Json& kept = territoryNote(player.account());
    return kept.isObject() ? territoryFrom(kept) : territoryOnMap(player);
}

void save(Player& player, const Territory& territory) {
    Json flags = Json::array(), placed = Json::object();
    for (const Building& flag : territory.flags)
        flags.push(toJson(flag));
    for (const auto& [name, count] : territory.placed)
        placed.set(name, count);
    // A missing castle is written as an empty value, not as an object with defaults; territoryFrom
    // relies on that to leave the castle unset.
    Json kept = Json::object({{"castle", territory.castle ? toJson(*territory.castle) : Json()},
                              {"rebuildAt", territory.rebuildAt},
                              {"flags", std::move(flags)},
                              {"placed", std::move(placed)}});
    Json& all = player.account().notes;
    if (!all[kTerritoryNote].isObject())
        all.set(kTerritoryNote, Json::object());
    // The alliances' object is copied, changed and set back whole, so the entries of other
    // alliances that this account has belonged to are preserved.
    Json alliances = all[kTerritoryNote];
    alliances.set(std::to_string(player.basic().nGangID), std::move(kept));
    all.set(kTerritoryNote, std::move(alliances));
}

// The end itself no longer burns: with a fire end of 1000, the building burns at 999 and not at
// 1000. An end at or before the stamp is a fire already accounted for.
bool isBurningAt(const Building& building, int64_t now) {
    return building.durability.fireEnd > now && building.durability.fireEnd > building.durability.stamp;
}

// Works the value out from the last measurement without changing it, so it can be asked as often
// as needed. The cast drops any fraction: 99.8 would show as 99.
int durabilityNow(const Building& building, int64_t now) {
    return static_cast<int>(rules::durabilityAt(building.durability, static_cast<double>(now)));
}

/// Starts the building's movement afresh from now.
void rebase(Building& building, int64_t now) {
    // The value must be taken before the stamp moves, since it is worked out from the old stamp
    // and the old fire end. In the other order the loss or recovery since the last measurement
    // would vanish.
    building.durability.current = durabilityNow(building, now);
    building.durability.stamp = now;
    // A fire that is still ahead of now is kept and goes on from the new measurement. One that has
    // ended is cleared only here, after its damage has gone into the current value.
    if (building.durability.fireEnd <= now)
        building.durability.fireEnd = 0;
}

int stateAt(const Building& building, int64_t now) {
    return isBurningAt(building, now) ? SHIP_STATUES_FIREING : 0;
}

// Decides whether a building belongs among the alarms. One whose fire is out stays there until it
// is whole: at 400 of 500 it still has a status, at 500 it has none.
bool hasStatus(const Building& building, int64_t now) {
    return isBurningAt(building, now) || durabilityNow(building, now) < building.durability.maximum;
}

// The fire time sent is the moment at which the fire ends, not the seconds that are left.
GangBDStatusItem statusOf(const Building& building, int64_t now) {
    return {.nPos = building.pos,
            .nState = stateAt(building, now),
            .nType = building.kind(),
            .nFireLfTime = static_cast<int>(building.durability.fireEnd),
            .nMaxDur = building.durability.maximum,
            .nCurDur = durabilityNow(building, now)};
}

/// The castle's card: unbuilt, it has no tile and may wait to be built again.
GangBDItem castleItem(const Territory& territory, int64_t now) {
    // The unbuilt card shows the table's full durability and the moment from which the castle may
    // be built; the lines below replace the tile, the durability and the state once one stands.
    GangBDItem item{.nExlID = rules::kCastleBuilding,
                    .stBasic = {.nMaxDur = maximumOf(rules::kCastleBuilding),
                                .nCurDur = maximumOf(rules::kCastleBuilding),
                                .nWFBTime = static_cast<int>(territory.rebuildAt)}};
    if (territory.castle) {
        item.stBasic.nPos = territory.castle->pos;
        item.stBasic.nMaxDur = territory.castle->durability.maximum;
        item.stBasic.nCurDur = durabilityNow(*territory.castle, now);
        item.stBasic.nState = stateAt(*territory.castle, now);
    }
    return item;
}

/// A flag's card stands for every flag, and is always there to build another.
GangBDItem flagItem() {
    return {.nExlID = rules::kFlagBuilding, .stBasic = {.nMaxDur = maximumOf(rules::kFlagBuilding)}};
}

GangFlagInfo flagInfo(const Territory& territory) {
    GangFlagInfo info{.nCur = static_cast<int>(territory.flags.size()), .nMax = kFlagLimit};
    for (const auto& [name, count] : territory.placed)
        info.stPhb.vFlag.push_back({.nCnt = count, .strName = name});
    // Most flags first. The sort is stable and the map is ordered by name, so equal counts stay in
    // name order: Ann 2, Bob 3, Cid 2 becomes Bob, Ann, Cid.
    std::ranges::stable_sort(info.stPhb.vFlag, std::greater(), &GangFlagPhbItem::nCnt);
    return info;
}

// Sends one changed value by its code. The wire type is unsigned, so a negative value is raised to
// 0; cast as it is, -1 would arrive as 4294967295.
void change(Player& player, int code, int id, int64_t value) {
    player.send(SCPlayerInfoChange{
        .vItems = {{code, static_cast<uint32_t>(id), static_cast<uint32_t>(std::max<int64_t>(value, 0))}}});
}

/// The next flag's prices, in the record and on the client.
void tellPrices(Player& player, const Territory& territory) {
    // The price follows the number of flags that stand, so call this after the list has changed.
    // With two flags standing it asks for the price at a count of 2, the same figure that
    // addAllianceBuilding charges for the third.
    const rules::Price next = rules::nextFlagPrice(flagCount(territory));
    auto& login = player.data().stLInfo;
    login.nFlagCst_JF = static_cast<int>(next.points);
    login.nFlagCst_RMB = static_cast<int>(next.credits);
    change(player, PlayInfoChange_nFlagCst_JF, 0, next.points);
    change(player, PlayInfoChange_nFlagCst_RMB, 0, next.credits);
}

/// The alliance's tiles, in its summary and on the client.
void tellTileCount(Player& player) {
    const int gang = player.basic().nGangID;
    const auto owners = allianceTerritory(player);
    // The projection takes the owner out of each tile's entry, so this counts the entries whose
    // owner is the alliance.
    const auto tiles = std::ranges::count(owners, gang, [](const auto& entry) { return entry.second; });
    if (auto summary = allianceSummary(player, gang)) {
        summary->nTileNum = static_cast<int>(tiles);
        keepAlliance(player, *summary);
    }
    change(player, GALIANCE_nTileNum, gang, tiles);
}

/// The super mines that the territory has gained keep their records; those that it has lost leave.
void tellMines(Player& player, const std::vector<EliteMineItem>& before) {
    // The caller must have taken the earlier list before the map changed, or no loss can be seen.
    // With A and B before and B and C now, A is deleted, and B and C are both sent, since the
    // whole present list goes out and not just what was gained.
    const std::vector<EliteMineItem> now = superMinesOf(player);
    for (const EliteMineItem& mine : before)
        if (std::ranges::find(now, mine.nPos, &EliteMineItem::nPos) == now.end())
            change(player, GB_GangMine_Del, mine.nPos, 0);
    for (const EliteMineItem& mine : now)
        player.send(SCAddGangBdMine{.stAdd = mine});
}

void tellMapObject(Player& player, int oper, int pos, int kind) {
    player.send(SCUpdateGangMapObj{.nOper = oper, .nGangID = player.basic().nGangID, .nPos = pos, .nType = kind});
}

/// Its durability and fire, on the map too.
void tellMapState(Player& player, const Building& building) {
    const int now = player.now();
    // The map's copy holds plain numbers that do not move by themselves, so they are written again
    // after each change of the building.
    changeLandmark(player, building.pos, [&](RMap_Obj& object) {
        const int current = durabilityNow(building, now), state = stateAt(building, now);
        if (object.castle) {
            object.castle->nCurDur = current;
            object.castle->nState = state;
        } else if (object.flag) {
            object.flag->nCurDur = current;
            object.flag->nState = state;
        }
    });
    // The castle has a card of its own to update. Flags share one card that tells nothing of a
    // single flag, so for them the map and the alarms carry the change.
    if (building.isCastle()) {
        change(player, GB_ChangeBD_nCurDur, rules::kCastleBuilding, durabilityNow(building, now));
        change(player, GB_ChangeBD_nState, rules::kCastleBuilding, stateAt(building, now));
    }
}

RMap_Obj mapObjectOf(const Building& building, int gang) {
    RMap_Obj object{.nPos = building.pos, .nType = building.kind()};
    // The value at the building's own stamp, so no time passes in the calculation and no clock is
    // needed here.
    const int current = durabilityNow(building, building.durability.stamp);
    if (building.isCastle()) {
        object.nID = kCastleObject;
        object.castle = RMap_GangCastle{.nGangID = gang, .nMaxDur = building.durability.maximum, .nCurDur = current};
    } else {
        object.nID = kFlagObject;
        object.flag = RMap_GangFlag{.nGangID = gang, .nMaxDur = building.durability.maximum, .nCurDur = current};
    }
    return object;
}

} // namespace

void tellTerritory(Player& player) {
    const int gang = player.basic().nGangID;
    if (gang <= 0)
        return;
    Territory territory = load(player);
    const int now = player.now();
    // A landmark that is already on the map is left alone, which makes this harmless to repeat at
    // a later login. Each missing one is drawn again from the kept entry and announced.
    for (Building* building : territory.all())
        if (!landmarkAt(player, building->pos)) {
            putLandmark(player, mapObjectOf(*building, gang), building->isCastle() ? kCastleSide : kFlagSide);
            tellMapObject(player, DATA_OPER_ADD, building->pos, building->kind());
        }
    // Here the prices go into the player's record without the change messages that tellPrices
    // sends.
    const rules::Price next = rules::nextFlagPrice(flagCount(territory));
    player.data().stLInfo.nFlagCst_JF = static_cast<int>(next.points);
    player.data().stLInfo.nFlagCst_RMB = static_cast<int>(next.credits);

    GangBuilding all;
    all.stList.vBd = {castleItem(territory, now), flagItem()};
    all.stPhb = flagInfo(territory);
    // A whole building that does not burn is left out; the cards and the map already cover it.
    for (Building* building : territory.all())
        if (hasStatus(*building, now))
            all.stStatus.vStatus.push_back(statusOf(*building, now));
    all.stMine.vMines = superMinesOf(player);
    player.send(SCPushGangBd{.stBd = std::move(all)});
}

namespace {

/// Whether the site may take the building: on the map, free, and where the territory's rule allows it.
void requireSite(Player& player, bool isCastle, int pos) {
    // A castle's tile id is not its anchor, so the anchor is derived first, and the map, footprint
    // and territory checks then all work from it.
    const rules::PlacementKind kind = isCastle ? rules::PlacementKind::Castle : rules::PlacementKind::Flag;
    const Tile anchor = isCastle ? rules::baseAnchor(pos) : utils::getPos(pos);
    require(rules::isOnMap(kind, anchor), ErrorCode::NotPossibleNow);
    // Each tile of the footprint must be free, not just the anchor. The player's own base is
    // compared separately from the set of taken tiles.
    const std::set<int> occupied = takenTiles(player);
    for (const Tile tile : rules::footprintTiles(kind, anchor))
        require(!occupied.contains(tile.id()) && tile.id() != player.basic().nBasePos, ErrorCode::NotPossibleNow);
    require(rules::CanBuild(isCastle ? rules::Site::Castle : rules::Site::Flag, anchor, player.basic().nGangID,
                            allianceTerritory(player)),
            ErrorCode::NotPossibleNow);
}

/// Puts the building up, whole, and tells the map, the cards, the flags, the prices, the tiles and the mines.
void raise(Player& player, Territory& territory, Building building) {
    const int gang = player.basic().nGangID;
    // Taken before the landmark goes up, because tellMines compares the mines on either side of
    // the change.
    const std::vector<EliteMineItem> minesBefore = superMinesOf(player);
    putLandmark(player, mapObjectOf(building, gang), building.isCastle() ? kCastleSide : kFlagSide);
    if (building.isCastle()) {
        territory.castle = building;
    } else {
        territory.flags.push_back(building);
        ++territory.placed[building.builder];
    }
    // Saved once the lists are complete and before the client is told, so anything below that
    // loads the territory finds the new building in it.
    save(player, territory);
    tellMapObject(player, DATA_OPER_ADD, building.pos, building.kind());
    player.send(SCAddGangBdItem{.stAdd = building.isCastle() ? castleItem(territory, player.now()) : flagItem()});
    player.send(SCUpdateGangFlagPhb{.stUpdate = flagInfo(territory)});
    tellPrices(player, territory);
    tellTileCount(player);
    tellMines(player, minesBefore);
}

// Starts whole, measured now and credited to the player who places it. The fire's end is not named
// and takes its default.
Building newBuilding(Player& player, int pos, int buildingId) {
    const int maximum = maximumOf(buildingId);
    return {.pos = pos,
            .id = buildingId,
            .durability = {.current = maximum, .maximum = maximum, .stamp = player.now()},
            .builder = player.basic().strName};
}

/// The castle takes the leader's rank and the alliance's points; a flag takes an officer's rank and points, or any
/// member's credits, and a castle that stands.
void addAllianceBuilding(Player& player, const CSAddMapObjReq& request) {
    // The checks come first, then the payment, then the building, so a refused request has spent
    // no alliance points and left the kept entry as it was.
    const auto& basic = player.basic();
    require(basic.nGangID > 0, ErrorCode::NotPossibleNow);
    const bool isCastle = request.nType == RMAP_ITEM_TYPE_Castle;
    require(isCastle || request.nType == RMAP_ITEM_TYPE_Flag, ErrorCode::NotPossibleNow);
    Territory territory = load(player);
    const int buildingId = isCastle ? rules::kCastleBuilding : rules::kFlagBuilding;
    const auto& row = required(table::alliance_building_data::find(buildingId));
    if (isCastle) {
        // One castle at a time, and not before the wait has run out. A player at exactly the
        // rebuild time may build.
        require(!territory.castle && player.now() >= territory.rebuildAt, ErrorCode::NotPossibleNow);
        // The castle has no price in credits, so a request to pay with them is refused whatever
        // the rank.
        require(request.bUseRMB == 0 && basic.nGangRLevel >= row.building_rank(), ErrorCode::RequirementsNotMet);
        require(alliancePoints(player) >= row.building_score(), ErrorCode::NotEnoughResources);
    } else {
        require(territory.castle.has_value() && flagCount(territory) < kFlagLimit, ErrorCode::NotPossibleNow);
        // Rank and points are asked just for payment in points; a member who pays credits skips
        // both, but still needs the castle and a free place among the flags.
        if (request.bUseRMB == 0) {
            require(basic.nGangRLevel >= rules::kFlagPointsRank, ErrorCode::RequirementsNotMet);
            require(alliancePoints(player) >= rules::nextFlagPrice(flagCount(territory)).points,
                    ErrorCode::NotEnoughResources);
        }
    }
    // Checked before anything is paid, so that a bad site costs nothing.
    requireSite(player, isCastle, request.nPos);

    // The price is declared in the second condition and remains visible in the last branch. The
    // flag count has not changed since the check above, so the points taken are the points that
    // were checked.
    if (isCastle)
        setAlliancePoints(player, alliancePoints(player) - row.building_score());
    else if (const rules::Price price = rules::nextFlagPrice(flagCount(territory)); request.bUseRMB != 0)
        player.payCredits(price.credits);
    else
        setAlliancePoints(player, static_cast<int>(alliancePoints(player) - price.points));
    player.send(SCAddMapObjResp{.nOK = 1});
    raise(player, territory, newBuilding(player, request.nPos, buildingId));
}

/// Takes the building off the map and out of the alliance's lists; a castle waits to be built again.
void takeDown(Player& player, Territory& territory, int pos) {
    const std::vector<EliteMineItem> minesBefore = superMinesOf(player);
    Building* building = territory.at(pos);
    if (!building)
        return;
    // A copy, because the pointer leads into the castle or the flag list, and both are about to
    // lose this entry while its tile, kind and builder are still needed.
    const Building gone = *building;
    if (hasStatus(gone, player.now()))
        change(player, GB_ChangeSt_Del, gone.pos, 0);
    // The alliance's flags stay when the castle goes; they just cannot be added to until another
    // stands. The wait is 28800 seconds, so a castle lost at 100000 may be built again from
    // 128800.
    if (gone.isCastle()) {
        territory.castle.reset();
        territory.rebuildAt = player.now() + kRebuildWait;
    } else {
        std::erase_if(territory.flags, [pos](const Building& flag) { return flag.pos == pos; });
        // A count that falls to 0 is erased, so the list of builders does not show a member
        // without flags: 2 becomes 1 and stays, 1 becomes 0 and goes. A builder who is not in the
        // list is passed over.
        if (auto placed = territory.placed.find(gone.builder);
            placed != territory.placed.end() && --placed->second <= 0)
            territory.placed.erase(placed);
    }
    save(player, territory);
    removeLandmark(player, gone.pos);
    garrisonLost(player, gone.pos);
    tellMapObject(player, DATA_OPER_DEL, gone.pos, gone.kind());
    if (gone.isCastle())
        player.send(SCAddGangBdItem{.stAdd = castleItem(territory, player.now())});
    else
        player.send(SCUpdateGangFlagPhb{.stUpdate = flagInfo(territory)});
    tellPrices(player, territory);
    tellTileCount(player);
    tellMines(player, minesBefore);
}

void removeCastle(Player& player, const CSDelMapObjReq& request) {
    require(request.nType == RMAP_ITEM_TYPE_Castle, ErrorCode::InvalidRequest);
    Territory territory = load(player);
    require(territory.castle.has_value(), ErrorCode::NotPossibleNow);
    const auto& row = required(table::alliance_building_data::find(rules::kCastleBuilding));
    // Taking down asks for the same rank from the table as building does.
    require(player.basic().nGangRLevel >= row.building_rank(), ErrorCode::RequirementsNotMet);
    player.send(SCDelMapObjResp{.nOK = 1});
    takeDown(player, territory, territory.castle->pos);
}

void removeFlag(Player& player, const CSDelMapFlagReq& request) {
    Territory territory = load(player);
    // The lookup also finds the castle, so its tile must be refused here; otherwise a request for
    // a flag could remove the castle under the flag's rank. Whoever placed the flag, the rank
    // alone decides.
    const Building* flag = territory.at(request.nPos);
    require(flag && !flag->isCastle(), ErrorCode::NotPossibleNow);
    const auto& row = required(table::alliance_building_data::find(rules::kFlagBuilding));
    require(player.basic().nGangRLevel >= row.building_rank(), ErrorCode::RequirementsNotMet);
    player.send(SCDelMapFlagResp{.nOK = 1});
    takeDown(player, territory, request.nPos);
}

// Refuses a tile where the alliance has no building. The reference leads into the caller's
// Territory and holds while its lists are not changed.
Building& ownBuilding(Territory& territory, int pos) {
    Building* building = territory.at(pos);
    require(building != nullptr, ErrorCode::NotPossibleNow);
    return *building;
}

void tellDurability(Player& player, const CSMapObjDurReq& request) {
    Territory territory = load(player);
    player.send(SCMapObjDurResp{.nCurDur = durabilityNow(ownBuilding(territory, request.nPos), player.now())});
}

/// What changed in a building's fire or durability: its alarm, the detail's notice and the map.
void tellChanged(Player& player, const Building& building) {
    const int now = player.now();
    if (hasStatus(building, now))
        player.send(SCAddGangBdStatus{.stAdd = statusOf(building, now)});
    else
        change(player, GB_ChangeSt_Del, building.pos, 0);
    player.send(SCMapObjNotify{.nType = MAPOBJ_NOTIFY_DurStateCg,
                               .nPos = building.pos,
                               .nCurDur = durabilityNow(building, now),
                               .nState = stateAt(building, now)});
    tellMapState(player, building);
}

// No rank is asked for care. The price holds both amounts and just the chosen one is taken; points
// are checked before they are lowered, so they cannot fall below zero here.
void payForCare(Player& player, bool withCredits, const rules::Price& price) {
    if (withCredits) {
        player.payCredits(price.credits);
    } else {
        require(alliancePoints(player) >= price.points, ErrorCode::NotEnoughResources);
        setAlliancePoints(player, static_cast<int>(alliancePoints(player) - price.points));
    }
}

void extinguish(Player& player, const CSMapObjMieHuoReq& request) {
    Territory territory = load(player);
    Building& building = ownBuilding(territory, request.nPos);
    require(isBurningAt(building, player.now()), ErrorCode::NotPossibleNow);
    payForCare(player, request.bUseRMB != 0, rules::extinguishPrice());
    // What the fire has destroyed so far must be booked before the fire is cleared. Clearing the
    // end first would make the calculation run without a fire and change the damage already done.
    rebase(building, player.now());
    building.durability.fireEnd = 0;
    save(player, territory);
    player.send(SCMapObjMieHuoResp{.nOK = 1});
    tellChanged(player, building);
}

void repair(Player& player, const CSMapObjRepairReq& request) {
    Territory territory = load(player);
    Building& building = ownBuilding(territory, request.nPos);
    const int now = player.now();
    // A burning building must be put out first, and a whole one has nothing to repair, so neither
    // can be charged for.
    require(!isBurningAt(building, now) && durabilityNow(building, now) < building.durability.maximum,
            ErrorCode::NotPossibleNow);
    // Worked out from the durability before it is overwritten below, since the price depends on
    // how much is missing.
    const rules::Price price =
        rules::repairPrice(building.id, durabilityNow(building, now), building.durability.maximum,
                           rules::nextFlagPrice(flagCount(territory)));
    payForCare(player, request.bUseRMB != 0, price);
    // A fresh measurement at the maximum. The fire's end is left out and so returns to its
    // default, which drops the end of an old fire.
    building.durability = {
        .current = building.durability.maximum, .maximum = building.durability.maximum, .stamp = now};
    save(player, territory);
    player.send(SCMapObjRepairResp{.nDefChangeTo = building.durability.maximum, .nOK = 1});
    tellChanged(player, building);
}

void tellPoints(Player& player, const CSGetGangPointReq&) {
    requireAlliance(player);
    player.send(SCGetGangPointResp{.nGangPoint = alliancePoints(player)});
}

// The server's clock: fires that go out, buildings that burn down or are whole again.

std::optional<int64_t> nextEvent(const Building& building) {
    std::optional<int64_t> due = rules::burntOutAt(building.durability);
    const auto sooner = [&](std::optional<int64_t> at) {
        if (at && (!due || *at < *due))
            due = at;
    };
    // A fire end at or before the stamp has been dealt with. Counted again, it would be due in the
    // past and call the clock without end.
    if (building.durability.fireEnd > building.durability.stamp)
        sooner(building.durability.fireEnd);
    sooner(rules::recoveredAt(building.durability));
    return due;
}

// Has just the account and no player, so it reads the kept entry and cannot fall back on the map
// as load does. An alliance without an entry has nothing due.
std::optional<int64_t> territoryDue(const Account& account) {
    Territory territory = territoryFrom(territoryNote(account));
    std::optional<int64_t> due;
    for (const Building* building : territory.all())
        if (const auto at = nextEvent(*building); at && (!due || *at < *due))
            due = at;
    return due;
}

void burnDown(Player& player, Territory& territory, const Building& building) {
    // The notice goes out while the building still stands in the lists; takeDown then removes it
    // as any other removal does, including the rebuild wait for a castle.
    player.send(SCMapObjNotify{.nType = MAPOBJ_NOTIFY_FiredOff, .nPos = building.pos});
    takeDown(player, territory, building.pos);
}

void territoryClock(Player& player) {
    Territory territory = load(player);
    const int now = player.now();
    // Tiles are gathered first and the buildings removed after the loop, because a removal erases
    // from the list that the pointers being walked lead into.
    std::vector<int> burnt;
    for (Building* building : territory.all()) {
        const auto due = nextEvent(*building);
        if (!due || *due > now)
            continue;
        // Burning down is asked before anything is rebased, as it depends on the old measurement
        // and the old fire end. A building that is gone by now gets no notice of a fire put out.
        if (const auto out = rules::burntOutAt(building->durability); out && *out <= now) {
            burnt.push_back(building->pos);
            continue;
        }
        // What is left is a fire that has ended or a recovery that is complete. The change up to
        // now is booked first and the fire cleared after it, as in extinguish.
        rebase(*building, now);
        building->durability.fireEnd = 0;
        if (building->durability.current >= building->durability.maximum)
            building->durability = {
                .current = building->durability.maximum, .maximum = building->durability.maximum, .stamp = now};
        tellChanged(player, *building);
    }
    // Keeps the survivors' new measurements before the removals, each of which saves the same
    // Territory again.
    save(player, territory);
    // Looked up anew by tile each time, since an earlier removal may have moved the flags. The
    // copy outlives the entry that takeDown erases.
    for (const int pos : burnt)
        if (const Building* building = territory.at(pos))
            burnDown(player, territory, Building(*building));
}

// Test commands.

/// The castle's tile for "castle", else the building on the tile given.
Building& namedBuilding(Territory& territory, Arguments& args) {
    const std::string word = args.word();
    if (word == "castle") {
        require(territory.castle.has_value(), ErrorCode::NotPossibleNow);
        return *territory.castle;
    }
    return ownBuilding(territory, tileNamed(word));
}

void startFire(Player& player, Arguments& args) {
    Territory territory = load(player);
    Building& building = namedBuilding(territory, args);
    const int seconds = args.integer();
    rebase(building, player.now());
    // Zero or less gives an end equal to now, which isBurningAt does not count as burning, so the
    // command also puts a fire out. With 60 at 1000 the fire ends at 1060.
    building.durability.fireEnd = player.now() + std::max(seconds, 0);
    save(player, territory);
    tellChanged(player, building);
}

void damage(Player& player, Arguments& args) {
    Territory territory = load(player);
    Building& building = namedBuilding(territory, args);
    const int amount = args.integer();
    rebase(building, player.now());
    // At least 1 is left, so the command alone does not bring a building to nothing: 800 off 500
    // leaves 1. A negative amount repairs, up to the maximum.
    building.durability.current = std::clamp(building.durability.current - amount, 1, building.durability.maximum);
    save(player, territory);
    tellChanged(player, building);
}

/// Builds where the site allows, for nothing and at any rank.
void buildFree(Player& player, Arguments& args) {
    const std::string kind = args.word();
    const bool isCastle = kind == "castle";
    // A castle's tile id is that of the tile beside its anchor, as the map's placement sends it.
    const int pos = tileNamed(args.word()) + (isCastle ? 1 : 0);
    require(player.basic().nGangID > 0 && (isCastle || kind == "flag"), ErrorCode::InvalidRequest);
    Territory territory = load(player);
    // Keeps one castle, the need for a castle before flags and the flag limit, but does not ask
    // about the rebuild wait.
    require(isCastle ? !territory.castle : territory.castle && flagCount(territory) < kFlagLimit,
            ErrorCode::NotPossibleNow);
    requireSite(player, isCastle, pos);
    raise(player, territory, newBuilding(player, pos, isCastle ? rules::kCastleBuilding : rules::kFlagBuilding));
}

/// Super mines of every resource and level on free tiles of the castle's territory.
void addSuperMines(Player& player, Arguments& args) {
    constexpr int kMineRows[] = {51, 61, 71, 81, 52, 62, 72, 82, 53, 63, 73, 83, 54, 64, 74, 84};
    int count = args.integer();
    Territory territory = load(player);
    require(territory.castle.has_value(), ErrorCode::NotPossibleNow);
    const std::vector<EliteMineItem> before = superMinesOf(player);
    const Tile castle = utils::getPos(territory.castle->pos);
    const std::set<int> taken = takenTiles(player);
    int made = 0;
    // Steps of 3 leave room for the three by three tiles that are checked around each mine. The
    // set of taken tiles is read once before the loops, so it is this spacing that keeps the new
    // mines off each other.
    for (int dy = rules::kCastleTerritory.from + 1; dy < rules::kCastleTerritory.to && made < count; dy += 3)
        for (int dx = rules::kCastleTerritory.from + 1; dx < rules::kCastleTerritory.to && made < count; dx += 3) {
            const Tile tile{castle.x + dx, castle.y + dy};
            // Passes over the places that would crowd the castle itself, those less than 3 tiles
            // away in both directions.
            if (std::abs(dx) < 3 && std::abs(dy) < 3)
                continue;
            bool isFree = tile.isOnMap() && tile.id() != player.basic().nBasePos;
            for (int ox = -1; ox <= 1 && isFree; ++ox)
                for (int oy = -1; oy <= 1 && isFree; ++oy)
                    isFree = !taken.contains(Tile{tile.x + ox, tile.y + oy}.id());
            if (!isFree)
                continue;
            // Goes on through the rows from the number of mines already there, so repeated
            // commands vary them. With three present the first new mine takes row 81 and the next
            // 52; after the sixteenth the list begins again. Fewer than the count are made when
            // free places run out.
            const int row = kMineRows[(before.size() + static_cast<size_t>(made)) % std::size(kMineRows)];
            putPoint(player, RMap_Res{.nPos = tile.id(), .nID = row, .nState = RESOUCE_STATE_IDEL});
            ++made;
        }
    tellMines(player, before);
}

void territoryFeature(Features& features) {
    features.onLogin(tellTerritory);
    features.onRequest(addAllianceBuilding);
    features.onRequest(removeCastle);
    features.onRequest(removeFlag);
    features.onRequest(tellDurability);
    features.onRequest(extinguish);
    features.onRequest(repair);
    features.onRequest(tellPoints);
    // The pair works on the same rule: territoryDue gives the earliest nextEvent and
    // territoryClock handles those that have come. An event known to just one of them would be
    // missed or come due again and again.
    features.onClock(territoryDue, territoryClock);
    features.command("territory-build castle|flag X,Y", buildFree);
    features.command("territory-fire castle|X,Y SECONDS", startFire);
    features.command("territory-damage castle|X,Y AMOUNT", damage);
    features.command("territory-mines COUNT", addSuperMines);
}
REGISTER_FEATURE(territoryFeature);

} // namespace
} // namespace brim::server
