// Marches across the kingdom: the player's own, through one function that every way of sending a fleet calls, and
// other players', in every relation to the player. Each lives on the server's clock: out, at its target, and home.
// An own march also keeps its troop up to date, and comes home with what it brings. Its fight at the target is in
// marchFights.cpp.

#include <vector>

#include "app/config/mapConfig.h"
#include "app/rules/fleetSelection.h"
#include "app/rules/marches.h"
#include "app/rules/monsters.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/activities.h"
#include "devserver/features/alliance.h"
#include "devserver/features/battles.h"
#include "devserver/features/daily.h"
#include "devserver/features/garrisons.h"
#include "devserver/features/items.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdoms.h"
#include "devserver/features/mail.h"
#include "devserver/features/marchSteps.h"
#include "devserver/features/marches.h"
#include "devserver/features/monsters.h"
#include "devserver/features/superMines.h"
#include "devserver/features/tasks.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "protocol/map.h"
#include "tables/items_Item.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"
#include "tables/ship_ship.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// A fleet's seconds for each tile of its way, when no speed decides it.
constexpr double kSecondsPerTile = 2;
constexpr int kLeastSeconds = 6;
/// A lead ship, three gunships, two torpedo ships, three missile ships and two laser ships.
constexpr int kFleet = 2323100;
/// How long a wormhole keeps its explorers, by difficulty from easy to hell.
constexpr int kExploreSeconds[] = {900, 3600, 14400, 28800};
/// What an exploration turns up, drawn once for each step of difficulty.
constexpr int kExploreDrop = 600010;
constexpr int kWormhole = 5;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr int kRecallItemKind = 51;
/// The player's troops that a march flies, kept in the account so that a restarted server knows them.
constexpr std::string_view kMarchingNote = "marchingTroops";

} // namespace

namespace marching {

using namespace proto;
using namespace ProtocolConst;

/// The world keeps them, for as long as the server runs.
Marches& marches(World& world) {
    return world.shared<Marches>();
}

int travelSeconds(int from, int to) {
    const Tile a = utils::getPos(from), b = utils::getPos(to);
    const double tiles = std::hypot(a.x - b.x, a.y - b.y);
    return std::max(kLeastSeconds, static_cast<int>(std::lround(tiles * kSecondsPerTile)));
}

int troopFlag(MarchKind kind, int fleetDigits, bool isOut) {
    int flag = isOut ? LINE_TROOPFLAG_WAYOUT : 0;
    if (kind == MarchKind::Scout)
        flag += LINE_TROOPFLAG_1;
    else if (kind == MarchKind::Gather || kind == MarchKind::Deliver)
        flag += 10;
    else if (kind == MarchKind::Reinforce)
        flag += fleetDigits;
    else
        flag += LINE_TROOPFLAG_FIGHT + fleetDigits;
    return flag;
}

/// The seconds of a battle shown at the target, which the way home carries.
int battleSeconds() {
    using namespace mapConfig;
    return static_cast<int>(std::lround((battle2ndMoveWaitTime + canResumeBattleTime + all_back_time).count()));
}

Troop* troopOf(Player& player, int troopId) {
    return findBy(player.data().stTroop.vTroop, &Troop::nID, troopId);
}

/// A new leg for the troop: its state, times and line, in the record and on the client.
void setLeg(Player& player, const March& march, int state, int allTime, int curTime) {
    setTroopLeg(player, march.troopId, state, allTime, curTime, march.line.nID);
}

} // namespace marching

