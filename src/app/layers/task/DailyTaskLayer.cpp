/*
 * Draws the daily missions: a bar of points with reward boxes along it, and a list of mission
 * tiles. Progress is read from the task store, and REFRESH_DAILY_TASK redraws the bar and the
 * boxes at once and the list after a delay. A tile whose mission awaits its show calls back into
 * the screen, which plays it, flies a particle to the bar and on arrival reports it through the
 * store. The bar opens at the score already shown and climbs to the server's score over the
 * following frames. Boxes are built before the bar is first drawn, which needs their scores and
 * the zero marker.
 */
#include "app/config/ui/tasks.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/task/TaskMgr.h"
#include "app/layers/task/dailyIcons.h"
#include "app/routes/core.h"
#include "app/routes/rewards.h"
#include "app/routes/task.h"
#include "app/rules/tasks.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/host.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"
#include "tables/dailymission_dailymission.h"
#include "tables/dailymission_points.h"

namespace brim {

using namespace uiConfig;

// Declared ahead because a tile holds a reference to the screen; the tile's refresh calls the
// screen's methods and so is defined below the class.
class DailyTaskLayer;

/// The last frame of a tile's show of its completion.
constexpr double kShowEnd = 60;

/// A mission's tile. It keeps the mission's id and looks the mission up at each drawing.
class DailyTaskCellData final : public CellData<int> {
public:
    DailyTaskCellData(int id, DailyTaskLayer& screen) : CellData(id), _screen(screen) {}

    void refresh(WidgetsOf tile) override;

private:
    DailyTaskLayer& _screen;
};

/// The day's points on a bar with its boxes above the grid of missions. A mission that the server reports complete
/// plays its tile and flies a point to the bar, and the screen then tells the server that it has been shown.
class DailyTaskLayer final : public BasicLayer {
public:
    void open(const route::DailyTaskLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/city_build_bar_dailytask");
        // Taken out of the panel and kept as a model, which floatRewards clones for each reward.
        _floatRow = node("Panel_floatrow").detach();
        for (const auto& [name, id] : kFloatIcons)
            if (const auto goods = utils::findGoods(id))
                WidgetsOf(*_floatRow).setImage(name, goods->icon);

        buildBoxes();
        // The first call places the bar at the score already shown, and the second sets the
        // server's score as the target to climb to. With one call the bar would stay at the old
        // score until the next refresh.
        drawBar();
        drawBar();
        for (const auto& [id, mission] : taskMgr().dailyMissions())
            list().addData<DailyTaskCellData>("Panel_task", id, *this);
        sortList();

        listen(event::REFRESH_DAILY_TASK, [this] {
            drawBar();
            drawBoxes();
            // The wait leaves the tiles as they are for a moment while the bar already moves.
            after(dailyTaskGouDelayTime, [this] { refreshList(); });
        });
        // The same answer comes for other uses of items, so the type picks out the rewards of
        // tasks.
        listen<proto::SCUseItemResp>([this](const proto::SCUseItemResp& answer) {
            if (answer.nType == ProtocolConst::REWARD_TYPE_TASK)
                floatRewards(answer.vItems);
        });
        every(1s, [this] { drawRefreshTime(); });
        everyFrame([this](Seconds elapsed) { stepBar(elapsed); });
    }

    void openMission(int id) {
        const DailyMission* mission = findValue(taskMgr().dailyMissions(), id);
        if (!mission)
            return;
        // A locked mission gets a sound and a notice with the level that unlocks it, in place of
        // its panel.
        if (!isLocked(*mission)) {
            UIMgr().pushView(route::DailyTaskInfo{id});
            return;
        }
        audio().playSound("sound/city_buzzerror.wav");
        UIMgr().pushView(route::NoticeLayer{.spriteName = "hint_upgrade_disabl.png",
                                            .str = getText("dailytask_locktext", mission->config->UnlockLevel()),
                                            .isBlack = true});
    }

    /// The tick and the text of a tile that has just been completed, and its point on the way to the bar.
    void celebrate(Node& tile, int id) {
        audio().playSound("sound/city_pow_expup_fly.wav");
        Timeline::of(tile).play("complete");
        flyPoint(tile, id);
    }

private:
    static constexpr std::pair<std::string_view, int> kFloatIcons[] = {
        {"Image_icon_crystal", 1},    {"Image_icon_elec", 2},      {"Image_icon_gas", 3},
        {"Image_icon_antimatter", 0}, {"Image_icon_lordexp", 104}, {"Image_icon_vippoint", 101}};
    // The boxes share this length evenly, after the shift. With 5 boxes they stand at 230, 430,
    // 630, 830 and 1030, and the zero marker at 30.
    static constexpr double kBoxSpan = 1000;
    static constexpr double kBarShift = 30;
    static constexpr Seconds kBarStep = Seconds{1.0 / 60};

