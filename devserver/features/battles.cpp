// Attacks and enemy rallies that come at the player, for the alarm and the radar, the alliance's castle under attack,
// its history of battles, and the allies' reinforcements at the player's base. They live on the server's clock: an
// attack lands when its time is up, and a rally first gathers, then sets out.

#include "devserver/features/battles.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/rules/fleetSelection.h"
#include "app/rules/rallies.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/battleSteps.h"
#include "devserver/features/fightReports.h"
#include "devserver/features/garrisons.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/wall.h"
#include "platform/base/Json.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "tables/ship_ship.h"

namespace brim::server::battling {

using namespace proto;
using namespace ProtocolConst;

namespace {

constexpr int kFirstIncomingId = 800'000'000;
constexpr std::string_view kIncomingNote = "incomingBattles";
constexpr std::string_view kLastIdNote = "incomingLastId";
/// The allies' ships that the player's base holds.
constexpr std::string_view kReinforcementsNote = "reinforcements";
/// The load of a ship for one who has nothing that raises it, per mille.
constexpr int kPlainLoad = 1000;
/// The alliance's past battles, the latest first.
constexpr std::string_view kHistoryNote = "battleHistory";

} // namespace

namespace {

int reinforcementsHeld(Player& player) {
    return player.account().notes[kReinforcementsNote].asInt();
}

} // namespace

/// Where someone of the staged ones has a base: beside the player's.
int baseOf(Player& player, const Raider& who) {
    return player.basic().nBasePos + who.dx * 10000 + who.dy;
}

void sendChange(Player& player, int code, int id, int value) {
    player.send(SCPlayerInfoChange{.vItems = {{code, static_cast<uint32_t>(id), static_cast<uint32_t>(value)}}});
}

namespace {

/// The first ship of each of a few tiers and classes, in counts that fall as the tiers rise.
SAttShip raidersShips(int seed) {
    SAttShip ships;
    const int wanted[][2] = {{1, 1}, {1, 2}, {2, 4}, {3, 2}, {3, 3}, {3, 1}, {5, 3}, {7, 1}};
    for (const auto& [tier, job] : wanted) {
        for (const auto& row : table::ship_ship::rows()) {
            if (row.ship_tier() == tier && row.Job() == job) {
                ships.vAttInfo.push_back({.nCnt = (600 + 150 * seed) / tier, .nID = row.id()});
                break;
            }
        }
    }
    return ships;
}

} // namespace

RallyIngUnit raiderTroop(const Raider& raider, int troopId, int pos, int seed) {
    return {.nTpID = troopId,
            .stIcon = {.nIconID = raider.portrait},
            .nPid = kStagedId + raider.portrait,
            .nLnID = pos,
            .strName = std::string(raider.name),
            .stShipInfo = raidersShips(seed),
            .state = RALLYSTATE_DONE};
}

namespace {

/// The attackers' side, led by the first raider; a rally has three of them.
BattleRallySide attackers(Player& player, int battleId, int members) {
    const int base = player.basic().nBasePos;
    const Raider& leader = kRaiders[battleId % std::size(kRaiders)];
    const int pos = base + leader.dx * 10000 + leader.dy;
    BattleRallySide side{.nLeaderPid = kStagedId + leader.portrait,
                         .stIcon = {.nIconID = leader.portrait},
                         .nPlayerLv = leader.level,
                         .nPos = pos,
                         .strName = std::string(leader.name),
                         .nMaxCnt = 4,
                         .nGangID = kStagedId};
    for (int member = 0; member < members; ++member) {
        const Raider& raider = kRaiders[(battleId + member) % std::size(kRaiders)];
        side.vUnit.push_back(raiderTroop(raider, battleId % 100'000 * 10 + member, pos, member));
        side.nCurShipNum += static_cast<int>(rules::shipsIn(side.vUnit.back().stShipInfo));
    }
    side.nMaxShipNum = side.nCurShipNum * 2;
    return side;
}

BattleRallySide defenders(Player& player) {
    return {.nLeaderPid = player.basic().pid,
            .stIcon = player.basic().stIcon,
            .nPos = player.basic().nBasePos,
            .strName = player.basic().strName,
            .nGangID = player.basic().nGangID};
}

BattleIngRallyItem attackOn(Player& player, int id, bool isRally, int seconds) {
    return {._id = id,
            .stBasic = {.nType = isRally ? BATTLE_TYPE_Rally : BATTLE_TYPE_PLAYER,
                        .nState = isRally ? RALLYSTATE_MOVEING : RALLYSTATE_GOOUT,
                        .nStartTime = player.now(),
                        .nEndTime = player.now() + seconds,
                        .dpType = RMAP_ITEM_TYPE_Ship,
                        .bRedAlert = 1},
            .stAttk = attackers(player, id, isRally ? 3 : 1),
            .stDef = defenders(player)};
}

void pushAttack(Player& player, Arguments& args) {
    if (args.take("over"))
        return sendChange(player, BattleIngInfo_DEL, kStagedId, 0);
    player.send(SCBatIngListResp{.bPlayer = 1, .stInfo = {{attackOn(player, kStagedId, false, 300)}}});
}

std::optional<int64_t> nextStepOf(const Account& account) {
    std::optional<int64_t> first;
    for (const Json& battle : account.notes[kIncomingNote].items())
        if (const int64_t at = battle["at"].asInt64(); !first || at < *first)
            first = at;
    return first;
}

} // namespace

void schedule(Player& player, Json step) {
    Json& notes = player.account().notes;
    Json queue = notes[kIncomingNote].isArray() ? notes[kIncomingNote] : Json::array();
    queue.push(std::move(step));
    notes.set(kIncomingNote, std::move(queue));
}

/// Drops the steps of a battle, or of one troop in it.
void unschedule(Player& player, int id, std::optional<int> troop) {
    Json left = Json::array();
    for (const Json& step : player.account().notes[kIncomingNote].items())
        if (step["id"].asInt() != id || (troop && step["troop"].asInt() != *troop))
            left.push(step);
    player.account().notes.set(kIncomingNote, std::move(left));
}

int newBattleId(Player& player) {
    Json& notes = player.account().notes;
    const int id = std::max(notes[kLastIdNote].asInt(kFirstIncomingId), kFirstIncomingId) + 1;
    notes.set(kLastIdNote, id);
    return id;
}

/// A side of a battle as its report tells it: its leader, and each member's fleet in the order they joined.
FightSide sideOf(Player& player, const BattleRallySide& rally) {
    const int ownAlliance = player.basic().nGangID;
    FightSide side{.name = rally.strName,
                   .tag = rally.nGangID == ownAlliance && ownAlliance > 0 ? ownAllianceTag(player) : std::string(),
                   .pos = rally.nPos,
                   .icon = rally.stIcon};
    for (const RallyIngUnit& member : rally.vUnit) {
        FleetInFight fleet{.name = member.strName, .pid = member.nPid};
        for (const SAttUint& unit : member.stShipInfo.vAttInfo)
            fleet.ships.push_back({.type = unit.nID, .count = unit.nCnt});
        side.fleets.push_back(std::move(fleet));
    }
    return side;
}

namespace {

/// The ships of each type that are at home, not out with a troop.
std::vector<std::pair<int, int>> shipsAtHome(Player& player) {
    std::map<int, int> out;
    for (const Troop& troop : player.data().stTroop.vTroop)
        for (const FMItem& item : troop.stFM.vTroop)
            out[item.nExlID] += item.nCount;
    std::vector<std::pair<int, int>> home;
    for (const ForceUnit& ships : player.data().stForce.vForce)
        if (const int left = ships.nAlive - out[ships.nExlID]; left > 0)
            home.emplace_back(ships.nExlID, left);
    return home;
}

/// The allies' reinforcements that the base holds, as their fleets: 500 ships each, of one class or another.
std::vector<FleetInFight> reinforcementsOf(Player& player, bool isLost) {
    constexpr int kShipsEach = 500;
    std::vector<FleetInFight> fleets;
    int held = reinforcementsHeld(player);
    for (size_t number = 0; held > 0; ++number) {
        const Raider& ally = kAllies[number % std::size(kAllies)];
        const SAttShip ships = raidersShips(static_cast<int>(number));
        const SAttUint& unit = ships.vAttInfo.at(number % ships.vAttInfo.size());
        fleets.push_back(fleetInFight(std::string(ally.name), kStagedId + ally.portrait,
                                      {{unit.nID, std::min(held, kShipsEach)}}, isLost));
        held -= kShipsEach;
    }
    return fleets;
}

int shipsOn(const FightSide& side) {
    int ships = 0;
    for (const FleetInFight& fleet : side.fleets)
        for (const ShipsInFight& each : fleet.ships)
            ships += each.count;
    return ships;
}

/// What raiders carry off from a base that fell: a quarter of each of its stores, as much of it as half their load
/// holds, each store giving the same share.
std::vector<TakenInFight> raided(Player& player, const FightSide& raiders) {
    double load = 0;
    for (const FleetInFight& fleet : raiders.fleets)
        for (const ShipsInFight& ships : fleet.ships)
            if (const auto* ship = table::ship_ship::find(ships.type))
                load += (ships.count - ships.lost) * rules::shipLoad(ship->ResWeight(), kPlainLoad);
    load /= 2;
    auto& stores = player.data().stResouce.vRes;
    double wanted = 0;
    for (const int kind :
         {GAME_RESOURCE_TYPE_CRYSTAL, GAME_RESOURCE_TYPE_ELEC, GAME_RESOURCE_TYPE_GAS, GAME_RESOURCE_TYPE_ANTIMASTER})
        wanted += static_cast<double>(stores.at(kind).nValue / 4) * rules::resourceWeight(kind);
    const double share = wanted > load ? load / wanted : 1;
    std::vector<TakenInFight> taken;
    for (const int kind :
         {GAME_RESOURCE_TYPE_CRYSTAL, GAME_RESOURCE_TYPE_ELEC, GAME_RESOURCE_TYPE_GAS, GAME_RESOURCE_TYPE_ANTIMASTER}) {
        auto& store = stores.at(kind).nValue;
        const auto amount = static_cast<int64_t>(std::floor(static_cast<double>(store / 4) * share));
        if (amount <= 0)
            continue;
        taken.push_back({.kind = kind, .amount = amount, .within = store / 4});
        store -= amount;
    }
    return taken;
}

/// An attack that lands on the player's base: his ships at home and the allies' reinforcements there meet it. The
/// base holds when they are at least as many as the raiders, unless the step says how it ends. A base that falls
/// loses half of its ships and defence facilities, half of its guests' ships, a fifth of its defence and some of its
/// stores, and burns.
void defend(Player& player, int id, const BattleRallySide& raiders, std::optional<bool> held) {
    const PlayerBasicInfo& basic = player.basic();
    FightAccount fight{.battleId = battleId(player.now(), id), .attack = sideOf(player, raiders)};
    const std::vector<std::pair<int, int>> home = shipsAtHome(player);
    int defenders = reinforcementsHeld(player);
    for (const auto& [type, count] : home)
        defenders += count;
    const bool isHeld = held.value_or(defenders >= shipsOn(fight.attack));
    fight.attackWon = !isHeld;
    fight.attack.fleets.clear();
    for (const RallyIngUnit& member : raiders.vUnit) {
        std::vector<std::pair<int, int>> ships;
        for (const SAttUint& unit : member.stShipInfo.vAttInfo)
            ships.emplace_back(unit.nID, unit.nCnt);
        fight.attack.fleets.push_back(fleetInFight(member.strName, member.nPid, ships, isHeld));
    }
    fight.attack.attributes = {{.nExclID = kFleetSizeAttribute, .nValue = shipsOn(fight.attack)}};
    fight.defence = {.name = basic.strName,
                     .tag = basic.nGangID > 0 ? ownAllianceTag(player) : std::string(),
                     .pos = basic.nBasePos,
                     .icon = basic.stIcon,
                     .fleets = {fleetInFight(basic.strName, basic.pid, home, !isHeld)}};
    for (FleetInFight& guests : reinforcementsOf(player, !isHeld))
        fight.defence.fleets.push_back(std::move(guests));
    fight.defence.attributes = attributesOf(player, shipsOn(fight.defence));
    if (!isHeld) {
        for (const ShipsInFight& ships : fight.defence.fleets.front().ships)
            player.force(ships.type).nAlive -= ships.lost;
        for (TrapItem& traps : player.data().stTrap.vTrap)
            if (traps.nCnt > 0) {
                fight.defence.traps.push_back({.type = traps.nID, .count = traps.nCnt, .lost = traps.nCnt / 2});
                traps.nCnt -= traps.nCnt / 2;
            }
        int guestsLost = 0;
        for (size_t guests = 1; guests < fight.defence.fleets.size(); ++guests)
            for (const ShipsInFight& ships : fight.defence.fleets[guests].ships)
                guestsLost += ships.lost;
        player.account().notes.set(kReinforcementsNote, Json(reinforcementsHeld(player) - guestsLost));
        fight.taken = raided(player, fight.attack);
        CWallStatusInfo& wall = player.data().stWallStatusInfo;
        wall.nDefValue = std::max(0, wall.nDefValue - wall.nMaxDefValue / 5);
        fight.burnSeconds = setBaseOnFire(player);
        fight.defenceLeft = wall.nDefValue;
        fight.defenceMax = wall.nMaxDefValue;
    }
    deliverBattleReport(player, fight, true);
}

/// The player's fleet that stands at an ally's base, and that ally.
std::pair<Troop*, const Raider*> guardAtAlly(Player& player) {
    for (Troop& troop : player.data().stTroop.vTroop)
        if (troop.nState == TROOP_STATE_GangGivenOver)
            for (const Raider& ally : kAllies)
                if (baseOf(player, ally) == troop.nTargetPos)
                    return {&troop, &ally};
    return {nullptr, nullptr};
}

/// An attack that lands on the ally's base where the player's fleet stands guard: the ally's ships and the player's
/// meet it, and the player's fleet loses half of each type when the base falls.
void defendAlly(Player& player, int id, const Json& step) {
    const auto [troop, ally] = guardAtAlly(player);
    if (!troop)
        return;
    const PlayerBasicInfo& basic = player.basic();
    const BattleRallySide raiders = attackers(player, id, 1);
    FightAccount fight{.battleId = battleId(player.now(), id), .attack = sideOf(player, raiders)};
    std::vector<std::pair<int, int>> allyShips, ownShips;
    for (const SAttUint& unit : raidersShips(ally->portrait % 3).vAttInfo)
        allyShips.emplace_back(unit.nID, unit.nCnt / 2);
    for (const FMItem& item : troop->stFM.vTroop)
        ownShips.emplace_back(item.nExlID, item.nCount);
    fight.defence = {.name = std::string(ally->name),
                     .tag = ownAllianceTag(player),
                     .pos = troop->nTargetPos,
                     .icon = {.nIconID = ally->portrait},
                     .fleets = {fleetInFight(std::string(ally->name), kStagedId + ally->portrait, allyShips, false),
                                fleetInFight(basic.strName, basic.pid, ownShips, false)}};
    const bool isHeld = step["held"].isNull() ? shipsOn(fight.defence) >= shipsOn(fight.attack) : step["held"].asBool();
    fight.attackWon = !isHeld;
    for (FleetInFight& fleet : fight.attack.fleets)
        fleet = withLosses(fleet, isHeld);
    for (FleetInFight& fleet : fight.defence.fleets)
        fleet = withLosses(fleet, !isHeld);
    fight.attack.attributes = {{.nExclID = kFleetSizeAttribute, .nValue = shipsOn(fight.attack)}};
    int guards = 0;
    for (const auto& [type, count] : ownShips)
        guards += count;
    fight.defence.attributes = attributesOf(player, guards);
    if (!isHeld) {
        SCPlayerInfoChange changes;
        for (FMItem& item : troop->stFM.vTroop) {
            const int lost = item.nCount / 2;
            item.nCount -= lost;
            player.force(item.nExlID).nAlive -= lost;
            changes.vTroop.push_back(
                {.nID = troop->nID, .nType = TROOP_CHANGE_COUNT, .nIndex = item.nExlID, .nChangeTo = item.nCount});
        }
        player.send(std::move(changes));
    }
    deliverBattleReport(player, fight, true);
}

/// An attack on the ally's base that the player's fleet guards, which lands after that long.
void allyAttacked(Player& player, Arguments& args) {
    const int seconds = args.integer();
    const std::string outcome = args.isEmpty() ? std::string() : args.word();
    if (!outcome.empty() && outcome != "held" && outcome != "fell")
        failWith("the base is held or falls, not {}", outcome);
    if (!guardAtAlly(player).first)
        failWith("no fleet of the player's guards an ally's base");
    Json step =
        Json::object({{"id", newBattleId(player)}, {"at", player.now() + seconds}, {"step", "land"}, {"ally", true}});
    if (!outcome.empty())
        step.set("held", outcome == "held");
    schedule(player, std::move(step));
}

// The alliance's castle under attack, and the history of its battles.

void recordBattle(Player& player, GBattleHistoryInfo battle) {
    Json& notes = player.account().notes;
    Json history = Json::array();
    history.push(toJson(battle));
    for (const Json& earlier : notes[kHistoryNote].items())
        history.push(earlier);
    notes.set(kHistoryNote, std::move(history));
}

/// The attack lands: the castle holds while its garrison is at least as large, and the battle goes into the history.
void castleStruck(Player& player, int id, const Json& step) {
    const BattleRallySide raiders = attackers(player, id, std::max(1, step["members"].asInt()));
    const bool held = step["held"].isNull() ? step["garrison"].asInt() >= raiders.nCurShipNum : step["held"].asBool();
    recordBattle(player, {.bAttackWin = held ? 0 : 1,
                          .nType = BATTLE_TYPE_PLAYER,
                          .nTime = static_cast<int>(player.now()),
                          .nDefGangId = player.basic().nGangID,
                          .nAttackGangId = kStagedId,
                          .defInfo = {.strGangNickName = ownAllianceTag(player), .strPName = player.basic().strName},
                          .attckInfo = {.strGangNickName = std::string(kRaidersTag), .strPName = raiders.strName}});
    sendChange(player, BattleIngInfo_DEL, id, 0);
}

void stepIncoming(Player& player) {
    Json due = Json::array();
    Json left = Json::array();
    for (const Json& step : player.account().notes[kIncomingNote].items())
        (step["at"].asInt64() > player.now() ? left : due).push(step);
    player.account().notes.set(kIncomingNote, std::move(left));
    for (const Json& step : due.items()) {
        const int id = step["id"].asInt();
        const std::string kind = step["step"].asString();
        if (kind == "setOut") {
            setOut(player, step);
        } else if (kind == "arrive") {
            arrive(player, id, step["troop"].asInt());
        } else if (step["ally"].asBool()) {
            // An ally's base is struck out of the player's radar.
            defendAlly(player, id, step);
        } else if (step["castle"].asBool()) {
            castleStruck(player, id, step);
        } else {
            // The alliance's own rallies fight through their members' marches; the rest strike the player's base.
            if (!rallyOf(player, id))
                defend(player, id, attackers(player, id, std::max(1, step["members"].asInt())),
                       step["held"].isNull() ? std::nullopt : std::optional(step["held"].asBool()));
            forgetRally(player, id);
            sendChange(player, BattleIngInfo_DEL, id, 0);
        }
    }
}

void incoming(Player& player, Arguments& args) {
    const bool isRally = args.take("rally");
    const int seconds = args.integer();
    const std::string outcome = args.isEmpty() ? std::string() : args.word();
    if (!outcome.empty() && outcome != "held" && outcome != "fell")
        failWith("the base is held or falls, not {}", outcome);
    const int id = newBattleId(player);
    Json step = Json::object({{"id", id},
                              {"at", player.now() + seconds},
                              {"step", isRally ? "setOut" : "land"},
                              {"members", isRally ? 3 : 1}});
    if (!outcome.empty())
        step.set("held", outcome == "held");
    schedule(player, std::move(step));
    player.send(SCBatIngListResp{.bPlayer = 1, .stInfo = {{attackOn(player, id, isRally, seconds)}}});
}

/// An enemy attack on the alliance's castle, alone or in a rally, that lands when its time is up.
void castleAttacked(Player& player, Arguments& args) {
    const int seconds = args.integer();
    const bool isRally = args.take("rally");
    const auto castle = castleOf(player, player.basic().nGangID);
    if (!castle)
        failWith("the player's alliance has no castle");
    const int id = newBattleId(player);
    BattleIngRallyItem attack = attackOn(player, id, isRally, seconds);
    attack.stBasic.nState = RALLYSTATE_GOOUT;
    attack.stBasic.dpType = RMAP_ITEM_TYPE_Castle;
    const auto alliance = allianceSummary(player, player.basic().nGangID);
    attack.stDef = {.stIcon = {.nType = RMAP_ITEM_TYPE_Castle},
                    .nPos = *castle,
                    .strName = alliance ? alliance->strName : std::string(),
                    .nGangID = player.basic().nGangID};
    const RMap_Obj* site = landmarkAt(player, *castle);
    const int garrison = site && site->castle ? site->castle->stDf.nCurDfUnit : 0;
    attack.stDef.nCurShipNum = garrison;
    attack.stDef.vUnit = garrisonMembers(player, *castle);
    schedule(player, Json::object({{"id", id},
                                   {"at", player.now() + seconds},
                                   {"step", "land"},
                                   {"castle", true},
                                   {"garrison", garrison},
                                   {"members", isRally ? 3 : 1}}));
    player.send(SCBatIngListResp{.bPlayer = 1, .stInfo = {{attack}}});
}

/// N past battles of the alliance's members against other alliances, an hour and a quarter apart, before those held.
void addHistory(Player& player, Arguments& args) {
    const int count = args.integer();
    const std::string own = ownAllianceTag(player);
    Json& notes = player.account().notes;
    Json history = notes[kHistoryNote].isArray() ? notes[kHistoryNote] : Json::array();
    const int held = static_cast<int>(history.items().size());
    for (int each = 0; each < count; ++each) {
        const int number = held + each;
        const Raider& ally = kAllies[static_cast<size_t>(number) % std::size(kAllies)];
        const Raider& enemy = kRaiders[static_cast<size_t>(number / 2) % std::size(kRaiders)];
        const auto rival = allianceSummary(player, kRivalAlliance + number % 6);
        const GBattlePlayerInfo ours{.strGangNickName = own, .strPName = std::string(ally.name)};
        // Every third rival fights without an alliance.
        const GBattlePlayerInfo theirs{.strGangNickName = rival && number % 3 != 2 ? rival->sShortName : std::string(),
                                       .strPName = std::string(enemy.name)};
        const bool weAttack = number % 2 == 0;
        history.push(toJson(GBattleHistoryInfo{.bAttackWin = number % 4 < 2 ? 1 : 0,
                                               .nType = BATTLE_TYPE_PLAYER,
                                               .nTime = static_cast<int>(player.now()) - 30 - number * 4500,
                                               .defInfo = weAttack ? theirs : ours,
                                               .attckInfo = weAttack ? ours : theirs}));
    }
    notes.set(kHistoryNote, std::move(history));
}

/// A page of the history, the latest first.
void tellHistory(Player& player, const CSGetGBattleHistoryInfoReq& request) {
    require(player.basic().nGangID > 0 && request.nSkip >= 0 && request.nCnt >= 0, ErrorCode::InvalidRequest);
    GBattleHistorySearchInfo page;
    int index = 0;
    for (const Json& battle : player.account().notes[kHistoryNote].items()) {
        if (index >= request.nSkip && index < request.nSkip + std::min(request.nCnt, 50))
            page.historyInfo.push_back(fromJson<GBattleHistoryInfo>(battle));
        ++index;
    }
    player.send(SCGetGBattleHistoryInfoResp{.retInfo = std::move(page)});
}

/// Puts the player in an alliance whose members, the allies who lead and join rallies, have their bases nearby.
void joinAlliance(Player& player, Arguments& args) {
    const int gangID = args.integer();
    const int rank = args.integer();
    enterAlliance(player, gangID, rank);
    settleAllies(player);
}

/// N allies' reinforcements arrive at the player's base and take their share of its room; `over` leaves it holding
/// more than its room, as when the embassy was torn down with guests inside.
void reinforceBase(Player& player, Arguments& args) {
    constexpr int kShipsEach = 500;
    const int room = player.basic().nYuanjunMax;
    const int held = args.take("over") ? room + kShipsEach : reinforcementsHeld(player) + args.integer() * kShipsEach;
    player.account().notes.set(kReinforcementsNote, Json(held));
}

constexpr int kEmbassyRoom = 3000, kHeldByAllies = 1200;

/// The room for reinforcements at the player's own base, or at an ally's: each of them holds some already, but for the
/// one who has built no embassy and has no room at all.
void tellReinforcementRoom(Player& player, const CSYuanJunInfoReq& request) {
    constexpr int kHeld = kHeldByAllies;
    if (request.nPid == player.basic().pid)
        return player.send(SCYuanJunInfoResp{
            .nCur = reinforcementsHeld(player), .nMax = player.basic().nYuanjunMax, .nPos = player.basic().nBasePos});
    const auto* ally =
        std::ranges::find_if(kAllies, [&](const Raider& one) { return kStagedId + one.portrait == request.nPid; });
    require(ally != std::end(kAllies) && player.basic().nGangID > 0, ErrorCode::NotPossibleNow);
    player.send(SCYuanJunInfoResp{.nCur = ally->hasEmbassy ? kHeld : 0,
                                  .nMax = ally->hasEmbassy ? kEmbassyRoom : 0,
                                  .nPos = baseOf(player, *ally)});
}

void battles(Features& features) {
    features.onClock(nextStepOf, stepIncoming);
    features.command("push-attack [over]", pushAttack);
    features.command("incoming [rally] SECONDS [held|fell]", incoming);
    features.onRequest(tellReinforcementRoom);
    features.command("alliance-join ID RANK", joinAlliance);
    features.command("castle-attacked SECONDS [rally]", castleAttacked);
    features.command("battle-history N", addHistory);
    features.onRequest(tellHistory);
    features.command("reinforce N|over", reinforceBase);
    features.command("ally-attacked SECONDS [held|fell]", allyAttacked);
}
REGISTER_FEATURE(battles);

} // namespace

} // namespace brim::server::battling

namespace brim::server {

using namespace battling;

std::optional<int> reinforcementRoomAt(Player& player, int tileId) {
    for (const Raider& ally : kAllies)
        if (baseOf(player, ally) == tileId)
            return ally.hasEmbassy ? kEmbassyRoom - kHeldByAllies : 0;
    return std::nullopt;
}

void strikeBase(Player& player, int battle, const std::string& attacker, int from) {
    BattleRallySide raiders = attackers(player, battle, 1);
    raiders.strName = raiders.vUnit.at(0).strName = attacker;
    raiders.nPos = from;
    defend(player, battle, raiders, std::nullopt);
}

void settleAllies(Player& player) {
    const int gangID = player.basic().nGangID;
    const auto alliance = allianceSummary(player, gangID);
    for (const Raider& ally : kAllies)
        if (!baseOwnedBy(player, kStagedId + ally.portrait))
            putBase(player, {.nPos = baseOf(player, ally),
                             .nID = kStagedId + ally.portrait,
                             .nLevel = ally.level,
                             .nWaiguan = ally.level,
                             .nGangID = gangID,
                             .sGangName = ownAllianceTag(player),
                             .nIcon = alliance ? alliance->nIcon : 2,
                             .sName = std::string(ally.name)});
}

StagedAlly stagedAlly(Player&, int number) {
    const Raider& ally = kAllies[static_cast<size_t>(number) % std::size(kAllies)];
    StagedAlly staged{
        .name = std::string(ally.name), .pid = kStagedId + ally.portrait, .icon = {.nIconID = ally.portrait}};
    for (const SAttUint& unit : raidersShips(number).vAttInfo)
        staged.ships.emplace_back(unit.nID, unit.nCnt);
    return staged;
}

} // namespace brim::server
