// The commander's two skill trees and his active skills: learning, resetting and using them.

#include "app/rules/skills.h"
#include "app/util/parameters.h"
#include "devserver/core/Feature.h"
#include "devserver/features/base.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "tables/commander_skill_active_skill.h"
#include "tables/commander_skill_index.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Keeps the commander's skills as one list of entries, filled from the tables at login, and
// changes it through three requests. Learning and resetting move points between the player's pool
// and the skills' levels, then work out again which skills are open. Using an active skill starts
// its cooldown and applies its effect, either at once or through a countdown or an end moment kept
// beside the list. The request handlers answer with a bare result; trackSkills compares the state
// before and after and reports the fields that differ.
constexpr int kActiveSkill = 2;
constexpr int kResetPricePara = 77;
constexpr const char* kShieldJob = "skill-shield";
constexpr const char* kGatheringJob = "skill-gathering";

// What an active skill does, by its kind.
constexpr int kRecall = 1;
// Shield and gathering run on countdowns, protection on a stored end moment; the effects of first
// aid, harvest, energy and repair are applied within the request.
constexpr int kShield = 2;
constexpr int kRepair = 3;
constexpr int kFirstAid = 4;
constexpr int kHarvest = 5;
constexpr int kEnergy = 6;
constexpr int kProtection = 7;
constexpr int kGathering = 8;

// A snapshot by skill ID. unlockSkills takes it once before its loop, which is sound because the
// loop writes nUnlocked and leaves the levels alone.
std::map<int, int> levelsOf(const Player& player) {
    std::map<int, int> levels;
    for (const SkillItem& skill : player.data().stSkill.vSkill)
        levels[skill.nSkillID] = skill.nLevel;
    return levels;
}

/// Opens every skill whose prerequisites have reached their top.
void unlockSkills(Player& player) {
    const auto levels = levelsOf(player);
    // Has to run after each change of levels, since nUnlocked is stored and upgrade trusts it. A
    // learned skill counts as open even if its prerequisites no longer hold, and an entry without
    // a table row keeps the flag it has.
    for (SkillItem& skill : player.data().stSkill.vSkill)
        if (const auto* row = table::commander_skill_index::find(skill.nSkillID))
            skill.nUnlocked = skill.nLevel > 0 || rules::isSkillUnlocked(*row, levels) ? 1 : 0;
}

/// Every skill of the tables has its entry, learned or not.
void listSkills(Player& player) {
    auto& skills = player.data().stSkill.vSkill;
    for (const auto& row : table::commander_skill_index::rows()) {
        // Entries that exist keep their level and cooldown, so running this at each login adds
        // just what is new in the tables.
        if (findBy(skills, &SkillItem::nSkillID, row.id()))
            continue;
        // Skills of another type get 0 as their active ID; use() looks skills up by that field.
        skills.push_back(
            {.nSkillID = row.id(), .nActiveSkillID = row.skill_type() == kActiveSkill ? row.active_skill_type() : 0});
    }
    unlockSkills(player);
}

// The reference points into vSkill, so adding an entry could leave it dangling. The `skill`
// command therefore calls listSkills first and takes the reference afterwards.
SkillItem& skillOf(Player& player, int id) {
    return required(findBy(player.data().stSkill.vSkill, &SkillItem::nSkillID, id), ErrorCode::InvalidRequest);
}

void upgrade(Player& player, const CSUpgradeSkillReq& request) {
    SkillItem& skill = skillOf(player, request.nSkillID);
    const auto& row = required(table::commander_skill_index::find(skill.nSkillID));
    require(skill.nUnlocked == 1, ErrorCode::RequirementsNotMet);
    // A reference, so the subtraction below is written straight to the player's pool.
    int& points = player.basic().nSkillPoints;
    const int gained = rules::skillLevelsGained(skill.nLevel, row.skill_maxlv(), points, request.nMax == 1);
    // With nothing gained, an empty pool and a skill that can't rise are told apart by the error
    // code.
    require(gained > 0, points <= 0 ? ErrorCode::NotPossibleNow : ErrorCode::RequirementsNotMet);
    skill.nLevel += gained;
    // One point per level: going from 2 to 5 takes 3 points, and reset gives back the same 3.
    points -= gained;
    unlockSkills(player);
    player.send(SCUpgradeSkillResp{.nOK = 1});
}

void reset(Player& player, const CSResetSkillReq&) {
    player.payCredits(utils::getParaValue(kResetPricePara));
    for (SkillItem& skill : player.data().stSkill.vSkill) {
        // Levels turn back into points one for one: skills at 3 and 2 add 5 to the pool.
        // nUnlockTime is left alone, so a running cooldown outlasts the reset.
        player.basic().nSkillPoints += skill.nLevel;
        skill.nLevel = 0;
    }
    unlockSkills(player);
    player.send(SCResetSkillResp{.nOK = 1});
}

