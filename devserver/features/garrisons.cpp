// The troops that stand in the alliance's castle and flags and in a throne or turret that it holds: the player's own
// reinforcements, and the staged allies that a test stations beside them. Each change reaches the client as the
// troops that left, then the whole garrison, then its size.

#include "devserver/features/garrisons.h"
#include "devserver/features/production.h"

#include <algorithm>
#include <optional>

#include "app/util/tiles.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/features/battles.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/marches.h"
#include "platform/base/Json.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "protocol/territory.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The staged allies' troops, by the tile they stand on.
constexpr std::string_view kGarrisonsNote = "garrisons";
/// The room of a garrison, in ships.
constexpr int kCastleRoom = 200'000;
constexpr int kFlagRoom = 50'000;
constexpr int kThroneRoom = 300'000;
constexpr int kTurretRoom = 100'000;
/// Ids of the staged allies' troops, far from the player's own.
constexpr int kFirstAllyTroop = 700'000'000;

// Every type other than the three named gets the turret's room, so a new kind of site needs a case
// of its own here.
int roomOf(const RMap_Obj& site) {
    switch (site.nType) {
    case RMAP_ITEM_TYPE_Castle:
        return kCastleRoom;
    case RMAP_ITEM_TYPE_Flag:
        return kFlagRoom;
    case RMAP_ITEM_TYPE_Throne:
        return kThroneRoom;
    default:
        return kTurretRoom;
    }
}

/// The alliance that holds what stands there, 0 for none.
int holderOf(const RMap_Obj& site) {
    // The first record that is set decides. showSizeOnMap tests them in the same order, so both
    // speak of the same building.
    if (site.castle)
        return site.castle->nGangID;
    if (site.flag)
        return site.flag->nGangID;
    if (site.throne)
        return site.throne->stInfo.nGangID;
    return site.turret ? site.turret->stInfo.nGangID : 0;
}

// The sum is kept in 64 bits and cut to the largest int at the end, so a huge fleet shows
// 2,147,483,647 instead of wrapping to a negative power.
int powerOf(const std::vector<DefItem>& ships) {
    int64_t power = 0;
    for (const DefItem& item : ships)
        power += powerOfShips(item.nExlID, item.nCount);
    return static_cast<int>(std::min<int64_t>(power, INT32_MAX));
}

// Reads the troops back in the order in which keepAllies wrote them. allyLeaves relies on that
// order, as it sends home the first.
std::vector<DefTroop> alliesAt(const Player& player, int tileId) {
    std::vector<DefTroop> troops;
    for (const Json& troop : player.account().notes[kGarrisonsNote][std::to_string(tileId)].items())
        troops.push_back(fromJson<DefTroop>(troop));
    return troops;
}

// Replaces the whole list of one tile and keeps those of the other tiles. The notes are copied,
// changed and set again as one object, and an empty list leaves an empty array under the tile's
// key.
void keepAllies(Player& player, int tileId, const std::vector<DefTroop>& troops) {
    Json& notes = player.account().notes;
    // Before the first ally is stationed there is no such object in the notes, so it starts out
    // empty.
    Json all = notes[kGarrisonsNote].isObject() ? notes[kGarrisonsNote] : Json::object();
    Json list = Json::array();
    for (const DefTroop& troop : troops)
        list.push(toJson(troop));
    all.set(std::to_string(tileId), std::move(list));
    notes.set(kGarrisonsNote, std::move(all));
}

/// The player's own troops that stand there, then the allies'.
std::vector<DefTroop> troopsAt(Player& player, int tileId) {
    const PlayerBasicInfo& basic = player.basic();
    std::vector<DefTroop> troops;
    for (const Troop& troop : player.data().stTroop.vTroop) {
        // Both conditions matter: the target alone would also match a troop that is not yet, or no
        // longer, standing there.
        if (troop.nState != TROOP_STATE_GangGivenOver || troop.nTargetPos != tileId)
            continue;
        DefTroop own{.nTpID = troop.nID, .nPid = basic.pid, .strName = basic.strName, .stIcon = basic.stIcon};
        for (const FMItem& item : troop.stFM.vTroop)
            own.vForce.push_back({.nExlID = item.nExlID, .nCount = item.nCount});
        // Own troops carry no stored power, so it is worked out from their ships each time the
        // garrison is read.
        own.nFP = powerOf(own.vForce);
        troops.push_back(std::move(own));
    }
    for (DefTroop& ally : alliesAt(player, tileId))
        troops.push_back(std::move(ally));
    return troops;
}

