// Marches across the kingdom: the player's own, through one function that every way of sending a fleet calls, and
// other players', in every relation to the player. Each lives on the server's clock: out, at its target, and home.

#include <vector>

#include "app/config/mapConfig.h"
#include "app/rules/marches.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/marches.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "protocol/map.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// A fleet's seconds for each tile of its way.
constexpr double kSecondsPerTile = 2;
constexpr int kLeastSeconds = 6;
/// A lead ship, three gunships, two torpedo ships, three missile ships and two laser ships.
constexpr int kFleet = 2323100;

enum class MarchKind { Gather, Scout, Fight };

struct March {
    int pid = 0;
    RMap_Line line;
    MarchKind kind = MarchKind::Fight;
    int64_t arrives = 0;
    /// Set once it has turned for home, when it ends.
    int64_t ends = 0;
};

struct Marches {
    std::vector<March> active;
    int nextId = 700001;
    /// The result the next battle brings, by the survivors' troop flag; none keeps the whole fleet.
    std::optional<int> nextSurvivors;
    std::optional<int> nextWin;
};

Marches& marches() {
    static Marches all;
    return all;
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
    else if (kind == MarchKind::Gather)
        flag += 10;
    else
        flag += LINE_TROOPFLAG_FIGHT + fleetDigits;
    return flag;
}

/// The seconds of a battle shown at the target, which the way home carries.
int battleSeconds() {
    using namespace mapConfig;
    return static_cast<int>(std::lround((battle2ndMoveWaitTime + canResumeBattleTime + all_back_time).count()));
}

void sendLine(Player& player, const RMap_Line& line) {
    RMap_LoadInfo info;
    info.vLine.push_back(line);
    player.send(SCLoadRMapResp{.nDataType = 1, .stInfo = std::move(info)});
}

bool isAttackOnPlayer(Player& player, const March& march) {
    return march.kind == MarchKind::Fight && march.line.nPos2 == player.basic().nBasePos &&
           march.line.sName != player.basic().strName;
}

/// Sends a fleet from one tile to another. The fleet digits are the troop flag's ship counts: units a model choice,
/// then lead, gunships, torpedo, missile and laser ships, one digit each. Answers the line's id.
int startMarch(Player& player, int from, int to, MarchKind kind, int fleetDigits, const std::string& name,
               int allianceFrom, int allianceTo, int fromKind, int toKind) {
    Marches& all = marches();
    const int seconds = travelSeconds(from, to);
    March march{.pid = player.basic().pid, .kind = kind, .arrives = player.now() + seconds};
    march.line = {.nID = all.nextId++,
                  .nPos1 = from,
                  .nPos2 = to,
                  .nAllTime = seconds,
                  .nSrcGang = allianceFrom,
                  .nDestGang = allianceTo,
                  .nPointType = fromKind * 10000 + toKind,
                  .nTpFlag = troopFlag(kind, fleetDigits, true),
                  .sName = name};
    sendLine(player, march.line);
    if (isAttackOnPlayer(player, march)) {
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

/// At its target: a gatherer's line goes; a fight gets its result, and the line turns for home under its id.
void arrive(Player& player, March& march) {
    Marches& all = marches();
    RMap_Line& line = march.line;
    const int home = travelSeconds(line.nPos1, line.nPos2);
    if (march.kind == MarchKind::Gather) {
        player.send(SCRMapDelete{.vLine = {{.nDelID = line.nID}}});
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
    if (isAttackOnPlayer(player, march))
        player.send(SCPlayerInfoChange{.vItems = {{BattleIngInfo_DEL, static_cast<uint32_t>(line.nID), 0}}});
    // The record of the way home, as a later answer gives it: it runs from the target back to the start.
    std::swap(line.nPos1, line.nPos2);
    line.nPointType = line.nPointType % 10000 * 10000 + line.nPointType / 10000;
    line.nTpFlag = troopFlag(march.kind, fleet, false);
    line.nAllTime = result.nRetTime;
    line.nCurTime = 0;
    line.vResult = {result};
    march.ends = march.arrives + result.nRetTime;
    if (march.kind == MarchKind::Scout) {
        player.send(SCRMapDelete{.vLine = {{.nDelID = line.nID}}});
        march.ends = march.arrives;
    }
}

void tick(World& world) {
    Marches& all = marches();
    if (all.active.empty())
        return;
    const int64_t now = serverTime();
    const auto isDue = [now](const March& march) {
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
                if (march.ends == 0 && march.arrives <= now)
                    arrive(player, march);
                else if (march.ends > 0 && march.ends <= now && march.kind == MarchKind::Fight)
                    player.send(SCRMapDelete{.vLine = {{.nDelID = march.line.nID}}});
            }
        });
    }
    std::erase_if(all.active, [&](const March& march) { return march.ends > 0 && march.ends <= now; });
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
    const auto& active = marches().active;
    const auto found = std::ranges::find_if(active, [&](const March& march) { return march.line.nID == lineId; });
    if (request.nLnID == -1 && found == active.end())
        return;
    require(found != active.end(), ErrorCode::NotPossibleNow);
    player.send(SCLineDetailResp{.nLnID = found->line.nID, .strName = found->line.sName});
}