/// Every mine gives what it has gathered.
void harvestAll(Player& player) {
    for (ResBuItem& mine : player.data().stBuInfo.stRes.vItem) {
        const Countdown* filling = player.findCountdown(mine.nPdCDID);
        // Also keeps a length of zero out of the division below.
        if (!filling || filling->seconds <= 0)
            continue;
        // The share of the mine's capacity that the elapsed time has filled: 9000 of 36000 seconds
        // with room for 100000 gives 25000. The product, here 900 million, can outgrow an int, so
        // it is taken in 64 bits, and before the division so that the fraction isn't lost.
        const auto amount =
            static_cast<int>(int64_t{mine.nResMax} * filling->elapsedAt(player.now()) / filling->seconds);
        player.grant(resourceOfMine(mine.nPos), amount);
        player.removeCountdown(mine.nPdCDID);
    }
}

// `countdown` is the player's own field, 0 for none. The old countdown is removed before the new
// ID overwrites it, as nothing here would know its ID afterwards.
void restart(Player& player, int& countdown, const char* job, int seconds) {
    if (countdown != 0 && player.findCountdown(countdown))
        player.removeCountdown(countdown);
    countdown = player.startCountdown(job, seconds);
}

void use(Player& player, const CSUseSkillReq& request) {
    const auto& active = required(table::commander_skill_active_skill::find(request.nActiveSkillID));
    auto& skills = player.data().stSkill;
    SkillItem& skill = required(findBy(skills.vSkill, &SkillItem::nActiveSkillID, request.nActiveSkillID));
    require(skill.nLevel > 0, ErrorCode::RequirementsNotMet);
    // Despite its name, nUnlockTime is the moment the cooldown ends. Used at 1000 with a cooldown
    // of 600, the skill is available again from 1600 on.
    require(skill.nUnlockTime <= player.now(), ErrorCode::NotPossibleNow);
    skill.nUnlockTime = player.now() + active.skill_cd();
    switch (active.active_type()) {
    case kShield:
        restart(player, skills.nKB_CDID, kShieldJob, active.active_time());
        break;
    case kGathering:
        restart(player, skills.nGSCJ_CDID, kGatheringJob, active.active_time());
        break;
    case kFirstAid:
        skills.nJijiu = 1;
        break;
    case kProtection:
        // An end moment instead of a countdown, so no handler has to clear it.
        skills.nResProtectTime = player.now() + active.active_time();
        break;
    case kHarvest:
        harvestAll(player);
        break;
    case kEnergy:
        // Fills energy up without cutting a surplus: 40 of 100 becomes 100, while 130 of 100 stays
        // 130.
        player.basic().nTili = std::max(player.basic().nTili, player.basic().nTiliMax);
        break;
    case kRepair:
        // The injured join the living and their count drops to zero in one step: 80 alive and 20
        // injured become 100 and 0.
        for (ForceUnit& ships : player.data().stForce.vForce)
            ships.nAlive += std::exchange(ships.nInjured, 0);
        break;
    case kRecall:
    default:
        break;
    }
    player.send(SCUseSkillResp{.nOK = 1, .nActiveSkillID = request.nActiveSkillID});
}

void trackSkills(Changes& changes) {
    const SkillInfo &before = changes.before.user.stData.stSkill, &after = changes.after.user.stData.stSkill;
    // Entries are matched by skill ID, not by their place in the list.
    pairUp(before.vSkill, after.vSkill, &SkillItem::nSkillID, [&](const SkillItem& old, const SkillItem& now) {
        changes.item(PLAYER_SKILL_LEVEL_CHANGED, now.nSkillID, both(old, now, &SkillItem::nLevel));
        changes.item(PLAYER_SKILL_UNLOCKED, now.nSkillID, both(old, now, &SkillItem::nUnlocked));
        changes.item(PLAYER_SKILL_nUnlockTime, now.nSkillID, both(old, now, &SkillItem::nUnlockTime));
    });
    changes.online(ActiveSkill_nKB_CDID, both(before, after, &SkillInfo::nKB_CDID));
    changes.online(ActiveSkill_nGSCJ_CDID, both(before, after, &SkillInfo::nGSCJ_CDID));
    changes.online(ActiveSkill_nJijiu, both(before, after, &SkillInfo::nJijiu));
    changes.online(ActiveSkill_nResProtectTime, both(before, after, &SkillInfo::nResProtectTime));
}

void skills(Features& features) {
    features.onLogin(listSkills);
    features.onRequest(upgrade);
    features.onRequest(reset);
    features.onRequest(use);
    features.track(trackSkills);
    // The end handlers remove the countdown by the ID in the player's field, which restart keeps
    // pointing at the latest one.
    features.onCountdownEnd(
        kShieldJob, [](Player& player, const Countdown&) { player.removeCountdown(player.data().stSkill.nKB_CDID); });
    features.onCountdownEnd(kGatheringJob, [](Player& player, const Countdown&) {
        player.removeCountdown(player.data().stSkill.nGSCJ_CDID);
    });
    // A skill at a level, as its upgrades would leave it, without spending points.
    features.command("skill ID LEVEL", [](Player& player, Arguments& args) {
        listSkills(player);
        SkillItem& skill = skillOf(player, args.integer());
        // The level is held between 0 and the skill's top: with a top of 5, asking for 9 gives 5.
        skill.nLevel = std::clamp(args.integer(), 0, table::commander_skill_index::get(skill.nSkillID).skill_maxlv());
        unlockSkills(player);
        // A learned skill stays open, whatever its prerequisites.
        if (skill.nLevel > 0)
            skill.nUnlocked = 1;
    });
}
REGISTER_FEATURE(skills);

} // namespace
} // namespace brim::server