namespace {

using namespace marching;

/// A scout flies 30 s, and 2 s more for each tile of the way.
int scoutSeconds(int from, int to) {
    const Tile a = utils::getPos(from), b = utils::getPos(to);
    return 30 + static_cast<int>(std::lround(2 * std::hypot(a.x - b.x, a.y - b.y)));
}

/// Whether the map that the player looks at is of his own kingdom, which every march crosses.
bool isAtHome(const Player& player) {
    return viewedKingdom(player) == homeKingdom(player);
}

void sendLine(Player& player, const RMap_Line& line) {
    if (!isAtHome(player))
        return;
    RMap_LoadInfo info;
    info.vLine.push_back(line);
    player.send(SCLoadRMapResp{.nDataType = 1, .stInfo = std::move(info)});
}

void deleteLine(Player& player, int lineId) {
    player.send(SCRMapDelete{.vLine = {{.nDelID = lineId}}});
}

bool isAttackOnPlayer(Player& player, const March& march) {
    return march.kind == MarchKind::Fight && march.line.nPos2 == player.basic().nBasePos &&
           march.line.sName != player.basic().strName;
}

/// One of the player's own marches that has not ended, in that phase if one is named.
March* ownMarch(Player& player, auto key, int value, std::optional<Phase> phase = {}) {
    for (March& march : marches(player.world()).active)
        if (march.pid == player.basic().pid && march.troopId > 0 && march.ends == 0 &&
            std::invoke(key, march) == value && (!phase || march.phase == *phase))
            return &march;
    return nullptr;
}

int lineIdOf(const March& march) {
    return march.line.nID;
}

void sendTroopChanges(Player& player, int troopId, std::initializer_list<std::pair<int, int>> changes) {
    SCPlayerInfoChange message;
    for (const auto& [kind, value] : changes)
        message.vTroop.push_back({.nID = troopId, .nType = kind, .nChangeTo = value});
    player.send(std::move(message));
}

/// The tile that a moving fleet is over now.
int tileNow(const March& march, int64_t now) {
    const RMap_Line& line = march.line;
    const double fraction =
        std::clamp(rules::marchFraction(line, static_cast<double>(now - march.legStart), 0), 0.0, 1.0);
    const Tile a = utils::getPos(line.nPos1), b = utils::getPos(line.nPos2);
    return Tile{static_cast<int>(std::lround(a.x + (b.x - a.x) * fraction)),
                static_cast<int>(std::lround(a.y + (b.y - a.y) * fraction))}
        .id();
}

// Steps of an own march.

/// A way home that follows no battle: a gatherer, a scout, or the icons of the fleet alone.
int homeFlag(MarchKind kind, int outFlag) {
    if (kind == MarchKind::Gather || kind == MarchKind::Scout)
        return troopFlag(kind, 0, false);
    return outFlag % LINE_TROOPFLAG_WAYOUT;
}

/// From its target, or from where it turned, to the base.
void headHome(Player& player, March& march, int64_t at, int from, int seconds) {
    Marches& all = marches(player.world());
    const int base = player.basic().nBasePos;
    RMap_Line& line = march.line;
    // A fleet still flying leaves its line for the new one; one that sat at its target has none left.
    if (march.phase != Phase::AtTarget)
        deleteLine(player, line.nID);
    line = {.nID = all.nextId++,
            .nPos1 = from,
            .nPos2 = base,
            .nAllTime = seconds,
            .nSrcGang = line.nSrcGang,
            .nPointType = (from == march.target ? line.nPointType % 10000 : 0) * 10000 + RMAP_ITEM_TYPE_Ship,
            .nTpFlag = homeFlag(march.kind, line.nTpFlag),
            .sName = line.sName};
    march.phase = Phase::Home;
    march.legStart = at;
    march.next = at + seconds;
    const int flown = static_cast<int>(std::clamp<int64_t>(player.now() - at, 0, seconds));
    RMap_Line shown = line;
    shown.nCurTime = flown;
    sendLine(player, shown);
    setLeg(player, march, TROOP_STATE_BACK, seconds, flown);
}

/// A gathering or exploration ends, or is called off: the point is let go and the fleet comes home with what it has.
void leaveTarget(Player& player, March& march, int64_t at) {
    if (march.kind == MarchKind::Gather) {
        const int64_t spent = std::max<int64_t>(1, march.next - march.workStart);
        const int64_t gathered = march.planned * std::clamp<int64_t>(at - march.workStart, 0, spent) / spent;
        march.haul = gathered;
        marches(player.world()).drained[march.target] += gathered;
        const bool isWormhole = march.resourceKind == kWormhole;
        changePoint(player, march.target, isWormhole ? PointLife::Unchanged : PointLife::LetGo, [&](RMap_Res& point) {
            if (!isWormhole) {
                point.sName.clear();
                point.nGangID = 0;
                point.sGangShortName.clear();
            }
            if (point.eliteInfo)
                std::erase(point.eliteInfo->vPid, player.basic().pid);
            point.nState = RESOUCE_STATE_IDEL;
        });
        tellSuperMine(player, march.target);
        if (isWormhole && at >= march.next)
            for (int step = 0; step < march.difficulty; ++step)
                march.drops.push_back(kExploreDrop);
    }
    headHome(player, march, at, march.target, march.travel);
    if (march.kind == MarchKind::Reinforce)
        troopLeftGarrison(player, march.target, march.troopId);
}

void startGathering(Player& player, March& march, int64_t at) {
    deleteLine(player, march.line.nID);
    const RMap_Res* point = pointAt(player, march.target);
    const auto* row = point ? table::map_resource_data::find(point->nID) : nullptr;
    if (!row || (row->mapres_type() != kWormhole && !point->sName.empty() && point->sName != player.basic().strName))
        return headHome(player, march, at, march.target, march.travel);
    march.resourceKind = row->mapres_type();
    march.pointLevel = row->mapres_lv();
    march.phase = Phase::AtTarget;
    march.workStart = at;
    if (march.resourceKind == kWormhole) {
        const int seconds = kExploreSeconds[std::clamp(march.difficulty, 1, 4) - 1];
        march.next = at + seconds;
        setLeg(player, march, TROOP_STATE_MINE, seconds, static_cast<int>(player.now() - at));
        changePoint(player, march.target, PointLife::Unchanged,
                    [](RMap_Res& hole) { hole.nState = RESOUCE_STATE_TAKE; });
        return;
    }

    // As much as the fleet carries, at the player's speed for the resource.
    const PlayerBasicInfo& basic = player.basic();
    const int perHour[] = {basic.nMineSpeed_AM, basic.nMineSpeed_Crystal, basic.nMineSpeed_Elec, basic.nMineSpeed_Gas,
                           basic.nMineSpeed_RMB};
    const Troop* troop = troopOf(player, march.troopId);
    double load = 0;
    for (const FMItem& item : troop ? troop->stFM.vTroop : std::vector<FMItem>{})
        if (const auto* ship = table::ship_ship::find(item.nExlID))
            load += item.nCount * rules::shipLoad(ship->ResWeight(), basic.nResWeightPara);
    march.pointBegin = std::max<int64_t>(0, row->mapres_capacity() - gatheredFrom(player, march.target));
    march.planned =
        std::min<int64_t>(march.pointBegin, static_cast<int64_t>(load / rules::resourceWeight(march.resourceKind)));
    const int speed = std::max(1, perHour[std::clamp(march.resourceKind, 0, 4)]);
    if (march.planned <= 0)
        return headHome(player, march, at, march.target, march.travel);
    const int seconds = static_cast<int>(std::max<int64_t>(1, (march.planned * 3600 + speed - 1) / speed));
    march.next = at + seconds;
    setLeg(player, march, TROOP_STATE_MINE, seconds, static_cast<int>(std::min<int64_t>(player.now() - at, seconds)));
    changePoint(player, march.target, PointLife::Held, [&](RMap_Res& taken) {
        taken.sName = basic.strName;
        taken.nGangID = basic.nGangID;
        taken.nState = RESOUCE_STATE_TAKE;
        if (taken.eliteInfo && std::ranges::find(taken.eliteInfo->vPid, basic.pid) == taken.eliteInfo->vPid.end())
            taken.eliteInfo->vPid.push_back(basic.pid);
    });
    tellSuperMine(player, march.target);
    // A new phase of gathering begins.
    if (auto detail = ownGathering(player, march.target))
        player.send(PushRMapResDetail{.stInfo = *detail});
}

/// A points trial counts what gathering brings home, by the ten or by the credit.
void earnGatheringPoints(Player& player, int resource, int64_t haul) {
    switch (resource) {
    case GAME_RESOURCE_TYPE_CRYSTAL:
    case GAME_RESOURCE_TYPE_ELEC:
        return earnActivityPoints(player, pointRule::kGatherCrystal, haul / 10);
    case GAME_RESOURCE_TYPE_GAS:
        return earnActivityPoints(player, pointRule::kGatherGas, haul / 10);
    case GAME_RESOURCE_TYPE_ANTIMASTER:
        return earnActivityPoints(player, pointRule::kGatherAntimatter, haul / 10);
    case GAME_RESOURCE_TYPE_RMB:
        return earnActivityPoints(player, pointRule::kGatherCredits, haul);
    default:
        return;
    }
}

/// Lists a troop as flown by a march, or takes it off the list.
void noteMarching(Player& player, int troopId, bool isMarching) {
    Json left = Json::array();
    for (const Json& id : player.account().notes[kMarchingNote].items())
        if (id.asInt() != troopId)
            left.push(id);
    if (isMarching)
        left.push(Json(troopId));
    player.account().notes.set(kMarchingNote, std::move(left));
}

void comeHome(Player& player, March& march) {
    noteMarching(player, march.troopId, false);
    deleteLine(player, march.line.nID);
    if (march.haul > 0) {
        player.grant(march.resourceKind == GAME_RESOURCE_TYPE_RMB ? rewardId::kCredits : march.resourceKind,
                     march.haul);
        earnGatheringPoints(player, march.resourceKind, march.haul);
        countTask(player, taskKind::kGather, march.resourceKind, march.haul);
        countDailyAmount(player, dailyKind::kGathering, march.resourceKind, march.haul);
    }
    for (const auto& [kind, amount] : march.plunder)
        player.grant(kind, amount);
    Goods goods;
    for (const int drop : march.drops)
        grantDrop(goods, player, drop);
    for (const auto& [id, count] : march.found)
        grantInto(goods, player, id, count);
    if (march.kind == MarchKind::Gather && march.resourceKind != kWormhole && march.haul > 0)
        deliverGatheringReport(player, march.target,
                               march.resourceKind == GAME_RESOURCE_TYPE_RMB ? rewardId::kCredits : march.resourceKind,
                               march.pointLevel, march.haul);
    dropTroop(player, march.troopId);
    march.next = kNever;
    march.ends = player.now();
}

/// Explorers whose wormhole has closed under them.
bool isCutShort(World& world, const March& march) {
    return march.ends == 0 && march.phase == Phase::AtTarget && march.resourceKind == kWormhole &&
           !pointStands(world, march.kingdom, march.target);
}

/// Runs every step that has come, in order, each at its own moment.
void stepOwn(Player& player, March& march, int64_t now) {
    // They come home at once, with nothing found.
    if (isCutShort(player.world(), march))
        leaveTarget(player, march, now);
    if (march.killedAlien && march.alienLeaves <= now) {
        removeAlien(player, std::exchange(march.killedAlien, 0));
    }
    while (march.next <= now && march.ends == 0) {
        const int64_t at = march.next;
        if (march.phase == Phase::Out) {
            if (march.kind == MarchKind::Gather) {
                startGathering(player, march, at);
            } else if (march.kind == MarchKind::Scout) {
                // It looks, sends its report and flies back the way it came.
                if (march.reports)
                    deliverScoutReport(player, reportOn(player, march.target));
                headHome(player, march, at, march.target, march.travel);
            } else if (march.kind == MarchKind::Reinforce) {
                deleteLine(player, march.line.nID);
                march.phase = Phase::AtTarget;
                march.next = kNever;
                setLeg(player, march, TROOP_STATE_GangGivenOver, 0, 0);
                troopStationed(player, march.target);
            } else {
                fight(player, march, at);
            }
        } else if (march.phase == Phase::AtTarget) {
            leaveTarget(player, march, at);
        } else {
            comeHome(player, march);
        }
    }
}

/// At its target: a gatherer's line goes; a fight gets its result, and the line turns for home under its id.
void arrive(Player& player, March& march) {
    Marches& all = marches(player.world());
    RMap_Line& line = march.line;
    const int home = travelSeconds(line.nPos1, line.nPos2);
    march.legStart = march.arrives;
    if (march.kind == MarchKind::Gather || march.kind == MarchKind::Deliver) {
        deleteLine(player, line.nID);
        march.ends = march.arrives;
        return;
    }
    const int fleet = line.nTpFlag % LINE_TROOPFLAG_WAYOUT;
    const int survivors = march.kind == MarchKind::Fight ? all.nextSurvivors.value_or(fleet) : 0;
    BtResutInfo result{.nLnID = line.nID,
                       .nWin = all.nextWin.value_or(1),
                       .nTpFlag = troopFlag(march.kind, survivors, false),
                       .nRetTime = home + (march.kind == MarchKind::Fight ? battleSeconds() : 0)};
    all.nextSurvivors.reset();
    all.nextWin.reset();
    if (march.kind == MarchKind::Fight)
        player.send(SCPushBatRelt{.stInfo = result});
    if (isAttackOnPlayer(player, march)) {
        player.send(SCPlayerInfoChange{.vItems = {{BattleIngInfo_DEL, static_cast<uint32_t>(line.nID), 0}}});
        strikeBase(player, line.nID, line.sName, line.nPos1);
    }
    // The record of the way home, as a later answer gives it: it runs from the target back to the start.
    std::swap(line.nPos1, line.nPos2);
    line.nPointType = line.nPointType % 10000 * 10000 + line.nPointType / 10000;
    line.nTpFlag = troopFlag(march.kind, fleet, false);
    line.nAllTime = result.nRetTime;
    line.nCurTime = 0;
    line.vResult = {result};
    march.ends = march.arrives + result.nRetTime;
    if (march.kind == MarchKind::Scout) {
        deleteLine(player, line.nID);
        march.ends = march.arrives;
        if (march.reports)
            deliverScoutReport(player, reportOn(player, march.target));
    }
}

// Requests on the player's own marches.

/// The first item of a kind.
const table::items_Item& itemOfKind(int kind) {
    for (const auto& row : table::items_Item::rows())
        if (row.item_paratype() == kind)
            return row;
    failWith("no item of kind {}", kind);
}

/// A standing fleet is called home with what it has; a moving one turns back, with the recall item.
void recall(Player& player, const CSTroopCallBackReq& request) {
    const int64_t now = player.now();
    if (request.nType == 0) {
        March* march = ownMarch(player, &March::troopId, request.nID);
        require(march && march->phase == Phase::AtTarget && march->ends == 0, ErrorCode::NotPossibleNow);
        const KingdomScope crossed(march->kingdom);
        leaveTarget(player, *march, now);
    } else {
        March* march = ownMarch(player, lineIdOf, request.nID);
        require(march && march->phase == Phase::Out && march->ends == 0 && march->next > now,
                ErrorCode::NotPossibleNow);
        payItem(player, itemOfKind(kRecallItemKind));
        // Back the way it came, as long as it has flown.
        const int flown = static_cast<int>(std::max<int64_t>(1, now - march->legStart));
        headHome(player, *march, now, tileNow(*march, now), flown);
    }
    player.send(SCTroopCallBackResp{.nOK = 1});
}

void scout(Player& player, const CSDetectReq& request) {
    const PlayerBasicInfo& basic = player.basic();
    const int target = request.nTargetPos;
    require(utils::getPos(target).isOnMap() && target != basic.nBasePos, ErrorCode::NotPossibleNow);
    const int kind = objectKindAt(player, target);
    require(kind != 0, ErrorCode::NotPossibleNow);
    const RMap_Ship* base = baseAt(player, target);
    // The scout is a troop of the player's, so that its ship is known as his and it has its row in the list.
    Troop troop{.nID = newTroopId(player),
                .nState = TROOP_STATE_MOVE,
                .nAllTime = scoutSeconds(basic.nBasePos, target),
                .nTargetPos = target};
    troop.nLineID = startMarch(player, {.from = basic.nBasePos,
                                        .to = target,
                                        .kind = MarchKind::Scout,
                                        .name = basic.strName,
                                        .allianceFrom = basic.nGangID,
                                        .allianceTo = base ? base->nGangID : 0,
                                        .fromKind = RMAP_ITEM_TYPE_Ship,
                                        .toKind = kind,
                                        .seconds = troop.nAllTime,
                                        .troopId = troop.nID});
    for (March& each : marches(player.world()).active)
        if (each.line.nID == troop.nLineID)
            each.reports = true;
    player.data().stTroop.vTroop.push_back(troop);
    player.send(SCDetectResp{.nOK = 1});
    player.send(SCPushAddTroop{.stTroop = troop});
}

void scoutTime(Player& player, const CSDetectTimeReq& request) {
    require(utils::getPos(request.nPos).isOnMap(), ErrorCode::NotPossibleNow);
    player.send(SCDetectTimeResp{.nTime = scoutSeconds(player.basic().nBasePos, request.nPos)});
}

void tick(World& world) {
    Marches& all = marches(world);
    if (all.active.empty())
        return;
    const int64_t now = serverTime();
    const auto isDue = [now, &world](const March& march) {
        if (march.troopId > 0)
            return (march.ends == 0 && march.next <= now) || (march.killedAlien != 0 && march.alienLeaves <= now) ||
                   isCutShort(world, march);
        return (march.ends == 0 && march.arrives <= now) ||
               (march.ends > 0 && march.ends <= now && march.kind == MarchKind::Fight);
    };
    for (auto& [pid, account] : world.accounts()) {
        // Acting on an account stores it: only a march with something to say does.
        if (std::ranges::none_of(all.active, [&](const March& march) { return march.pid == pid && isDue(march); }))
            continue;
        world.act(account, [&](Player& player) {
            for (March& march : all.active) {
                if (march.pid != pid)
                    continue;
                const KingdomScope crossed(march.kingdom);
                if (march.troopId > 0)
                    stepOwn(player, march, now);
                else if (march.ends == 0 && march.arrives <= now)
                    arrive(player, march);
                else if (march.ends > 0 && march.ends <= now && march.kind == MarchKind::Fight)
                    deleteLine(player, march.line.nID);
            }
        });
    }
    std::erase_if(all.active,
                  [&](const March& march) { return march.ends > 0 && march.ends <= now && march.killedAlien == 0; });
}

/// A tap on a fleet asks whose march it is; the answer opens its menu.
/// Asked by troop (line -1), it names the troop's line; a troop that flies none has nothing to tell.
void tellLine(Player& player, const CSLineDetailReq& request) {
    int lineId = request.nLnID;
    if (lineId == -1) {
        const auto& troops = player.data().stTroop.vTroop;
        const auto troop = std::ranges::find(troops, request.nTpID, &Troop::nID);
        require(troop != troops.end(), ErrorCode::NotPossibleNow);
        lineId = troop->nLineID;
    }
    const auto& active = marches(player.world()).active;
    const auto found = std::ranges::find_if(active, [&](const March& march) {
        return march.line.nID == lineId && march.ends == 0 && (march.troopId == 0 || march.phase != Phase::AtTarget);
    });
    if (request.nLnID == -1 && found == active.end())
        return;
    require(found != active.end(), ErrorCode::NotPossibleNow);
    player.send(SCLineDetailResp{.nLnID = found->line.nID, .strName = found->line.sName});
}

/// The marches live only as long as the server runs. A troop that one of them flew before a restart has nobody to
/// bring it home, so it is home at once, with its ships and without what it was out for.
void bringHomeTheUnflown(Player& player) {
    const Json listed = player.account().notes[kMarchingNote];
    for (const Json& id : listed.items()) {
        const int troopId = id.asInt();
        if (ownMarch(player, &March::troopId, troopId))
            continue;
        std::erase_if(player.data().stTroop.vTroop, [&](const Troop& troop) { return troop.nID == troopId; });
        noteMarching(player, troopId, false);
    }
}

/// A new account under an id that was used before has none of the old one's marches, and finds the points whole.
void forgetMarches(Player& player, const Preset&) {
    std::erase_if(marches(player.world()).active, [&](const March& march) { return march.pid == player.basic().pid; });
    marches(player.world()).drained.clear();
}

void fleetMarches(Features& features) {
    features.onNewAccount(forgetMarches);
    features.onTick(tick);
    features.onRequest(tellLine);
    features.onRequest(recall);
    features.onRequest(scout);
    features.onRequest(scoutTime);
    // The troops as they stand now, for the login record.
    features.onLogin([](Player& player) {
        bringHomeTheUnflown(player);
        for (Troop& troop : player.data().stTroop.vTroop)
            if (const March* march = ownMarch(player, &March::troopId, troop.nID))
                troop.nCurTime = static_cast<int>(std::clamp<int64_t>(
                    player.now() - (march->phase == Phase::AtTarget ? march->workStart : march->legStart), 0,
                    troop.nAllTime));
    });
    // The JSON names another marcher and the alliances at both ends: {"sName": ..., "nSrcGang": ..., "nDestGang": ...}.
    features.command("map-march X,Y|base X,Y|base gather|scout|fight [FLEET] [JSON]",
                     [](Player& player, Arguments& args) {
                         const int from = tileArgument(player, args), to = tileArgument(player, args);
                         const std::string kind = args.word();
                         const MarchKind marchKind = kind == "gather"  ? MarchKind::Gather
                                                     : kind == "scout" ? MarchKind::Scout
                                                                       : MarchKind::Fight;
                         const int fleet = !args.isEmpty() && !args.peek().starts_with('{') ? args.integer() : kFleet;
                         RMap_Line who{.nSrcGang = player.basic().nGangID, .sName = player.basic().strName};
                         if (!args.isEmpty())
                             readJson(RMap_Line::kType, &who, args.object());
                         startMarch(player, {.from = from,
                                             .to = to,
                                             .kind = marchKind,
                                             .fleetDigits = fleet,
                                             .name = who.sName,
                                             .allianceFrom = who.nSrcGang,
                                             .allianceTo = who.nDestGang,
                                             .fromKind = who.nPointType ? who.nPointType / 10000 : RMAP_ITEM_TYPE_Ship,
                                             .toKind = who.nPointType ? who.nPointType % 10000 : 0});
                     });
    // Other players' marches around the base, one of each kind and relation: an ally's (with an alliance), a
    // gatherer, a scout, an attack on an alien and one on the player, listed as an attack.
    features.command("map-traffic", [](Player& player, Arguments&) {
        const Tile base = utils::getPos(player.basic().nBasePos);
        const auto at = [&](int dx, int dy) { return Tile{base.x + dx, base.y + dy}.id(); };
        const auto other = [&](int from, int to, MarchKind kind, int fleet, const char* name, int allianceFrom,
                               int allianceTo, int toKind) {
            startMarch(player, {.from = from,
                                .to = to,
                                .kind = kind,
                                .fleetDigits = fleet,
                                .name = name,
                                .allianceFrom = allianceFrom,
                                .allianceTo = allianceTo,
                                .fromKind = RMAP_ITEM_TYPE_Ship,
                                .toKind = toKind});
        };
        const int alliance = player.basic().nGangID;
        if (alliance > 0)
            other(at(-4, 7), at(5, -3), MarchKind::Fight, kFleet, "Mira", alliance, 0, 0);
        other(at(-6, 4), at(3, -5), MarchKind::Gather, 0, "Rook", 0, 0, 0);
        other(at(6, 6), at(-5, -2), MarchKind::Scout, 0, "Ash", 0, 0, 0);
        other(at(-7, -3), at(4, 5), MarchKind::Fight, 1221100, "Vex", 0, 0, 0);
        other(at(8, -6), player.basic().nBasePos, MarchKind::Fight, 3312100, "Kade", 0, alliance, RMAP_ITEM_TYPE_Ship);
    });
    // The newest march's record again, as a later update would bring it, with the JSON's fields changed.
    features.command("map-line-again [JSON]", [](Player& player, Arguments& args) {
        const March* newest = nullptr;
        for (const March& march : marches(player.world()).active)
            if (march.pid == player.basic().pid)
                newest = &march;
        if (!newest)
            failWith("the player has no march");
        RMap_Line line = newest->line;
        if (!args.isEmpty())
            readJson(RMap_Line::kType, &line, args.object());
        sendLine(player, line);
    });
    features.command("map-battle win|lose [SURVIVORS]", [](Player& player, Arguments& args) {
        marches(player.world()).nextWin = args.word() == "win" ? 1 : 0;
        if (!args.isEmpty())
            marches(player.world()).nextSurvivors = args.integer();
    });
}

REGISTER_FEATURE(fleetMarches);

} // namespace

