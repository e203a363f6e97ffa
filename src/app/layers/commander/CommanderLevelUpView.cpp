/*
 * Shows a level-up popup, then plays its closing show. Opening fills the texts and reward panels,
 * starts the pop-in actions and wires every touch to one closing routine. Which panels hold a
 * reward is noted while they are filled, and the closing routine builds one chain of actions per
 * noted icon. The last icon's landing closes the view, and with no rewards it closes at once.
 * Leaving the view sends the guide its start event.
 */
#include "app/config/guide/guideConfig.h"
#include "app/config/text.h"
#include "app/config/ui/commander.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/commander.h"
#include "app/routes/guide.h"
#include "app/rules/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/Fireworks.h"
#include "app/util/itemTexts.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "tables/commander_lv_Sheet1.h"

namespace brim {
namespace {

constexpr int kRewards = 6;
/// Where a reward lands beside the bag button's centre.
constexpr Vec2 kBagLanding{81, 20};

// An item of -1 marks an empty reward, so a default-built one is never looked up or shown.
struct Reward {
    int item = -1;
    int count = 0;
};

// Gathers the row's six numbered column pairs into an array, so that index 0 stands for
// Panel_reward1.
std::array<Reward, kRewards> rewardsOf(const table::commander_lv_Sheet1& row) {
    return {{{row.lvup_bonus1(), row.lvup_num1()},
             {row.lvup_bonus2(), row.lvup_num2()},
             {row.lvup_bonus3(), row.lvup_num3()},
             {row.lvup_bonus4(), row.lvup_num4()},
             {row.lvup_bonus5(), row.lvup_num5()},
             {row.lvup_bonus6(), row.lvup_num6()}}};
}

// Waits, makes the node visible, then swells it to the given scale and back to 1, each in half the
// time: a time of 0.4 gives 0.2 up and 0.2 down. The node has to be hidden beforehand, or it would
// be seen during the delay.
ActionPtr popIn(Seconds start, double scale, Seconds time) {
    return act::sequence(act::delay(start), act::show(), act::scaleTo(time / 2, scale), act::scaleTo(time / 2, 1));
}

} // namespace

/// Greets a new commander level with what it gained and its rewards, under fireworks. The first touch anywhere sends
/// the rewards flying to the bag, and the popup closes when the last has landed.
class CommanderLevelUpView final : public BasicLayer {
public:
    void open(const route::CommanderLevelUpView& route) {
        needMultiplex = true;
        initUI("ui/Layer/commander_lvup");
        audio().playSound("sound/city_taskcomplete.mp3");
        // The offset is how many levels were gained, so several at once are summed up: level 12
        // with an offset of 2 compares 10 with 12.
        const int oldLevel = route.level - shared().curCommanderLevelOffsetValue;
        const rules::LevelGains gains = rules::levelGains(oldLevel, route.level);
        setText("Text_level", std::to_string(route.level));
        setText("Text_power", fmt::format("+{}", gains.power));
        setText("Text_points", fmt::format("+{}", gains.skillPoints));
        showRewards(route.level);
        shared().curCommanderLevelUpValue.reset();
        playOpening();

        // All these routes may fire for one touch or for repeated ones; beginClosing lets only the
        // first through.
        callback = bind([this] { beginClosing(); });
        for (const auto name : {"Button_close", "Button_share", "Image_bg"})
            onTap(name, [this] { beginClosing(); });
        auto& fireworks = layout().addChild(make<Fireworks>(), 20);
        fireworks.setName("Node_fireworks");
        _fireworks = Handle<Node>(fireworks);
        fireworks.celebrate();
    }

    void onExit() override {
        // Sent on every exit, before the base class does its own leaving work.
        eventMgr().sendMessage(event::GUIDE_START, guideConfig::LevelUpLayerArray);
        BasicLayer::onExit();
    }

private:
    void showRewards(int level) {
        const auto* row = table::commander_lv_Sheet1::find(level);
        // A level without a table row gives six empty rewards, so every panel is hidden and _shown
        // stays empty.
        const auto rewards = row ? rewardsOf(*row) : std::array<Reward, kRewards>{};
        for (int i = 0; i < kRewards; ++i) {
            const WidgetsOf panel(node(fmt::format("Panel_reward{}", i + 1)));
            const auto goods = rewards[i].item > 0 ? utils::findGoods(rewards[i].item) : std::nullopt;
            panel.root().setVisible(goods.has_value());
            if (!goods)
                continue;
            // Panel numbers count from 1 and may have gaps: with only the first and third rewards
            // valid, this holds 1 and 3.
            _shown.push_back(i + 1);
            panel.setImage("Image_icon", goods->icon);
            panel.setText("Text_num", fmt::format("x{}", rewards[i].count));
            panel.setText("Text_name", goods->name);
        }
    }