// Counts ships, not troops, because the room of a garrison is given in ships too. As in powerOf,
// the sum is capped at the largest int.
int sizeOf(const std::vector<DefTroop>& troops) {
    int64_t ships = 0;
    for (const DefTroop& troop : troops)
        for (const DefItem& item : troop.vForce)
            ships += item.nCount;
    return static_cast<int>(std::min<int64_t>(ships, INT32_MAX));
}

// Works for whatever tile is asked about. Troops are listed only where the player's alliance holds
// the building. Another holder's landmark still gives its alliance and room, with a current size
// of 0, and a tile without a landmark leaves both at their defaults.
GangBUDefInfo garrisonOf(Player& player, int tileId) {
    const RMap_Obj* site = landmarkAt(player, tileId);
    GangBUDefInfo info{.nPos = tileId};
    if (isGarrisonSite(player, tileId))
        info.vForce = troopsAt(player, tileId);
    info.nDefCur = sizeOf(info.vForce);
    if (site) {
        info.nGangID = holderOf(*site);
        info.nDefMax = roomOf(*site);
    }
    return info;
}

/// The size on the map's own record of the building, which its menu and scouts read.
void showSizeOnMap(Player& player, int tileId, int size) {
    changeLandmark(player, tileId, [size](RMap_Obj& site) {
        // The room is written along with the size, since the whole defence record is replaced.
        const int room = roomOf(site);
        const MapDefInfo defence{.nCurDfUnit = size, .nMaxDfUnit = room};
        if (site.castle)
            site.castle->stDf = defence;
        else if (site.flag)
            site.flag->stDf = defence;
        else if (site.throne)
            site.throne->stInfo.stDf = defence;
        else if (site.turret)
            site.turret->stInfo.stDf = defence;
    });
}

/// The troops that left, then the whole garrison, then its size.
void tellGarrison(Player& player, int tileId, const std::vector<int>& left) {
    // Callers must have changed the stored troops before they come here. The garrison is read
    // afresh below, so a troop that is named as gone but still stored would be listed again by the
    // next message.
    SCPlayerInfoChange gone;
    for (const int troopId : left)
        gone.vItems.push_back({GB_GangBUDef_DelTp, static_cast<uint32_t>(tileId), static_cast<uint32_t>(troopId)});
    // When troops only arrive, nobody has left and no empty change is sent.
    if (!gone.vItems.empty())
        player.send(std::move(gone));
    const GangBUDefInfo garrison = garrisonOf(player, tileId);
    player.send(SCUpdateGangBuDef{.nPos = tileId, .vForce = garrison.vForce});
    player.send(SCPlayerInfoChange{
        .vItems = {{GB_GangBUDef_CurDef, static_cast<uint32_t>(tileId), static_cast<uint32_t>(garrison.nDefCur)}}});
    showSizeOnMap(player, tileId, garrison.nDefCur);
}

/// What stands in the building; a tile that holds none of the alliance's answers with an empty garrison.
void tellInfo(Player& player, const CSGangBuDefInfoReq& request) {
    player.send(SCGangBuDefInfoResp{.stInfo = garrisonOf(player, request.nPos)});
}

/// The tile named, or the alliance's castle.
int garrisonTile(Player& player, Arguments& args) {
    // Without an argument the castle is meant, so both commands work with no tile given.
    const std::string where = args.isEmpty() ? std::string("castle") : args.word();
    if (where == "castle") {
        const auto castle = castleOf(player, player.basic().nGangID);
        require(castle.has_value(), ErrorCode::NotPossibleNow);
        return *castle;
    }
    // A tile given by name must pass the same test that lets troops be listed. Otherwise allies
    // would be stored where garrisonOf never shows them.
    const int tileId = tileNamed(where);
    require(isGarrisonSite(player, tileId), ErrorCode::NotPossibleNow);
    return tileId;
}