int startMarch(Player& player, const MarchOrder& order) {
    Marches& all = marches(player.world());
    const int seconds = order.seconds > 0 ? order.seconds : travelSeconds(order.from, order.to);
    March march{.pid = player.basic().pid,
                .kingdom = viewedKingdom(player),
                .kind = order.kind,
                .arrives = player.now() + seconds,
                .legStart = player.now(),
                .troopId = order.troopId,
                .next = player.now() + seconds,
                .target = order.to,
                .travel = seconds,
                .home = order.home,
                .difficulty = order.difficulty,
                .isBoosted = order.isBoosted,
                .rally = order.rally};
    march.line = {.nID = all.nextId++,
                  .nPos1 = order.from,
                  .nPos2 = order.to,
                  .nAllTime = seconds,
                  .nSrcGang = order.allianceFrom,
                  .nDestGang = order.allianceTo,
                  .nPointType = order.fromKind * 10000 + order.toKind,
                  .nTpFlag = troopFlag(order.kind, order.fleetDigits, true),
                  .sName = order.name};
    sendLine(player, march.line);
    if (order.troopId > 0)
        noteMarching(player, order.troopId, true);
    if (order.troopId == 0 && isAttackOnPlayer(player, march)) {
        // Listed as an attack, so that the alarm sounds until it has struck.
        const BattleListBasic attack{.nType = BATTLE_TYPE_PLAYER,
                                     .nStartTime = player.now(),
                                     .nEndTime = static_cast<int>(march.arrives),
                                     .bRedAlert = 1};
        player.send(SCBatIngListResp{.bPlayer = 1, .stInfo = {{{._id = march.line.nID, .stBasic = attack}}}});
    }
    all.active.push_back(march);
    return march.line.nID;
}