    BaseScrollView& list() const { return get<BaseScrollView>("ScrollView_task"); }
    Bar& scoreBar() const { return bar("Bar_score"); }

    Node& boxWidget(int id) const { return node(fmt::format("Box_{}", id)); }

    /// A place along the track, from its right end where lines read from the right: the bar fills the way they read.
    double alongTrack(double x) const { return fonts().readsRightToLeft() ? node("Panel_track").size().width - x : x; }

    void buildBoxes() {
        Node& track = node("Panel_track");
        Node& model = node("Panel_box");
        const auto& boxes = taskMgr().dailyBoxes();
        const double count = static_cast<double>(std::max<size_t>(boxes.size(), 1));
        double index = 1;
        for (const auto& [id, box] : boxes) {
            // Each box is a copy of the model named after its id, and drawBox finds it by that
            // name, so the name and the inner layout must be in place before the call below.
            Node& widget = track.addChild(cloneOf(model));
            widget.setName(fmt::format("Box_{}", id));
            widget.get("Panel_node").addChild(loadLayout("ui/Node/node_dailytask_box"));
            widget.setPosition({alongTrack(index++ * kBoxSpan / count + kBarShift), model.position().y});
            WidgetsOf(widget).setText("Text_boxscore", utils::thousands(box.config->Score()));
            pulse(widget.get("Image_point"));
            // The cast to a reference throws if the model is not a widget, so the layout must keep
            // it one.
            dynamic_cast<Widget&>(widget).setOnClick(bind([this, id] { openBox(id); }));
            // Kept in the order of the boxes along the track, as the stops from which the bar's
            // fraction is worked out.
            _boxScores.push_back(box.config->Score());
            drawBox(id);
        }
        // The bar begins at a marker of its own.
        Node& zero = track.addChild(cloneOf(model));
        zero.setName("Box_0");
        zero.get("Panel_node").setVisible(false);
        zero.setPosition({alongTrack(kBarShift), model.position().y});
        WidgetsOf(zero).setText("Text_boxscore", "0");
        pulse(zero.get("Image_point"));
        // Removed last, since the zero marker is still cloned from it and takes its height.
        model.removeFromParent();
        // Shifted by the same amount as the boxes, so that the bar starts at the zero marker. The
        // shift adds to the present position, so this must run once per screen.
        scoreBar().setPosition({alongTrack(scoreBar().position().x + kBarShift), scoreBar().position().y});
    }

    static void pulse(Node& point) {
        point.runAction(act::forever(act::sequence(act::scaleTo(dailyTaskPointScaleTime, dailyTaskPointScale),
                                                   act::scaleTo(dailyTaskPointScaleTime, 1))));
    }

    void drawBoxes() {
        for (const auto& [id, box] : taskMgr().dailyBoxes())
            drawBox(id);
    }

    void drawBox(int id) {
        const DailyBox* box = findValue(taskMgr().dailyBoxes(), id);
        if (!box)
            return;
        WidgetsOf widget(boxWidget(id));
        // The box layout is expected to be the first child of Panel_node, where buildBoxes puts
        // it.
        Node& boxNode = *widget.node("Panel_node").children().front();
        WidgetsOf parts(boxNode);
        const int state = box->nState;
        parts.setShown("Image_glow", state == DailyBox::kReady);
        parts.setShown("Image_box_ready", state == DailyBox::kReady);
        // Any state other than ready or opened counts as closed, so exactly one of the three
        // pictures is shown.
        parts.setShown("Image_box_closed", state != DailyBox::kReady && state != DailyBox::kOpened);
        parts.setShown("Image_box_open", state == DailyBox::kOpened);
        widget.setShown("Image_point", state == DailyBox::kReady || state == DailyBox::kOpened);
        widget.setShown("Image_point_off", state != DailyBox::kReady && state != DailyBox::kOpened);
        Timeline& timeline = Timeline::of(boxNode);
        if (state == DailyBox::kReady) {
            timeline.play("ready");
        } else {
            // A box that was ready before may still be playing, so its timeline and particles are
            // stopped and the particles hidden too.
            timeline.stop();
            boxNode.get<ParticleSystem>("Particle_ready").stop();
            boxNode.get("Particle_ready").setVisible(false);
        }
    }

