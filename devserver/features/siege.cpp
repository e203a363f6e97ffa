// The alien siege: its state for each alliance in the current run, its start by an officer, the waves that strike the
// members' bases while it runs, and the rankings of past sieges.

#include "app/rules/siege.h"
#include "app/rules/commander.h"
#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/activities.h"
#include "devserver/features/alliance.h"
#include "devserver/features/mail.h"
#include "protocol/activity.h"
#include "protocol/alliance.h"
#include "tables/map_monster_map_monster.h"
#include "tables/nation_flags.h"
#include "tables/player_protrait_potrait.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr std::string_view kSiegeNote = "siege";
constexpr int kFirstWaveAlien = 20000, kWaves = 25;
constexpr int kWaveInterval = 5 * 60;
/// A wave is beaten off by this many ships at home for each wave already come.
constexpr int kShipsPerWave = 400;
/// The members beside the player whose bases the waves strike too, each beating off as much as he does.
constexpr int kOtherMembers = 5;
constexpr int kDay = 24 * 3600;
/// Past sieges and the number of entries in their lists, the latest first.
constexpr std::array kPastSieges{100, 40, 10};
constexpr int kPlayersRank = 7, kAlliancesRank = 4;
constexpr std::array kFirstNames{"Vex",  "Ilse", "Quen", "Petra", "Orin",  "Mara", "Tobin", "Sefa", "Kael", "Nira",
                                 "Dace", "Lio",  "Runa", "Edda",  "Havel", "Zora", "Brann", "Cyra", "Juno", "Taro"};
constexpr std::array kLastNames{"Calder", "Marrow", "Dusk", "Quill", "Vance", "Holt", "Sable", "Ferro", "Lark", "Wren"};
constexpr std::array kAllianceIds{1101, 1102, 1103, 1104, 1105, 1106};
constexpr int kFirstOtherAlliance = 2001;

/// The siege of one alliance in one run.
struct Siege {
    int run = 0;
    bool isOpened = false;
    int64_t playerDamage = 0;
    int64_t allianceDamage = 0;
    int wavesCome = 0;
    int nextWaveAt = 0;
};

/// The end of the run that goes on now, or none while the siege is not running.
std::optional<int> currentRun(Player& player) {
    const auto activity = activityOf(player.world(), rules::kSiegeActivity);
    if (!activity || activity->nState != 1)
        return std::nullopt;
    return activity->nEndTime;
}

std::string allianceKey(const Player& player) {
    return std::to_string(player.basic().nGangID);
}

/// The alliance's siege of the run that goes on; a fresh one if it was kept for an earlier run.
Siege siegeOf(Player& player) {
    const auto run = currentRun(player);
    const Json kept = player.account().notes[kSiegeNote][allianceKey(player)];
    if (!run || kept.isNull() || kept["run"].asInt() != *run)
        return {.run = run.value_or(0)};
    return {.run = *run,
            .isOpened = kept["opened"].asBool(),
            .playerDamage = kept["player"].asInt64(),
            .allianceDamage = kept["alliance"].asInt64(),
            .wavesCome = kept["waves"].asInt(),
            .nextWaveAt = kept["nextWave"].asInt()};
}

void keep(Player& player, const Siege& siege) {
    Json all = player.account().notes[kSiegeNote];
    if (!all.isObject())
        all = Json::object();
    all.set(allianceKey(player), Json::object({{"run", siege.run},
                                               {"opened", siege.isOpened},
                                               {"player", siege.playerDamage},
                                               {"alliance", siege.allianceDamage},
                                               {"waves", siege.wavesCome},
                                               {"nextWave", siege.nextWaveAt}}));
    player.account().notes.set(kSiegeNote, all);
}

void tellInfo(Player& player, const CSAliensInvadeInfoReq&) {
    const Siege siege = player.basic().nGangID != 0 ? siegeOf(player) : Siege{};
    player.send(SCAliensInvadeInfoResp{.nOpened = siege.isOpened ? 1 : 0,
                                       .nPlayerDmg = static_cast<int>(siege.playerDamage),
                                       .nGangDmg = static_cast<int>(siege.allianceDamage)});
}

void open(Player& player, const CSOpenActivtyReq& request) {
    require(request.nID == rules::kSiegeOpening, ErrorCode::InvalidRequest);
    require(player.basic().nGangID != 0 && player.basic().nGangRLevel >= rules::kSiegeOpenerRank,
            ErrorCode::RequirementsNotMet);
    Siege siege = siegeOf(player);
    require(siege.run != 0, ErrorCode::NotOpenYet);
    require(!siege.isOpened, ErrorCode::NotPossibleNow);
    siege.isOpened = true;
    siege.nextWaveAt = player.now() + kWaveInterval;
    keep(player, siege);
    player.send(SCOpenActivtyResp{.nOK = 1});
}

int shipsAtHome(const Player& player) {
    std::map<int, int> out;
    for (const Troop& troop : player.data().stTroop.vTroop)
        for (const FMItem& item : troop.stFM.vTroop)
            out[item.nExlID] += item.nCount;
    int home = 0;
    for (const ForceUnit& ships : player.data().stForce.vForce)
        home += std::max(0, ships.nAlive - out[ships.nExlID]);
    return home;
}