int fleetIconDigits(const Formation& fleet) {
    int perClass[4] = {};
    for (const FMItem& item : fleet.vTroop)
        if (const auto* ship = table::ship_ship::find(item.nExlID); ship && ship->Job() >= 1 && ship->Job() <= 4)
            perClass[ship->Job() - 1] += item.nCount;
    int digits = 100;
    for (int place = 1000, job = 0; job < 4; ++job, place *= 10)
        if (perClass[job] > 0)
            digits += std::min(3, 1 + perClass[job] / 500) * place;
    return digits;
}

int newTroopId(const Player& player) {
    const auto& troops = player.data().stTroop.vTroop;
    return troops.empty() ? 1 : std::ranges::max(troops, {}, &Troop::nID).nID + 1;
}

void setTroopLeg(Player& player, int troopId, int state, int allTime, int curTime, int lineId) {
    if (Troop* troop = troopOf(player, troopId)) {
        troop->nState = state;
        troop->nAllTime = allTime;
        troop->nCurTime = curTime;
        troop->nLineID = lineId;
    }
    sendTroopChanges(player, troopId,
                     {{TROOP_CHANGE_STATE, state},
                      {TROOP_CHANGE_AllTime, allTime},
                      {TROOP_CHANGE_CurTime, curTime},
                      {TROOP_CHANGE_LineID, lineId}});
}