    void openBox(int id) {
        const DailyBox* box = findValue(taskMgr().dailyBoxes(), id);
        if (!box)
            return;
        // The rewards can be looked at in any state, but claimed just when the box is ready.
        route::RewardBoxLayer rewards{.canClaim = box->nState == DailyBox::kReady, .state = box->nState};
        for (const auto& item : taskMgr().getAwardList(id))
            rewards.rewards.push_back({item.nItemID, item.nCnt});
        // Holds the id alone, since the box record may have changed by the time the player claims.
        rewards.callback = bind([id] { taskMgr().getBoxAward(id); });
        UIMgr().pushView(std::move(rewards));
    }

    void drawBar() {
        const DailyScore score = taskMgr().getDailyScoreInfo();
        setText("Text_score", utils::thousands(score.serverScore));
        WidgetsOf zero(node("Box_0"));
        zero.setShown("Image_point", score.shown > 0);
        zero.setShown("Image_point_off", score.shown <= 0);
        // True for the first call alone: it jumps to the score already shown, scrolls the boxes
        // there and sets no target. Later calls go on to the climb below.
        if (std::exchange(_isFirstBar, false)) {
            _openingFraction = rules::dailyBarFraction(static_cast<int>(score.shown), _boxScores);
            scoreBar().setFraction(_openingFraction);
            // The scroll counts from the left, so a bar that fills from the right is mirrored: a
            // fraction of 0.25 scrolls to 25 percent, or to 75 where lines read from the right.
            const double along = fonts().readsRightToLeft() ? 1 - _openingFraction : _openingFraction;
            get<ScrollView>("ScrollView_box").scrollToPercent(along * 100, 0.01s);
            return;
        }
        // About a second to rise; a fall is at once.
        _barTarget = rules::dailyBarFraction(score.serverScore, _boxScores);
        // A sixtieth of the way for each step of a sixtieth of a second. From 0.2 to 0.5 a step
        // adds 0.005. A refresh during a climb starts again from where the bar stands.
        _barStep = (*_barTarget - scoreBar().fraction()) / 60;
        _barClock = 0s;
    }

    void stepBar(Seconds elapsed) {
        if (!_barTarget)
            return;
        // Moves in fixed steps whatever the frame rate, and carries the rest over. A frame of 0.04
        // seconds makes two steps and leaves about 0.007 for the next.
        for (_barClock += elapsed; _barClock >= kBarStep && _barTarget; _barClock -= kBarStep) {
            if (scoreBar().fraction() < *_barTarget) {
                scoreBar().setFraction(scoreBar().fraction() + _barStep);
            } else {
                // Reached or passed, and at the first step when the score fell. Setting the exact
                // value removes the rounding of the steps, and clearing the target ends the loop
                // and the work of later frames.
                scoreBar().setFraction(*_barTarget);
                _barTarget.reset();
            }
        }
    }

    void drawRefreshTime() {
        // Rounded up, so 59.2 seconds left reads as 60, and held at 0 once the time has passed.
        const int seconds = static_cast<int>(std::ceil(playerinfoMgr().dailyFlushTime()));
        setText("Text_refresh", getText("RefreshAfterTips") + utils::durationText(std::max(seconds, 0)));
        setShown("Text_refresh", true);
    }

    /// Tiles waiting for their show first, then those under way, then the completed, then the locked.
    void sortList() {
        // The lower number comes first. The wait for a show is tested before completion, because a
        // completed mission may still await its show and would otherwise sort lower. A mission
        // gone from the store goes to the end.
        const auto group = [](int id) {
            const DailyMission* mission = findValue(taskMgr().dailyMissions(), id);
            if (!mission)
                return 4;
            if (mission->awaitsAnimation())
                return 0;
            if (mission->isComplete())
                return 2;
            return isLocked(*mission) ? 3 : 1;
        };
        // Stable, so missions of one group keep their order. The cast holds because the screen
        // adds no other kind of cell to this list.
        std::ranges::stable_sort(list().cells(), {}, [&](const Ref<BaseCellData>& cell) {
            return group(static_cast<const DailyTaskCellData&>(*cell).data());
        });
        list().refresh();
    }

    void refreshList() {
        list().refill();
        sortList();
    }

