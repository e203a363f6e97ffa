// The VIP: its time, which items start and lengthen, the login's points, the daily reward and the level packs.

#include "protocol/vip.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/features/items.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "tables/vip_vip_gift.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr int kLevels = 10;
constexpr int kVipTimeKind = 46;
constexpr int kSkillResetKind = 56;
const std::string kVipJob = "vip";
const std::string kVipDueNote = "vipDue";
const std::string kRewardDayNote = "vipRewardDay";
const std::string kLoginDayNote = "loginRunDay";
/// What a login gives, and what tomorrow's will give, by the days in a row.
constexpr int kLoginPoints = 100;
constexpr int kLoginPointsStep = 20;

/// The strongest player's VIP runs thirty days more and a veteran's three; a new account starts without, as
/// `vip-time` can change.
void fillVip(Player& player, const Preset& preset) {
    if (preset.name == "max")
        player.account().notes.set(kVipDueNote, 30 * kDaySeconds);
    else if (preset.name == "veteran")
        player.account().notes.set(kVipDueNote, 3 * kDaySeconds);
}

/// A login on the day after the last one lengthens the run of days; a day missed starts it again.
void countLoginDays(Player& player) {
    Json& notes = player.account().notes;
    int& days = player.data().stLInfo.nConLoginDay;
    const int last = notes[kLoginDayNote].asInt(-1), day = today(player);
    if (last == day)
        return;
    days = last == day - 1 ? days + 1 : 1;
    notes.set(kLoginDayNote, day);
}

bool isActive(const Player& player) {
    return player.findCountdown(player.data().stVipInfo.nCDID) != nullptr;
}

/// Starts the time, or lengthens what runs.
void addVipTime(Player& player, int64_t seconds) {
    int& countdown = player.data().stVipInfo.nCDID;
    if (Countdown* running = player.findCountdown(countdown)) {
        running->seconds = static_cast<int>(std::min<int64_t>(running->seconds + seconds, INT32_MAX));
        return;
    }
    countdown = player.startCountdown(kVipJob, seconds);
}

/// Ten levels of flags, the day's points, and the time that a new account was given.
void greet(Player& player) {
    auto& rewards = player.data().stLInfo.stVipRwd.vReward;
    rewards.resize(kLevels);
    Json& notes = player.account().notes;
    if (notes[kRewardDayNote].asInt() != today(player)) {
        for (VipReward& reward : rewards)
            reward.bGet2 = 0;
        notes.set(kRewardDayNote, today(player));
    }
    countLoginDays(player);
    const int days = std::max(1, player.data().stLInfo.nConLoginDay);
    player.data().stVipInfo.nCurGetScore = kLoginPoints + kLoginPointsStep * (days - 1);
    player.data().stVipInfo.nNextDayScore = kLoginPoints + kLoginPointsStep * days;
    if (player.data().stLInfo.strUploadPicToken.empty())
        player.data().stLInfo.strUploadPicToken = fmt::format("upload-{}", player.basic().pid);
    if (notes.contains(kVipDueNote)) {
        addVipTime(player, notes[kVipDueNote].asInt());
        notes.erase(kVipDueNote);
    }
}

VipReward& rewardOf(Player& player, int level) {
    auto& rewards = player.data().stLInfo.stVipRwd.vReward;
    require(level >= 1 && level <= static_cast<int>(rewards.size()), ErrorCode::InvalidRequest);
    return rewards[level - 1];
}

void tellRewards(Player& player) {
    const auto& rewards = player.data().stLInfo.stVipRwd;
    player.send(SCUpdateVipReward{.stInfo = rewards});
}

/// Once a day, at the player's own level, while the VIP runs.
void dailyReward(Player& player, const CSGetVipReword& request) {
    const int level = player.data().stLevelup.vItem.at(LEVEUP_TYPE_VIP).nLevel;
    require(request.nLevel == level && isActive(player), ErrorCode::NotPossibleNow);
    VipReward& reward = rewardOf(player, level);
    require(reward.bGet2 == 0, ErrorCode::NotPossibleNow);
    reward.bGet2 = 1;
    Goods granted;
    grantRewardGroup(granted, player, required(table::vip_vip_gift::find(level)).daily_reward());
    tellRewards(player);
}

void vip(Features& features) {
    features.onNewAccount(fillVip);
    features.onLogin(greet);
    features.onRequest(dailyReward);
    features.onCountdownEnd(
        kVipJob, [](Player& player, const Countdown&) { player.removeCountdown(player.data().stVipInfo.nCDID); });
    features.track([](Changes& changes) {
        changes.item(VIP_CDID_STATUS_CHANGED, 0,
                     changes.of([](const PlayerData& data) { return data.stVipInfo.nCDID; }));
    });
    onItemUse({kVipTimeKind}, [](Player& player, ItemUse& use) { addVipTime(player, use.amount()); });
    // The skill reset of the bag gives every point back, as the credits' reset does.
    onItemUse({kSkillResetKind}, [](Player& player, ItemUse&) {
        for (SkillItem& skill : player.data().stSkill.vSkill)
            player.basic().nSkillPoints += std::exchange(skill.nLevel, 0);
        player.send(SCResetSkillResp{.nOK = 1});
    });

    // The VIP status, for that long from now; 0 ends it.
    features.command("vip-time SECONDS", [](Player& player, Arguments& args) {
        const int seconds = args.integer();
        require(seconds >= 0);
        player.account().notes.erase(kVipDueNote);
        int& countdown = player.data().stVipInfo.nCDID;
        player.removeCountdown(countdown);
        if (seconds > 0)
            countdown = player.startCountdown(kVipJob, seconds);
    });
    // A level's pack, as a purchase of it would leave the flags.
    features.command("vip-pack LEVEL", [](Player& player, Arguments& args) {
        rewardOf(player, args.integer()).bGet1 = 1;
        tellRewards(player);
    });
}
REGISTER_FEATURE(vip);

} // namespace
} // namespace brim::server
