#pragma once

#include <map>
#include <vector>

#include "app/data/ChangeItem.h"
#include "app/net/Listening.h"
#include "platform/base/Current.h"
#include "protocol/records/SkillItem.h"

namespace brim {

namespace table {
class commander_skill_active_skill;
class commander_skill_index;
} // namespace table

/// One of the commander's skills: its entry in the player's record, joined with its rows.
struct Skill {
    proto::SkillItem& state;
    const table::commander_skill_index& config;
    /// Null for a passive skill.
    const table::commander_skill_active_skill* activeskill;
};

/// The commander's two skill trees.
class SkillMgr : public Listening<>, public Current<SkillMgr> {
public:
    /// Sorted by id.
    using Skills = std::vector<const Skill*>;

    static constexpr int kWarTree = 1;
    static constexpr int kDevelopmentTree = 2;

    SkillMgr();

    /// Joins the skills of a newly arrived record with the tables. One that they lack is left out.
    void initSkill();
    /// Takes the changes of the points, of single skills and of the running effects.
    void actionChange(const ChangeItem& change);

    const Skill* find(int id) const;
    int getLeftSkillPoints() const;
    /// The points spent in a tree.
    int getTotalPointsByType(int tree) const;
    Skills getActiveSkillList() const;
    /// Whether an active skill has been learned.
    bool HasActiveSkill() const;
    /// The tiers from the top. A skill stands one tier below the last prerequisite that it lists.
    std::vector<Skills> getSkillTree(int tree) const;

    void lvUpSkill(int id, bool toMaximum) const;
    void resetSkill() const;

private:
    void onReset();

    std::map<int, Skill> _containers;
};

inline SkillMgr& skillMgr() {
    return SkillMgr::current();
}

} // namespace brim
