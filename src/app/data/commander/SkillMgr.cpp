/*
 * Joins each skill entry of the player's record with its table rows and answers questions about
 * points, active skills and tree layout from that join. The joined skills refer to the record
 * instead of copying it, so a change written through them is a change of the record. `initSkill`
 * has to run before the queries find anything. Upgrades and resets are just requests; the local
 * state follows when the server answers or reports a change.
 */
#include "app/data/commander/SkillMgr.h"

#include "app/config/text.h"
#include "app/data/FieldsByCode.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/commander.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "tables/commander_skill_active_skill.h"
#include "tables/commander_skill_index.h"

namespace brim {

using namespace ProtocolConst;
using namespace proto;

namespace {

constexpr int kActiveSkillType = 2;

constexpr FieldByCode<PlayerBasicInfo> kPointFields[] = {{PLAYER_SKILL_POINTS_CHANGED, &PlayerBasicInfo::nSkillPoints}};
constexpr FieldByCode<SkillItem> kSkillFields[] = {
    {PLAYER_SKILL_LEVEL_CHANGED, &SkillItem::nLevel},
    {PLAYER_SKILL_UNLOCKED, &SkillItem::nUnlocked},
    {PLAYER_SKILL_nUnlockTime, &SkillItem::nUnlockTime},
};
constexpr FieldByCode<SkillInfo> kEffectFields[] = {
    {ActiveSkill_nKB_CDID, &SkillInfo::nKB_CDID},
    {ActiveSkill_nGSCJ_CDID, &SkillInfo::nGSCJ_CDID},
    {ActiveSkill_nJijiu, &SkillInfo::nJijiu},
    {ActiveSkill_nResProtectTime, &SkillInfo::nResProtectTime},
};

} // namespace

SkillMgr::SkillMgr() {
    listen<SCResetSkillResp>([this](const auto& answer) {
        if (answer.nOK == 1)
            onReset();
    });
}

// Each `Skill` keeps a reference into `vSkill`, so this must run again whenever that vector is
// replaced or reallocated, or the references dangle. Clearing comes first because `emplace` would
// keep an old entry with the same id.
void SkillMgr::initSkill() {
    _containers.clear();
    for (SkillItem& state : playerinfoMgr().playerData.stSkill.vSkill) {
        const auto* row = table::commander_skill_index::find(state.nSkillID);
        if (!row)
            continue;
        const bool isActive = row->skill_type() == kActiveSkillType;
        // Stays null for an active skill whose row is missing too, and `getActiveSkillList` and
        // `HasActiveSkill` then pass over it.
        const auto* active = isActive ? table::commander_skill_active_skill::find(row->active_skill_type()) : nullptr;
        _containers.emplace(state.nSkillID, Skill{state, *row, active});
    }
}

void SkillMgr::actionChange(const ChangeItem& change) {
    const Skill* skill = find(change.nID);
    // The three targets are tried in turn and the first that takes the change ends the search. A
    // change of points or effects need not name a known skill, hence the null check just before
    // the last one.
    if (applyChange(&playerinfoMgr().basic(), kPointFields, change) ||
        applyChange(&playerinfoMgr().playerData.stSkill, kEffectFields, change) ||
        (skill && applyChange(&skill->state, kSkillFields, change)))
        eventMgr().sendMessage(event::REFRESH_SKILL_INFO);
}

void SkillMgr::onReset() {
    UIMgr().toast(getText("resetSkillsuccess"));
    for (auto& [id, skill] : _containers) {
        skill.state.nLevel = 0;
        // After a reset, a skill without prerequisites is open at once and the others are locked
        // again. The free points are not touched here; they come as a change of their own.
        skill.state.nUnlocked = skill.config.skill_condition().empty();
    }
    eventMgr().sendMessage(event::REFRESH_SKILL_INFO);
}

const Skill* SkillMgr::find(int id) const {
    return findValue(_containers, id);
}

int SkillMgr::getLeftSkillPoints() const {
    return playerinfoMgr().basic().nSkillPoints;
}

int SkillMgr::getTotalPointsByType(int tree) const {
    int64_t points = 0;
    for (const auto& [id, skill] : _containers)
        if (skill.config.skill_class() == tree)
            points += skill.state.nLevel;
    return static_cast<int>(points);
}

SkillMgr::Skills SkillMgr::getActiveSkillList() const {
    return valuesOf(_containers, [](const Skill& skill) { return skill.activeskill != nullptr; });
}

bool SkillMgr::HasActiveSkill() const {
    return countValues(_containers, [](const Skill& skill) { return skill.activeskill && skill.state.nLevel > 0; }) > 0;
}

std::vector<SkillMgr::Skills> SkillMgr::getSkillTree(int tree) const {
    std::vector<Skills> tiers;
    std::map<int, size_t> tierOf;
    // A prerequisite has the lower id, so it has its tier by the time that it is needed.
    for (const auto& [id, skill] : _containers) {
        if (skill.config.skill_class() != tree)
            continue;
        // Stays 0 if no prerequisite has a tier in this tree. Each one found overwrites the tier,
        // so the order of the list counts: with A on tier 0 and B on tier 1, the list A, B gives
        // tier 2, but B, A gives tier 1.
        size_t tier = 0;
        for (const int prerequisite : skill.config.skill_condition())
            if (const size_t* above = findValue(tierOf, prerequisite))
                tier = *above + 1;
        tierOf[id] = tier;
        // The maximum keeps a skill of a high tier from cutting off lower rows: with three tiers
        // present, a skill of tier 0 leaves the size at 3.
        tiers.resize(std::max(tiers.size(), tier + 1));
        tiers[tier].push_back(&skill);
    }
    return tiers;
}

void SkillMgr::lvUpSkill(int id, bool toMaximum) const {
    networkManager().send2Socket(CSUpgradeSkillReq{.nSkillID = id, .nMax = toMaximum});
}

void SkillMgr::resetSkill() const {
    networkManager().send2Socket(CSResetSkillReq{.foo = 1});
}

} // namespace brim
