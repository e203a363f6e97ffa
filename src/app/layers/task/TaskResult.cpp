/*
 * Turns a claim's rewards into a row of animated tiles and closes the layer without a tap. Data
 * runs from open, which filters and places the rewards, through showItem, which builds one tile
 * and starts its show, to handOver or fly when that show reaches its last frame. Both of these
 * lead to finish, with _inFlight telling them whether a flight is still under way. Other parts of
 * the program follow along through events: one when the row appears, one per resource handed over,
 * one when the layer leaves the scene.
 */
#include "app/config/ui/tasks.h"
#include "app/routes/SharedFields.h"
#include "app/routes/task.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/scene/Director.h"

namespace brim {

using namespace uiConfig;

/// A claim's rewards in a row across the screen: resources hand over to the top bar when their show ends, the others
/// fly to the bag, and experience and energy to the portrait. It closes itself, and lets touches through meanwhile.
class TaskResult final : public BasicLayer {
public:
    void open(const route::TaskResult& route) {
        constexpr int kAboveDialogs = 1000;
        needMultiplex = true;
        layerOrder = kAboveDialogs;
        swallowTouch = false;
        setMaskOpacity(0);
        initUI("ui/Layer/task_result");
        audio().playSound("sound/city_taskcomplete.mp3");

        std::vector<proto::itemData> shown;
        for (const auto& item : route.vItems)
            if (item.nCnt > 0)
                shown.push_back(item);
        // Nothing would ever close an empty row.
        if (shown.empty())
            return close();
        eventMgr().sendMessage(event::TASK_REWARDS_SHOWN, true);
        const double width = screenSize().width;
        // One gap more than there are tiles is centred, so the tiles stand symmetrically. With a
        // width of 750 and three tiles, left is (750 - 520) / 2 = 115 and the tiles stand at 245,
        // 375 and 505.
        const double left = (width - static_cast<double>(shown.size() + 1) * kSpacing) / 2;
        for (size_t index = 0; index < shown.size(); ++index)
            showItem(shown[index], {left + kSpacing * static_cast<double>(index + 1), task_tem_height});
    }

    // Sent on every exit, so that listeners are released however the layer goes, even when open
    // found nothing to show.
    void onExit() override {
        eventMgr().sendMessage(event::TASK_REWARDS_SHOWN, false);
        BasicLayer::onExit();
    }

private:
    static constexpr double kSpacing = 130;
    static constexpr int kLastResource = 100;
    // Both lie above kLastResource, so their tiles fly instead of being handed over.
    static constexpr int kEnergy = 102, kExperience = 104;
    // Ids below this show a shortened count, the others "X " and the full number. An id of 102
    // therefore flies like an item but has its count shortened like a resource.
    static constexpr int kFirstItem = 200;

    void showItem(const proto::itemData& item, Vec2 at) {
        Node& widget = layout().addChild(loadLayout("ui/Node/node_reward_item"));
        widget.setName(fmt::format("Item_{}", item.nItemID));
        widget.setPosition(layout().toLocal(at));
        widget.get<ItemTile>("Image_icon").showGoods(item.nItemID);
        // The tile has a count of its own, which stays hidden.
        WidgetsOf(widget.get("Panel_count"))
            .setText("item_single_num", item.nItemID < kFirstItem
                                            ? utils::abbreviate(static_cast<double>(item.nCnt))
                                            : "X " + utils::thousands(static_cast<double>(item.nCnt)));
        const bool isResource = item.nItemID <= kLastResource;
        Timeline::of(widget)
            .play(isResource ? "reward_show" : "reward_show_exp")
            .onLastFrame(bind([this, &widget, item, isResource] {
                if (isResource)
                    handOver(widget, item);
                else
                    fly(widget, item.nItemID);
            }));
    }

    void handOver(Node& widget, const proto::itemData& item) {
        // The position has to be that of the tile in the world, because the receiver does not
        // share this layer's coordinates.
        eventMgr().sendMessage(event::ADD_TASK_REWARD, TaskRewardShown{.itemID = item.nItemID,
                                                                       .scrPos = widget.worldPosition(),
                                                                       .count = static_cast<int>(item.nCnt)});
        widget.setVisible(false);
        if (_inFlight <= 0)
            finish();
    }

    void fly(Node& widget, int id) {
        // Counted before the action starts, so that a resource handed over during the flight does
        // not close the layer under it.
        ++_inFlight;
        const bool toPortrait = id == kEnergy || id == kExperience;
        _hasExpFlown = _hasExpFlown || toPortrait;
        const Vec2 target = layout().toLocal(toPortrait ? shared().HeadPos : shared().PackagePos);
        const Seconds move = toPortrait ? Task_Exp_move_time : Task_item_move_time;
        const double endScale = toPortrait ? Task_Exp_end_Scale_size : Task_item_end_Scale_size;
        const Seconds shrink = toPortrait ? Task_Exp_scale_small_time : Task_item_scale_small_time;
        widget.runAction(act::sequence(
            act::spawn(act::moveTo(move, target, ease::circleOut), act::scaleTo(move, endScale, ease::sineOut)),
            act::scaleTo(shrink, 0, ease::sineOut), act::call(bind([this] {
                if (--_inFlight <= 0)
                    finish();
            }))));
    }

    // Several tiles can get here, so the flag lets only the first call close the layer and send
    // the event.
    void finish() {
        if (std::exchange(_isFinished, true))
            return;
        close();
        if (_hasExpFlown)
            eventMgr().sendMessage(event::TASK_FLY_ITEM);
    }

    int _inFlight = 0;
    bool _hasExpFlown = false;
    bool _isFinished = false;
};
REGISTER_VIEW(TaskResult);

} // namespace brim
