#pragma once

#include "app/config/ui/tunables.h"

// The tunables of a campaign battle. Its background is in battleBackground.h.
namespace brim::battleConfig {

using uiConfig::IntRange;

/// The kind of a hit, or of a figure over a ship.
enum class gb_num_type { add = 1, reduce, addShield, cri, dodge, cri_addShield, zhiji, mianyi, atkup };
/// A skill's Range.
enum class actor_att_range { one_row = 1, one_col, row, col, all, allMany };
/// A skill's BulletPath. Only the last four launch anything.
enum class actor_bull_path {
    none = 1,
    centerAll,
    centerOne,
    lineWithoutRotate,
    fromOwnSide,
    sword_rain,
    lineWithRotate,
    lineWithMissile,
    lineWithTorpedo,
    lineWithLaser
};

/// A side's slots 1 to 3 are its front row, and 4 to 6 its back row.
inline constexpr size_t kSlots = 6;
/// A ship flies out to its slot minus this.
inline constexpr double moveOffset = -1100;

/// Where a ship comes from, fights and flies out to.
struct ShipPath {
    Vec2 init;
    Vec2 place;
    Vec2 end;
};

/// `slot` is from 1.
constexpr ShipPath ownShipPath(size_t slot, Size screen) {
    constexpr std::array<Vec2, kSlots> kPlaces{
        {{120, 440}, {320, 490}, {520, 440}, {140, 275}, {320, 325}, {500, 275}}};
    constexpr std::array<Vec2, kSlots> kStarts{
        {{-190, -370}, {390, -375}, {1250, -340}, {-290, -535}, {490, -550}, {1350, -405}}};
    constexpr Vec2 kLiesAtCenter{320, 680};
    const Vec2 shift = screen.center() - kLiesAtCenter, place = kPlaces.at(slot - 1) + shift;
    return {kStarts.at(slot - 1) + shift, place, place - Vec2(0, moveOffset)};
}

/// The own path, reflected through the screen's centre.
constexpr ShipPath enemyShipPath(size_t slot, Size screen) {
    const Vec2 corner = screen.at({1, 1});
    const ShipPath own = ownShipPath(slot, screen);
    return {corner - own.init, corner - own.place, corner - own.end};
}

/// The boss's way in, in the fight's own frame, 640 wide: up its middle line.
inline constexpr ShipPath bossPath{{320, 0}, {320, 850}, {320, 850}};
inline constexpr double initBossPlayerOrginScale = 0.25;

/// How far the boss stands from its place in the fight's frame on a screen: on the screen's middle line, over the
/// fleets, however wide the screen is.
constexpr Vec2 bossShift(Size screen) {
    return {screen.width / 2 - bossPath.place.x, 0};
}

/// Where a boss flees to.
constexpr Vec2 failBossPlayer(Size screen) {
    return {screen.width / 2, screen.height + 800};
}

/// The wait before the first, the second and each further ship of a side flies in or out.
inline constexpr std::array<Seconds, kSlots> startDelay{1.2s, 0.6s, 0s, 1.5s, 0.9s, 0.3s};

/// A side's slots in the order in which targets are sought.
struct FormationTarget {
    std::array<std::array<int, 3>, 2> row;
    std::array<std::array<int, 2>, 3> col{{{1, 4}, {2, 5}, {3, 6}}};
};

inline constexpr FormationTarget ownTargets{{{{1, 2, 3}, {4, 5, 6}}}};
inline constexpr FormationTarget enemyTargets{{{{3, 2, 1}, {6, 5, 4}}}};

namespace actor_cfg {

// The time for one point of a flight.
inline constexpr Seconds move_speed = 0.0015s;
inline constexpr Seconds boss_move_speed = 0.0015s;

// The boss's entrance.
inline constexpr Seconds boss_start_scale_time = 3s;
inline constexpr Seconds boss_start_Fade_time = 0.3s;
inline constexpr Seconds boss_Hp_bar_Wait_time = 0s;
inline constexpr Seconds boss_Hp_bar_Fade_time = 0.3s;
inline constexpr Seconds boss_Hp_bar_Fill_time = 2s;
/// The scale of a destroyed part's fire, in tenths.
inline constexpr IntRange boss_smale_scale_size{5, 10};

// A ship that is hit shakes and flashes.
inline constexpr Seconds dt_hurtEffect = 0.3s;
inline constexpr double off_hurtEffectX = 3;
inline constexpr double off_hurtEffectY = 3;
inline constexpr double whiteScale_hurtEffect = 5;

inline constexpr double Missle_Begin_Angle = 250;
inline constexpr Seconds Missle_Fire_Start = 0.4s;

} // namespace actor_cfg

/// How long before the end of its fly-in a ship is heard.
inline constexpr Seconds endPlayTIme = 1.2s;

// A ship bobs, and drifts around its slot for some whole seconds at a time.
inline constexpr Vec2 Idle_Range{0, -5};
inline constexpr Seconds Idle_Time = 1s;
inline constexpr IntRange MoveRandomXOffset{-15, 15};
inline constexpr IntRange MoveRandomYOffset{-15, 15};
inline constexpr IntRange MoveRandomTimeOffset{1, 3};

// Tags of actions.
inline constexpr int MoveRandomActionTag = 12345;
inline constexpr int moveActionTag = 100001;
inline constexpr int attackActionTag = 100002;

// A wreck sinks, shrinks and fades.
inline constexpr double MoveDropYOffset = -300;
inline constexpr double MoveDropScaleSmall = 0.5;
inline constexpr Seconds MoveDropYTime = 3s;
inline constexpr Seconds MoveDropFadeOutTime = 2.5s;

// How far a shot strays from a boss's part.
inline constexpr IntRange hurtRandomPartX{-15, 15};
inline constexpr IntRange hurtRandomPartY{-15, 15};
inline constexpr Seconds boss_esp_delay = 1.5s;
/// When the boss's sweep strikes each slot, twice.
inline constexpr std::array<std::array<Seconds, 2>, kSlots> hurtPosition{
    {{0s, 1.25s}, {0.15s, 1.05s}, {0.35s, 0.85s}, {0.05s, 1.1s}, {0.1s, 1s}, {0.2s, 0.9s}}};

/// The factor of a critical hit.
inline constexpr double skill_param_cri = 2;

/// The buffs that strengthen a ship. The second of each pair is shared by all jobs.
struct BattleBuffs {
    std::array<int, 2> attack;
    std::array<int, 2> shield;
    int hitPoints;
};

/// By job.
inline constexpr auto battleBuff = listFrom<BattleBuffs>(1, {{{1009, 9008}, {1013, 9009}, 1017},
                                                             {{1010, 9008}, {1014, 9009}, 1018},
                                                             {{1011, 9008}, {1015, 9009}, 1019},
                                                             {{1012, 9008}, {1016, 9009}, 1020}});

inline constexpr Seconds laserFadeOutTime = 0.3s;
// Whether the curves of missiles are drawn, for debugging, is the build setting `skill_missle_line_see`.

// A ship's count and its bar, which catches up with a loss in steps and hides after a while.
inline constexpr std::string_view shipCountFont = "battle/font/ig_troopnum.fnt";
inline constexpr Vec2 shipCountFontPos{20, 50};
inline constexpr Vec2 enemyCountFontPos{-90, -60};
inline constexpr Seconds shipCountFadeInTime = 0.5s;
inline constexpr double BarXoffset = 0;
inline constexpr double BarYoffset = 75;
inline constexpr int frame_cnt_blood_change = 45;
inline constexpr Seconds dt_blood_bar = 5s;

// The scene zooms out as it opens, shakes at each loss, and waits before the result.
inline constexpr double seneceStartScaleSize = 2;
inline constexpr double seneceStartEndScaleSize = 1;
inline constexpr Seconds seneceStartScaleTime = 1s;
inline constexpr Seconds seneceStartMoveTime = 0s;
inline constexpr Seconds deadShakeTime = 1.2s;
inline constexpr double deadShakeX = 5;
inline constexpr double deadShakeY = 5;
inline constexpr Seconds delayJieSuanTime = 2s;
inline constexpr Seconds delayEscapeTime = 1s;

/// The frame in which a fight is worked out; the scene moves it with the screen's centre, but flight times are measured
/// here.
inline constexpr Size kFightFrame{640, 960};
/// Each step of a fight.
inline constexpr Seconds kFightStep{1.0 / 60};

/// An attack movement of the ships' armatures, which are held to it: when its one event falls, which it is, and when
/// the movement ends. Keyed by the suffix that a skill appends to the ship's armature.
struct AttackMovement {
    std::string_view suffix;
    Seconds event;
    /// "effect" launches the skill's shots; "hurt" strikes at once, or with the boss's sweep.
    std::string_view eventName;
    Seconds length;
};

inline constexpr std::array<AttackMovement, 4> attackMovements{{
    {"_attack", 0.4s, "effect", 1.0s},
    {"_attack_cannon", 0.5s, "effect", 1.5s},
    {"_attack_missile", 0.5s, "effect", 1.5s},
    {"_attack_laser", 0.5s, "hurt", 2.0s},
}};

constexpr const AttackMovement* attackMovement(std::string_view suffix) {
    for (const auto& movement : attackMovements)
        if (movement.suffix == suffix)
            return &movement;
    return nullptr;
}

/// Where the bones that carry a boss's parts lie from its centre, in its armature.
struct BossBone {
    std::string_view name;
    Vec2 at;
};

inline constexpr std::array<BossBone, 6> bossBones{{
    {"arm_r_mark", {210, -150}},
    {"head_mark", {0, -200}},
    {"arm_l_mark", {-210, -150}},
    {"wing_r_mark", {140, 10}},
    {"body_mark", {0, -60}},
    {"wing_l_mark", {-140, 10}},
}};

/// The point (-1, -1) for a bone that the boss lacks.
constexpr Vec2 bossBoneAt(std::string_view name) {
    for (const auto& bone : bossBones)
        if (bone.name == name)
            return bone.at;
    return {-1, -1};
}

/// How long the boss's warning plays before the boss comes; the warning's timeline is held to it.
inline constexpr Seconds bossWarningTime = 2.5s;

} // namespace brim::battleConfig