/// N of the staged allies station a troop each, each fleet larger than the one before.
void stationAllies(Player& player, Arguments& args) {
    // The arguments are taken in the order typed, so the count has to be read before garrisonTile
    // looks for a tile. A count of zero adds nobody but still sends the garrison again.
    const int count = args.integer();
    const int tileId = garrisonTile(player, args);
    settleAllies(player);
    std::vector<DefTroop> allies = alliesAt(player, tileId);
    for (int each = 0; each < count; ++each) {
        const int number = static_cast<int>(allies.size());
        const StagedAlly ally = stagedAlly(player, number);
        // The remainder is taken first, then multiplied. Tile 345678 gives 45678, then 4567800, so
        // number 3 there becomes 704567803. The tile's part is at most 9,999,900, which leaves the
        // sum well within an int.
        DefTroop troop{.nTpID = kFirstAllyTroop + tileId % 100'000 * 100 + number,
                       .nPid = ally.pid,
                       .strName = ally.name,
                       .stIcon = ally.icon};
        for (const auto& [type, ships] : ally.ships)
            troop.vForce.push_back({.nExlID = type, .nCount = ships});
        troop.nFP = powerOf(troop.vForce);
        allies.push_back(std::move(troop));
    }
    // Stored first, because tellGarrison reads the allies from the notes and not from this list.
    keepAllies(player, tileId, allies);
    tellGarrison(player, tileId, {});
}

/// The ally whose troop stands first there flies home.
void allyLeaves(Player& player, Arguments& args) {
    const int tileId = garrisonTile(player, args);
    std::vector<DefTroop> allies = alliesAt(player, tileId);
    // Only staged allies count here. A garrison made up of the player's own troops alone is
    // refused.
    require(!allies.empty(), ErrorCode::NotPossibleNow);
    // The id is copied before the erase, which destroys the troop that holds it.
    const int gone = allies.front().nTpID;
    allies.erase(allies.begin());
    keepAllies(player, tileId, allies);
    tellGarrison(player, tileId, {gone});
}

void garrisons(Features& features) {
    features.onRequest(tellInfo);
    features.command("garrison-station N [castle|X,Y]", stationAllies);
    features.command("garrison-leaves [castle|X,Y]", allyLeaves);
}
REGISTER_FEATURE(garrisons);

} // namespace

bool isGarrisonSite(Player& player, int tileId) {
    const int gang = player.basic().nGangID;
    const RMap_Obj* site = landmarkAt(player, tileId);
    // A player outside any alliance has no garrison site. Without the test for a positive id, his
    // 0 would equal the 0 that holderOf gives for a site nobody holds.
    return gang > 0 && site && holderOf(*site) == gang && (site->castle || site->flag || site->throne || site->turret);
}

// Walks all the landmarks that visitKingdom shows and does not stop at a match, so the last one
// visited would win if there were several. Empty when none matches.
std::optional<int> castleOf(Player& player, int gangID) {
    std::optional<int> found;
    visitKingdom(player, {.landmark = [&](const RMap_Obj& site) {
                     if (site.castle && site.castle->nGangID == gangID)
                         found = site.nPos;
                 }});
    return found;
}

// Lists the player's own troops first, then the allies, as troopsAt does. Unlike garrisonOf it
// does not ask whether the alliance holds the building, so that is left to the caller.
std::vector<RallyIngUnit> garrisonMembers(Player& player, int tileId) {
    std::vector<RallyIngUnit> members;
    for (const DefTroop& troop : troopsAt(player, tileId)) {
        RallyIngUnit member{.nTpID = troop.nTpID,
                            .stIcon = troop.stIcon,
                            .nPid = troop.nPid,
                            .nLnID = tileId,
                            .strName = troop.strName,
                            .state = RALLYSTATE_DONE};
        for (const DefItem& ships : troop.vForce)
            member.stShipInfo.vAttInfo.push_back({.nCnt = ships.nCount, .nID = ships.nExlID});
        members.push_back(std::move(member));
    }
    return members;
}

// The troop must already have its stationed state and this tile as its target, or the garrison
// sent here lacks it. On a tile that is no garrison site nothing is sent.
void troopStationed(Player& player, int tileId) {
    if (isGarrisonSite(player, tileId))
        tellGarrison(player, tileId, {});
}

// Call it once the troop's state or target has changed. While both still match, troopsAt goes on
// listing the troop that this message reports as gone.
void troopLeftGarrison(Player& player, int tileId, int troopId) {
    if (isGarrisonSite(player, tileId))
        tellGarrison(player, tileId, {troopId});
}

// The allies are simply struck from the notes, while the player's own troops are called home one
// by one. No holder is checked, since the building may no longer be there.
void garrisonLost(Player& player, int tileId) {
    keepAllies(player, tileId, {});
    // The ids are gathered before the first callHome, so nothing it does to the list of troops can
    // disturb the loop over that list.
    std::vector<int> stationed;
    for (const Troop& troop : player.data().stTroop.vTroop)
        if (troop.nState == TROOP_STATE_GangGivenOver && troop.nTargetPos == tileId)
            stationed.push_back(troop.nID);
    for (const int troopId : stationed)
        callHome(player, troopId);
}

} // namespace brim::server