/// A wave that is beaten off is worth its alien's points; one that breaks through, a quarter of them.
SiegeWave strike(const Player& player, int wave) {
    const auto* alien = table::map_monster_map_monster::find(kFirstWaveAlien + wave);
    const int worth = alien ? alien->map_monsteraward() : 0;
    const bool isWon = shipsAtHome(player) >= kShipsPerWave * wave;
    return {.wave = wave, .isWon = isWon, .points = isWon ? worth : worth / 4};
}

std::optional<int64_t> nextWaveDue(const Account& account) {
    std::optional<int64_t> due;
    const Json& all = account.notes[kSiegeNote];
    if (all.isObject())
        for (const auto& [alliance, siege] : all.members())
            if (alliance == std::to_string(account.user.stData.stBasic.nGangID) && siege["opened"].asBool() &&
                siege["nextWave"].asInt() > 0)
                due = siege["nextWave"].asInt64();
    return due;
}

/// Each wave strikes the player's base and the other members'; after the last one, or once the run is over, no
/// more come.
void sendWave(Player& player) {
    Siege siege = siegeOf(player);
    if (!siege.isOpened || siege.wavesCome >= kWaves) {
        Json all = player.account().notes[kSiegeNote];
        Json kept = all[allianceKey(player)];
        kept.set("nextWave", 0);
        all.set(allianceKey(player), kept);
        player.account().notes.set(kSiegeNote, all);
        return;
    }
    const SiegeWave wave = strike(player, ++siege.wavesCome);
    siege.playerDamage += wave.points;
    siege.allianceDamage += int64_t{wave.points} * (1 + kOtherMembers);
    siege.nextWaveAt = siege.wavesCome < kWaves ? player.now() + kWaveInterval : 0;
    keep(player, siege);
    deliverSiegeReport(player, wave);
}

void setDamage(Player& player, Arguments& args) {
    require(player.basic().nGangID != 0, ErrorCode::NotPossibleNow);
    Siege siege = siegeOf(player);
    siege.playerDamage = args.integer();
    siege.allianceDamage = args.integer();
    keep(player, siege);
}

std::string_view countryOf(size_t entry) {
    const auto flags = table::nation_flags::rows();
    // Now and then a commander shows no flag, or one that the flags do not know.
    if (entry % 17 == 5)
        return "";
    if (entry % 23 == 11)
        return "ZZ";
    return flags.empty() ? "" : flags[entry * 7 % flags.size()].id();
}

SActivityRankItem commanderEntry(Player& player, size_t entry, int rank) {
    if (rank == kPlayersRank)
        return {.nValue = 0,
                .strName = player.basic().strName,
                .nPid = player.basic().pid,
                .nIconID = player.basic().stIcon.nIconID,
                .country = player.basic().country};
    const auto portraits = rules::offeredPortraits();
    return {.strName = fmt::format("{} {}", kFirstNames[entry % kFirstNames.size()],
                                   kLastNames[(entry * 3 + entry / kFirstNames.size()) % kLastNames.size()]),
            .nPid = 9100 + static_cast<int>(entry),
            .nIconID = portraits.empty() ? 0 : portraits[entry % portraits.size()]->id(),
            .country = std::string(countryOf(entry))};
}

SActivityRankItem allianceEntry(Player& player, size_t entry, int rank) {
    const int own = player.basic().nGangID;
    const int id = own != 0 && rank == kAlliancesRank ? own
                   : entry < kAllianceIds.size()      ? kAllianceIds[entry]
                                                      : kFirstOtherAlliance + static_cast<int>(entry);
    const auto alliance = allianceSummary(player, id);
    if (!alliance)
        return {.strName = fmt::format("Alliance {}", id), .nPid = id};
    return {.strName = alliance->strName, .nPid = id, .nIconID = alliance->nIcon, .country = alliance->country};
}

void tellRanking(Player& player, const CSAliensInvadeRankListReq& request) {
    const bool isOfAlliances = request.nType == ALIEN_INVADE_GANG_RANK;
    require(isOfAlliances || request.nType == ALIEN_INVADE_PLAYER_RANK, ErrorCode::InvalidRequest);
    SCAliensInvadeRankListResp answer;
    // The sieges ended a day, three days and five days ago: listed oldest first, as the client sorts them itself.
    for (size_t siege = kPastSieges.size(); siege-- > 0;) {
        SActivityRankList list{.nEndTimeStamp = player.now() - (1 + 2 * static_cast<int>(siege)) * kDay,
                               .nSendRewards = 1};
        for (int rank = 1; rank <= kPastSieges[siege]; ++rank) {
            const size_t entry = siege * 100 + static_cast<size_t>(rank);
            SActivityRankItem item =
                isOfAlliances ? allianceEntry(player, entry, rank) : commanderEntry(player, entry, rank);
            item.nValue = 2'000'000 / rank * (isOfAlliances ? 40 : 1);
            list.vRankList.push_back(std::move(item));
        }
        answer.vList.push_back(std::move(list));
    }
    player.send(std::move(answer));
}

void siege(Features& features) {
    features.onRequest(tellInfo);
    features.onRequest(open);
    features.onRequest(tellRanking);
    features.onClock(nextWaveDue, sendWave);
    features.command("siege-damage PLAYER ALLIANCE", setDamage);
}
REGISTER_FEATURE(siege);

} // namespace
} // namespace brim::server