void retargetTroop(Player& player, int troopId, int targetPos) {
    if (Troop* troop = troopOf(player, troopId))
        troop->nTargetPos = targetPos;
    sendTroopChanges(player, troopId, {{TROOP_CHANGE_TargetPos, targetPos}});
}

void dropTroop(Player& player, int troopId) {
    std::erase_if(player.data().stTroop.vTroop, [&](const Troop& troop) { return troop.nID == troopId; });
    sendTroopChanges(player, troopId, {{TROOP_CHANGE_DEL, 0}});
}

void addMarchesInView(Player& player, int centre, bool (*isInView)(int centre, int tileId), RMap_LoadInfo& info) {
    if (!isAtHome(player))
        return;
    for (const March& march : marches(player.world()).active) {
        // A fight of someone else's is on its way home until it ends; the player's own is at its target a while.
        if (march.pid != player.basic().pid || (march.ends > 0 && march.ends <= player.now()) ||
            (march.troopId > 0 && (march.ends > 0 || march.phase == Phase::AtTarget)))
            continue;
        const RMap_Line& line = march.line;
        if (!isInView(centre, line.nPos1) && !isInView(centre, line.nPos2))
            continue;
        RMap_Line now = line;
        now.nCurTime = static_cast<int>(std::clamp<int64_t>(player.now() - march.legStart, 0, line.nAllTime));
        info.vLine.push_back(std::move(now));
    }
}