    void flyPoint(Node& tile, int id) {
        if (!scoreBar().parent()) {
            utils::reportException("node is null ");
            return;
        }
        const Rect bar = scoreBar().worldBox();
        const Vec2 start = layout().toLocal(tile.worldBox().center());
        // Half of the part that was filled when the screen opened, so the point lands in its
        // middle. With a bar from 100 to 700 and a fraction of 0.5 it lands at 250, or at 550
        // where lines read from the right.
        const double fromStart = bar.width * _openingFraction / 2;
        const double endX = fonts().readsRightToLeft() ? bar.x + bar.width - fromStart : bar.x + fromStart;
        const Vec2 end = layout().toLocal({endX, bar.center().y});
        // Added to the screen's layout and not to the tile, so that it can cross from the list to
        // the bar; both ends are therefore converted to the layout's coordinates.
        auto& particle = layout().add<ParticleSystem>("map/png/ui_par_exp.plist");
        particle.setPosition(start);
        particle.setZ(100);
        particle.runAction(act::sequence(act::moveTo(dailytaskParticleMoveTime, end),
                                         act::call(bind([this, &particle, id] {
                                             audio().playSound("sound/city_pow_expup_changenum.wav");
                                             // Reported on arrival and not at the start, so a
                                             // mission counts as shown once its point has reached
                                             // the bar.
                                             taskMgr().sendCompeteAnimation(id);
                                             // Stopped first and removed 0.8 seconds later, so
                                             // that the particles already out can fade.
                                             particle.stop();
                                         })),
                                         act::delay(0.8s), act::removeSelf()));
    }

    void floatRewards(const std::vector<proto::itemData>& items) {
        Node& panel = node("Panel_float");
        panel.setVisible(true);
        const Vec2 line = _floatRow->position();
        for (size_t index = 0; index < items.size(); ++index) {
            Node& row = panel.addChild(cloneOf(*_floatRow));
            WidgetsOf widgets(row);
            for (const auto& [name, id] : kFloatIcons)
                widgets.setShown(name, id == items[index].nItemID);
            widgets.setText("Text_num", "+" + utils::thousands(static_cast<double>(items[index].nCnt)));
            // Rows stack downwards from the model's place: with the model at 300 and rows 40 high,
            // the third stands at 220.
            row.setPosition({panel.size().width / 2, line.y - static_cast<double>(index) * row.size().height});
            // Must be clear before the fade in, or the row would flash at full strength.
            row.setOpacity(0);
            row.runAction(
                act::sequence(act::fadeIn(daiyTaskRewardItemFadeInTime), act::delay(daiyTaskRewardItemDelayTime),
                              act::spawn(act::moveBy(daiyTaskRewardItemMoveUpTime, {0, daiyTaskRewardItemMoveUpOffset}),
                                         act::fadeOut(daiyTaskRewardItemMoveUpTime)),
                              act::call(bind([this] { setShown("Panel_float", false); })), act::removeSelf()));
        }
    }

    Ref<Node> _floatRow;
    std::vector<int> _boxScores;
    bool _isFirstBar = true;
    // The fraction at which the bar opened. Later refreshes leave it alone, so points keep flying
    // to the same place.
    double _openingFraction = 0;
    // Empty while the bar is at rest.
    std::optional<double> _barTarget;
    double _barStep = 0;
    // Time not yet spent on steps of the climb.
    Seconds _barClock{};
};
REGISTER_VIEW(DailyTaskLayer);

void DailyTaskCellData::refresh(WidgetsOf tile) {
    const DailyMission* mission = findValue(taskMgr().dailyMissions(), _data);
    if (!mission)
        return;
    const auto& row = *mission->config;
    tile.root().setName(fmt::format("Mission_{}", _data));
    drawDailyIcon(WidgetsOf(tile.node("Panel_iconarea")), *mission);
    tile.setText("Text_title", row.Title());
    tile.setText("Text_progress", progressText(*mission));
    // The points for all repeats together, in 64 bits: 5 points for each of 3 times reads +15.
    tile.setText("Text_points", "+" + utils::thousands(int64_t{row.integral()} * mission->nMax));
    // The test for a positive maximum keeps a mission at 0 of 0 from reading as complete.
    const bool isComplete = mission->nMax > 0 && mission->nCur >= mission->nMax;
    tile.setShown("Text_complete", isComplete);
    // A widget that comes back from the pool may be in the middle of another tile's show.
    Timeline::of(tile.root()).play("complete").pauseAtFrame(kShowEnd);

    auto& press = tile.widget("Panel_tile");
    // A reused tile may have been left pressed, so its scale is set back first.
    press.setScale(1);
    press.setOnTouch(
        bind([&press](TouchPhase phase, const Touch&) { press.setScale(phase == TouchPhase::Began ? 0.97 : 1); }));
    press.setOnClick(bind([this] { _screen.openMission(_data); }));
    // Once the list has placed the tile, so that the point starts from it.
    if (mission->awaitsAnimation())
        tile.root().runAction(act::sequence(
            act::delay(0s), act::call(bind([this, &tile = tile.root()] { _screen.celebrate(tile, _data); }))));
}

} // namespace brim
