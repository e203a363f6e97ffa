/*
 * Drives the guide through logins, steps and server messages, and checks what it opens, saves and
 * reports and where it resumes. A case normally logs in with startAt, which also sets off the
 * catch-up, and then takes a step by judging it, running its popCb and ending it, in that order.
 * The helper play goes through guideManager() while the checks read the fixture's manager, so the
 * cases count on both showing the same progress. The step table is a small one made here, so the
 * step tests do not depend on the game's own script.
 */
#include "app/data/guide/GuideManager.h"

#include <gtest/gtest.h>

#include "app/routes/guide.h"
#include "platform/base/Files.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

using namespace guideViewConst;

// Gives all sequences the same three steps. The end flag sits on the second one, not the last, so
// that saving can be told apart from finishing: after step 2 the next sequence is already saved
// while step 3 is still to be played.
guideConfig::Sequences threeStepsEach() {
    guideConfig::Sequences sequences;
    sequences.fill({{.guideType = GuideStep::Type::girl},
                    {.endflag = true, .openMenu = {uiConfig::MenuButton::UPGRADE}, .pos = 26},
                    {}});
    return sequences;
}

class GuideManagerTest : public testing::Test, public test::PlayerRun {
protected:
    /// On a base where only these slots are built.
    void startAt(int sequence, std::initializer_list<int> builtSlots = {}) {
        auto login = test::plainLogin();
        login.stData.stBasic.nGuideID2 = sequence;
        for (auto& building : login.stData.stBuilding.vItem)
            building.nLevel = 0;
        // Slot 26 is built whatever the caller lists, so startAt(1) still leaves one building. It
        // is also the slot on which the scripted second step opens its menu.
        login.stData.stBuilding.vItem[26].nLevel = 1;
        for (const int slot : builtSlots)
            login.stData.stBuilding.vItem[slot].nLevel = 1;
        logIn(login);
    }

    // Shows a step and ends it at once. A step that is not due comes back empty from the judging,
    // and value() turns that into a failure instead of letting the test run on.
    GuideEndResult play(int sequence, int seq) {
        guideManager().judgeGuideManager({{sequence, seq}}).value().popCb();
        return guideManager().endGuideManager({{sequence, seq}});
    }

    // Must stay above manager, which is constructed from it: members are initialised in the order
    // of their declaration.
    const guideConfig::Sequences steps = threeStepsEach();
    GuideManager manager{steps};
};

TEST_F(GuideManagerTest, ASequenceIsPlayedInOrderAndSavedEarly) {
    startAt(mainCityStartArray3);
    // Neither entry is due: step 2 has to wait for step 1, and the next sequence for this one.
    EXPECT_FALSE(manager.judgeGuideManager({{mainCityStartArray3, 2}, {mainCityStartArray4, 1}}));
    EXPECT_FALSE(manager.endGuideManager({{mainCityStartArray3, 1}}).ended) << "no overlay is open";
    EXPECT_TRUE(play(mainCityStartArray3, 1).ended);
    EXPECT_EQ(ui.all<route::GuideGirlLayer>().size(), 1u);
    // Step 1 carries no end flag, so ending it leaves the saved number at 1.
    EXPECT_EQ(saved.nGuideID, 1);

    int menuSlot = 0;
    const GuideHost city{.openMenu = bind([&](auto, int slot) { menuSlot = slot; })};
    manager.judgeGuideManager({{mainCityStartArray3, 2}}, city)->popCb();
    EXPECT_EQ(menuSlot, 26);
    // The list names two steps, but the open one is step 2, so its entry decides: a wait of 2 s
    // and a set return flag.
    const GuideList ends = {{mainCityStartArray3, 1}, {mainCityStartArray3, 2, 2s, true}};
    EXPECT_EQ(manager.getGuideWait(ends), 2s);
    EXPECT_TRUE(manager.endGuideManager(ends).returnFlag);
    EXPECT_EQ(saved.nGuideID, mainCityStartArray4);
    EXPECT_TRUE(manager.isUndergoindGuide(mainCityStartArray3, 3));

    play(mainCityStartArray3, 3);
    EXPECT_EQ(manager.sequence(), mainCityStartArray4);
}