std::optional<RMap_ResDetail> ownGathering(Player& player, int tileId) {
    const March* march = ownMarch(player, &March::target, tileId, Phase::AtTarget);
    if (!march || march->kind != MarchKind::Gather || march->resourceKind == kWormhole)
        return std::nullopt;
    const int64_t spent = std::max<int64_t>(1, march->next - march->workStart);
    const int64_t elapsed = std::clamp<int64_t>(player.now() - march->workStart, 0, spent);
    const int64_t mined = march->planned * elapsed / spent;
    return RMap_ResDetail{.nPos = tileId,
                          .nResBegin = static_cast<int>(march->pointBegin - mined),
                          .nResMined = static_cast<int>(mined),
                          .nResLeft = static_cast<int>(march->pointBegin - mined),
                          .nTimeLeft = static_cast<int>(spent - elapsed),
                          .nAllLeft = static_cast<int>(march->pointBegin - march->planned)};
}

int gatheredFrom(Player& player, int tileId) {
    const auto& drained = marches(player.world()).drained;
    const auto found = drained.find(tileId);
    return found == drained.end() ? 0 : static_cast<int>(found->second);
}

void payItem(Player& player, const table::items_Item& item) {
    if (player.countOf(item.id()) > 0)
        return player.pay(item.id(), 1);
    player.payCredits(item.item_baseprice());
}

