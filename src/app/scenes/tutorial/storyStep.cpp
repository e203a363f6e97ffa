/*
 * Starts a story step's music once and, at the step's end, moves the story on. endStep may report
 * to the server and hand over, then has advance raise nGuideID1 and send TUTORIAL_END, at once or
 * after a wait. endStep judges by the number before the raise, while analytics hears the one
 * after.
 */
#include "app/scenes/tutorial/storyStep.h"

#include <fmt/core.h>

#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/tutorial.h"
#include "app/util/AnalyticsManager.h"
#include "framework/Audio.h"
#include "platform/base/Scheduler.h"
#include "protocol/account.h"

namespace brim::story {
namespace {

/// What the story tells the server once it is far enough along, whatever step it ends.
constexpr int kStoryReported = 10;

void advance(StepScreen kind) {
    auto& basic = playerinfoMgr().basic();
    ++basic.nGuideID1;
    // Formed before TUTORIAL_END goes out, so a listener that changes the number does not alter
    // what analytics hears.
    const std::string digits = stepDigits(basic.nGuideID1);
    if (kind == StepScreen::cutscene)
        AnalyticsManager::onEvent("guide", {{"TotorialData", digits}});
    eventMgr().sendMessage(event::TUTORIAL_END);
    if (kind == StepScreen::dialogue)
        AnalyticsManager::onEvent("guide", {{"TotorialData", digits}});
}

} // namespace

std::string stepDigits(int step) {
    return fmt::format("{:02}", step);
}

bool beginsNow(bool& hasBegun, const tutorialConfig::StoryStep* step) {
    // A null step is not marked as begun, so a later entry that has one still starts.
    if (hasBegun || !step)
        return false;
    hasBegun = true;
    if (!step->bgm.empty())
        audio().playMusic(step->bgm, false);
    return true;
}

void endStep(Owner& screen, const tutorialConfig::StoryStep& step, StepScreen kind) {
    using tutorialConfig::kStepCount;
    auto& basic = playerinfoMgr().basic();
    const int n = basic.nGuideID1;
    // With a count of 12, a dialogue would report from step 2 and a cutscene from step 9.
    const int firstReported = kind == StepScreen::dialogue ? 2 : kStepCount - 3;
    if (n >= firstReported)
        networkManager().send2Socket(proto::CSSetGuideReq1{.nGuideID = kStoryReported});
    if (n == kStepCount - 2) {
        eventMgr().sendMessage(event::TUTORIAL_BUTTON_HIDE);
        basic.nGuideID2 = 1;
    }
    if (!step.needFadeOut)
        return advance(kind);
    // Only the kind is captured, so the step need not outlive the wait.
    scheduler().after(tutorialConfig::soundFadeOutTime, screen.bind([kind] {
        audio().stopMusic();
        advance(kind);
    }));
}

} // namespace brim::story
