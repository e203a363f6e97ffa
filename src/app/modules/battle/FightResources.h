#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/rules/battle/formationMgr.h"

namespace brim::battle {

/// What a fight loads, and lets go of when it is left.
inline constexpr std::string_view kResourceTag = "BattleScene";
/// The armature of markers, deaths, wrecks and most shots and hits.
inline constexpr std::string_view kCommonEffect = "common_effect";

/// The trails, fires and smoke of the field, with how many of each can burn at once.
inline constexpr std::array<std::pair<std::string_view, int>, 5> kFieldParticles{{
    {"battle/ship/self_missile_bullettrail", 24},
    {"battle/ship/tropedo_bullettrail", 24},
    {"battle/skill/ship_fire", 12},
    {"battle/skill/ship_smoke", 12},
    {"battle/skill/boss_part_fire", 6},
}};

/// The sound of a ship's cast of a skill: a bare file name is its class's. Written into `room`, which keeps its size.
const std::string& castSound(const baseShipData& ship, const baseSkillData& skill, std::string& room);
/// Plays a sound that the tables name; "-1" and nothing name none.
void playSFX(std::string_view path);

/// The death sounds and the skills' sounds of the fight, under the resource tag.
void loadSounds(const formationMgr& fight);
/// Fills the pools with what the fight's skills, wrecks and trails show at once, so that a shot, a hit or a wreck
/// takes nodes that are ready.
void warmPools(const formationMgr& fight);
/// Reads the sounds of the fight's skills and deaths before it starts, so that none is read from file on its first
/// time in the middle of the fight.
void readySounds(const formationMgr& fight);

} // namespace brim::battle