void speedUpMarch(Player& player, const CSTroopSpeedToolReq& request) {
    const auto& item = required(table::items_Item::find(request.nExlID));
    require(item.item_paratype() == 27 || item.item_paratype() == 28);
    const int64_t now = player.now();
    March* march = request.nLineID >= 0 ? ownMarch(player, lineIdOf, request.nLineID)
                                        : ownMarch(player, &March::troopId, request.nTpID);
    require(march && march->phase != Phase::AtTarget && march->ends == 0 && march->next > now,
            ErrorCode::NotPossibleNow);
    payItem(player, item);
    const int64_t left = march->next - now;
    const int newLeft = static_cast<int>(std::max<int64_t>(1, left - left * item.para_changenum() / 1000));
    if (march->phase == Phase::Home) {
        // The rest of the way home, from where the fleet is, with no battle to show again.
        headHome(player, *march, now, tileNow(*march, now), newLeft);
    } else {
        // The same way out under a new line: the part flown, then the rest at the new speed.
        RMap_Line& line = march->line;
        const int flown = static_cast<int>(now - march->legStart);
        const double covered = std::clamp(rules::marchFraction(line, flown, 0), 0.0, 1.0);
        deleteLine(player, line.nID);
        line.nID = marches(player.world()).nextId++;
        line.nAllTime = flown + newLeft;
        const int share = static_cast<int>(std::lround(covered * 100000));
        line.moveLineInfo.vTroopMoveInfo.clear();
        if (flown > 0)
            line.moveLineInfo.vTroopMoveInfo.push_back({.nNeedTime = flown, .nProportion = share});
        line.moveLineInfo.vTroopMoveInfo.push_back({.nNeedTime = newLeft, .nProportion = 100000 - share});
        march->next = now + newLeft;
        RMap_Line shown = line;
        shown.nCurTime = flown;
        sendLine(player, shown);
        setLeg(player, *march, TROOP_STATE_MOVE, line.nAllTime, flown);
    }
    player.send(SCTroopSpeedToolResp{.nOK = 1});
}

bool isHeadingFor(Player& player, int tileId) {
    return ownMarch(player, &March::target, tileId, Phase::Out) != nullptr;
}

void callHome(Player& player, int troopId) {
    March* march = ownMarch(player, &March::troopId, troopId);
    if (!march || march->phase != Phase::AtTarget || march->ends != 0)
        return;
    const KingdomScope crossed(march->kingdom);
    leaveTarget(player, *march, player.now());
}

} // namespace brim::server