TEST_F(GuideManagerTest, TheFirstBattleIsSavedOnlyByItsResult) {
    startAt(mainCityStartArray);
    play(mainCityStartArray, 1);
    // This call comes after step 1, too early to count. The one after step 2 is the one that moves
    // the saved number on, and even the end flag of step 2 does not save here.
    manager.endLevelGuideManager();
    play(mainCityStartArray, 2);
    EXPECT_EQ(saved.nGuideID, mainCityStartArray);
    manager.endLevelGuideManager();
    EXPECT_EQ(saved.nGuideID, mainCityStartArray8);
}

TEST_F(GuideManagerTest, TheLastStepRestartsTheGame) {
    startAt(back2CityGuide4);
    play(back2CityGuide4, 1);
    play(back2CityGuide4, 2);
    EXPECT_FALSE(play(back2CityGuide4, 3).ended);
    EXPECT_TRUE(manager.GuideOver());
    // One past the last sequence is the saved mark of a finished guide.
    EXPECT_EQ(saved.nGuideID, guideConfig::kSequenceCount + 1);
    EXPECT_EQ(ui.restarts, 1);
}

TEST_F(GuideManagerTest, AStepIsReportedOnce) {
    startAt(MapGuide);
    host.editDevice().kind = DeviceKind::Android;
    manager.judgeGuideManager({{MapGuide, 1}});
    manager.judgeGuideManager({{MapGuide, 1}});
    ASSERT_EQ(host.calls().size(), 3u);
    // The value joins the sequence and the two-digit step. Judging the same step again adds no
    // second report of it.
    EXPECT_EQ(host.calls()[0].arguments["values"]["GuidData"].asString(), "12_01");
    EXPECT_EQ(host.calls()[2].call, HostCall::AnalyticsCompleteMission);

    manager.judgeGuideManager({{MapGuide, 1}});
    EXPECT_EQ(host.calls().size(), 3u) << "the mission was completed once";
}

TEST_F(GuideManagerTest, TheCatchUpGoesAsFarAsTheBaseShows) {
    startAt(1);
    EXPECT_EQ(manager.sequence(), 1);
    // With these slots built the catch-up runs from 1 up to mainCityStartArray9, and stops there
    // because buildings alone do not prove a cleared level.
    startAt(1, {1, 28, 6, 32});
    EXPECT_EQ(manager.sequence(), mainCityStartArray9) << "the first level is not cleared";

    startAt(mainCityStartArray8, {32, 7});
    EXPECT_EQ(manager.sequence(), MapGuide);
    // A position of -1 means that no resource tile was found, so the map sequence has nothing to
    // point at and is passed over.
    net.receive(SCNearMapItemResp{.nMapType = RMAP_ITEM_TYPE_Resource, .nPos = -1});
    EXPECT_EQ(manager.sequence(), back2CityGuide0);
}

TEST_F(GuideManagerTest, TheCatchUpStartsAtASequenceSavedAfterTheMap) {
    for (const auto& [savedSequence, resumed] : {std::pair{13, 15}, {16, 16}, {18, 18}, {21, 21}}) {
        // Has to be set before startAt, whose login reads it. The login itself says 1, so the
        // resumed sequence comes from this number: 13 goes on at 15, while 16, 18 and 21 resume
        // where they are.
        saved.nGuideID = savedSequence;
        startAt(1, {1, 28, 6, 32, 7, 33});
        EXPECT_EQ(manager.sequence(), resumed);
    }
}

// A record that does not read as the message that it names would fail only when its step feeds it.
TEST_F(GuideManagerTest, EveryScriptedMessageReadsAsItsMessage) {
    // The records are numbered in their list's order, and the login's record comes last.
    for (int record = 0; record <= static_cast<int>(GuideMessage::initdata); ++record)
        EXPECT_NO_THROW(guideMessages.get(static_cast<GuideMessage>(record))) << "record " << record;
}

TEST_F(GuideManagerTest, AScriptedMessageCanBeChangedBeforeItIsFed) {
    constexpr auto kName = GuideMessage::SCNearMapItemResp;
    ASSERT_TRUE(files::writeAtomically(files::patchFolder() / "guide/SCNearMapItemResp.json",
                                       R"({"name": "SCNearMapItemResp", "data": {"nMapType": 1, "nPos": 5}})"));
    startAt(MapGuide);
    net.isGuideRunning = true;
    // The edit must come before the feed. It raises the patched position from 5 to 6, and the 6
    // then shows up under map type 1.
    guideMessages.edit<SCNearMapItemResp>(kName, [](auto& nearest) { ++nearest.nPos; });
    guideMessages.feed({kName});
    EXPECT_EQ(shared().guideMapObject.at(1), 6);
}

} // namespace
} // namespace brim
