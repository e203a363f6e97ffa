/*
 * Checks the battle rules from the single parts up to whole fights: splitting a fleet into stacks,
 * damage, target choice, boss hits and the order of turns, then fights played to their end. The
 * small tests set the fields of a stack directly to rule chance out. The fight tests either follow
 * the callbacks of a FightView in fight time or replay one setup at another pace. Slots count from
 * 1 in the rules and from 0 in the arrays, hence the many "slot - 1".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/config/tables/TableStore.h"
#include "app/rules/battle/formationMgr.h"
#include "tables/dungeon_dungeon.h"

namespace brim::battle {
namespace {

constexpr int kInterceptor = 90000001, kFrigate = 90000002, kCruiser = 90000003, kDestroyer = 90000004;

// Keeps the order and does not merge repeated types, so a fleet may hold more entries than the six
// slots.
proto::Formation fleet(std::initializer_list<std::pair<int, int>> ships) {
    proto::Formation formation;
    for (const auto& [type, count] : ships)
        formation.vTroop.push_back({.nExlID = type, .nCount = count});
    return formation;
}

std::vector<int> counts(const std::vector<StackDescription>& stacks) {
    std::vector<int> result;
    for (const auto& stack : stacks)
        result.push_back(stack.count);
    return result;
}

TEST(BattleStacks, TheLargestStackSplitsUntilSixStandOrNoneIsTooLarge) {
    TableStore tables;
    struct Case {
        proto::Formation fleet;
        int limit;
        std::vector<int> counts;
    };
    // A stack is too large above a sixth of the limit. With 600 that is 100: 250 gives off 100
    // twice and 50 stays in front. With 1200 it is 200, and 1000 stops at five stacks because none
    // is too large. A limit of 3 gives 0 in whole numbers, so 10 splits off empty stacks until six
    // stand. Of seven entries only six get a stack.
    for (const auto& [formation, limit, expected] : std::vector<Case>{
             {fleet({{kInterceptor, 250}, {kFrigate, 80}}), 600, {50, 100, 100, 80}},
             {fleet({{kInterceptor, 1000}}), 1200, {200, 200, 200, 200, 200}},
             {fleet({{kInterceptor, 10}}), 3, {10, 0, 0, 0, 0, 0}},
             {fleet({{kInterceptor, 5},
                     {kFrigate, 5},
                     {kCruiser, 5},
                     {kDestroyer, 5},
                     {kInterceptor, 1},
                     {kFrigate, 1},
                     {kCruiser, 1}}),
              600,
              {5, 5, 5, 5, 1, 1}},
         })
        EXPECT_EQ(counts(generateShipData(formation, limit)), expected) << limit;
}

TEST(BattleDamage, AHitIsTheAttackOverTheShieldTimesTheLivingShips) {
    TableStore tables;
    const auto parameters = DamageParameters::load();
    auto attacker = playershipData({kInterceptor, 100}, 1, {});
    // With no critical value and no dodge, chance cannot change the hit. 100 ships with an attack
    // of 2.0 make 200, which the alien's shield and kind bring down to 155.28.
    attacker._attack = 2.0;
    attacker._critValue = 0;
    auto alien = enemyshipData({1001, 55}, 1);
    alien._dodge = 0;
    alien._pd = 6.4;
    alien._job = 1;
    Random random(1);
    const auto hits = attackAI(attacker, *attacker._commondSkillData, alien, parameters, random);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].hurtType, gb_num_type::reduce);
    EXPECT_NEAR(hits[0].hurtValue, 155.28, 0.01);

    // Certain misses and criticals, the floor of one point a ship after the doubling, and a stack without attack.
    alien._dodge = 1001;
    EXPECT_EQ(attackAI(attacker, *attacker._commondSkillData, alien, parameters, random)[0].hurtType,
              gb_num_type::dodge);
    alien._dodge = 0;
    alien._pd = 1e6;
    attacker._critValue = 1001;
    const auto floor = attackAI(attacker, *attacker._commondSkillData, alien, parameters, random);
    EXPECT_EQ(floor[0].hurtType, gb_num_type::cri);
    // Against this shield almost nothing would be left, so the floor of one point for each of the
    // 100 ships applies. It is taken after the critical doubling, hence 100 and not 200.
    EXPECT_DOUBLE_EQ(floor[0].hurtValue, 100);
    attacker._attack = 0;
    // Without an attack the list is empty rather than holding a hit of 0, so a caller must check
    // before taking the first hit.
    EXPECT_TRUE(attackAI(attacker, *attacker._commondSkillData, alien, parameters, random).empty());

    // A laser splits into five rolls, each a fifth.
    auto laser = playershipData({kDestroyer, 10}, 1, {});
    laser._critValue = 0;
    alien._pd = 0;
    const auto five = attackAI(laser, *laser._commondSkillData, alien, parameters, random);
    ASSERT_EQ(five.size(), 5u);
    // The shield is 0 here, so the factor of 0.8 does not come from it. The five hits together
    // make attack times 10 ships times 0.8.
    EXPECT_NEAR(five[0].hurtValue * 5, laser._attack * 10 * 0.8, 1e-9);
}

TEST(BattleDamage, BuffsRaiseOnlyTheirOwnStat) {
    TableStore tables;
    const auto plain = playershipData({kInterceptor, 10}, 1, {});
    // Buff values count in thousandths on top of the base: 500 gives 1.5 times, 1000 gives 2
    // times.
    const auto attack = playershipData({kInterceptor, 10}, 1, {{6001, {.id = 6001, .iValue = 500}}});
    const auto shield = playershipData({kInterceptor, 10}, 1, {{9009, {.id = 9009, .iValue = 1000}}});
    EXPECT_DOUBLE_EQ(attack._attack, plain._attack * 1.5);
    EXPECT_DOUBLE_EQ(attack._pd, plain._pd);
    EXPECT_DOUBLE_EQ(shield._pd, plain._pd * 2);
    EXPECT_DOUBLE_EQ(shield._maxhp, plain._maxhp);
    EXPECT_FALSE(playershipData({kInterceptor, 0}, 1, {}).isAlive());
}

TEST(BattleTargets, EachRangeScansItsSlotsInTheirOrder) {
    TableStore tables;
    const auto alive = [](std::initializer_list<int> slots) {
        // A side holds pointers, so the stacks must outlive the lambda. All sides share these six,
        // which works because each call writes the same stack into a given slot; sides with
        // different ships would overwrite one another.
        static std::array<baseShipData, 6> stacks;
        SideSlots side{};
        for (const int slot : slots) {
            stacks[slot - 1] = enemyshipData({1001, 10}, slot);
            side[slot - 1] = &stacks[slot - 1];
        }
        return side;
    };
    const auto skill = [](actor_att_range range, int count = -1) {
        return baseSkillData{._range = static_cast<int>(range), ._bulletCnt = count};
    };
    Random random(7);
    const auto attacker = [](int slot) { return playershipData({kInterceptor, 10}, slot, {}); };
    struct Case {
        actor_att_range range;
        int attackerSlot;
        SideSlots side;
        std::vector<int> chosen;
    };
    // A row range takes 1 to 3 and turns to 4 to 6 only when the front is empty. Columns are
    // mirrored: slot 1 faces 3 and 6, slot 3 faces 1 and 4. From slot 2, with 2 and 5 empty, the
    // targets are 3 and 4. A range of one_col finds nothing when only the front stands. The order
    // of the result counts too: all runs 3, 2, 1, 6, 5, 4.
    for (const auto& [kind, slot, side, chosen] : std::vector<Case>{
             {actor_att_range::row, 1, alive({4, 6}), {4, 6}},
             {actor_att_range::row, 1, alive({1, 2, 3, 4, 5, 6}), {1, 2, 3}},
             {actor_att_range::col, 2, alive({3, 4, 6}), {3, 4}},
             {actor_att_range::col, 1, alive({1, 2, 3, 4, 5, 6}), {3, 6}},
             {actor_att_range::col, 3, alive({1, 2, 3, 4, 5, 6}), {1, 4}},
             {actor_att_range::one_row, 1, alive({4, 1}), {1}},
             {actor_att_range::all, 1, alive({1, 2, 3, 4, 5, 6}), {3, 2, 1, 6, 5, 4}},
             {actor_att_range::one_col, 1, alive({1, 2, 3}), {}},
         })
        EXPECT_EQ(range(skill(kind), attacker(slot), side, true, random), chosen)
            << static_cast<int>(kind) << " from " << slot;

    // One draw for each of the 12 bullets, so the three living slots must repeat, and an empty
    // slot is never drawn.
    const auto many = range(skill(actor_att_range::allMany, 12), attacker(1), alive({2, 4, 5}), true, random);
    ASSERT_EQ(many.size(), 12u);
    for (const int slot : many)
        EXPECT_TRUE(slot == 2 || slot == 4 || slot == 5) << slot;

    // Against a boss's parts only the first rules hold: many draws, or a range without a rule, find no part.
    for (const auto& [kind, reaches] : std::vector<std::pair<int, bool>>{
             {1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {-1, false}})
        EXPECT_EQ(reachesParts(baseSkillData{._range = kind, ._bulletCnt = 12}), reaches) << kind;
}

TEST(BattleBoss, PartsPassOnWhatTheyLoseAndTheBossFleesAtItsThreshold) {
    TableStore tables;
    const auto boss = makeBossShipData(90000);
    EXPECT_DOUBLE_EQ(boss.ship._maxhp, 16000);
    std::vector<double> parts;
    for (int part = 1; part <= 6; ++part)
        parts.push_back(bossShipPartData(90000, part).value()._maxhp);
    // The six parts add up to the 16000 of the whole boss.
    EXPECT_EQ(parts, (std::vector<double>{1600, 3200, 1600, 2400, 4800, 2400}));

    // A part shows and loses the hit rounded up, and passes on no more than it had left.
    struct PartCase {
        double hp;
        double value;
        double shown;
        double passedOn;
        double left;
    };
    // 250.4 shows as 251 and leaves 1600 - 251 = 1349. With 100 left it still shows 251 but passes
    // on 100. A part already at 0, or a hit of 0, shows nothing.
    for (const auto& [hp, value, shown, passedOn, left] : std::vector<PartCase>{
             {1600, 250.4, 251, 251, 1349},
             {100, 250.4, 251, 100, 0},
             {100, 100, 100, 100, 0},
             {0, 250.4, 0, 0, 0},
             {100, 0, 0, 0, 100},
         }) {
        // hitPart changes the part, so each case starts from a new copy.
        auto part = *bossShipPartData(90000, 1);
        part._hp = hp;
        const PartHit hit = hitPart(part, value);
        EXPECT_EQ(std::tuple(hit.shown, hit.passedOn, part._hp), std::tuple(shown, passedOn, left))
            << hp << " " << value;
    }

    // At or below the threshold it flees while it has hit points, and is destroyed at 0 or below.
    struct BossCase {
        int leftHp;
        double hp;
        double value;
        BossHit result;
        double left;
    };
    // leftHp counts in ten-thousandths of the full hull, not of what is left: 5000 of 16000 is
    // 8000. So 8001 holds, one point more makes the boss flee, and 2500 moves the line to 4000.
    // Fleeing also sets the hit points to 0, so only the result tells it from destruction. With 0
    // the boss never flees, and half a point still holds.
    for (const auto& [leftHp, hp, value, result, left] : std::vector<BossCase>{
             {5000, 16000, 7999, BossHit::holds, 8001},
             {5000, 8001, 1, BossHit::flees, 0},
             {5000, 8001, 8001, BossHit::destroyed, 0},
             {5000, 16000, 20000, BossHit::destroyed, 0},
             {2500, 16000, 12000, BossHit::flees, 0},
             {2500, 16000, 11999, BossHit::holds, 4001},
             {0, 100, 99.5, BossHit::holds, 0.5},
             {0, 0.5, 0.5, BossHit::destroyed, 0},
             {5000, 0, 10, BossHit::nothing, 0},
             {5000, 16000, 0, BossHit::nothing, 16000},
         }) {
        auto hull = boss.ship;
        hull._hp = hp;
        // The hit has to come before the next check, which reads the hull that it changed.
        EXPECT_EQ(hitBoss(hull, value, leftHp), result) << leftHp << " " << hp << " " << value;
        EXPECT_DOUBLE_EQ(hull._hp, left) << leftHp << " " << hp << " " << value;
    }
}

// Plays count turns with living sets that never change, so only the order is tested. The order
// comes by value, which leaves the caller's cursors alone. In the boss wave any enemy turn reads
// "B", whatever its slot.
std::vector<std::string> turns(TurnOrder order, bool bossWave, std::initializer_list<int> own,
                               std::initializer_list<int> enemy, size_t count) {
    TurnOrder::Living ownSide{}, enemySide{};
    for (const int slot : own)
        ownSide[slot - 1] = true;
    for (const int slot : enemy)
        enemySide[slot - 1] = true;
    if (bossWave)
        order.startBossWave();
    std::vector<std::string> names;
    while (names.size() < count) {
        const auto turn = bossWave ? order.bossWave(ownSide, enemySide) : order.wave1(ownSide, enemySide);
        names.push_back(!turn                         ? "-"
                        : bossWave && !turn->isPlayer ? "B"
                                                      : fmt::format("{}{}", turn->isPlayer ? 'P' : 'E', turn->slot));
    }
    return names;
}

TEST(BattleTurns, SidesAlternateAndTheBossFollowsTwoTries) {
    using Names = std::vector<std::string>;
    // When the shorter side has run through its slots, the longer one finishes alone, and a new
    // round begins only then. The sides still alternate across rounds: after E6 comes P1, and in
    // the next case E1 comes after P6.
    EXPECT_EQ(turns({}, false, {1, 2, 3}, {1, 2, 3, 4, 5, 6}, 10),
              (Names{"P1", "E1", "P2", "E2", "P3", "E3", "E4", "E5", "E6", "P1"}));
    EXPECT_EQ(turns({}, false, {1, 2, 3, 4, 5, 6}, {1, 2, 3}, 12),
              (Names{"P1", "E1", "P2", "E2", "P3", "E3", "P4", "P5", "P6", "E1", "P1", "E2"}));
    // A try that finds no living ship in the rest of the round counts as well. With slots 1 to 3,
    // P3 takes one try and the empty end of the round the other, then the boss moves. Slot 1 alone
    // therefore acts once before the boss, but slot 6 alone is found by both tries.
    EXPECT_EQ(turns({}, true, {1, 2, 3}, {2}, 10), (Names{"P1", "P2", "B", "P3", "B", "P1", "P2", "B", "P3", "B"}));
    EXPECT_EQ(turns({}, true, {1, 2, 3, 4, 5, 6}, {2}, 9), (Names{"P1", "P2", "B", "P3", "P4", "B", "P5", "P6", "B"}));
    EXPECT_EQ(turns({}, true, {1}, {2}, 4), (Names{"P1", "B", "P1", "B"}));
    EXPECT_EQ(turns({}, true, {6}, {2}, 6), (Names{"P6", "P6", "B", "P6", "P6", "B"}));
    // Whatever the cursors of the first wave, the boss wave opens with the lowest living slot.
    TurnOrder midway{.turnOwn = false, .ownTrunIndex = 5, .enemyTrunIndex = -1, .attackCounter = 2};
    EXPECT_EQ(turns(midway, true, {2, 3}, {2}, 3), (Names{"P2", "P3", "B"}));
}

/// Writes down when each thing of a fight happens.
struct Timeline : FightView {
    // Must be set before the fight runs: most callbacks read its time, but the fight takes the
    // view in its constructor and so cannot exist before it.
    const formationMgr* fight = nullptr;
    std::vector<std::pair<bool, Seconds>> flyIns;
    // -1 marks what has not happened, since fight time starts at 0.
    Seconds introEnded{-1}, bossWarning{-1}, bossEnter{-1}, end{-1}, settled{-1};
    // The pointers refer to ships of the fight, so they can be followed only while it exists.
    std::vector<std::pair<const baseShip*, Seconds>> attacks;
    std::vector<Seconds> rests;

    void onFlyIn(const baseShip& actor, Seconds wait, Seconds flight) override {
        flyIns.emplace_back(actor.isEnemy(), wait);
        // The wait and the flight together give the arrival, and the latest one over both sides
        // should end the intro.
        latestArrival = std::max(latestArrival, wait + flight);
    }
    void onIntroEnded() override { introEnded = fight->now(); }
    void onAttack(const baseShip& actor, const baseSkillData*) override { attacks.emplace_back(&actor, fight->now()); }
    void onAttackEnded(const baseShip&) override { rests.push_back(fight->now()); }
    void onBossWarning() override { bossWarning = fight->now(); }
    void onBossEnter(const baseShip&, Seconds, Seconds) override { bossEnter = fight->now(); }
    void onEnd() override { end = fight->now(); }
    void onSettled(bool) override { settled = fight->now(); }

    Seconds latestArrival{};
};

TEST(BattleFights, FleetsFlyInByTheirDelaysAndEachTurnWaitsASecondAfterTheLast) {
    TableStore tables;
    Timeline timeline;
    constexpr Seconds kStep = battleConfig::kFightStep;
    // The fight moves in fixed steps, so an event may come up to one step off its exact time.
    const auto near = [&](Seconds a, Seconds b) { return std::chrono::abs(a - b) <= kStep; };
    // With a limit of 600 the 610 ships split into 110 and five times 100, which fills all six
    // slots.
    formationMgr fight({.levelId = 110101, .stFM = fleet({{kInterceptor, 610}}), .unitLimit = 600, .seed = 4},
                       &timeline);
    timeline.fight = &fight;
    fight.playToEnd();
    ASSERT_TRUE(fight.isSettled());

    // The k-th stack of each side waits the k-th delay, and turns begin once the last has arrived.
    std::array<size_t, 2> present{};
    // Counts each side's stacks on its own, so the k-th of either side is held against the k-th
    // delay. A side with more stacks than delays would make at() throw.
    for (const auto& [isEnemy, wait] : timeline.flyIns)
        EXPECT_EQ(wait, battleConfig::startDelay.at(present[isEnemy]++)) << isEnemy;
    EXPECT_EQ(present[0], 6u);
    EXPECT_TRUE(near(timeline.introEnded, timeline.latestArrival));
    ASSERT_FALSE(timeline.attacks.empty());
    EXPECT_FALSE(timeline.attacks.front().first->isEnemy());
    EXPECT_EQ(timeline.attacks.front().first->slot(), 1);
    EXPECT_TRUE(near(timeline.attacks.front().second, timeline.introEnded));

    // A turn begins a second after the last came to rest, on the first step that it may.
    ASSERT_EQ(timeline.rests.size(), timeline.attacks.size());
    for (size_t turn = 1; turn < timeline.attacks.size(); ++turn) {
        const Seconds gap = timeline.attacks[turn].second - timeline.rests[turn - 1];
        // The one gap in which the boss arrives is measured from its entrance, and must last at
        // least until its scaling has played.
        if (timeline.attacks[turn].second > timeline.bossEnter &&
            timeline.attacks[turn - 1].second < timeline.bossEnter)
            EXPECT_GE(timeline.attacks[turn].second - timeline.bossEnter,
                      battleConfig::actor_cfg::boss_start_scale_time);
        else
            EXPECT_TRUE(near(gap, 1s)) << turn << ": " << gap.count();
    }

    // The boss comes when its warning has played, and the result waits for the fly-out and for the boss's flight.
    EXPECT_TRUE(near(timeline.bossEnter - timeline.bossWarning, battleConfig::bossWarningTime));
    // The end, too, comes a second after the last rest, like a turn that no longer takes place.
    EXPECT_TRUE(near(timeline.end - timeline.rests.back(), 1s));
    EXPECT_TRUE(near(timeline.settled - timeline.end, battleConfig::delayJieSuanTime + battleConfig::delayEscapeTime));
}

/// Plays levels with fleets and seeds to the end, and checks what must hold of every fight.
TEST(BattleFights, EveryFightEndsAndTheSameSeedPlaysTheSame) {
    TableStore tables;
    struct Case {
        int level;
        proto::Formation fleet;
        int limit;
        bool win;
        std::map<int, proto::BatBuffItm> buffs = {};
    };
    // The guide's canned record drills its interceptors: half as much again of attack and of hull.
    const std::map<int, proto::BatBuffItm> drilled{{1009, {.id = 1009, .iValue = 500}},
                                                   {1017, {.id = 1017, .iValue = 500}}};
    // Each row must give the same result for every seed below, so the fleets have to win or lose
    // clearly, not by luck.
    for (const auto& [level, formation, limit, win, buffs] : std::vector<Case>{
             // What the guide has the player train, at the guide's limit; the same after the guide, undrilled, at
             // the limit that the supply center gives; and what `new` has.
             {110101, fleet({{kInterceptor, 600}}), 1000, true, drilled},
             {110101, fleet({{kInterceptor, 600}}), 2000, true},
             {110101, fleet({{kInterceptor, 610}}), 2000, true},
             {110101, fleet({{kInterceptor, 20}}), 2000, false},
             {110102, fleet({{kInterceptor, 610}}), 2000, true},
             // Ships without an attack end their turns at once, and the fight still ends.
             {110102, fleet({{90000005, 50}}), 2000, false},
             {111612, fleet({{kInterceptor, 610}}), 2000, false},
             {110104, fleet({{kInterceptor, 1200}, {kFrigate, 1200}, {kCruiser, 1200}, {kDestroyer, 1200}}), 6000,
              true},
             {110112, fleet({{kInterceptor, 20000}, {kFrigate, 20000}, {kCruiser, 20000}, {kDestroyer, 20000}}), 60000,
              true},
         }) {
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            // Both fights are built from this one setup, seed included, so nothing but the size of
            // the time steps can set them apart.
            const FightSetup setup{
                .levelId = level, .stFM = formation, .stBuff = buffs, .unitLimit = limit, .seed = seed};
            formationMgr fight(setup);
            fight.playToEnd();
            ASSERT_TRUE(fight.isSettled()) << level << " seed " << seed;
            EXPECT_EQ(fight.outcome(), win) << level << " seed " << seed;

            // The replay is started and advanced by hand instead of by playToEnd, in pieces of
            // 0.037 s. The limit of one hour of fight time keeps a fight that never settles from
            // hanging the test.
            formationMgr again(setup);
            again.startMove();
            // At another pace, the same steps.
            while (!again.isSettled() && again.now() < std::chrono::hours(1))
                again.advance(0.037s);
            EXPECT_EQ(again.outcome(), fight.outcome());
            // Stops here on different counts, since the loop below indexes both lists by the
            // length of one. The ships must fall in the same order, not just in the same number.
            ASSERT_EQ(again.deaths().size(), fight.deaths().size());
            for (size_t death = 0; death < fight.deaths().size(); ++death)
                EXPECT_EQ(again.deaths()[death].actor, fight.deaths()[death].actor);
            EXPECT_EQ(again.lossPercent(), fight.lossPercent());
        }
    }
}

} // namespace
} // namespace brim::battle
