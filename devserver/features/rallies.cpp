// The rallies of the player's alliance: one that the player leads, one that an ally leads and the player joins, their
// members on their way to the rally point, and the flight to the target once the rally has gathered.

#include <algorithm>
#include <optional>

#include "app/rules/fleetSelection.h"
#include "app/rules/rallies.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/battleSteps.h"
#include "devserver/features/garrisons.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/marches.h"
#include "platform/base/Json.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "protocol/march.h"
#include "tables/items_Item.h"

namespace brim::server::battling {

using namespace proto;
using namespace ProtocolConst;

namespace {

/// The rallies of the player's alliance, by id, as the client was last told of them.
constexpr std::string_view kRalliesNote = "rallies";
/// How long a rally flies once it has gathered.
constexpr int kRallyMarch = 120;
// In seconds, indexed by the request's nMinuteType less 1, so type 2 waits 600 seconds. The range
// check in startRally must change along with the number of entries.
constexpr int kRallyWaits[] = {5 * 60, 10 * 60, 30 * 60, 60 * 60};
/// How long an ally takes to reach the rally point.
constexpr int kJoinMarch = 30;

} // namespace

// Builds the rally anew from its JSON at each call. The result is a copy: a change to it is lost
// unless keepRally writes it back.
std::optional<BattleIngRallyItem> rallyOf(Player& player, int id) {
    const Json& rally = player.account().notes[kRalliesNote][std::to_string(id)];
    if (rally.isNull())
        return std::nullopt;
    return fromJson<BattleIngRallyItem>(rally);
}

namespace {

// For requests, where an unknown rally is a refusal. The timed steps use rallyOf instead and pass
// over a rally that has gone meanwhile.
BattleIngRallyItem heldRally(Player& player, int id) {
    const auto rally = rallyOf(player, id);
    require(rally.has_value(), ErrorCode::NotPossibleNow);
    return *rally;
}

// Writes the whole rally under its id, replacing what was held there. Callers that change a rally
// must end up here, as the note is the only place where it lasts between requests.
void keepRally(Player& player, const BattleIngRallyItem& rally) {
    Json& notes = player.account().notes;
    // The first rally of an account finds no object in the note and starts one.
    Json rallies = notes[kRalliesNote].isObject() ? notes[kRalliesNote] : Json::object();
    rallies.set(std::to_string(rally._id), toJson(rally));
    notes.set(kRalliesNote, std::move(rallies));
}

} // namespace

// Copies every entry but this one into a new object and stores that in place of the old; an id
// that is not held leaves the entries as they were.
void forgetRally(Player& player, int id) {
    Json rallies = Json::object();
    for (const auto& [key, rally] : player.account().notes[kRalliesNote].members())
        if (key != std::to_string(id))
            rallies.set(key, rally);
    player.account().notes.set(kRalliesNote, std::move(rallies));
}

namespace {

// Kind 1 is a member who joined, 2 one who left, and 3 one whose state or arrival time changed.
// The member count and the ship total are read from the rally, so both must be up to date before
// the call.
void sendMemberChange(Player& player, const BattleIngRallyItem& rally, int kind, const RallyIngUnit& member) {
    const BattleRallySide& side = rally.stAttk;
    player.send(PushRallyCellChange{.nRallyID = rally._id,
                                    .bAttk = 1,
                                    .nChangeType = kind,
                                    .nCntChangeTo = static_cast<int>(side.vUnit.size()),
                                    .nCurShipNum = side.nCurShipNum,
                                    .nMaxShipNum = side.nMaxShipNum,
                                    .nTpID = member.nTpID,
                                    .stInfo = member});
}

// Changes the caller's rally as well as the stored one, so that a caller adding several members in
// a row sees each of them counted.
void addMember(Player& player, BattleIngRallyItem& rally, RallyIngUnit member) {
    rally.stAttk.vUnit.push_back(member);
    rally.stAttk.nCurShipNum += static_cast<int>(rules::shipsIn(member.stShipInfo));
    keepRally(player, rally);
    sendMemberChange(player, rally, 1, member);
    // Only a troop still in flight needs a step for its arrival; one that is already at the rally
    // point is complete as it was added.
    if (member.state == RALLYSTATE_MOVEING)
        schedule(player,
                 Json::object(
                     {{"id", rally._id}, {"at", member.nMoveEndTime}, {"step", "arrive"}, {"troop", member.nTpID}}));
}

// Takes the troop out of the list and its ships out of the total, saves, cancels the arrival that
// may still be pending, and tells the client last.
void removeMember(Player& player, BattleIngRallyItem& rally, int troopId) {
    auto& members = rally.stAttk.vUnit;
    const auto member = std::ranges::find(members, troopId, &RallyIngUnit::nTpID);
    require(member != members.end(), ErrorCode::NotPossibleNow);
    // A copy, because erasing the element ends the iterator's validity while the ship count and
    // the message still need the member's data.
    const RallyIngUnit gone = *member;
    rally.stAttk.nCurShipNum -= static_cast<int>(rules::shipsIn(gone.stShipInfo));
    members.erase(member);
    keepRally(player, rally);
    unschedule(player, rally._id, troopId);
    sendMemberChange(player, rally, 2, gone);
}

} // namespace

// Marks a flying member as present when its time comes. A rally or a member that has gone in the
// meantime is passed over in silence.
void arrive(Player& player, int id, int troopId) {
    auto rally = rallyOf(player, id);
    if (!rally)
        return;
    for (RallyIngUnit& member : rally->stAttk.vUnit) {
        if (member.nTpID == troopId) {
            member.state = RALLYSTATE_DONE;
            keepRally(player, *rally);
            return sendMemberChange(player, *rally, 3, member);
        }
    }
}

namespace {

/// The player's troop in a rally flies out with it from the rally point, under the icons of every member's ships: it
/// fights at the target when the rally lands, and comes home from there with what it won.
void marchOut(Player& player, const BattleIngRallyItem& rally, int arrival) {
    const PlayerBasicInfo& basic = player.basic();
    // The rally of an ally may hold no troop of the player's; then there is no march to start.
    const auto own = std::ranges::find(rally.stAttk.vUnit, basic.pid, &RallyIngUnit::nPid);
    if (own == rally.stAttk.vUnit.end())
        return;
    // The sum of all members' ships serves only for the icons of the march; the troop itself keeps
    // its own formation.
    Formation all;
    for (const RallyIngUnit& member : rally.stAttk.vUnit)
        for (const SAttUint& unit : member.stShipInfo.vAttInfo)
            all.vTroop.push_back({.nExlID = unit.nID, .nCount = unit.nCnt});
    const int target = rally.stDef.nPos;
    const RMap_Ship* base = baseAt(player, target);
    // What is left of the flight and not its full length, as the step may run late. For an arrival
    // at 1120, a run at 1100 flies 20 seconds, and a run at 1130 still flies 1.
    const int seconds = std::max<int>(1, static_cast<int>(arrival - player.now()));
    const int lineId = startMarch(player, {.from = rally.stAttk.nPos,
                                           .to = target,
                                           .kind = MarchKind::Fight,
                                           .fleetDigits = fleetIconDigits(all),
                                           .name = basic.strName,
                                           .allianceFrom = basic.nGangID,
                                           .allianceTo = base ? base->nGangID : 0,
                                           .fromKind = RMAP_ITEM_TYPE_Ship,
                                           .toKind = objectKindAt(player, target),
                                           .seconds = seconds,
                                           .troopId = own->nTpID,
                                           .home = basic.nBasePos,
                                           .rally = sideOf(player, rally.stAttk)});
    // A troop that joined an ally has waited with the rally point as its target, so it must be
    // turned to the rally's target before its leg begins.
    retargetTroop(player, own->nTpID, target);
    setTroopLeg(player, own->nTpID, TROOP_STATE_MOVE, seconds, 0, lineId);
}

} // namespace

// Reckons from the time the step was due and not from the present, so a step that runs late does
// not shift the timetable: due at 1000, the rally lands at 1120.
void setOut(Player& player, const Json& step) {
    const int id = step["id"].asInt();
    const int64_t at = step["at"].asInt64();
    const int arrival = static_cast<int>(at) + kRallyMarch;
    player.send(SCPlayerInfoChange{
        .vItems = {{RallyChange_State, static_cast<uint32_t>(id), RALLYSTATE_GOOUT},
                   {BattleRallyCDStartTime, static_cast<uint32_t>(id), static_cast<uint32_t>(at)},
                   {BattleRallyCDEndTime, static_cast<uint32_t>(id), static_cast<uint32_t>(arrival)}}});
    // The stored rally gets the same state and times that the client was just told. It is saved
    // before the march starts, so that keepPaceWith finds it under way.
    if (auto rally = rallyOf(player, id)) {
        rally->stBasic.nState = RALLYSTATE_GOOUT;
        rally->stBasic.nStartTime = static_cast<int>(at);
        rally->stBasic.nEndTime = arrival;
        keepRally(player, *rally);
        marchOut(player, *rally, arrival);
    }
    // The copy carries the rally's id along; only the time and the name of the step are replaced.
    Json landing = step;
    landing.set("at", arrival);
    landing.set("step", "land");
    schedule(player, std::move(landing));
}

namespace {

/// On its way from `start` to `arrival`, or there already when that is 0.
RallyIngUnit troopOf(const Raider& ally, int troopId, int seed, int start, int arrival) {
    RallyIngUnit troop = raiderTroop(ally, troopId, 0, seed);
    troop.state = arrival > 0 ? RALLYSTATE_MOVEING : RALLYSTATE_DONE;
    troop.nMoveStartTime = start;
    troop.nMoveEndTime = arrival;
    return troop;
}

// Carries over id and count alone, one entry for each entry of the formation.
SAttShip shipsFrom(const Formation& fleet) {
    SAttShip ships;
    for (const FMItem& item : fleet.vTroop)
        ships.vAttInfo.push_back({.nCnt = item.nCount, .nID = item.nExlID});
    return ships;
}

// Makes a rally that gathers from now for the given seconds. The defender is first a raider picked
// by the id, so the same id gives the same one: allyRally relies on this when it picks the raider
// whose base it puts on the map.
BattleIngRallyItem newRally(Player& player, int id, int seconds, const BattleRallySide& leader, int targetPos) {
    const Raider& enemy = kRaiders[id % std::size(kRaiders)];
    BattleIngRallyItem rally{._id = id,
                             .stBasic = {.nType = BATTLE_TYPE_Rally,
                                         .nState = RALLYSTATE_MOVEING,
                                         .nStartTime = player.now(),
                                         .nEndTime = player.now() + seconds,
                                         .dpType = RMAP_ITEM_TYPE_Ship},
                             .stAttk = leader,
                             .stDef = {.nLeaderPid = kStagedId + enemy.portrait,
                                       .stIcon = {.nIconID = enemy.portrait},
                                       .nPlayerLv = enemy.level,
                                       .nPos = targetPos,
                                       .strName = std::string(enemy.name),
                                       .nGangID = kStagedId}};
    // A base that stands on the target names the defender.
    if (const RMap_Ship* base = baseAt(player, targetPos)) {
        // Replaces the raider's name, icon, level and alliance with those of the base; the
        // position stays, being the target either way.
        BattleRallySide& defender = rally.stDef;
        defender.nLeaderPid = base->nID;
        defender.stIcon = iconOf(*base);
        defender.nPlayerLv = base->nLevel;
        defender.strName = base->sName;
        defender.nGangID = base->nGangID;
    }
    return rally;
}

/// A troop of the player's that waits for a rally to set out, for `seconds`, at the tile it names: added to his troops,
/// while he has one to spare.
Troop waitingTroop(Player& player, const Formation& formation, int seconds, int tileId) {
    auto& troops = player.data().stTroop.vTroop;
    // Counts the troops before the new one is added: with a limit of 2 and 2 troops out, the
    // request is refused and nothing has changed yet.
    require(static_cast<int>(troops.size()) < player.basic().nTroopOutNum, ErrorCode::NotPossibleNow);
    // The caller gets a copy of the new entry, so later changes to the troop list cannot leave it
    // with a dangling reference.
    return troops.emplace_back(Troop{.nID = newTroopId(player),
                                     .nState = TROOP_STATE_RallyWaiting,
                                     .nAllTime = seconds,
                                     .nTargetPos = tileId,
                                     .stFM = formation});
}

// Sets up three things that must agree: the player's waiting troop, the stored rally with that
// troop as its first member, and the step that sends the rally out when the wait ends.
void startRally(Player& player, const CSRallyReq& request) {
    requireAlliance(player);
    // Keeps the index into kRallyWaits within 0 to 3.
    require(request.nMinuteType >= 1 && request.nMinuteType <= 4, ErrorCode::NotPossibleNow);
    require(!request.stFM.vTroop.empty(), ErrorCode::NotPossibleNow);
    const int seconds = kRallyWaits[request.nMinuteType - 1];
    // The leader's fleet waits at the base for the others, then leads them out.
    const Troop troop = waitingTroop(player, request.stFM, seconds, request.nTargetPos);
    // This id is the rally's key in the note, in its scheduled steps and in the messages to the
    // client.
    const int id = newBattleId(player);
    const PlayerBasicInfo& basic = player.basic();
    // The ship limit has a floor: a profile value of 15,000 still allows 20,000, while 35,000
    // stays as it is. The four places include the leader's own.
    BattleRallySide leader{.nLeaderPid = basic.pid,
                           .stIcon = basic.stIcon,
                           .nPos = basic.nBasePos,
                           .strName = basic.strName,
                           .nMaxShipNum = std::max(basic.nRallyShipMax, 20'000),
                           .nMaxCnt = 4,
                           .nGangID = basic.nGangID};
    BattleIngRallyItem rally = newRally(player, id, seconds, leader, request.nTargetPos);
    // The leader counts as arrived from the start, since his base is the rally point. The troop id
    // ties this entry to the waiting troop, and marchOut uses it to send that troop off.
    RallyIngUnit own{.nTpID = troop.nID,
                     .stIcon = basic.stIcon,
                     .nPid = basic.pid,
                     .strName = basic.strName,
                     .stShipInfo = shipsFrom(request.stFM),
                     .state = RALLYSTATE_DONE};
    // Not through addMember: the client does not know the rally yet, and receives it whole, with
    // this member in it, at the end.
    rally.stAttk.vUnit.push_back(own);
    rally.stAttk.nCurShipNum = static_cast<int>(rules::shipsIn(own.stShipInfo));
    keepRally(player, rally);
    schedule(player, Json::object({{"id", id}, {"at", rally.stBasic.nEndTime}, {"step", "setOut"}}));
    player.send(SCRallyResp{.nOK = 1});
    player.send(SCPushAddTroop{.stTroop = troop});
    player.send(SCBatIngListResp{.bPlayer = 1, .stInfo = {{rally}}});
}

/// The rally that the player leads, the latest first.
BattleIngRallyItem ledRally(Player& player) {
    // The loop runs on after a match, so of several rallies led by the player the one listed last
    // is kept.
    std::optional<BattleIngRallyItem> found;
    for (const auto& [key, json] : player.account().notes[kRalliesNote].members())
        if (auto rally = fromJson<BattleIngRallyItem>(json); rally.stAttk.nLeaderPid == player.basic().pid)
            found = rally;
    if (!found)
        failWith("the player leads no rally");
    return *found;
}

void alliesJoin(Player& player, Arguments& args) {
    BattleIngRallyItem rally = ledRally(player);
    const int count = args.integer();
    for (int each = 0; each < count; ++each) {
        // The size grows with each addMember below, so each ally gets the next number, and the
        // names start over when kAllies runs out.
        const int number = static_cast<int>(rally.stAttk.vUnit.size());
        const Raider& ally = kAllies[static_cast<size_t>(number) % std::size(kAllies)];
        // The troop id is the last five digits of the rally's id followed by the number: id
        // 900123456 and number 2 give 234562. One digit is set aside for the number. The arrivals
        // are spread 10 seconds apart, at 30, 40 and 50 seconds for the first three.
        RallyIngUnit troop = troopOf(ally, rally._id % 100'000 * 10 + number, number, player.now(),
                                     player.now() + kJoinMarch + 10 * each);
        troop.nPid = kStagedId + 200 + number;
        addMember(player, rally, troop);
    }
}

// Stages a rally led by an ally, which the player can then join. Both forms end with the rally
// stored, its departure scheduled and the client told.
void allyRally(Player& player, Arguments& args) {
    const int seconds = args.integer();
    const bool onCastle = args.take("castle");
    const int id = newBattleId(player);
    const Raider& leaderAlly = kAllies[0];
    // In a tile id a step in x counts 10,000 and a step in y counts 1, so an ally 3 to the right
    // and 2 up, with dy at -2, stands at the player's base plus 29,998.
    BattleRallySide leader{.nLeaderPid = kStagedId + 100 + leaderAlly.portrait,
                           .stIcon = {.nIconID = leaderAlly.portrait},
                           .nPlayerLv = leaderAlly.level,
                           .nPos = player.basic().nBasePos + leaderAlly.dx * 10000 + leaderAlly.dy,
                           .strName = std::string(leaderAlly.name),
                           .nMaxShipNum = 8'000,
                           .nMaxCnt = 4,
                           .nGangID = player.basic().nGangID};
    // The same choice that newRally makes for this id, so that the base on the map and the
    // defender in the rally are one and the same raider.
    const Raider& enemy = kRaiders[id % std::size(kRaiders)];
    const int target = baseOf(player, enemy);
    // The rally strikes a base that stands on the map, so that its members' fleets fight there and bring a report.
    if (!onCastle && !baseAt(player, target))
        putBase(player, {.nPos = target,
                         .nID = kStagedId + enemy.portrait,
                         .nLevel = enemy.level,
                         .nWaiguan = enemy.level,
                         .nGangID = kStagedId,
                         .sGangName = std::string(kRaidersTag),
                         .nIcon = 2,
                         .sName = std::string(enemy.name)});
    // Comes after putBase, because newRally looks for a base on the target to name the defender.
    BattleIngRallyItem rally = newRally(player, id, seconds, leader, target);
    // The leader and one more ally are at the rally point already: an arrival of 0 makes troopOf
    // mark them as present, so no arrival steps are needed.
    for (int number = 0; number < 2; ++number) {
        rally.stAttk.vUnit.push_back(
            troopOf(kAllies[static_cast<size_t>(number)], id % 100'000 * 10 + number, number, 0, 0));
        // The first member takes the leader's own pid, which makes him the leader's troop; the
        // second takes the number after it.
        rally.stAttk.vUnit.back().nPid = leader.nLeaderPid + number;
        rally.stAttk.nCurShipNum += static_cast<int>(rules::shipsIn(rally.stAttk.vUnit.back().stShipInfo));
    }
    // Replaces the limit set above with one that leaves room for 1,500 ships: with 5,000 gathered,
    // the rally takes up to 6,500.
    rally.stAttk.nMaxShipNum = rally.stAttk.nCurShipNum + 1'500;
    // Against a rival's castle: the defenders are its alliance's, whose ships the player is not told of.
    if (const auto castle = onCastle ? castleOf(player, kRivalAlliance) : std::nullopt) {
        // The whole defender is replaced, so fields not named here fall back to their defaults and
        // nothing of the raider from newRally remains.
        rally.stBasic.dpType = RMAP_ITEM_TYPE_Castle;
        const auto rival = allianceSummary(player, kRivalAlliance);
        rally.stDef = {.stIcon = {.nType = RMAP_ITEM_TYPE_Castle},
                       .nPos = *castle,
                       .strName = rival ? rival->strName : std::string(),
                       .nCurShipNum = 40'000,
                       .nGangID = kRivalAlliance};
    } else if (onCastle) {
        // Fails before the rally is saved or scheduled, so no half-made rally stays behind in the
        // note.
        failWith("alliance {} has no castle", kRivalAlliance);
    }
    keepRally(player, rally);
    schedule(player, Json::object({{"id", id}, {"at", rally.stBasic.nEndTime}, {"step", "setOut"}}));
    player.send(SCBatIngListResp{.bPlayer = 1, .stInfo = {{rally}}});
}

// All conditions are checked before waitingTroop, as that adds a troop to the player's list.
void joinRally(Player& player, const CSRallyAddUnitReq& request) {
    BattleIngRallyItem rally = heldRally(player, request.nRallyID);
    const BattleRallySide& side = rally.stAttk;
    // For the rally as a whole this state means that it is still gathering; setOut changes it, and
    // from then on nobody can join.
    require(rally.stBasic.nState == RALLYSTATE_MOVEING, ErrorCode::NotPossibleNow);
    require(side.nLeaderPid != player.basic().pid, ErrorCode::NotPossibleNow);
    require(
        std::ranges::none_of(side.vUnit, [&](const RallyIngUnit& member) { return member.nPid == player.basic().pid; }),
        ErrorCode::NotPossibleNow);
    require(static_cast<int>(side.vUnit.size()) < side.nMaxCnt, ErrorCode::NotPossibleNow);
    const SAttShip ships = shipsFrom(request.stFM);
    // A fleet that fills the rally exactly is let in: with 5,000 gathered and a limit of 6,500, a
    // fleet of 1,500 joins and one of 1,501 is refused.
    require(!ships.vAttInfo.empty() && side.nCurShipNum + rules::shipsIn(ships) <= side.nMaxShipNum,
            ErrorCode::NotPossibleNow);
    // The troop flies to the rally point and waits there until the rally sets out.
    const Troop troop = waitingTroop(
        player, request.stFM, static_cast<int>(std::max<int64_t>(1, rally.stBasic.nEndTime - player.now())), side.nPos);
    const PlayerBasicInfo& basic = player.basic();
    // Entered as still flying, so addMember schedules the arrival 30 seconds from now.
    RallyIngUnit own{.nTpID = troop.nID,
                     .stIcon = basic.stIcon,
                     .nPid = basic.pid,
                     .strName = basic.strName,
                     .stShipInfo = ships,
                     .state = RALLYSTATE_MOVEING,
                     .nMoveStartTime = player.now(),
                     .nMoveEndTime = player.now() + kJoinMarch};
    addMember(player, rally, own);
    player.send(SCRallyAddUnitResp{.nOK = 1});
    player.send(SCPushAddTroop{.stTroop = troop});
}

// Open only while the rally gathers, since afterwards the troops fly together.
void sendBack(Player& player, const CSRallyQianfanReq& request) {
    BattleIngRallyItem rally = heldRally(player, request.nRallyID);
    require(rally.stBasic.nState == RALLYSTATE_MOVEING, ErrorCode::NotPossibleNow);
    const auto member = std::ranges::find(rally.stAttk.vUnit, request.nTpID, &RallyIngUnit::nTpID);
    require(member != rally.stAttk.vUnit.end(), ErrorCode::NotPossibleNow);
    // The leader sends the others home, and a member his own troop.
    const bool isLeader = rally.stAttk.nLeaderPid == player.basic().pid;
    // The leader cannot withdraw his own troop this way; his way out is to disband the rally.
    require(isLeader ? member->nPid != player.basic().pid : member->nPid == player.basic().pid,
            ErrorCode::NotPossibleNow);
    // Read before removeMember, which erases the element that the iterator points to.
    const bool isOwn = member->nPid == player.basic().pid;
    removeMember(player, rally, request.nTpID);
    // An ally's troop exists only within the rally, while the player's own also stands in his
    // troop list and must be dropped there.
    if (isOwn)
        dropTroop(player, request.nTpID);
    player.send(SCRallyQianfanResp{.nOK = 1});
}

// Works on a copy of the rally, so its members can still be read after the stored one has been
// forgotten.
void disband(Player& player, const CSRallyQuitReq& request) {
    const BattleIngRallyItem rally = heldRally(player, request.nRallyID);
    require(rally.stAttk.nLeaderPid == player.basic().pid, ErrorCode::NotPossibleNow);
    require(rally.stBasic.nState == RALLYSTATE_MOVEING, ErrorCode::NotPossibleNow);
    forgetRally(player, rally._id);
    // The departure must not stay scheduled: setOut tells the client of it before it looks whether
    // the rally is still held.
    unschedule(player, rally._id);
    sendChange(player, BattleRallyInfo_DEL, rally._id, 0);
    for (const RallyIngUnit& member : rally.stAttk.vUnit)
        if (member.nPid == player.basic().pid)
            dropTroop(player, member.nTpID);
    player.send(SCRallyQuitResp{.nOK = 1});
}

/// The player's own march, or a member's troop on its way to a rally: the item takes its share of the time still to
/// fly.
/// A rally that has set out lands when the player's troop in it does, also after a speed-up.
void keepPaceWith(Player& player, int troopId) {
    const auto& troops = player.data().stTroop.vTroop;
    const auto troop = std::ranges::find(troops, troopId, &Troop::nID);
    if (troop == troops.end() || troop->nState != TROOP_STATE_MOVE)
        return;
    // The time left is the leg's full length less what has passed: at 1000, with 70 of 120 seconds
    // flown, the troop arrives at 1050.
    const int arrival = static_cast<int>(player.now()) + troop->nAllTime - troop->nCurTime;
    std::optional<BattleIngRallyItem> found;
    for (const auto& [key, json] : player.account().notes[kRalliesNote].members()) {
        auto rally = fromJson<BattleIngRallyItem>(json);
        const bool isOurs = std::ranges::any_of(rally.stAttk.vUnit, [&](const RallyIngUnit& member) {
            return member.nTpID == troopId && member.nPid == player.basic().pid;
        });
        // Only a rally on its way to the target is bound to the troop; one still gathering leaves
        // at its own time.
        if (rally.stBasic.nState == RALLYSTATE_GOOUT && isOurs)
            found = std::move(rally);
    }
    if (!found)
        return;
    found->stBasic.nEndTime = arrival;
    keepRally(player, *found);
    // The former landing has to go before the new one is set, or both would stay pending.
    unschedule(player, found->_id);
    schedule(player, Json::object({{"id", found->_id}, {"at", arrival}, {"step", "land"}}));
    sendChange(player, BattleRallyCDEndTime, found->_id, arrival);
}

void speedUpTroop(Player& player, const CSTroopSpeedToolReq& request) {
    // A negative rally id means a march of the player's own; any other speeds up a member on the
    // way to a rally point.
    if (request.nRallyID < 0) {
        const auto& troops = player.data().stTroop.vTroop;
        const auto troop = std::ranges::find_if(troops, [&](const Troop& each) {
            return request.nLineID >= 0 ? each.nLineID == request.nLineID : each.nID == request.nTpID;
        });
        // The troop's id is noted before the speed-up, while the request's line still leads to it.
        // keepPaceWith must run afterwards, as it reads the shortened time.
        const int troopId = troop == troops.end() ? 0 : troop->nID;
        speedUpMarch(player, request);
        return keepPaceWith(player, troopId);
    }
    const auto& item = required(table::items_Item::find(request.nExlID));
    require(item.item_paratype() == 27 || item.item_paratype() == 28);
    BattleIngRallyItem rally = heldRally(player, request.nRallyID);
    const auto member = std::ranges::find(rally.stAttk.vUnit, request.nTpID, &RallyIngUnit::nTpID);
    // The arrival must lie ahead, so that there is time left to shorten and no item is spent on a
    // troop that is already there.
    require(member != rally.stAttk.vUnit.end() && member->state == RALLYSTATE_MOVEING &&
                member->nMoveEndTime > player.now(),
            ErrorCode::NotPossibleNow);
    payItem(player, item);
    const int left = member->nMoveEndTime - player.now();
    // The item's figure is in thousandths of the time left: with 20 seconds to go and a figure of
    // 500, 10 seconds come off. The division drops the rest, so 1 second left stays 1.
    member->nMoveEndTime -= left * item.para_changenum() / 1000;
    // The pending arrival still holds the old time, so it is taken out and entered again with the
    // new one.
    unschedule(player, rally._id, member->nTpID);
    schedule(
        player,
        Json::object({{"id", rally._id}, {"at", member->nMoveEndTime}, {"step", "arrive"}, {"troop", member->nTpID}}));
    // The iterator points into this copy of the rally, so saving the rally also saves the member's
    // new arrival.
    keepRally(player, rally);
    sendMemberChange(player, rally, 3, *member);
    player.send(SCTroopSpeedToolResp{.nOK = 1});
}

// The client's five requests are answered here; the two commands play the allies' part, so that a
// single player can see a rally through.
void rallies(Features& features) {
    features.onRequest(startRally);
    features.onRequest(joinRally);
    features.onRequest(sendBack);
    features.onRequest(disband);
    features.onRequest(speedUpTroop);
    features.command("ally-rally SECONDS [castle]", allyRally);
    features.command("ally-joins N", alliesJoin);
}
REGISTER_FEATURE(rallies);

} // namespace

} // namespace brim::server::battling
