// The campaign: a level is opened, fought out here with the same seed as on the phone, and settled at once.

#include "app/config/buildingIds.h"
#include "app/rules/battle/formationMgr.h"
#include "app/util/parameters.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/core/presets.h"
#include "protocol/ProtocolConst.h"
#include "protocol/json.h"
#include "protocol/pve.h"
#include "tables/dungeon_dungeon.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr int kFirstLevel = 110101;
/// A fleet for a level holds at most this many ship types.
constexpr size_t kMostTypes = 6;
/// Stars of a cleared level; the client keeps them and shows none.
constexpr int kClearedStars = 3;
constexpr size_t kMostDrops = 4;
/// One point of energy comes back in this time, up to the cap.
constexpr int kEnergySeconds = 360;
/// The reward types of the four resources, in the order of the level's columns.
constexpr int kRewardCrystal = 1, kRewardElectricity = 2, kRewardGas = 3, kRewardAntimatter = 0;
/// The command center's level from which each of those is mined.
constexpr int kResourceUnlockParameter = 4;

constexpr const char* kLoginClock = "campaignLogin";
constexpr const char* kFights = "campaignFights";
constexpr const char* kRun = "campaignRun";
constexpr const char* kVerdict = "campaignVerdict";
constexpr std::string_view kEnergyClock = kEnergyClockNote;

int nextLevel(int level) {
    if (table::dungeon_dungeon::find(level + 1))
        return level + 1;
    // After the last level of a chapter, the next chapter; after the last chapter, a level that no chapter holds.
    return (level / 100 + 1) * 100 + 1;
}

int atHome(const Player& player, int type) {
    int count = player.force(type).nAlive;
    for (const auto& troop : player.data().stTroop.vTroop)
        for (const auto& [troopType, out] : troop.stFM.vTroop)
            count -= troopType == type ? out : 0;
    return count;
}

bool isUnlocked(const Player& player, int resourceIndex) {
    return player.buildingLevel(buildingType::kCommandCenter) >=
           utils::getParaValue(kResourceUnlockParameter + resourceIndex);
}

SDunReward rewardsOf(const Player& player, const table::dungeon_dungeon& level) {
    SDunReward rewards;
    const std::pair<int, int> yields[] = {{kRewardCrystal, level._drop_crystal()},
                                          {kRewardElectricity, level._drop_elec()},
                                          {kRewardGas, level._drop_gas()},
                                          {kRewardAntimatter, level._drop_antimatter()}};
    for (size_t index = 0; index < std::size(yields); ++index)
        if (const auto [type, amount] = yields[index]; amount > 0 && isUnlocked(player, static_cast<int>(index)))
            rewards.vReward.push_back({.nRewardType = type, .nRewardCnt = amount});
    for (const int item : {level.DupDrop1(), level.DupDrop2(), level.DupDrop3(), level.DupDrop4()})
        if (item > 0 && rewards.vReward.size() < std::size(yields) + kMostDrops)
            rewards.vReward.push_back({.nRewardType = item, .nRewardCnt = 1});
    return rewards;
}

int resourceIdOf(int rewardType) {
    switch (rewardType) {
    case kRewardCrystal:
        return GAME_RESOURCE_TYPE_CRYSTAL;
    case kRewardElectricity:
        return GAME_RESOURCE_TYPE_ELEC;
    case kRewardGas:
        return GAME_RESOURCE_TYPE_GAS;
    default:
        return GAME_RESOURCE_TYPE_ANTIMASTER;
    }
}

/// Gives back the energy that time has brought since it was last counted.
void restoreEnergy(Player& player) {
    Json& notes = player.account().notes;
    auto& basic = player.basic();
    const int64_t since = notes[kEnergyClock].asInt64(player.now());
    const int64_t points = (player.now() - since) / kEnergySeconds;
    if (basic.nTili >= basic.nTiliMax) {
        notes.set(kEnergyClock, player.now());
        return;
    }
    if (points > 0)
        basic.nTili = static_cast<int>(std::min<int64_t>(basic.nTiliMax, basic.nTili + points));
    notes.set(kEnergyClock, since + points * kEnergySeconds);
}