    void playOpening() {
        using namespace uiConfig;
        const auto pop = [this](std::string_view name, Seconds start, double scale, Seconds time) {
            Node& each = node(name);
            // Hidden right away, because the show step in popIn comes only after the start delay.
            each.setVisible(false);
            each.runAction(popIn(start, scale, time));
        };
        pop("Image_lvup", commanderLvUp_show_lvup_starttime, commanderLvUp_show_lvup_scale,
            commanderLvUp_show_lvup_scaletime);
        pop("Panel_level", commanderLvUp_show_lv_starttime, commanderLvUp_show_lv_scale,
            commanderLvUp_show_lv_scaletime);
        pop("Panel_growth", commanderLvUp_show_growth_starttime, commanderLvUp_show_growth_scale,
            commanderLvUp_show_growth_scaletime);
        // This pulse never ends by itself; fadeBackground has to stop it before fading the glow
        // out.
        node("Image_glow")
            .runAction(
                act::forever(act::sequence(act::fadeTo(commanderLvUp_show_eff_fadetime, commanderLvUp_show_eff_Opacity),
                                           act::fadeTo(commanderLvUp_show_eff_fadetime, kOpaque))));
    }

    void beginClosing() {
        // The exchange returns the old value, so the first call goes on and later ones return.
        // Without it a second touch would start a second flight for each icon.
        if (std::exchange(_isClosing, true))
            return;
        using namespace uiConfig;
        if (_fireworks)
            _fireworks->removeFromParent();
        node("Panel_level").removeFromParent();
        setMaskOpacity(0);
        // With no icon in flight nothing would ever reach land, so the view has to close here.
        if (_shown.empty())
            return close();
        for (size_t order = 0; order < _shown.size(); ++order) {
            const WidgetsOf panel(node(fmt::format("Panel_reward{}", _shown[order])));
            panel.setShown("Text_name", false);
            panel.setShown("Text_num", false);
            Node& icon = panel.node("Image_icon");
            // moveTo works in the coordinates of the icon's parent, so the landing point is
            // converted from world space first. A bag at (100, 40) gives the world point (181,
            // 60).
            const Vec2 landing = icon.parent()->toLocal(shared().btnBagPos + kBagLanding);
            act::ActionList steps;
            steps.push_back(act::spawn(act::moveBy(commanderLvUp_p1_movetime, {0, commanderLvUp_p1_offsety}),
                                       act::scaleTo(commanderLvUp_p1_movetime, commanderLvUp_p1_endscale)));
            for (const auto& step : commanderLvUp_ScaleArray)
                steps.push_back(act::scaleTo(step.time, step.scale));
            // Only the first icon carries this step, so the shared background is faded once, after
            // that icon has risen and run its scale steps.
            if (order == 0)
                steps.push_back(act::call(bind([this] { fadeBackground(); })));
            // Each icon waits one gap longer than the one before: with a gap of 0.1 the third
            // waits 0.2 more than the first. The other steps take equal time, which makes the last
            // icon in order also the last to land.
            steps.push_back(act::delay(commanderLvUpDelayTime + commanderLvUp_p3_timegap * static_cast<double>(order)));
            steps.push_back(act::spawn(act::moveTo(commanderLvUpMoveToTime, landing),
                                       act::scaleTo(commanderLvUpMoveToTime, commanderLvUp_p3_endscale)));
            const bool isLast = order + 1 == _shown.size();
            steps.push_back(act::call(bind([this, &icon, isLast] { land(icon, isLast); })));
            icon.runAction(act::sequence(std::move(steps)));
        }
    }

    void fadeBackground() {
        using namespace uiConfig;
        for (const auto name : {"Image_bg", "Image_glow", "Image_lvup", "Panel_growth"}) {
            // Ends the endless glow and any pop-in still running, which would otherwise work
            // against the fade. A node stopped before its show step simply stays hidden.
            node(name).stopAllActions();
            node(name).runAction(
                act::sequence(act::delay(commanderLvUp_p3_bgfadestart), act::fadeOut(commanderLvUp_p3_bgfadetime)));
        }
    }

    void land(Node& icon, bool isLast) {
        // The bag button may be absent; the icon is then hidden and the view closed just the same.
        if (Node* bag = shared().btnBag.get()) {
            // An earlier icon's pulse may still be running. Stopping it and resetting the scale
            // lets each pulse start from normal size instead of adding up.
            bag->stopAllActions();
            bag->setScale(1);
            bag->runAction(act::sequence(act::scaleTo(uiConfig::btnBagScaleTime, uiConfig::btnBagScale),
                                         act::scaleTo(uiConfig::btnBagScaleTime, 1)));
        }
        icon.setVisible(false);
        if (isLast)
            close();
    }

    // Numbers, from 1, of the panels that show a reward, in flight order.
    std::vector<int> _shown;
    Handle<Node> _fireworks;
    bool _isClosing = false;
};
REGISTER_VIEW(CommanderLevelUpView);

} // namespace brim
