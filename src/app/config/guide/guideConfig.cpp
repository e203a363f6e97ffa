#include "app/config/guide/guideConfig.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "app/config/text.h"
#include "platform/base/Errors.h"

namespace brim::guideConfig {

using namespace guideViewConst;

namespace {

constexpr auto kGirl = GuideStep::Type::girl;
/// Blocks all input while the camera moves or the guide waits.
constexpr std::string_view kBlocker = "tutorial_forbiddenop_mask";
/// The hole over the plot of the step's building, and the one over the building screen's upgrade button.
constexpr std::string_view kPlot = "tutorial1_buildcrystal";
constexpr std::string_view kUpgradeButton = "tutorial1_buildmenu";
constexpr std::string_view kTrainingEntry = "tutorial_menu_training";
constexpr std::string_view kTrainButton = "tutorial_train";
constexpr std::string_view kTaskStrip = "tutorial_task";
/// The clip in which a hole's frame glows and pulses while the player is to touch what it covers.
constexpr std::string_view kFrameGlow = "effect_bord";
constexpr int kCrystalMineSlot = 1;
constexpr int kFactorySlot = 28;
constexpr int kPowerPlantSlot = 6;
constexpr int kSupplySlot = 32;
constexpr int kSecondPlantSlot = 7;
constexpr int kRadarSlot = 33;
constexpr int kDefenseSlot = 40;
constexpr int kCommandCenterSlot = 26;

/// The n-th page reads the text "guideConfig_n".
constexpr auto kPages = std::to_array<std::string_view>(
    {"t0",    "t0_1",  "t1",    "t1_0_0", "t1_0",   "t1_1",  "t1_2", "t1_3",    "t1_4", "t1_5",
     "t1_6",  "t1_7",  "t1_8",  "t1_9",   "t2",     "t3",    "t4",   "t4_lvup", "t5",   "t6",
     "t7",    "t8",    "t9",    "t10",    "t11",    "t12",   "t13",  "t14",     "t15",  "t15_1",
     "t15_2", "t15_3", "t15_4", "t15_5",  "t15_51", "t15_6", "t16",  "t16_1",   "t17",  "t18"});

const GuideSequence kTrailer = {
    {.guideViewRes = kBlocker, .wait = 0s, .scaleSize = 0.8, .initNode = "Node_pos1"},
    {.guideViewRes = kBlocker, .wait = 0s, .MCAnimName = "tutorial_enter1"},
    {.guideViewRes = kBlocker, .wait = 0s, .scaleSize = 1.5, .scaleTime = 2s, .srcollNode = "Node_pos1"},
    {.guideViewRes = kBlocker, .wait = 1.5s, .scaleSize = 0.9, .scaleTime = 2s, .srcollNode = "Node_pos1_1"},
    {.guideViewRes = kBlocker, .wait = 0s, .MCAnimName = "tutorial_enter2", .animWait = 2s},
    {.guideViewRes = kBlocker, .wait = 0s, .scaleSize = 0.75, .scaleTime = 3s, .srcollNode = "Node_pos2"},
    {.guideViewRes = kBlocker, .wait = 0.5s, .scaleSize = 0.9, .scaleTime = 2s, .cameraBindByTag = 974},
    {.guideViewRes = kBlocker, .wait = 0s, .scaleSize = 1, .scaleTime = 3s, .srcollNode = "Node_pos3"},
    {.guideType = kGirl, .strArray = {"t0"}, .notClosed = true},
    {.guideType = kGirl, .strArray = {"t0_1"}, .talkMan = true},
};

/// The commander's own word in a dialogue, after the adviser's or before it.
GuideStep commanderSays(std::string_view page, bool goesOn = false) {
    return {.guideType = kGirl, .strArray = {page}, .talkMan = true, .notClosed = goesOn};
}

/// The adviser speaks and the commander answers in the same dialogue.
GuideSequence exchange(std::string_view page, std::string_view answer) {
    return {{.guideType = kGirl, .strArray = {page}, .notClosed = true}, commanderSays(answer)};
}

/// A building sequence: the guide names the building, the commander may answer, the player taps its plot and then
/// the upgrade button, and the blocker waits for the level that the script brings.
GuideSequence building(std::string_view page, int slot, std::string_view answer = {}) {
    GuideSequence steps =
        answer.empty() ? GuideSequence{{.guideType = kGirl, .strArray = {page}}} : exchange(page, answer);
    steps.insert(steps.end(), {
                                  {.guideViewRes = kPlot, .anim = "text", .nodeName = "FileNode_1", .pos = slot},
                                  {.guideViewRes = kUpgradeButton, .anim = kFrameGlow},
                                  {.guideViewRes = kBlocker},
                              });
    return steps;
}

/// Promoted after the plant, the player trains the dock's first ships from its menu, and the blocker watches them
/// being built.
const GuideSequence kTraining = {
    {.guideType = kGirl, .strArray = {"t4_lvup"}, .notClosed = true},
    {.guideType = kGirl, .strArray = {"t5"}},
    {.openMenu = {uiConfig::MenuButton::TRAINING},
     .guideViewRes = kTrainingEntry,
     .anim = kFrameGlow,
     .pos = kFactorySlot},
    {.guideViewRes = kTrainButton, .anim = kFrameGlow},
    {.guideViewRes = kBlocker},
};

/// The ships are collected by a tap on their dock; the blocker waits for the server's word on them.
const GuideSequence kShipsCollected = {
    {.guideType = kGirl, .strArray = {"t6"}},
    {.guideViewRes = kPlot, .anim = "text", .nodeName = "FileNode_1", .pos = kFactorySlot},
    {.guideViewRes = kBlocker, .wait = 2.5s},
};

/// A task's reward, claimed from the task strip; the blocker lets the reward fly in. The commander may speak first.
GuideSequence taskClaim(std::string_view page, std::string_view opening = {}) {
    GuideSequence steps;
    if (!opening.empty())
        steps.push_back(commanderSays(opening, true));
    steps.insert(steps.end(), {
                                  {.guideType = kGirl, .strArray = {page}},
                                  {.guideViewRes = kTaskStrip, .anim = kFrameGlow},
                                  {.guideViewRes = kBlocker, .wait = 2s},
                              });
    return steps;
}

/// The first fight: through the star gate to the first chapter and its first level, with the fleet that the guide
/// has built; the adviser speaks on the path again after it, and the player goes home.
const GuideSequence kFirstFight = {
    {.guideType = kGirl, .strArray = {"t8"}, .notClosed = true},
    commanderSays("t1_4"),
    {.guideViewRes = "tutorial_stargate", .anim = kFrameGlow, .pos = GuideStep::kStarGate, .needStarGateWaning = true},
    {.guideViewRes = "tutorial_chapter", .anim = kFrameGlow},
    {.guideViewRes = "tutorial_level", .anim = kFrameGlow},
    {.guideViewRes = "tutorial_attack", .anim = kFrameGlow},
    {.guideViewRes = "tutorial_march", .anim = kFrameGlow},
    {.guideType = kGirl, .strArray = {"t1"}},
};

/// Out to the world map, where the guide finds the nearest resource point and has the player send the fleet to gather
/// there: the tile, its menu's gather button, the fleet's march button; the map then shows the fleet on its way.
const GuideSequence kGathering = {
    {.guideType = kGirl, .strArray = {"t12"}},
    {.guideViewRes = "tutorial_worldmap", .anim = kFrameGlow},
    {.guideViewRes = kBlocker, .targetType = GuideStep::Target::resMap, .scrollImmediately = true},
    {.guideType = kGirl, .strArray = {"t13"}},
    {.guideViewRes = "tutorial_map_target", .anim = kFrameGlow},
    {.guideType = kGirl, .strArray = {"t1_0"}},
    {.guideViewRes = "tutorial_map_gather", .anim = kFrameGlow},
    {.guideViewRes = "tutorial_march", .anim = kFrameGlow},
    {.guideViewRes = kBlocker, .wait = 1s},
    {.guideType = kGirl, .strArray = {"t1_0_0"}},
    {.guideViewRes = "tutorial_map_home", .anim = kFrameGlow},
};

/// Back home, the player collects what the first solar plant has made; the blocker lets the resources fly in.
const GuideSequence kHarvest = {
    {.guideType = kGirl, .strArray = {"t14"}},
    {.guideViewRes = kPlot, .anim = "text", .nodeName = "FileNode_1", .pos = kPowerPlantSlot},
    {.guideViewRes = kBlocker, .wait = 1.5s},
};

/// The radar: built like the others, except that its first level ends the step and sounds the alarm.
const GuideSequence kRadar = {
    {.guideType = kGirl, .strArray = {"t15"}},
    {.guideViewRes = kPlot, .anim = "text", .nodeName = "FileNode_1", .pos = kRadarSlot},
    {.guideViewRes = kUpgradeButton, .anim = kFrameGlow},
    {.guideViewRes = kBlocker, .waitBuiled = GuideStep::Radar::Radar},
};

/// What the radar saw: the monster's march on the base, shown on the world map with its menu, and home to arm.
const GuideSequence kMonsterComes = {
    {.guideType = kGirl, .strArray = {"t15_1"}},
    {.guideViewRes = "tutorial_worldmap", .anim = kFrameGlow},
    {.guideViewRes = kBlocker, .wait = 2.5s, .jumpTo = GuideStep::Jump::mosterMoveLineMap},
    {.guideType = kGirl, .strArray = {"t15_2"}, .notClosed = true},
    commanderSays("t1_1"),
    {.guideViewRes = "tutorial_map_home", .anim = kFrameGlow},
};

/// Defences from the defence center's menu, watched while they are made and collected from it once the batch is over.
const GuideSequence kDefenses = {
    {.guideType = kGirl, .strArray = {"t15_4"}},
    {.openMenu = {uiConfig::MenuButton::PRODUCE},
     .guideViewRes = "tutorial_menu_produce",
     .anim = kFrameGlow,
     .pos = kDefenseSlot},
    {.guideViewRes = "tutorial_train_traps", .anim = kFrameGlow},
    {.guideViewRes = kBlocker},
    {.guideViewRes = "tutorial_collect_defenses", .anim = "text", .nodeName = "FileNode_1"},
    {.guideViewRes = kBlocker, .wait = 2.5s},
};

/// Armed, the player strikes back: the world map shows the monster and the fleet's march on it.
const GuideSequence kStrikeBack = {
    {.guideType = kGirl, .waitBuiled = GuideStep::Radar::Radar_END, .strArray = {"t15_5"}, .notClosed = true},
    commanderSays("t1_5"),
    {.guideViewRes = "tutorial_worldmap", .anim = kFrameGlow},
    {.guideViewRes = kBlocker, .wait = 2.5s, .jumpTo = GuideStep::Jump::attackMonster},
    {.guideType = kGirl, .strArray = {"t15_51"}},
    {.guideViewRes = "tutorial_map_home", .anim = kFrameGlow},
};

/// The flag over the command center, raised by the button in the hole.
const GuideSequence kFlag = {
    {.guideType = kGirl, .strArray = {"t15_6"}, .notClosed = true},
    commanderSays("t1_8"),
    {.guideViewRes = "tutorial_raise_flag", .anim = kFrameGlow, .nofinger = true, .pos = kCommandCenterSlot},
};

/// The command center's upgrade, from its menu and the building screen; the blocker lets the countdown show.
const GuideSequence kCommandCenter = {
    {.guideType = kGirl, .strArray = {"t16_1"}},
    {.openMenu = {uiConfig::MenuButton::UPGRADE},
     .guideViewRes = "tutorial_menu_upgrade",
     .anim = kFrameGlow,
     .pos = kCommandCenterSlot},
    {.guideViewRes = kUpgradeButton, .anim = kFrameGlow},
    {.guideViewRes = kBlocker, .wait = 1s},
};

/// The free finish of that upgrade, the new level, and the adviser's farewell with the commander's answer.
const GuideSequence kFreeFinish = {
    {.guideType = kGirl, .strArray = {"t17"}},
    {.guideViewRes = "tutorial_free", .anim = kFrameGlow},
    {.guideViewRes = kBlocker},
    {.guideType = kGirl, .strArray = {"t18"}, .notClosed = true},
    commanderSays("t1_9"),
};

using ListsBySlot = std::map<int, GuideList>;

const ListsBySlot kBuildingTaps = {
    {kCrystalMineSlot, {{mainCityStartArray2, 2}}}, {kFactorySlot, {{mainCityStartArray3, 3}}},
    {kPowerPlantSlot, {{mainCityStartArray4, 2}}},  {GuideStep::kStarGate, {{mainCityStartArray, 3}}},
    {kSupplySlot, {{mainCityStartArray8, 2}}},      {kSecondPlantSlot, {{mainCityStartArray10, 3}}},
    {kRadarSlot, {{back2CityGuide0, 2}}},           {kDefenseSlot, {{back2CityGuide01, 3}}},
};
const ListsBySlot kBuildingLevels = {
    {kCrystalMineSlot, {{mainCityStartArray2, 4}}},  {kFactorySlot, {{mainCityStartArray3, 5}}},
    {kPowerPlantSlot, {{mainCityStartArray4, 4}}},   {kSupplySlot, {{mainCityStartArray8, 4}}},
    {kSecondPlantSlot, {{mainCityStartArray10, 5}}}, {kDefenseSlot, {{back2CityGuide01, 5}}},
    {kCommandCenterSlot, {{back2CityGuide4, 3}}},
};

const GuideList& listOf(const ListsBySlot& lists, int slot) {
    static const GuideList none;
    const auto found = lists.find(slot);
    return found == lists.end() ? none : found->second;
}

} // namespace

const Sequences guideArray = {
    kTrailer,
    building("t2", kCrystalMineSlot),
    building("t3", kFactorySlot, "t1_2"),
    building("t4", kPowerPlantSlot),
    kTraining,
    kShipsCollected,
    taskClaim("t7"),
    kFirstFight,
    building("t9", kSupplySlot),
    taskClaim("t10"),
    building("t11", kSecondPlantSlot, "t1_3"),
    kGathering,
    kHarvest,
    kRadar,
    kMonsterComes,
    building("t15_3", kDefenseSlot, "t1_6"),
    kDefenses,
    kStrikeBack,
    kFlag,
    taskClaim("t16", "t1_7"),
    kCommandCenter,
    kFreeFinish,
};

const GuideList MapTipsArray = {
    {MapGuide, 3},  {MapGuide, 4},  {MapGuide, 5},  {MapGuide, 6},  {MapGuide, 7},  {MapGuide, 9},  {MapGuide, 10},
    {MapGuide, 11}, {MapGuide1, 3}, {MapGuide1, 4}, {MapGuide1, 6}, {MapGuide2, 4}, {MapGuide2, 5}, {MapGuide2, 6},
};
const GuideList battlePrepareArray = {{mainCityStartArray, 7}};
const GuideList Map_march_prepare = {{MapGuide, 8}};
const GuideList cheapterSelectArray = {{mainCityStartArray, 4}};
const GuideList levelSelectTriggerArray = {{mainCityStartArray, 5}, {mainCityStartArray, 8}};
const GuideList levelInfoArray = {{mainCityStartArray, 6}};
/// The promotion after the solar plant opens the training sequence once its screen has closed.
const GuideList LevelUpLayerArray = {{mainCityStartArray5, 1}};

/// The city hosts every step that no other screen does.
const GuideList mainCityLayerArray = [] {
    const std::array elsewhere = {&MapTipsArray,        &battlePrepareArray,      &Map_march_prepare,
                                  &cheapterSelectArray, &levelSelectTriggerArray, &levelInfoArray,
                                  &LevelUpLayerArray};
    const auto isElsewhere = [&](int sequence, int seq) {
        return std::ranges::any_of(elsewhere, [&](const GuideList* list) {
            return std::ranges::any_of(
                *list, [&](const GuideEntry& entry) { return entry.id == sequence && entry.seq == seq; });
        });
    };
    GuideList steps;
    for (int sequence = 1; sequence <= kSequenceCount; ++sequence)
        for (int seq = 1; seq <= static_cast<int>(guideArray[sequence - 1].size()); ++seq)
            // A step that goes on in the dialogue before it is never judged.
            if (!isElsewhere(sequence, seq) && (seq == 1 || !guideArray[sequence - 1][seq - 2].notClosed))
                steps.push_back({sequence, seq});
    return steps;
}();

const GuideList clickDialogEnd = {
    {mainCityTrailer, 10},
    {mainCityStartArray2, 1},
    {mainCityStartArray3, 2},
    {mainCityStartArray4, 1},
    {mainCityStartArray5, 2},
    {mainCityStartArray5_1, 1},
    {mainCityStartArray9, 1},
    {mainCityStartArray, 2},
    {mainCityStartArray8, 1},
    {mainCityStartArray9_2, 1},
    {mainCityStartArray10, 2},
    {MapGuide, 1},
    {MapGuide, 4},
    {MapGuide, 6},
    {MapGuide, 10},
    {back2CityGuide, 1},
    {back2CityGuide0, 1},
    {MapGuide1, 1},
    {MapGuide1, 5},
    {back2CityGuide01, 2},
    {back2CityGuide02, 1},
    {MapGuide2, 2},
    {MapGuide2, 5},
    {back2CityGuide1, 2},
    {back2CityGuide2, 2},
    {back2CityGuide3, 1},
    {back2CityGuide4, 1},
    {back2CityGuide4, 5},
    // Back on the chapter's path after the fight: the adviser's word sends the player home.
    {.id = mainCityStartArray, .seq = 8, .returnFlag = true},
};
/// The city's feeds read these entries by their place: keep the order.
const GuideList clickBuildMenuEnd = {{mainCityStartArray2, 3}, {mainCityStartArray3, 4}, {mainCityStartArray4, 3},
                                     {mainCityStartArray5, 3}, {mainCityStartArray8, 3}, {mainCityStartArray10, 4},
                                     {back2CityGuide0, 3},     {back2CityGuide01, 4},    {back2CityGuide02, 2},
                                     {back2CityGuide3, 2},     {back2CityGuide3, 3}};
const GuideList clickGetShipEnd = {{mainCityStartArray5_1, 2}, {back2CityGuide02, 5}};
const GuideList clickFree = {{back2CityGuide4, 2}};
const GuideList WaitTrainingEnd = {{mainCityStartArray5, 5}, {back2CityGuide02, 4}};
const GuideList CloseTrainingViewEnd = {{mainCityStartArray5, 4}, {back2CityGuide02, 3}};
const GuideList greedItemEnd = {{back2CityGuide, 2}};
const GuideList ClickGotoBigMapEnd = {{MapGuide, 2}, {MapGuide1, 2}, {MapGuide2, 3}};
const GuideList ClickTaskEnd = {{mainCityStartArray9, 2}, {mainCityStartArray9_2, 2}, {back2CityGuide2, 3}};
const GuideList clickMapObjectEnd = {{MapGuide, 5}};
const GuideList clickMapMenuEnd = {{MapGuide, 7}};
const GuideList clickBackCityEnd = {{MapGuide, 11}, {MapGuide1, 6}, {MapGuide2, 6}};
const GuideList clickChuZhengEnd = {{mainCityStartArray, 7}, {MapGuide, 8}};
const GuideList cheapterSelectEnd = {{mainCityStartArray, 4}};
const GuideList levelSelectEnd = {{mainCityStartArray, 5}};
const GuideList levelInfoEnd = {{mainCityStartArray, 6}};

const GuideList& clickBuildingEnd(int slot) {
    return listOf(kBuildingTaps, slot);
}

const GuideList& BuildBuildingEnd(int slot) {
    return listOf(kBuildingLevels, slot);
}

bool isBuildSequence(int sequence) {
    constexpr std::array kBuilding = {mainCityStartArray2, mainCityStartArray3,  mainCityStartArray4,
                                      mainCityStartArray8, mainCityStartArray10, back2CityGuide0,
                                      back2CityGuide01,    back2CityGuide3};
    return std::ranges::count(kBuilding, sequence) > 0;
}

std::string pageText(std::string_view page) {
    const auto found = std::ranges::find(kPages, page);
    if (found == kPages.end())
        fail(fmt::format("the guide has no page {}", page));
    return getText(fmt::format("guideConfig_{}", found - kPages.begin() + 1));
}

} // namespace brim::guideConfig