/// Fights the level out and settles it, or refuses it before anything has changed.
void settle(Player& player, const CSOpenDungeonReq& request, int fight) {
    Json& notes = player.account().notes;
    const auto* level = table::dungeon_dungeon::find(request.nDunID);
    auto& progress = player.data().stDun;
    require(level && request.nDunID >= kFirstLevel && request.nDunID <= progress.nCurDunID);
    require(!request.stFM.vTroop.empty() && request.stFM.vTroop.size() <= kMostTypes);
    for (const auto& [type, count] : request.stFM.vTroop) {
        require(count > 0 && std::ranges::count(request.stFM.vTroop, type, &FMItem::nExlID) == 1);
        require(count <= atHome(player, type), ErrorCode::NotEnoughShips);
    }
    restoreEnergy(player);
    require(player.basic().nTili >= level->Energy_cost(), ErrorCode::NotEnoughEnergy);
    player.basic().nTili -= level->Energy_cost();

    std::map<int, BatBuffItm> buffs;
    for (const auto& buff : player.data().stBattleBuff.vItem)
        buffs[buff.id] = buff;
    battle::formationMgr fought(
        {.levelId = request.nDunID,
         .stFM = request.stFM,
         .stBuff = buffs,
         .unitLimit = player.basic().nFMUnitLimit,
         .seed = battle::fightSeed(request.nDunID, request.stFM, notes[kLoginClock].asInt64(), fight)});
    fought.playToEnd();
    const std::string forced = notes[kVerdict].asString();
    notes.erase(kVerdict);
    const bool won = forced.empty() ? fought.outcome() : forced == "win";

    DunResultInfo result{.nDunID = request.nDunID,
                         .nLoss = fought.lossPercent(),
                         .nEnemyNum = fought.enemyNumber(),
                         .nSrvWin = won ? 1 : 0};
    if (won) {
        result.stReword = rewardsOf(player, *level);
        for (const auto& [type, amount] : result.stReword.vReward)
            player.grant(type > 100 ? type : resourceIdOf(type), amount);
        auto& cleared = entryFor(progress.vDuns, &DunObj::nID, request.nDunID);
        cleared.nStar = kClearedStars;
        if (request.nDunID == progress.nCurDunID)
            progress.nCurDunID = nextLevel(request.nDunID);
    }
    notes.set(kRun, toJson(result));
    player.send(SCOpenDungeonResp{.stResult = result});
}

void openLevel(Player& player, const CSOpenDungeonReq& request) {
    Json& notes = player.account().notes;
    // Counted before any check, as the phone counts every level that it opens; and the last fight's result is gone, so
    // that a refused opening is not answered with it. Both stand when the opening is refused.
    const int fight = notes[kFights].asInt() + 1;
    notes.set(kFights, fight);
    notes.erase(kRun);
    try {
        settle(player, request, fight);
    } catch (const Refusal& refusal) {
        player.send(errorMessage(refusal));
    }
}

void askResult(Player& player, const CSDunResultReq&) {
    const Json& run = player.account().notes[kRun];
    require(!run.isNull(), ErrorCode::NotPossibleNow);
    player.send(SCDunResultResp{.stResult = fromJson<DunResultInfo>(run)});
}

void trackProgress(Changes& changes) {
    changes.online(PlayInfoChange_CurDunID, changes.of([](const PlayerData& data) { return data.stDun.nCurDunID; }));
    pairUp(changes.before.user.stData.stDun.vDuns, changes.after.user.stData.stDun.vDuns, &DunObj::nID,
           [&](const DunObj& old, const DunObj& now) {
               changes.item(DUNGEON_CHANGE_STAR, now.nID, both(old, now, &DunObj::nStar));
           });
}

void campaign(Features& features) {
    features.onRequest(openLevel);
    features.onRequest(askResult);
    // The phone's own outcome changes nothing: the level was settled when it opened.
    features.onRequest(
        +[](Player& player, const CSReportDunResultReq&) { player.send(SCReportDunResultResp{.nOK = 1}); });
    features.track(trackProgress);
    features.onNewAccount([](Player& player, const Preset& preset) {
        // A new base has won its first level in the guide; one further on stands in the fifth chapter, and the
        // strongest before the campaign's last level.
        auto& progress = player.data().stDun;
        progress.nCurDunID = preset.isNewcomer() ? nextLevel(kFirstLevel) : preset.name == "veteran" ? 110501 : 111612;
        for (int level = kFirstLevel; level < progress.nCurDunID; level = nextLevel(level))
            progress.vDuns.push_back({.nID = level, .nStar = kClearedStars});
        // The record holds no more than the schema's limit: the latest levels.
        constexpr size_t kMostRecords = 64;
        if (progress.vDuns.size() > kMostRecords)
            progress.vDuns.erase(progress.vDuns.begin(), progress.vDuns.end() - kMostRecords);
    });
    features.onLogin([](Player& player) {
        player.account().notes.set(kLoginClock, player.now());
        player.account().notes.set(kFights, 0);
        restoreEnergy(player);
    });
    features.command("dungeon-verdict win|lose", [](Player& player, Arguments& args) {
        const std::string verdict = args.word();
        require(verdict == "win" || verdict == "lose");
        player.account().notes.set(kVerdict, verdict);
    });
}

REGISTER_FEATURE(campaign);

} // namespace
} // namespace brim::server
