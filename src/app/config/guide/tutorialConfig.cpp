/*
 * Holds the script of the opening story as data and resolves its line ids to text. The steps name
 * ids from `kLines`, and `textArray` derives a text key from an id's position there, so the order
 * of that list matters as much as its contents. The steps are built on the first call of
 * `stepArray` and shared by later calls.
 */
#include "app/config/guide/tutorialConfig.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/text.h"
#include "platform/base/Errors.h"

namespace brim::tutorialConfig {
namespace {

using Screen = StoryStep::Screen;

/// The captain, who speaks where lines start; the helm and the engineer answer from the other side.
constexpr std::string_view kCaptain = "jq_txk01";
constexpr std::string_view kHelm = "jq_txk05";
constexpr std::string_view kEngineer = "jq_txk04";

/// The n-th id reads the text "tutorialConfig_n".
constexpr auto kLines = std::to_array<std::string_view>({
    "tt1",       "tt2",       "tt3",       "tt4",       "tt5",       "tt6",       "tt7",      "tt8",       "tt9",
    "tt10",      "tt11",      "tt12",      "tt13",      "tt14",      "tt17",      "tt18",     "tt19",      "tt19_1",
    "tt20",      "tt21",      "tt22",      "tt24",      "tt25",      "tt26",      "tt27",     "tt28",      "tt29",
    "tt30",      "tt31",      "tt32",      "tt33",      "tt33_1",    "tt34",      "tt35",     "tt36",      "tt37",
    "tt38",      "tt39",      "tt40",      "tt41",      "tt42",      "tt43",      "tt44",     "tt45",      "tt46",
    "tt47_boy",  "tt47_girl", "tt48_boy",  "tt48_girl", "tt49_boy",  "tt49_girl", "tt50_boy", "tt50_girl", "tt51_boy",
    "tt51_girl", "tt52_boy",  "tt52_girl", "tt53_boy",  "tt53_girl", "tt53_1",    "tt54",     "tt55",      "tt56",
    "tt57",      "tt58",      "tt59",
});
// Keys follow position, so an id inserted or removed shifts the key of every id after it. A
// changed count stops the build here; two swapped ids do not.
static_assert(kLines.size() == 66);

TextEntry captain(std::vector<std::string_view> lines, int endDispear = 0) {
    return {.icon = kCaptain, .strArray = std::move(lines), .endDispear = endDispear};
}

TextEntry answer(std::string_view icon, std::vector<std::string_view> lines, int endDispear = 0) {
    return {.icon = icon, .strArray = std::move(lines), .rightflag = true, .endDispear = endDispear};
}

AnimEntry clip(std::string_view name) {
    return {.animName = name};
}

/// On the bridge: the alien comes out of the dusk, and the two ships trade fire until both are crippled.
std::vector<DialogEntry> bridge() {
    // "t1" is the step's opening clip, so the clips here begin at "t2". The line before each clip
    // has `endDispear` 2, which takes both panels away before it plays.
    return {
        captain({"tt1"}),
        answer(kHelm, {"tt2", "tt3"}),
        captain({"tt4"}),
        answer(kHelm, {"tt5"}, 2),
        clip("t2"), // The alien's missiles strike the shield.
        answer(kEngineer, {"tt6", "tt7"}),
        captain({"tt8"}),
        answer(kHelm, {"tt9"}, 2),
        clip("t3"), // The lasers answer.
        answer(kHelm, {"tt10"}),
        captain({"tt11", "tt12"}),
        answer(kEngineer, {"tt13"}, 2),
        clip("t4"), // Torpedoes.
        answer(kEngineer, {"tt14", "tt17"}),
        captain({"tt18"}),
        answer(kHelm, {"tt19"}),
        captain({"tt19_1"}, 2),
        clip("t5"), // The alien's beam.
        answer(kEngineer, {"tt20"}),
        captain({"tt21"}),
        answer(kHelm, {"tt22"}),
        captain({"tt24"}, 2),
        clip("t6"), // The alien breaks up; the planet pulls.
        answer(kEngineer, {"tt25"}),
        captain({"tt26"}),
        answer(kHelm, {"tt27", "tt28"}, 2),
        clip("t7"), // The dive.
    };
}

const std::vector<StoryStep>& steps() {
    // Built once and never changed, so the spans from `stepArray` stay valid while the program
    // runs. The number of entries has to agree with `kStepCount`. The fourth and fifth steps share
    // a layout and divide its clips: "t1" and "t2", then "t3" and "t4".
    static const std::vector<StoryStep> kSteps = {
        {.uiRes = "tutorial_story0", .anim = "sub_ani", .bgm = "sound/tutorial.mp3"},
        {.uiRes = "tutorial_story1", .anim = "sub_ani"},
        {.layerName = Screen::TutorialStoryLayer, .uiRes = "tutorial_story2", .anim = "t1", .dialog = bridge()},
        {.layerName = Screen::TutorialStoryLayer,
         .uiRes = "tutorial_story4",
         .anim = "t1",
         .bgm = "sound/tutorial1.mp3",
         .dialog = {captain({"tt29"}, 1), clip("t2")}},
        {.layerName = Screen::TutorialStoryLayer,
         .uiRes = "tutorial_story4",
         .anim = "t3",
         .dialog = {captain({"tt30"}), clip("t4")}},
        {.uiRes = "tutorial_story5", .anim = "sub_ani"},
        {.uiRes = "tutorial_storyend", .anim = "sub_ani", .needFadeOut = true},
    };
    return kSteps;
}

} // namespace

std::span<const StoryStep> stepArray() {
    return steps();
}

std::span<const std::string_view> lineIds() {
    return kLines;
}

std::string textArray(std::string_view id) {
    const auto found = std::ranges::find(kLines, id);
    // The match is exact: "tt47#" has to become "tt47_boy" or "tt47_girl" before the call, or this
    // throws.
    if (found == kLines.end())
        fail(fmt::format("the story has no line {}", id));
    // Keys count from 1: "tt17" is at index 14, as the list has no "tt15" or "tt16", and reads
    // "tutorialConfig_15".
    return getText(fmt::format("tutorialConfig_{}", found - kLines.begin() + 1));
}

} // namespace brim::tutorialConfig
