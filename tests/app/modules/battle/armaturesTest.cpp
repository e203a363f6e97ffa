#include <gtest/gtest.h>

#include "app/config/battleConfig.h"
#include "app/config/tables/TableStore.h"
#include "app/rules/battle/stacks.h"
#include "platform/animation/AnimationCache.h"
#include "platform/animation/Movement.h"
#include "tables/actor_battle_skill.h"
#include "tables/level_boss_monster.h"
#include "tables/monster_monster.h"
#include "tables/ship_ship.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

using ArmaturesTest = test::SceneTest;
using namespace battleConfig;

/// The fight works out when each attack's one event falls and when the movement ends; the armatures must agree.
void expectHeldTo(const ArmatureData& armature, const std::string& movement, const AttackMovement& timing) {
    const auto found = armature.movements.find(movement);
    ASSERT_NE(found, armature.movements.end()) << movement;
    EXPECT_NEAR(found->second.length / 60, timing.length.count(), 1e-9) << movement;
    ASSERT_EQ(found->second.events.size(), 1u) << movement;
    EXPECT_NEAR(found->second.events[0].frame / 60, timing.event.count(), 1e-9) << movement;
    EXPECT_EQ(found->second.events[0].text, timing.eventName) << movement;
}

/// The armatures of every class of ship and every alien that a fight can show.
std::set<std::string> stackArmatures() {
    std::set<std::string> names;
    for (const auto& ship : table::ship_ship::rows())
        if (ship.Job() >= 1 && ship.Job() <= 4)
            names.emplace(ship.Animation());
    for (const auto& alien : table::monster_monster::rows())
        names.emplace(alien.Animation());
    return names;
}

TEST_F(ArmaturesTest, AttackMovementsAndBossPartsAreWhereTheFightHasThem) {
    TableStore tables;
    for (const auto& name : stackArmatures())
        expectHeldTo(*animationCache().armature(name), name + "_attack", *attackMovement("_attack"));

    const auto& boss = table::level_boss_monster::get(90000);
    const auto armature = animationCache().armature(boss.Animation());
    for (const auto suffix : {"_attack_cannon", "_attack_missile", "_attack_laser"})
        expectHeldTo(*armature, std::string(boss.Animation()) + suffix, *attackMovement(suffix));
    const auto& idle = armature->movements.at(std::string(boss.Animation()) + "_idle");
    for (const auto bone :
         {boss.part_pos1(), boss.part_pos2(), boss.part_pos3(), boss.part_pos4(), boss.part_pos5(), boss.part_pos6()}) {
        const auto found = std::ranges::find(idle.bones, bone, &BoneData::name);
        ASSERT_NE(found, idle.bones.end()) << bone;
        EXPECT_EQ(found->position, bossBoneAt(bone)) << bone;
    }
}

TEST_F(ArmaturesTest, EveryMovementThatAFightPlaysIsThere) {
    TableStore tables;
    const auto expectMovement = [](std::string_view armature, std::string_view movement) {
        const auto data = animationCache().armature(armature);
        EXPECT_TRUE(data->movements.contains(std::string(movement))) << armature << " lacks " << movement;
    };
    // Every stack and the boss fly, rest and die.
    std::set<std::string> names = stackArmatures();
    for (const auto& boss : table::level_boss_monster::rows())
        names.emplace(boss.Animation());
    for (const auto& name : names)
        for (const auto suffix : {"_move", "_idle", "_dead"})
            expectMovement(name, name + suffix);
    // What the fight's skills show at the attacker, on the way and where they hit.
    for (const auto& row : table::actor_battle_skill::rows()) {
        if (row.id() < 100)
            continue;
        const auto skill = battle::baseSkillData::of(row.id());
        for (const auto* effect : {&skill->_skillEffect, &skill->_attackEffect, &skill->_targetHit})
            if (*effect)
                expectMovement((*effect)->armature, (*effect)->movement);
    }
    // The selection marker, deaths, wrecks and a part's explosion.
    for (const auto movement : {"atk_hint", "common_dead_eff", "common_dead", "common_boss_part_explode"})
        expectMovement("common_effect", movement);
}

// A boss's shots and hits may come from its own armature, but then show only themselves: a movement that carried the
// boss's hull would draw a whole boss, turned to its line, for every bullet and every hit.
TEST_F(ArmaturesTest, ABossShotOrHitShowsNothingOfTheBoss) {
    TableStore tables;
    for (const auto& boss : table::level_boss_monster::rows()) {
        const std::string name(boss.Animation());
        const auto armature = animationCache().armature(name);
        std::set<std::string> drawn;
        for (const auto& bone : armature->movements.at(name + "_idle").bones)
            if (bone.picture)
                drawn.insert(bone.name);
        ASSERT_FALSE(drawn.empty()) << name;
        for (const int id : {boss.skillid1(), boss.skillid2(), boss.skillid3()}) {
            const auto skill = battle::baseSkillData::of(id);
            if (!skill)
                continue;
            for (const auto* effect : {&skill->_skillEffect, &skill->_attackEffect, &skill->_targetHit}) {
                if (!*effect || (*effect)->armature != name)
                    continue;
                const auto& movement = armature->movements.at(std::string((*effect)->movement));
                for (const auto& bone : movement.bones)
                    EXPECT_FALSE(drawn.contains(bone.name) && (bone.picture || bone.particles))
                        << boss.id() << " " << (*effect)->movement << " draws " << bone.name;
            }
        }
    }
}

} // namespace
} // namespace brim
