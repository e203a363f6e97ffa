/*
 * Gathers what a fight needs ahead of its first shot: sound files under one resource tag, pools
 * filled with effects and particles, and sounds preloaded in the audio engine. The three passes
 * walk the formation's actors and their skill data; the first two also build the boss's data when
 * the fight has one. Loading and preloading both get a cast sound's path from castSound, so they
 * name the same file. Playing and preloading share one test of whether a path names a sound.
 */
#include "app/modules/battle/FightResources.h"

#include "app/config/ui/ships.h"
#include "app/ui/PoolManager.h"
#include "app/ui/ResLoaderMgr.h"
#include "framework/Audio.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"

namespace brim::battle {
namespace {

using battleConfig::kSlots;

// The marker is searched for anywhere, not compared with the whole path, because castSound puts a
// folder before a bare name: a cast of "-1" arrives here as "sound/", the folder and "/-1".
bool isSound(std::string_view path) {
    return !path.empty() && path.find("-1") == std::string_view::npos;
}

} // namespace

// The answer refers either to the skill's own string or to `room`, so it holds only until `room`
// is written again or the skill data goes.
const std::string& castSound(const baseShipData& ship, const baseSkillData& skill, std::string& room) {
    const std::string& cast = skill._Skill_cast_sfx;
    if (cast.find('/') != std::string::npos)
        return cast;
    // A class outside 1 to 4 takes the folder of class 1, which also keeps the index inside the
    // table: 0 and 7 both read jobSound[1].
    const std::string_view folder =
        ship._job >= 1 && ship._job <= 4 ? uiConfig::jobSound[ship._job] : uiConfig::jobSound[1];
    room.assign("sound/").append(folder).append("/").append(cast);
    return room;
}

void playSFX(std::string_view path) {
    if (isSound(path))
        audio().playSound(path);
}

void loadSounds(const formationMgr& fight) {
    std::string room;
    // One `room` serves every skill, so each cast path is handed on before the next call
    // overwrites it.
    const auto skillSounds = [&](const baseShipData& ship, const baseSkillData& skill) {
        resLoadMgr().addSoundRes(castSound(ship, skill, room), kResourceTag);
        resLoadMgr().addSoundRes(skill._Skill_atk_sfx, kResourceTag);
        resLoadMgr().addSoundRes(skill._Hurt_sfx, kResourceTag);
    };
    for (const baseShip& actor : fight.actors()) {
        resLoadMgr().addSoundRes(actor.data._dead_sfx, kResourceTag);
        if (actor.data._commondSkillData)
            skillSounds(actor.data, *actor.data._commondSkillData);
    }
    if (fight.hasBoss()) {
        const auto boss = makeBossShipData(fight.bossId());
        resLoadMgr().addSoundRes(boss.ship._dead_sfx, kResourceTag);
        for (const baseSkillData& skill : boss._spSkillData)
            skillSounds(boss.ship, skill);
    }
    // Runs once, after the last sound has been added under the tag.
    resLoadMgr().loadExcute(kResourceTag);
}

void warmPools(const formationMgr& fight) {
    std::vector<const baseSkillData*> skills;
    for (const baseShip& actor : fight.actors())
        if (actor.data._commondSkillData)
            skills.push_back(&*actor.data._commondSkillData);
    // Lives as long as the function, since `skills` keeps pointers into its skill data.
    const auto boss = fight.hasBoss() ? std::optional(makeBossShipData(fight.bossId())) : std::nullopt;
    if (boss)
        for (const baseSkillData& skill : boss->_spSkillData)
            skills.push_back(&skill);
    // Holds every node until all have been made. Were each put back at once, the next request
    // could get the same node again and the pool would stay small.
    std::vector<Ref<Node>> taken;
    // Each effect is pooled apart by its movement, the only one that it plays, and has played it once.
    const auto take = [&](const std::optional<Effect>& effect, int count) {
        if (!effect)
            return;
        for (int i = 0; i < count; ++i) {
            auto armature = poolManager().effect(effect->armature, effect->movement);
            armature->play(effect->movement);
            taken.push_back(armature);
        }
    };
    for (const baseSkillData* skill : skills) {
        // Enough for a whole row firing together: a skill of 3 bullets takes 3 * kSlots, while 0
        // bullets count as 1 and 9 count as 4.
        const int volley = std::clamp(skill->_bulletCnt, 1, 4) * static_cast<int>(kSlots);
        take(skill->_attackEffect, volley);
        take(skill->_targetHit, volley);
        take(skill->_skillEffect, 2);
    }
    for (const std::string_view movement : {"common_dead_eff", "common_dead", "common_boss_part_explode"})
        take(Effect{std::string(kCommonEffect), std::string(movement)}, static_cast<int>(kSlots));
    for (const auto& [file, count] : kFieldParticles)
        for (int i = 0; i < count; ++i)
            taken.push_back(poolManager().particles(file));
    for (const auto& node : taken) {
        // Each keeps the record of its handles from now on, so that the first shot to hold it allocates nothing.
        const Handle<Node> held(*node);
        poolManager().intoPool(*node);
    }
}

void readySounds(const formationMgr& fight) {
    const auto ready = [](std::string_view path) {
        if (isSound(path))
            audio().preloadSound(path);
    };
    std::string room;
    for (const baseShip& actor : fight.actors()) {
        ready(actor.data._dead_sfx);
        std::vector<const baseSkillData*> skills;
        if (actor.data._commondSkillData)
            skills.push_back(&*actor.data._commondSkillData);
        // Besides the ship's own skill data, the skills that the actor carries in the fight are
        // covered too.
        for (const baseSkillData& skill : actor.skills)
            skills.push_back(&skill);
        for (const baseSkillData* skill : skills) {
            ready(skill->_Skill_atk_sfx);
            ready(skill->_Hurt_sfx);
            ready(castSound(actor.data, *skill, room));
        }
    }
    // The crash sounds of all four classes are read, whichever ships take part.
    for (int job = 1; job <= 4; ++job)
        ready(fmt::format("sound/battle_shipcrash{}.wav", job));
}

} // namespace brim::battle
