/*
 * Keeps the task strip in step with the recommended task and slides in a banner for each completed
 * one. refreshTask redraws the whole strip from the task manager on enter and on each task event,
 * so the strip keeps no copy of the task. Taps on the strip and its two buttons share one path,
 * which decides by the task's state where to lead. Banners take turns by the length of the
 * manager's queue, which each shortens as it ends, and their common parent rises while claimed
 * rewards show.
 */
#include "app/modules/city/TaskStrip.h"

#include "app/config/paramsConfig.h"
#include "app/config/text.h"
#include "app/config/ui/city.h"
#include "app/config/ui/tasks.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/task/TaskMgr.h"
#include "app/modules/city/City.h"
#include "app/modules/city/CityGuide.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/task.h"
#include "app/rules/tasks.h"
#include "app/ui/components/Badge.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Placement.h"
#include "tables/task_task.h"

namespace brim {
namespace {

/// From just above the strip to clear of a claim's row of rewards (with their glow) and below the toasts in the
/// middle of a short screen.
constexpr Vec2 kBannersLift{0, 122};
constexpr Seconds kBannersLiftTime{0.2};

std::string_view bannerIcon(const table::task_task& task) {
    const auto icon = uiConfig::taskPicture(task.Type(), task.X());
    return icon.empty() ? "icon_tasks.png" : icon;
}

/// While the guide plays offline, nobody else answers a claim.
void feedGuideReward() {
    using enum GuideMessage;
    // Feeds one set at most, for the first of these guide parts found running. Outside them a tap
    // feeds nothing.
    if (guideManager().isUndergoindGuide(guideViewConst::mainCityStartArray9))
        guideNetData().feed({SCTaskGet1, SCTaskGet1ReWard, SCTaskGet1InfoChange});
    else if (guideManager().isUndergoindGuide(guideViewConst::mainCityStartArray9_2))
        guideNetData().feed({CSTASK2UseItem, CSTASK2GetRewardRes, CSTASK2InfoChange});
    else if (guideManager().isUndergoindGuide(guideViewConst::back2CityGuide2))
        guideNetData().feed({CSTask3Post, CSTask3GetRewardResp, CSTask3InfoChange});
}

} // namespace

TaskStrip::TaskStrip(City& city, CityGuide& guide)
    : CityComponent(city), _guide(guide), _strip(city.hud.get("Panel_task")),
      _bannerModel(city.hud.get("Panel_taskhint")) {
    const WidgetsOf hud(city.hud);
    hud.setOnTap("Button_task", [] { UIMgr().pushView(route::TaskLayer{}); });
    for (const auto name : {"Panel_task", "Button_go", "Button_task_reward"})
        hud.setOnTap(name, bind([this] { pursueMainTask(); }));
}

void TaskStrip::enter() {
    refreshTask();
    visit.listenToAny([this] { refreshTask(); }, event::REFRESH_TASK_TIPS, event::REFRESH_TASK);
    visit.listen(event::TASK_COMPELETE, [this](int taskID) { doTaskCompleteAnimation(taskID); });
    visit.listen(event::TASK_REWARDS_SHOWN, [this](bool isShown) { liftBanners(isShown); });
}

void TaskStrip::exit() {
    // The banners removed below don't get to shorten the queue themselves. Entries left in it
    // would make the banners of the next visit wait for ones that are gone.
    taskMgr().mainCompleteListAnimation().clear();
    // Set while the banners are up or on their way. They go back at once, and the emptied value
    // makes the next lift read the position afresh.
    if (_bannersRest) {
        _bannerModel.parent()->stopAllActions();
        _bannerModel.parent()->setPosition(*std::exchange(_bannersRest, std::nullopt));
    }
    for (Node* banner : _bannerModel.parent()->children()) {
        // The model stays, as later banners are cloned from it.
        if (banner != &_bannerModel)
            banner->removeFromParent();
    }
}

void TaskStrip::refreshTask() {
    const Task* task = taskMgr().getRecommondTask();
    const bool isFinished = task && isDone(*task);
    // With no task, both flags are false: the strip shows its plain background and Button_task,
    // but neither goal nor Button_go.
    const bool isUnderWay = task && !isFinished && task->nCurrentTaskId != rules::kMainLineOver;
    const WidgetsOf strip(_strip);
    for (const auto name : {"Image_bg_finish", "Image_chest", "Text_task_done", "Button_task_reward"})
        strip.setShown(name, isFinished);
    strip.setShown("Image_bg", !isFinished);
    strip.setShown("Button_task", !isFinished);
    strip.setShown("Button_go", isUnderWay);
    strip.setShown("Panel_goal", isUnderWay && task->nEndValue > 0);
    strip.setText("Text_task", task ? taskMgr().getRecommondTitle() : getText("hud_task_none"), task ? "text" : "dim");
    // The end value must be above 0 because it divides here. 3 of 12 fills the bar to 0.25.
    if (isUnderWay && task->nEndValue > 0) {
        strip.bar("Bar_task").setFraction(static_cast<double>(task->nCurrentValue) / task->nEndValue);
        strip.setText("Text_progress", fmt::format("{} / {}", utils::abbreviate(task->nCurrentValue),
                                                   utils::abbreviate(task->nEndValue)));
    }
    _strip.get<Badge>("Badge_tasks").setCount(taskMgr().getTotalFinishNum());

    if (isFinished)
        Timeline::of(_strip).play("task_reward");
    else
        Timeline::of(_strip).stop();
}

void TaskStrip::pursueMainTask() {
    // With the main line over there is no task to go to: the strip opens the tasks, where the side tasks are.
    if (const Task* task = taskMgr().getRecommondTask(); task && task->nCurrentTaskId == rules::kMainLineOver) {
        UIMgr().pushView(route::TaskLayer{});
        return;
    }
    // gudieStep runs just when this tap has ended a guide step. If it answers true, the tap does
    // not point at a building as well.
    const bool hasGuideScrolled = guideManager().endGuideManager(guideConfig::ClickTaskEnd).ended && _guide.gudieStep();
    // A finished or absent task leads to no building, but feedGuideReward below still runs.
    if (const Task* task = taskMgr().getRecommdReward(); task && !isDone(*task)) {
        const auto place = taskMgr().getRecommndTaskPos(task->nCurrentTaskId);
        if (place && !hasGuideScrolled)
            city.pointAt(place->slot, paramsConfig::taskMenuMap(place->taskType));
    }
    feedGuideReward();
}

/// A claim's rewards show in a row 275 up, over the banners' place: while they do, the banners rise above them.
void TaskStrip::liftBanners(bool isLifted) {
    Node& banners = *_bannerModel.parent();
    // The rest position is read while no lift is under way. If a new lift read it halfway down,
    // the banners would creep upwards: with a rest at y 50 a lift goes to 172, but one measured
    // from y 100 would go to 222.
    if (!_bannersRest) {
        if (!isLifted)
            return;
        _bannersRest = banners.position();
    }
    // Also drops the reset that ends a descent, so a lift that interrupts one keeps the true rest
    // position.
    banners.stopAllActions();
    if (isLifted)
        banners.runAction(act::moveTo(kBannersLiftTime, *_bannersRest + kBannersLift, ease::sineOut));
    else
        banners.runAction(act::sequence(act::moveTo(kBannersLiftTime, *_bannersRest, ease::sineOut),
                                        act::call(bind([this] { _bannersRest.reset(); }))));
}

void TaskStrip::doTaskCompleteAnimation(int taskID) {
    using namespace uiConfig;
    // Just the length of the queue counts here, so it doesn't matter which entry goes.
    const auto leaveQueue = [] {
        if (auto& queue = taskMgr().mainCompleteListAnimation(); !queue.empty())
            queue.pop_back();
    };
    const auto* task = table::task_task::find(taskID);
    // An unknown task shows no banner but still gives up its place, or later banners would wait
    // for it.
    if (!task)
        return leaveQueue();

    Node& banner = _bannerModel.parent()->addChild(cloneOf(_bannerModel));
    banner.setName("Panel_banner");
    banner.setVisible(true);
    banner.setOpacity(0);
    WidgetsOf(banner).setText("Text_class", task->Title());
    WidgetsOf(banner).setImage("icon", bannerIcon(*task));
    // The layout has to come first, since it settles the width and place used below. A banner 300
    // wide with its place at x 20 then starts at -280 and slides back to 20.
    doLayout(*banner.parent());
    const Vec2 slide(banner.width(), 0);
    banner.setPosition(banner.position() - slide);

    constexpr Seconds kIn = taskCompeleteAnimationFadeInTime, kOut = taskCompeleteAnimationFadeOutTime;
    // The queue is taken to hold this task already, so 3 entries mean 2 ahead. The max keeps an
    // empty queue from wrapping round below 0, as size_t has no sign.
    const size_t ahead = std::max<size_t>(taskMgr().mainCompleteListAnimation().size(), 1) - 1;
    // Waits one full showing for each banner ahead, and a banner already partly shown counts as a
    // whole one. The place in the queue is given up after the fade out, so until then later
    // banners reckon with this one.
    banner.runAction(act::sequence(
        act::delay((kIn + taskCompeleteAnimationDelayTime + kOut) * ahead),
        act::spawn(act::moveBy(kIn, slide), act::fadeIn(kIn)), act::delay(taskCompeleteAnimationDelayTime),
        act::spawn(act::moveBy(kOut, {0, taskCompeleteAnimationOffsetY}), act::fadeOut(kOut)), act::call(leaveQueue),
        act::removeSelf()));
}

} // namespace brim
