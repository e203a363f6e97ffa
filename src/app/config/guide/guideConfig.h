#pragma once

#include <array>
#include <string>

#include "app/config/guide/GuideStep.h"

namespace brim {

/// The sequences of the new-player guide: the value of the record's `nGuideID2` while each runs.
namespace guideViewConst {

inline constexpr int mainCityTrailer = 1;        // The camera's tour of the base.
inline constexpr int mainCityStartArray2 = 2;    // Build the crystal mine.
inline constexpr int mainCityStartArray3 = 3;    // Build the ship factory.
inline constexpr int mainCityStartArray4 = 4;    // Build the power plant.
inline constexpr int mainCityStartArray5 = 5;    // Train ships.
inline constexpr int mainCityStartArray5_1 = 6;  // Collect them.
inline constexpr int mainCityStartArray9 = 7;    // Claim the first task.
inline constexpr int mainCityStartArray = 8;     // Fight the first level.
inline constexpr int mainCityStartArray8 = 9;    // Build the supply building.
inline constexpr int mainCityStartArray9_2 = 10; // Claim the second task.
inline constexpr int mainCityStartArray10 = 11;  // Build the second power plant.
inline constexpr int MapGuide = 12;              // Send a fleet to gather.
inline constexpr int back2CityGuide = 13;        // Collect resources.
inline constexpr int back2CityGuide0 = 14;       // Build the radar.
inline constexpr int MapGuide1 = 15;             // A monster marches on the base.
inline constexpr int back2CityGuide01 = 16;      // Build the defence centre.
inline constexpr int back2CityGuide02 = 17;      // Produce defences.
inline constexpr int MapGuide2 = 18;             // Attack the monster.
inline constexpr int back2CityGuide1 = 19;       // Raise the flag.
inline constexpr int back2CityGuide2 = 20;       // Claim the third task.
inline constexpr int back2CityGuide3 = 21;       // Upgrade the command centre.
inline constexpr int back2CityGuide4 = 22;       // Finish that upgrade for free.

} // namespace guideViewConst

namespace guideConfig {

/// A sequence id above this means that the guide is over.
inline constexpr int kSequenceCount = guideViewConst::back2CityGuide4;
/// For developers: every login starts at this sequence.
inline constexpr std::optional<int> nowDebugStep;

using Sequences = std::array<GuideSequence, kSequenceCount>;
/// The steps of sequence n stand at n - 1.
extern const Sequences guideArray;

// The dialogue's timings, and its two offsets in points.
/// The portrait slides in from this far beside its place.
inline constexpr double girl_img_moveOffset = 160;
inline constexpr Seconds girl_img_moveTime = 0.35s;
/// The text box drops in from this far above its place.
inline constexpr double girl_text_moveOffset = 40;
inline constexpr Seconds girl_text_delay_appear = 0.25s;
inline constexpr Seconds girl_text_moveTime = 0.3s;
/// The fade-in of the next page, and the fade-out of the last.
inline constexpr Seconds girl_text_alphaTime = 0.25s;
inline constexpr Seconds girl_FadeOut_time = 0.15s;

/// The text of a dialogue page, in which "#1" stands for the player's name.
std::string pageText(std::string_view page);

// The trigger lists: which steps start on which screen.
extern const GuideList mainCityLayerArray;
extern const GuideList MapTipsArray;
extern const GuideList battlePrepareArray;
/// The fleet selection's list during `MapGuide`.
extern const GuideList Map_march_prepare;
extern const GuideList cheapterSelectArray;
extern const GuideList levelSelectTriggerArray;
extern const GuideList levelInfoArray;
extern const GuideList LevelUpLayerArray;

// The end lists: which steps an action ends.
extern const GuideList clickDialogEnd;
extern const GuideList clickBuildMenuEnd;
extern const GuideList clickGetShipEnd;
extern const GuideList clickFree;
extern const GuideList WaitTrainingEnd;
extern const GuideList CloseTrainingViewEnd;
extern const GuideList greedItemEnd;
extern const GuideList ClickGotoBigMapEnd;
extern const GuideList ClickTaskEnd;
extern const GuideList clickMapObjectEnd;
extern const GuideList clickMapMenuEnd;
extern const GuideList clickBackCityEnd;
extern const GuideList clickChuZhengEnd;
extern const GuideList cheapterSelectEnd;
extern const GuideList levelSelectEnd;
extern const GuideList levelInfoEnd;
/// A tap on the building in a slot. Empty for a slot that the guide does not use.
const GuideList& clickBuildingEnd(int slot);
/// A change of that building's level.
const GuideList& BuildBuildingEnd(int slot);

/// Whether a sequence counts as done once its building's upgrade has started.
bool isBuildSequence(int sequence);

} // namespace guideConfig

namespace tutorialConfig {

/// The steps of the opening story. An `nGuideID1` above this means that it has been told.
inline constexpr int kStepCount = 7;

} // namespace tutorialConfig
} // namespace brim