/// A new account under an id that was used before has none of the old one's marches.
void forgetMarches(Player& player, const Preset&) {
    std::erase_if(marches().active, [&](const March& march) { return march.pid == player.basic().pid; });
}

void fleetMarches(Features& features) {
    features.onNewAccount(forgetMarches);
    features.onTick(tick);
    features.onRequest(tellLine);
    // The JSON names another marcher and the alliances at both ends: {"sName": ..., "nSrcGang": ..., "nDestGang": ...}.
    features.command(
        "map-march X,Y|base X,Y|base gather|scout|fight [FLEET] [JSON]", [](Player& player, Arguments& args) {
            const int from = tileArgument(player, args), to = tileArgument(player, args);
            const std::string kind = args.word();
            const MarchKind marchKind = kind == "gather"  ? MarchKind::Gather
                                        : kind == "scout" ? MarchKind::Scout
                                                          : MarchKind::Fight;
            const int fleet = !args.isEmpty() && !args.peek().starts_with('{') ? args.integer() : kFleet;
            RMap_Line who{.nSrcGang = player.basic().nGangID, .sName = player.basic().strName};
            if (!args.isEmpty())
                readJson(RMap_Line::kType, &who, args.object());
            const int fromKind = who.nPointType ? who.nPointType / 10000 : RMAP_ITEM_TYPE_Ship;
            const int toKind = who.nPointType ? who.nPointType % 10000 : 0;
            startMarch(player, from, to, marchKind, fleet, who.sName, who.nSrcGang, who.nDestGang, fromKind, toKind);
        });
    // Other players' marches around the base, one of each kind and relation: an ally's (with an alliance), a
    // gatherer, a scout, an attack on an alien and one on the player, listed as an attack.
    features.command("map-traffic", [](Player& player, Arguments&) {
        const Tile base = utils::getPos(player.basic().nBasePos);
        const auto at = [&](int dx, int dy) { return Tile{base.x + dx, base.y + dy}.id(); };
        const int alliance = player.basic().nGangID;
        if (alliance > 0)
            startMarch(player, at(-4, 7), at(5, -3), MarchKind::Fight, kFleet, "Mira", alliance, 0, RMAP_ITEM_TYPE_Ship,
                       0);
        startMarch(player, at(-6, 4), at(3, -5), MarchKind::Gather, 0, "Rook", 0, 0, RMAP_ITEM_TYPE_Ship, 0);
        startMarch(player, at(6, 6), at(-5, -2), MarchKind::Scout, 0, "Ash", 0, 0, RMAP_ITEM_TYPE_Ship, 0);
        startMarch(player, at(-7, -3), at(4, 5), MarchKind::Fight, 1221100, "Vex", 0, 0, RMAP_ITEM_TYPE_Ship, 0);
        startMarch(player, at(8, -6), player.basic().nBasePos, MarchKind::Fight, 3312100, "Kade", 0, alliance,
                   RMAP_ITEM_TYPE_Ship, RMAP_ITEM_TYPE_Ship);
    });
    features.command("map-battle win|lose [SURVIVORS]", [](Player&, Arguments& args) {
        marches().nextWin = args.word() == "win" ? 1 : 0;
        if (!args.isEmpty())
            marches().nextSurvivors = args.integer();
    });
}

REGISTER_FEATURE(fleetMarches);

} // namespace

void addMarchesInView(Player& player, int centre, bool (*isInView)(int centre, int tileId), RMap_LoadInfo& info) {
    for (const March& march : marches().active) {
        if (march.pid != player.basic().pid)
            continue;
        const RMap_Line& line = march.line;
        if (!isInView(centre, line.nPos1) && !isInView(centre, line.nPos2))
            continue;
        RMap_Line now = line;
        // Out until it arrives, then home under the same id.
        const int64_t started = march.ends > 0 ? march.arrives : march.arrives - line.nAllTime;
        now.nCurTime = static_cast<int>(std::clamp<int64_t>(player.now() - started, 0, line.nAllTime));
        info.vLine.push_back(std::move(now));
    }
}
} // namespace brim::server
