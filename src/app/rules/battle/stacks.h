#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/battleConfig.h"
#include "protocol/records/BatBuffItm.h"
#include "protocol/records/Formation.h"

namespace brim {
class Random;
namespace table {
class actor_battle_skill;
}
} // namespace brim

// The numbers of a campaign battle: its ship stacks, their attacks, whom those hit and for how much.
namespace brim::battle {

using battleConfig::actor_att_range;
using battleConfig::actor_bull_path;
using battleConfig::gb_num_type;

/// A ship type or monster and its number of ships, as it enters a slot.
struct StackDescription {
    int shipID = 0;
    int count = 0;
    bool operator==(const StackDescription&) const = default;
};

/// What a job's fourth ship type or an alien's job is: 1 to 4 are the ship classes, 5 bosses and their parts.
inline constexpr int kBossJob = 5;

/// An armature and one of its movements, from a cell "armature^movement".
struct Effect {
    std::string armature;
    std::string movement;
};

/// One attack of a stack.
struct baseSkillData {
    int _skillId = 0;
    /// Appended to the owner's armature to name its attack movement.
    std::string _anim;
    std::optional<Effect> _skillEffect;
    std::optional<Effect> _attackEffect;
    std::optional<Effect> _targetHit;
    int _range = -1;
    int _bulletPath = -1;
    /// For a flying shot, microseconds of flight for each point; for a beam, milliseconds to the first hit.
    int _param1 = 0;
    /// For flying shots, milliseconds between two targets' shots; for a beam, milliseconds that it is held.
    int _param2 = 0;
    /// Hits on each target; for `allMany`, the number of targets drawn.
    int _bulletCnt = -1;
    std::string _Skill_cast_sfx;
    std::string _Skill_atk_sfx;
    std::string _Hurt_sfx;

    /// Null for an id without a row.
    static std::optional<baseSkillData> of(int skillId);
};

/// The stats of one stack. Its hit points are real numbers, for the whole stack.
struct baseShipData {
    int _id = 0;
    int _count = 0;
    /// From 1; a boss's part has its number here.
    int _posIndex = 1;
    int _row = 1;
    int _col = 1;
    bool _isEnemy = false;
    int _job = 0;
    double _per_hp = 0;
    double _maxhp = 0;
    double _hp = 0;
    double _attack = 0;
    double _pd = 0;
    /// Per mille.
    int _dodge = 0;
    int _critValue = 0;
    /// The ships still counted alive, by which its hits are multiplied.
    int _nowCountA = 0;
    std::optional<baseSkillData> _commondSkillData;
    std::string _resName;
    std::string _dead_sfx;

    bool isAlive() const { return _hp > 0; }
    /// ceil(hit points / most * count).
    int livingCount() const;
};

/// A player's stack. The buffs are the player's battle buffs by id.
baseShipData playershipData(StackDescription stack, int slot, const std::map<int, proto::BatBuffItm>& stBuff);
baseShipData enemyshipData(StackDescription stack, int slot);

/// The boss and its skills, in turn.
struct bossShipData {
    baseShipData ship;
    std::vector<baseSkillData> _spSkillData;
};
bossShipData makeBossShipData(int bossId);
/// Part 1 to 6 of a boss, or nothing where its share of the hull is not above 0.
std::optional<baseShipData> bossShipPartData(int bossId, int part);

/// A hit on a boss's part: the whole points that it shows and takes off the part, and what the boss loses with it,
/// which is no more than the part had left. Nothing for a part already destroyed or a hit of nothing.
struct PartHit {
    double shown = 0;
    double passedOn = 0;
};
PartHit hitPart(baseShipData& part, double value);

/// What a hit on the boss's hull did: at or below the flee threshold (`leftHp` per ten thousand of its hull) it flees
/// while it has hit points, else it is destroyed; either way its hit points are then 0.
enum class BossHit { nothing, holds, flees, destroyed };
BossHit hitBoss(baseShipData& boss, double value, int leftHp);

/// The player's stacks, by slot: each ship type in the order sent, the largest split until six stacks stand or none
/// is larger than a sixth of the formation limit.
std::vector<StackDescription> generateShipData(const proto::Formation& stFM, int unitLimit);
/// The aliens of a level, by slot; an empty slot has no ship type.
std::array<std::optional<StackDescription>, battleConfig::kSlots> enemyStacks(int levelId);

/// One hit of a shot: its kind (`reduce`, `cri` or `dodge`) and the hit points that the whole stack loses.
struct hurtValueData {
    gb_num_type hurtType = gb_num_type::reduce;
    double hurtValue = 0;
    bool operator==(const hurtValueData&) const = default;
};

/// The job factors and the two parameters of the shield's divisor, from the client's parameters.
struct DamageParameters {
    std::array<std::array<double, 4>, 4> shipAttackParms{};
    double aParams = 0;
    double bParams = 0;
    static DamageParameters load();
};

/// The hits that `attacker` deals `target` with `skill`, drawn from `random`: dodge first, then a critical. Into
/// `hits`, which is emptied first and keeps its room.
void attackAI(const baseShipData& attacker, const baseSkillData& skill, const baseShipData& target,
              const DamageParameters& parameters, Random& random, std::vector<hurtValueData>& hits);
inline std::vector<hurtValueData> attackAI(const baseShipData& attacker, const baseSkillData& skill,
                                           const baseShipData& target, const DamageParameters& parameters,
                                           Random& random) {
    std::vector<hurtValueData> hits;
    attackAI(attacker, skill, target, parameters, random, hits);
    return hits;
}

/// The stacks of one side by slot, or the parts of a boss by number: null where there is none.
using SideSlots = std::array<const baseShipData*, battleConfig::kSlots>;

/// Whom an attack of `attacker` hits among `targets`, chosen by the skill's range at the moment it fires; `enemySide`
/// is true when the targets stand on the aliens' side. May repeat a target, or be empty. Numbers are slots.
/// Into `chosen`, which is emptied first and keeps its room.
void range(const baseSkillData& skill, const baseShipData& attacker, const SideSlots& targets, bool enemySide,
           Random& random, std::vector<int>& chosen);
inline std::vector<int> range(const baseSkillData& skill, const baseShipData& attacker, const SideSlots& targets,
                              bool enemySide, Random& random) {
    std::vector<int> chosen;
    range(skill, attacker, targets, enemySide, random, chosen);
    return chosen;
}

/// Whether a skill's range finds a boss's parts: every range but `allMany` and those without a rule, which find none.
constexpr bool reachesParts(const baseSkillData& skill) {
    switch (static_cast<actor_att_range>(skill._range)) {
    case actor_att_range::one_row:
    case actor_att_range::row:
    case actor_att_range::col:
    case actor_att_range::all:
        return true;
    default:
        return false;
    }
}

/// Which stack attacks next. The sides alternate, each side's living stacks in slot order; a side that has finished its
/// cycle passes its turns until both have. In the boss wave, the boss attacks after every two tries of the player's
/// side, a try that runs past the last living stack counting as one.
struct TurnOrder {
    using Living = std::array<bool, battleConfig::kSlots>;
    struct Turn {
        bool isPlayer;
        int slot;
        bool operator==(const Turn&) const = default;
    };

    bool turnOwn = true;
    int ownTrunIndex = 1;
    int enemyTrunIndex = 1;
    int attackCounter = 1;

    std::optional<Turn> wave1(const Living& own, const Living& enemy);
    /// The boss stands in the aliens' slot 2.
    std::optional<Turn> bossWave(const Living& own, const Living& enemy);
    /// The player's side opens the boss wave.
    void startBossWave();
};

} // namespace brim::battle
