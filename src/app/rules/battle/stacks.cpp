/*
 * Turns table rows and the sent fleet into fighting stacks, and holds the arithmetic of a fight:
 * who acts next, which slots a skill reaches, what each hit takes away. Stack data is built first,
 * with full hit points; `range` then chooses slots from the living stacks, `attackAI` rolls the
 * hits for one target, and `hitPart` and `hitBoss` book damage on the boss and its parts. Slots
 * count from 1 while the arrays count from 0, hence the many `slot - 1`. The rolls come from the
 * caller's `Random`, so the number and order of draws are part of the result: an added or moved
 * draw changes the fight for a given seed.
 */
#include "app/rules/battle/stacks.h"

#include <cmath>

#include "app/config/tables/Row.h"
#include "app/config/ui/ships.h"
#include "app/util/parameters.h"
#include "platform/base/Random.h"
#include "platform/base/strings.h"
#include "tables/actor_battle_skill.h"
#include "tables/dungeon_dungeon.h"
#include "tables/level_boss_monster.h"
#include "tables/monster_monster.h"
#include "tables/ship_ship.h"

namespace brim::battle {
namespace {

constexpr int kJobMatrixRow = 46, kShieldFactorRow = 44, kShieldWeightRow = 45;
/// Aliens take the skill of their job: 101, 201, 301 or 401.
constexpr int kAlienSkillStep = 100;
constexpr double kThousandths = 1000, kPerMille = 1000, kPerTenThousand = 10000;

// Reads a cell of the form "a^b" into its first two parts; further parts are ignored. An empty
// cell or one without the separator means no effect.
std::optional<Effect> effectOf(std::string_view cell) {
    const auto parts = split(cell, '^');
    if (cell == table::kEmptyText || parts.size() < 2)
        return std::nullopt;
    return Effect{std::string(parts[0]), std::string(parts[1])};
}

std::string deathSound(int job, std::string_view file) {
    // Bosses have no sound folder of their own, and take the interceptors'.
    const auto folder = uiConfig::jobSound.contains(job) ? uiConfig::jobSound[job] : uiConfig::jobSound[1];
    return fmt::format("sound/{}/{}", folder, file);
}

// Slots run along rows of three: 1 to 3 are row 1 and 4 to 6 are row 2, so slot 5 gives row (5 +
// 2) / 3 = 2 and column 4 % 3 + 1 = 2. `range` relies on the column.
void placeIn(baseShipData& ship, int slot) {
    ship._posIndex = slot;
    ship._row = (slot + 2) / 3;
    ship._col = (slot - 1) % 3 + 1;
}

// Must run after `_per_hp` and `_count` are set, as everything here derives from them. A stack
// whose id has no table row gets no `_per_hp` from it, and its builder still ends here.
void fill(baseShipData& ship) {
    ship._maxhp = ship._per_hp * ship._count;
    ship._hp = ship._maxhp;
    ship._nowCountA = ship._count;
}

/// B(id): a buff's per mille, or 0.
double buff(const std::map<int, proto::BatBuffItm>& buffs, int id) {
    const auto found = buffs.find(id);
    return found == buffs.end() ? 0 : found->second.iValue;
}

} // namespace

// Gives nothing for an id without a row, so callers must cope with a stack that has no skill. Only
// the first "^" part of the animation cell is kept.
std::optional<baseSkillData> baseSkillData::of(int skillId) {
    const auto* row = table::actor_battle_skill::find(skillId);
    if (!row)
        return std::nullopt;
    const auto anim = split(row->Anim(), '^');
    return baseSkillData{
        ._skillId = row->id(),
        ._anim = anim.empty() ? std::string() : std::string(anim[0]),
        ._skillEffect = effectOf(row->SkillEffect()),
        ._attackEffect = effectOf(row->AttackEffect()),
        ._targetHit = effectOf(row->TargetHit()),
        ._range = row->Range(),
        ._bulletPath = row->BulletPath(),
        ._param1 = row->Param(),
        ._param2 = row->Param2(),
        ._bulletCnt = row->BulletCnt(),
        ._Skill_cast_sfx = std::string(row->Skill_cast_sfx()),
        ._Skill_atk_sfx = std::string(row->Skill_atk_sfx()),
        ._Hurt_sfx = std::string(row->Hurt_sfx()),
    };
}

// Rounds up, so a damaged ship still counts: 10 ships with 41 of 100 hit points give 4.1, hence 5.
// The test on `_maxhp` keeps an empty stack from dividing by zero.
int baseShipData::livingCount() const {
    return _maxhp > 0 ? static_cast<int>(std::ceil(_hp / _maxhp * _count)) : 0;
}

baseShipData playershipData(StackDescription stack, int slot, const std::map<int, proto::BatBuffItm>& stBuff) {
    baseShipData ship{._id = stack.shipID, ._count = stack.count};
    placeIn(ship, slot);
    if (const auto* row = table::ship_ship::find(stack.shipID)) {
        ship._job = row->Job();
        // These stay at 1, leaving the table values unchanged, when the job has no entry in
        // `battleBuff`.
        double attack = 1, shield = 1, hull = 1;
        if (const auto* buffs = battleConfig::battleBuff.find(ship._job)) {
            const auto b = [&](int id) { return buff(stBuff, id); };
            // Buffs in one bracket add up, and the two brackets multiply; 1e6 takes out both per
            // mille scales. Buffs of 100 and 50 with a second of 200 give 1150 * 1200 / 1e6 =
            // 1.38. Hit points have one bracket only, so they are divided by 1000.
            attack = (b(buffs->attack[0]) + b(6001) + 1000) * (b(buffs->attack[1]) + 1000) / 1e6;
            shield = (b(buffs->shield[0]) + b(6002) + 1000) * (b(buffs->shield[1]) + 1000) / 1e6;
            hull = (b(buffs->hitPoints) + b(6003) + 1000) / kThousandths;
        }
        ship._per_hp = row->Hp() / kThousandths * hull;
        ship._attack = row->Atk() / kThousandths * attack;
        ship._pd = row->Shield() / kThousandths * shield;
        ship._dodge = row->base_dog();
        ship._critValue = row->base_cri();
        ship._commondSkillData = baseSkillData::of(row->attackskillid());
        ship._resName = std::string(row->Animation());
        ship._dead_sfx = deathSound(ship._job, row->dead_sfx());
    }
    fill(ship);
    return ship;
}

// Same steps as for the player's stacks, but without buffs, and the skill follows from the job
// instead of a column of the row.
baseShipData enemyshipData(StackDescription stack, int slot) {
    baseShipData ship{._id = stack.shipID, ._count = stack.count, ._isEnemy = true};
    placeIn(ship, slot);
    if (const auto* row = table::monster_monster::find(stack.shipID)) {
        ship._job = row->Job();
        ship._per_hp = row->Hp() / kThousandths;
        ship._attack = row->Atk_value() / kThousandths;
        ship._pd = row->Pd() / kThousandths;
        ship._dodge = row->base_dog();
        ship._critValue = row->base_cri();
        ship._commondSkillData = baseSkillData::of(ship._job * kAlienSkillStep + 1);
        ship._resName = std::string(row->Animation());
        ship._dead_sfx = deathSound(ship._job, row->dead_sfx());
    }
    fill(ship);
    return ship;
}

namespace {

// Shared by the boss and its parts. With a count of 1 the hull equals `_per_hp`; a part replaces
// that hull afterwards. The skill is left for the caller to set.
baseShipData bossBase(const table::level_boss_monster& row, int slot) {
    baseShipData ship{._id = row.id(), ._count = 1, ._isEnemy = true, ._job = row.Job()};
    placeIn(ship, slot);
    ship._per_hp = row.Hp() / kThousandths;
    ship._attack = row.Atk_value() / kThousandths;
    ship._pd = row.Pd() / kThousandths;
    ship._dodge = row.base_dog();
    ship._critValue = row.base_cri();
    ship._resName = std::string(row.Animation());
    ship._dead_sfx = deathSound(ship._job, row.dead_sfx());
    fill(ship);
    // A boss's hits are never multiplied by a count.
    ship._nowCountA = 1;
    return ship;
}

} // namespace

bossShipData makeBossShipData(int bossId) {
    const auto& row = table::level_boss_monster::get(bossId);
    bossShipData boss{.ship = bossBase(row, 2)};
    // Ids without a skill row are skipped and the rest keep their order, so the list may be
    // shorter than three or empty. The first one found becomes the current skill.
    for (const int id : {row.skillid1(), row.skillid2(), row.skillid3()})
        if (auto skill = baseSkillData::of(id))
            boss._spSkillData.push_back(std::move(*skill));
    if (!boss._spSkillData.empty())
        boss.ship._commondSkillData = boss._spSkillData.front();
    return boss;
}

// A part has the boss's own values but a hull that is a share of the boss's, in ten thousandths
// and rounded up: 2500 of 5000.5 gives 1250.125, hence 1251. A share of zero or less means the
// boss has no such part.
std::optional<baseShipData> bossShipPartData(int bossId, int part) {
    const auto& row = table::level_boss_monster::get(bossId);
    const int share = table::getCellValue(row, fmt::format("hp_ratio{}", part)).integer();
    if (share <= 0)
        return std::nullopt;
    baseShipData ship = bossBase(row, part);
    ship._maxhp = ship._hp = std::ceil(ship._per_hp * share / kPerTenThousand);
    return ship;
}

// Tells both the figure to show and the damage to hand to the boss. A part with 30 left that takes
// 45.2 shows 46 but passes on 30, the most it could absorb; hit for 12.3 it passes on 13 and keeps
// 17. A part already down passes on nothing.
PartHit hitPart(baseShipData& part, double value) {
    if (part._hp <= 0 || value <= 0)
        return {};
    const double lost = std::ceil(value), had = part._hp;
    part._hp = std::max(had - lost, 0.0);
    return {.shown = lost, .passedOn = part._hp > 0 ? lost : had};
}

// The boss is finished once its hull is at or below `leftHp` ten thousandths of the full one. With
// a hull of 1000 and `leftHp` 3000 the limit is 300: a hit that leaves 250 makes it flee, and one
// that would leave -5 destroys it.
BossHit hitBoss(baseShipData& boss, double value, int leftHp) {
    if (boss._hp <= 0 || value <= 0)
        return BossHit::nothing;
    boss._hp -= value;
    if (boss._hp > boss._maxhp * leftHp / kPerTenThousand)
        return BossHit::holds;
    // Has to be read before the hull is cleared, since both endings leave `_hp` at 0 and later
    // hits then return `nothing`.
    const bool flees = boss._hp > 0;
    boss._hp = 0;
    return flees ? BossHit::flees : BossHit::destroyed;
}

// Cuts the largest stack again and again until six slots are filled or no stack exceeds a sixth of
// the limit. With a limit of 600, one stack of 250 becomes 150 and 100, then 50, 100 and 100. Once
// six stacks exist the remainder stays whole: 1000 ships end as 500 and five times 100.
std::vector<StackDescription> generateShipData(const proto::Formation& stFM, int unitLimit) {
    const int split = unitLimit / static_cast<int>(battleConfig::kSlots);
    std::vector<StackDescription> stacks;
    for (const auto& troop : stFM.vTroop)
        stacks.push_back({troop.nExlID, troop.nCount});
    while (stacks.size() < battleConfig::kSlots && !stacks.empty()) {
        const auto largest = std::ranges::max_element(stacks, std::ranges::less{}, &StackDescription::count);
        if (largest->count <= split)
            break;
        // The remainder is worked out before the stack is overwritten, and the insertion comes
        // last because it invalidates `largest`. It goes in front of the stack it was cut from.
        const StackDescription rest{largest->shipID, largest->count - split};
        *largest = {largest->shipID, split};
        stacks.insert(largest, rest);
    }
    // Only a fleet sent with more than six stacks gets here; those at the end do not fight.
    if (stacks.size() > battleConfig::kSlots)
        stacks.resize(battleConfig::kSlots);
    return stacks;
}

// Index 0 holds slot 1. An unknown level gives six empty slots, and a slot whose type cell is
// empty stays without a stack.
std::array<std::optional<StackDescription>, battleConfig::kSlots> enemyStacks(int levelId) {
    std::array<std::optional<StackDescription>, battleConfig::kSlots> stacks;
    const auto* level = table::dungeon_dungeon::find(levelId);
    if (!level)
        return stacks;
    for (size_t slot = 1; slot <= battleConfig::kSlots; ++slot) {
        const int type = table::getCellValue(*level, fmt::format("Monster_type{}", slot)).integer();
        if (type != table::kEmpty)
            stacks[slot - 1] =
                StackDescription{type, table::getCellValue(*level, fmt::format("Monster_num{}", slot)).integer()};
    }
    return stacks;
}

DamageParameters DamageParameters::load() {
    DamageParameters parameters{.aParams = static_cast<double>(utils::getParaValue(kShieldFactorRow)),
                                .bParams = static_cast<double>(utils::getParaValue(kShieldWeightRow))};
    // One parameter row per attacker's job, with the target's job across. Jobs count from 1 in the
    // ship data, so job 1 is index 0 here. A row with fewer than four values leaves the remaining
    // entries as they were.
    for (int job = 0; job < 4; ++job) {
        const auto row = utils::getParaVector(kJobMatrixRow + job);
        for (size_t against = 0; against < 4 && against < row.size(); ++against)
            parameters.shipAttackParms[job][against] = row[against];
    }
    return parameters;
}

// Replaces `hits` with one entry per shot at this target, dodged shots included. A target without
// hit points or an attacker without attack gives an empty list and draws no random number.
void attackAI(const baseShipData& attacker, const baseSkillData& skill, const baseShipData& target,
              const DamageParameters& parameters, Random& random, std::vector<hurtValueData>& hits) {
    // For `allMany`, `range` has already drawn one target per bullet, so each pick is a single
    // full hit. Other ranges fire all bullets at the target and share the damage among them. A
    // bullet count of zero still gives one hit, left undivided.
    const int split = skill._range == static_cast<int>(actor_att_range::allMany) ? 1 : skill._bulletCnt;
    hits.clear();
    for (int roll = 0; roll < std::max(split, 1); ++roll) {
        if (target._hp <= 0 || attacker._attack <= 0)
            continue;
        hurtValueData hit{};
        // The dodge is drawn first, and a dodged shot skips the critical draw, so it uses up one
        // number instead of two.
        if (random.between(0, kPerMille) < target._dodge) {
            hit = {gb_num_type::dodge, 0};
        } else {
            const bool ranked = attacker._job >= 1 && attacker._job <= 4 && target._job >= 1 && target._job <= 4;
            // Jobs outside 1 to 4 have no place in the matrix and take 1000, which is a factor of
            // one.
            const double factor = ranked ? parameters.shipAttackParms[attacker._job - 1][target._job - 1] : 1000;
            // The shield term divides the attack. With an attack of 100, a term of 1 and a factor
            // of 1200, each ship deals 100 / 2 * 1.2 = 60; ten ships deal 600, or 200 a hit over
            // three bullets.
            double perShip = attacker._attack / (parameters.aParams * parameters.bParams * target._pd / 1e6 + 1) *
                             factor / kPerMille;
            hit.hurtType = gb_num_type::reduce;
            if (attacker._critValue > random.between(0, kPerMille)) {
                perShip *= battleConfig::skill_param_cri;
                hit.hurtType = gb_num_type::cri;
            }
            // The minimum of 1 applies per ship, before the count and the split, so a single hit
            // of a volley can still be below 1.
            hit.hurtValue = std::max(perShip, 1.0) * attacker._nowCountA;
        }
        if (split > 0)
            hit.hurtValue /= split;
        hits.push_back(hit);
    }
}

namespace {

// Slots outside 1 to 6 and empty slots count as not alive, so the target layouts can be tested
// without further checks.
bool lives(const SideSlots& side, int slot) {
    return slot >= 1 && slot <= 6 && side[slot - 1] && side[slot - 1]->isAlive();
}

} // namespace

// Fills `chosen` with slot numbers from 1, and leaves it empty when nobody is in reach or the
// range is unknown. Only `allMany` draws random numbers.
void range(const baseSkillData& skill, const baseShipData& attacker, const SideSlots& targets, bool enemySide,
           Random& random, std::vector<int>& chosen) {
    const auto& layout = enemySide ? battleConfig::enemyTargets : battleConfig::ownTargets;
    chosen.clear();
    switch (static_cast<actor_att_range>(skill._range)) {
    case actor_att_range::one_row:
        // Despite the name, this stops at the first living slot in number order, so it yields one
        // target at most.
        for (int slot = 1; slot <= 6 && chosen.empty(); ++slot)
            if (lives(targets, slot))
                chosen.push_back(slot);
        break;
    case actor_att_range::row:
        // One target per column: the second element is hit only when the first is not alive.
        for (const auto& column : layout.col) {
            if (lives(targets, column[0]))
                chosen.push_back(column[0]);
            else if (lives(targets, column[1]))
                chosen.push_back(column[1]);
        }
        break;
    case actor_att_range::col: {
        // An attacker in the first column looks along each row from its first element, one in the third from its last,
        // and one in the middle at the second and third before the first.
        const int across = 4 - attacker._col;
        for (const auto& line : layout.row) {
            const std::array<int, 3> order = across == 3   ? line
                                             : across == 1 ? std::array{line[2], line[1], line[0]}
                                                           : std::array{line[1], line[2], line[0]};
            for (const int slot : order)
                if (lives(targets, slot)) {
                    chosen.push_back(slot);
                    break;
                }
        }
        break;
    }
    case actor_att_range::all:
        for (const auto& line : layout.row)
            for (const int slot : line)
                if (lives(targets, slot))
                    chosen.push_back(slot);
        break;
    case actor_att_range::allMany: {
        std::array<int, 6> living{};
        int count = 0;
        for (int slot = 1; slot <= 6; ++slot)
            if (lives(targets, slot))
                living[static_cast<size_t>(count++)] = slot;
        // Without this, the draw below would be asked for a number between 0 and -1.
        if (count == 0)
            break;
        // Draws with repetition: one stack may be picked several times, and each pick stands for
        // one bullet.
        for (int pick = 0; pick < skill._bulletCnt; ++pick)
            chosen.push_back(living[static_cast<size_t>(random.between(0, count - 1))]);
        break;
    }
    default:
        break;
    }
}

namespace {

/// The first living stack at the slot or after it, and where to look next time (-1 after slot 6, or for none).
std::pair<int, int> getAliveActor(const TurnOrder::Living& side, int from) {
    // An index of -1 would be raised to 1 and start the side over, so `takeNext` tests for the end
    // before calling.
    for (int slot = std::max(from, 1); slot <= static_cast<int>(battleConfig::kSlots); ++slot)
        if (side[static_cast<size_t>(slot - 1)])
            return {slot, slot == static_cast<int>(battleConfig::kSlots) ? -1 : slot + 1};
    return {-1, -1};
}

/// Takes the side's next living stack from `index` on, and moves `index` past it. A side already at its end (-1) gives
/// the turn to the other.
std::optional<TurnOrder::Turn> takeNext(const TurnOrder::Living& side, bool isPlayer, int& index, bool& turnOwn) {
    if (index == -1) {
        turnOwn = !isPlayer;
        return std::nullopt;
    }
    int slot = -1;
    std::tie(slot, index) = getAliveActor(side, index);
    return slot > 0 ? std::optional(TurnOrder::Turn{isPlayer, slot}) : std::nullopt;
}

/// Two cycles through both sides always find one, if any stack lives.
constexpr int kMostTries = 64;

} // namespace

// The sides alternate, each going through its living slots in order, and both start over only when
// both are through. With own stacks in slots 1 and 2 against one alien in slot 1, the turns are
// own 1, alien 1, own 2, then own 1 again. Gives nothing when no stack lives.
std::optional<TurnOrder::Turn> TurnOrder::wave1(const Living& own, const Living& enemy) {
    std::optional<Turn> attacker;
    for (int tries = 0; !attacker && tries < kMostTries; ++tries) {
        if (turnOwn)
            attacker = takeNext(own, true, ownTrunIndex, turnOwn);
        // Lets the enemy side try in the same pass when the player's side had nobody. If an
        // attacker was found, `turnOwn` stays true and the block below cannot replace it.
        if (!attacker)
            turnOwn = false;
        if (!turnOwn)
            attacker = takeNext(enemy, false, enemyTrunIndex, turnOwn);
        if (ownTrunIndex == -1 && enemyTrunIndex == -1)
            ownTrunIndex = enemyTrunIndex = 1;
    }
    // After a found attacker `turnOwn` still names its side, so flipping it hands the next turn to
    // the other.
    turnOwn = !turnOwn;
    return attacker;
}

// The enemy side acts after every two tries of the player's side. With own stacks in slots 1 to 3
// and the boss in slot 2, the turns are own 1, own 2, boss, own 3, boss, own 1. A try that finds
// nobody counts too, which is why the boss follows own 3 directly.
std::optional<TurnOrder::Turn> TurnOrder::bossWave(const Living& own, const Living& enemy) {
    std::optional<Turn> attacker;
    for (int tries = 0; !attacker && tries < kMostTries; ++tries) {
        if (turnOwn) {
            attacker = takeNext(own, true, ownTrunIndex, turnOwn);
            ++attackCounter;
        }
        if (!attacker && attackCounter > 2) {
            attackCounter = 1;
            turnOwn = false;
        }
        if (!turnOwn) {
            if (enemyTrunIndex == -1) {
                turnOwn = true;
            } else {
                // Looks from slot 2 each time instead of moving on, so the boss acts again on
                // every enemy turn while it lives.
                if (const int slot = getAliveActor(enemy, 2).first; slot > 0)
                    attacker = Turn{false, slot};
                enemyTrunIndex = 2;
            }
        }
        // The player's side starts over by itself here, without waiting for the enemy side as
        // `wave1` does.
        if (ownTrunIndex == -1) {
            enemyTrunIndex = 2;
            ownTrunIndex = 1;
        }
    }
    // An enemy turn hands back to the player's side. An own turn keeps it until the counter, which
    // starts at 1, has passed 2.
    if (!turnOwn)
        turnOwn = true;
    else if (attackCounter > 2) {
        attackCounter = 1;
        turnOwn = false;
    }
    return attacker;
}

// Has to come before the first `bossWave`: `wave1` may leave an index at -1 or the turn with the
// enemy. The player's side opens, from slot 1.
void TurnOrder::startBossWave() {
    attackCounter = 1;
    enemyTrunIndex = 2;
    turnOwn = true;
    ownTrunIndex = 1;
}

} // namespace brim::battle
