#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/config/guide/guideConfig.h"
#include "platform/base/Clock.h"

// The opening story: its seven steps, what each shows and says, and its timings.
namespace brim::tutorialConfig {

/// A speaker's lines, one a tap.
struct TextEntry {
    /// The portrait's frame, without ".png".
    std::string_view icon;
    /// Ids of `textArray`; "tt47#" names the boy's or the girl's line by the chosen gender.
    std::vector<std::string_view> strArray;
    /// The panel where lines end, else the one where they start.
    bool rightflag = false;
    /// When the dialogue moves on: 1 fades this speaker's panel out, 2 both panels.
    int endDispear = 0;
};

/// A clip of the step's layout, played once.
struct AnimEntry {
    std::string_view animName;
    Seconds wait{};
};

/// A clip of the step's layout, looping while the dialogue moves on after `wait`.
struct LoopEntry {
    std::string_view loopAnim;
    Seconds wait{};
};

/// A panel of the talk node that asks the player something: "gender_select" or "name_select".
struct InputEntry {
    std::string_view animNode = "node_tutorail_talk";
    std::string_view animName;
};

using DialogEntry = std::variant<TextEntry, AnimEntry, LoopEntry, InputEntry>;

/// One step of the story: a cutscene or a dialogue, each a full-screen layout and its timeline.
struct StoryStep {
    enum class Screen { TutorialStoryView, TutorialStoryLayer };

    Screen layerName = Screen::TutorialStoryView;
    /// The layout under ui/Layer/.
    std::string_view uiRes;
    /// Its opening clip, played once.
    std::string_view anim;
    /// The frame at which a dialogue without `anim` stands still.
    int animIndex = -1;
    /// Started once, not looped; without it the music goes on.
    std::string_view bgm;
    /// It ends `soundFadeOutTime` after its last frame, and stops the music.
    bool needFadeOut = false;
    std::vector<DialogEntry> dialog;
};

/// The steps, the first at 0; `nGuideID1` n plays the step at n - 1.
std::span<const StoryStep> stepArray();
/// `nGuideID1` while step n plays is n; the story is told when it passes this.
static_assert(kStepCount == 7);

/// The line of an id, in the language of the run. Throws for an id that the story does not have.
std::string textArray(std::string_view id);
/// The 66 line ids, in the order of their text keys "tutorialConfig_1" to "tutorialConfig_66".
std::span<const std::string_view> lineIds();

inline constexpr Seconds bgFadeTime = 0.5s;
inline constexpr Seconds textWaitTime = 0s;
inline constexpr Seconds headIconDelayTime = 0s;
inline constexpr Seconds headIconFadeInTime = 0.3s;
/// Points a second.
inline constexpr double maskMoveSpeed = 150;
inline constexpr Seconds maskFadeOut = 0.1s;
inline constexpr Seconds maskFadeIn = 0.1s;
/// Whole seconds between two flickers of a scan line.
inline constexpr int randomRangeLeast = 2;
inline constexpr int randomRangeMost = 4;
/// Of opaque.
inline constexpr double bg_alpha = 0.5;
inline constexpr Seconds missleFireWait = 0.45s;
inline constexpr Seconds tropFireWait = 0.45s;
inline constexpr Seconds soundFadeOutTime = 1.0s;
inline constexpr Seconds Missle_Fire_Start = 0.5s;
inline constexpr Seconds Missile_shake_time = 0.2s;

} // namespace brim::tutorialConfig
