/*
 * Checks the guide's tables against each other without running the guide. guideArray holds the
 * steps of each sequence, while the trigger and end lists refer to those steps by id and seq. The
 * helpers look an entry's step up and gather the lists by role, and the tests then walk the
 * sequences to see that steps are started, ended and saved where they should be. The last test
 * also reads the layouts that the steps name.
 */
#include "app/config/guide/guideConfig.h"

#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/base/Files.h"

namespace brim::guideConfig {
namespace {

using namespace guideViewConst;

// Both id and seq count from 1 and the arrays from 0, so id 3 with seq 2 is guideArray[2][1].
// Gives null for an entry outside either range, which lets a test report it instead of reading
// past an array.
const GuideStep* stepOf(const GuideEntry& entry) {
    if (entry.id < 1 || entry.id > kSequenceCount)
        return nullptr;
    const GuideSequence& steps = guideArray[entry.id - 1];
    return entry.seq >= 1 && entry.seq <= static_cast<int>(steps.size()) ? &steps[entry.seq - 1] : nullptr;
}

// Indexes without a check, so the entry's id must be a valid one.
bool isLastOfItsSequence(const GuideEntry& entry) {
    return entry.seq == static_cast<int>(guideArray[entry.id - 1].size());
}

bool names(const GuideList& list, int id, int seq) {
    return std::ranges::any_of(list, [&](const GuideEntry& entry) { return entry.id == id && entry.seq == seq; });
}

// A list with its name for the failure messages. It only points to the list, which must outlive
// it.
struct NamedList {
    const char* name;
    const GuideList* list;
};

// The lists that start steps, one for each screen that does so. A new list of this kind must be
// added here too, or EveryStepHasOneHost counts no host for its steps.
const std::vector<NamedList>& triggerLists() {
    static const std::vector<NamedList> lists = {
        {"mainCityLayerArray", &mainCityLayerArray},   {"MapTipsArray", &MapTipsArray},
        {"battlePrepareArray", &battlePrepareArray},   {"Map_march_prepare", &Map_march_prepare},
        {"cheapterSelectArray", &cheapterSelectArray}, {"levelSelectTriggerArray", &levelSelectTriggerArray},
        {"levelInfoArray", &levelInfoArray},           {"LevelUpLayerArray", &LevelUpLayerArray},
    };
    return lists;
}

// The lists that end steps. It builds a new vector at each call, so callers fetch it once, before
// their loops.
std::vector<NamedList> endLists() {
    std::vector<NamedList> lists = {
        {"clickDialogEnd", &clickDialogEnd},     {"clickBuildMenuEnd", &clickBuildMenuEnd},
        {"clickGetShipEnd", &clickGetShipEnd},   {"clickFree", &clickFree},
        {"WaitTrainingEnd", &WaitTrainingEnd},   {"CloseTrainingViewEnd", &CloseTrainingViewEnd},
        {"greedItemEnd", &greedItemEnd},         {"ClickGotoBigMapEnd", &ClickGotoBigMapEnd},
        {"ClickTaskEnd", &ClickTaskEnd},         {"clickMapObjectEnd", &clickMapObjectEnd},
        {"clickMapMenuEnd", &clickMapMenuEnd},   {"clickBackCityEnd", &clickBackCityEnd},
        {"clickChuZhengEnd", &clickChuZhengEnd}, {"cheapterSelectEnd", &cheapterSelectEnd},
        {"levelSelectEnd", &levelSelectEnd},     {"levelInfoEnd", &levelInfoEnd},
    };
    // These two are functions that give a list for a slot, so the nine slots add 18 lists to the
    // 16 above.
    for (const int slot : {-1, 1, 6, 7, 26, 28, 32, 33, 40}) {
        lists.push_back({"clickBuildingEnd", &clickBuildingEnd(slot)});
        lists.push_back({"BuildBuildingEnd", &BuildBuildingEnd(slot)});
    }
    return lists;
}

// The other tests search the lists by value, where a mistyped id or seq would merely match
// nothing. Here it fails under the name of its list.
TEST(GuideConfig, EveryEntryNamesAStepOfTheGuide) {
    auto lists = endLists();
    lists.insert(lists.end(), triggerLists().begin(), triggerLists().end());
    for (const auto& [name, list] : lists)
        for (const GuideEntry& entry : *list)
            EXPECT_NE(stepOf(entry), nullptr) << name << " names step " << entry.seq << " of " << entry.id;
}

// A step is started by one screen, or goes on in the dialogue before it, and is then started by none.
TEST(GuideConfig, EveryStepHasOneHost) {
    for (int id = 1; id <= kSequenceCount; ++id) {
        const GuideSequence& steps = guideArray[id - 1];
        ASSERT_FALSE(steps.empty()) << id;
        for (int seq = 1; seq <= static_cast<int>(steps.size()); ++seq) {
            // The step before has index seq - 2: for seq 3 that is steps[1], the second step. The
            // test for seq > 1 must come first, since the first step has none before it.
            const bool goesOn = seq > 1 && steps[seq - 2].notClosed;
            // Counts lists and not entries, so a step named twice in one list still has one host.
            const auto hosts = std::ranges::count_if(triggerLists(),
                                                     [&](const NamedList& each) { return names(*each.list, id, seq); });
            EXPECT_EQ(hosts, goesOn ? 0 : 1) << "step " << seq << " of " << id;
        }
    }
}

TEST(GuideConfig, DialoguesEndByTheirLastPageOrGoOn) {
    for (int id = 1; id <= kSequenceCount; ++id) {
        const GuideSequence& steps = guideArray[id - 1];
        for (int seq = 1; seq <= static_cast<int>(steps.size()); ++seq) {
            const GuideStep& step = steps[seq - 1];
            if (step.notClosed) {
                // Must stop the test here: steps[seq] below is the step after this one, and for
                // the last step it would lie past the end.
                ASSERT_LT(seq, static_cast<int>(steps.size())) << "step " << seq << " of " << id;
                EXPECT_EQ(steps[seq].guideType, GuideStep::Type::girl) << "step " << seq + 1 << " of " << id;
            }
            if (step.guideType != GuideStep::Type::girl)
                continue;
            EXPECT_FALSE(step.strArray.empty()) << "step " << seq << " of " << id;
            // Exactly one of the two must hold: either a click on the last page ends the dialogue,
            // or it stays open for the next step.
            EXPECT_EQ(names(clickDialogEnd, id, seq), !step.notClosed) << "step " << seq << " of " << id;
        }
    }
}

// The blocker has no skip button: its step must end by itself or by something that surely comes.
TEST(GuideConfig, BlockersEndByThemselvesOrByAnEvent) {
    const auto lists = endLists();
    for (int id = 1; id <= kSequenceCount; ++id)
        for (int seq = 1; seq <= static_cast<int>(guideArray[id - 1].size()); ++seq) {
            const GuideStep& step = guideArray[id - 1][seq - 1];
            // A blocker is known by its layout's name, not by its type.
            if (step.guideViewRes != "tutorial_forbiddenop_mask")
                continue;
            // Any one of these three lets the step end without an entry in an end list.
            const bool endsItself = step.wait || step.waitBuiled == GuideStep::Radar::Radar || step.scrollImmediately;
            const bool isEnded =
                std::ranges::any_of(lists, [&](const NamedList& each) { return names(*each.list, id, seq); });
            EXPECT_TRUE(endsItself || isEnded) << "step " << seq << " of " << id;
        }
}

// The city feeds the server's part after these entries' steps, so a step must follow each in its sequence.
TEST(GuideConfig, TheCitysFeedsFindAStepAfterTheirEntries) {
    // The checks below pick entries by position, so the sizes come first. An entry put into the
    // middle of these lists shifts the ones after it, and the numbers here must follow.
    ASSERT_GE(clickBuildMenuEnd.size(), 10u);
    ASSERT_GE(clickGetShipEnd.size(), 2u);
    ASSERT_GE(clickFree.size(), 1u);
    // Positions count from 1. The fourth is left out, so that entry may be the last of its
    // sequence.
    for (const size_t entry : {1, 2, 3, 5, 6, 7, 8, 9, 10})
        EXPECT_FALSE(isLastOfItsSequence(clickBuildMenuEnd[entry - 1])) << "entry " << entry;
    for (const GuideEntry& entry : {clickGetShipEnd[0], clickGetShipEnd[1], clickFree[0]})
        EXPECT_FALSE(isLastOfItsSequence(entry)) << "step " << entry.seq << " of " << entry.id;
    // The command center's upgrade is its tenth entry, and its free finish the first of clickFree.
    EXPECT_EQ(clickBuildMenuEnd[9].id, back2CityGuide3);
    EXPECT_EQ(clickFree[0].id, back2CityGuide4);
}

// The state machine saves a building sequence once its upgrade starts past the second step, the first fight once it
// starts past the second, and the gathering once the fleet leaves past the third.
TEST(GuideConfig, ProgressIsSavedOnlyOnceTheDeedIsDone) {
    for (int id = 1; id <= kSequenceCount; ++id) {
        // A seq of 3 or more means past the second step. A building sequence whose entries stand
        // at steps 1 and 4 passes, and one with an entry at step 2 alone fails. Sequences of other
        // kinds pass without one.
        const bool isUpgradedLate = std::ranges::any_of(
            clickBuildMenuEnd, [&](const GuideEntry& entry) { return entry.id == id && entry.seq >= 3; });
        EXPECT_TRUE(!isBuildSequence(id) || isUpgradedLate) << id;
    }
    // This is the first entry by position, so the first fight must stay at the head of the list.
    EXPECT_GE(clickChuZhengEnd[0].seq, 3);
    EXPECT_EQ(clickChuZhengEnd[0].id, mainCityStartArray);
    // Step 8 satisfies the rule for the gathering, being past the third, and step 10 must still be
    // there for the map to start.
    EXPECT_TRUE(names(clickChuZhengEnd, MapGuide, 8));
    EXPECT_TRUE(names(MapTipsArray, MapGuide, 10));
}

// A hole's layout animates its frame, and its step names the clip: without it the frame stands still.
TEST(GuideConfig, AHighlightPlaysTheAnimationOfItsLayout) {
    // Captures the word after "clip ", up to the first character that is no letter, digit or
    // underscore. It is static so that the expression is compiled once.
    static const std::regex kClip(R"(clip (\w+))");
    for (int id = 1; id <= kSequenceCount; ++id)
        for (int seq = 1; seq <= static_cast<int>(guideArray[id - 1].size()); ++seq) {
            const GuideStep& step = guideArray[id - 1][seq - 1];
            if (step.guideType != GuideStep::Type::guideView)
                continue;
            const auto layout = files::read(fmt::format("ui/Layer/{}.layout", step.guideViewRes));
            // Stops the test at a missing layout, because the next lines read through the result.
            ASSERT_TRUE(layout) << step.guideViewRes;
            std::vector<std::string> clips;
            for (auto clip = std::sregex_iterator(layout->begin(), layout->end(), kClip);
                 clip != std::sregex_iterator(); ++clip)
                clips.push_back((*clip)[1]);
            // A layout with several clips lets the step name any one of them, while a layout
            // without clips needs an empty name.
            if (clips.empty())
                EXPECT_EQ(step.anim, "") << "step " << seq << " of " << id;
            else
                EXPECT_THAT(clips, testing::Contains(std::string(step.anim))) << "step " << seq << " of " << id;
        }
}

} // namespace
} // namespace brim::guideConfig
