#include "app/config/guide/guideConfig.h"
#include "app/config/ui/campaign.h"
#include "app/config/ui/notices.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/city.h"
#include "app/routes/guide.h"
#include "app/routes/pve.h"
#include "app/rules/campaign.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/GuideMasks.h"
#include "app/util/host.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/Panel.h"
#include "platform/widget/ScrollView.h"
#include "tables/chapter_Sheet1.h"
#include "tables/dungeon_dungeon.h"

#include <numbers>

namespace brim {
namespace {

using table::dungeon_dungeon;
namespace ui = uiConfig;

constexpr double kChapterOpacity = 170;
constexpr double kChapterRaise = 140;
constexpr double kLineThickness = 1.5;
/// The line's breadth as drawn: its picture's height, thickened.
constexpr double kLineBreadth = 8 * kLineThickness;
/// How far a plate moves aside under or over its planet, in shares of its width: never so far that it leaves it.
constexpr std::array kPlateSteps{0.25, 0.5};
/// Points of clear space that a name plate keeps from the lines, the planets and the other plates.
constexpr double kPlateRoom = 8;
constexpr Seconds kArrowFade = 0.5s;
constexpr Seconds kGuideDelay = 0.05s;
constexpr Seconds kJumpTime = 0.01s;
/// Over the path while it opens.
constexpr uint8_t kTouchMaskAlpha = 150;
constexpr int kTouchMaskZ = 1000;
constexpr Seconds kTouchMaskTime = 0.08s;
/// A node stands this far below its stacking height.
constexpr double kNodeDrop = 100;
/// The planets of normal levels, taken in turn along the path.
constexpr int kPlanets = 6;

/// One turn of a ring that turns a degree in `perDegree`.
ActionPtr turning(Seconds perDegree, double direction) {
    return act::forever(act::rotateBy(perDegree * 360, 360 * direction));
}

enum class LevelState { cleared, current, locked };

LevelState stateOf(int levelId) {
    const int current = levelMgr().curDunID();
    return levelId < current ? LevelState::cleared : levelId == current ? LevelState::current : LevelState::locked;
}

} // namespace

/// A chapter's twelve levels on a path that climbs from the bottom: cleared, current or locked, the bosses larger.
/// A tap on the current level, or on a cleared boss, opens its card.
class LevelSelectLayer final : public BasicLayer {
public:
    void open(const route::LevelSelectLayer& route) {
        initFullUI("ui/Layer/level_selection");
        _chapterId = route.chapter.value_or(rules::shownChapter(levelMgr().curDunID(), chapterCount()));
        _jumpLevelID = route.level;
        showChapter();
        blink("Image_up");
        blink("Image_down");
        buildNodes();
        computePos();
        jumpToCurLevel();
        updateLine();
        scroll().setOnScroll(bind([this] { onScrolled(); }));
        listen(event::REFRESH_LEVEL_LIST, [this] { refreshLevelList(); });
        listen(event::GUIDE_END, [this](const GuideList& ends) { onGuideEnd(ends); });
        enter();
        after(kGuideDelay, [this] { gudieStep(); });
    }

    void show() override {
        enter();
        // Back from a fight, the guide may have a word on the path.
        after(kGuideDelay, [this] { gudieStep(); });
    }

    bool backButtonCallback() override {
        guideManager().endGuideManager(guideConfig::levelSelectEnd);
        return false;
    }

private:
    struct LevelNode {
        int id = 0;
        bool isBoss = false;
        double stacked = 0;
        Handle<Node> node;
        /// Where the layout puts the name plate, before the path moves it clear of the lines.
        Vec2 plateRest;
    };

    /// Touches wait until the path has opened; the path itself takes them once the guide is over, or when a step of it
    /// lets it.
    void enter() {
        if (!_touchMask) {
            auto& mask = add<Panel>();
            mask.setSize(screenSize());
            mask.setAnchor({0.5, 0.5});
            mask.setWorldPosition(screenSize().center());
            mask.setBackgroundColor(kBlack.withAlpha(kTouchMaskAlpha));
            mask.setTouchEnabled(true);
            mask.setZ(kTouchMaskZ);
            _touchMask = mask;
        }
        after(kTouchMaskTime, [this] {
            if (_touchMask)
                _touchMask->removeFromParent();
        });
        scroll().setTouchEnabled(guideManager().GuideOver());
    }

    static int chapterCount() { return static_cast<int>(table::chapter_Sheet1::rows().size()); }
    ScrollView& scroll() const { return get<ScrollView>("ScrollView_path"); }

    void showChapter() {
        Node& picture = node("Image_chapter");
        if (const auto* row = table::chapter_Sheet1::find(_chapterId)) {
            setImage("Image_chapter", std::string(row->UI_icon()) + ".png");
            setText("Text_title", row->Des());
        } else {
            utils::reportException(fmt::format("not found chapter id = {}", _chapterId));
        }
        picture.setOpacity(kChapterOpacity);
        doLayout(*this);
        _chapterRest = picture.position() + Vec2{0, kChapterRaise};
        picture.setPosition(_chapterRest);
    }

    void blink(std::string_view name) {
        node(name).runAction(act::forever(
            act::sequence(act::fadeOut(kArrowFade), act::fadeIn(kArrowFade), act::delay(ui::dungeonImgTipDelayTime))));
    }

    void buildNodes() {
        int planet = 0;
        for (const dungeon_dungeon* level : LevelMgr::getLevelList(_chapterId)) {
            const bool isBoss = level->Starshow() == 1;
            Node& node =
                scroll().inner().addChild(loadLayout(isBoss ? "ui/Node/level_node_boss" : "ui/Node/level_node_normal"));
            if (!isBoss)
                WidgetsOf(node).setImage("Image_icon", fmt::format("campaign_planet{}.png", planet++ % kPlanets + 1));
            const int id = static_cast<int>(level->id());
            dynamic_cast<Widget&>(node).setOnClick(bind([this, id] { tapLevel(id); }));
            // The plate may stand beside the node's box, and takes its taps too.
            WidgetsOf(node).setOnTap("Panel_plate", bind([this, id] { tapLevel(id); }));
            node.setName(fmt::format("Panel_level{}", id));
            node.setAnchor({0.5, 0.5});
            doLayout(node);
            _uiList.push_back({.id = id, .isBoss = isBoss, .node = node});
            doLevelUI(_uiList.back(), *level);
        }
    }

    void doLevelUI(const LevelNode& level, const dungeon_dungeon& row) {
        const WidgetsOf node(*level.node);
        const LevelState state = stateOf(level.id);
        Node& pulse = node.node("Image_pulse");
        pulse.stopAllActions();
        pulse.setVisible(false);
        node.setText("Text_name", row.LevelName());
        node.setShown("Text_cleared", state == LevelState::cleared);
        node.setShown("Text_current", state == LevelState::current);
        node.setShown("Text_locked", state == LevelState::locked);
        Node& icon = node.node("Image_icon");
        icon.setGrey(false);
        icon.setOpacity(kOpaque);
        if (level.isBoss) {
            if (!row.lv_icon().empty() && row.lv_icon() != "-1")
                node.setImage("Image_icon", std::string(row.lv_icon()) + ".png");
            Node& ring = node.node("Image_ringbg");
            ring.stopAllActions();
            ring.setBlend(Blend::Additive);
            ring.runAction(turning(ui::dungeonBossRotateSpeed, 1));
            Node& selection = node.node("Image_selection");
            selection.stopAllActions();
            selection.setVisible(state == LevelState::current);
            if (state == LevelState::current) {
                selection.runAction(turning(ui::dungeonPanelSelectionSpeed, -1));
                startPulse(pulse, ui::dungeonImgHintScaleEnd2);
            }
            icon.setGrey(state == LevelState::cleared);
            return;
        }
        Node& open = node.node("Image_open");
        Node& border = node.node("Image_border");
        open.stopAllActions();
        border.stopAllActions();
        open.setVisible(state == LevelState::current);
        if (state == LevelState::current) {
            open.runAction(turning(ui::dungeonMonsterRotateSpeed2, -1));
            border.runAction(turning(ui::dungeonMonsterRotateSpeed1, 1));
            startPulse(pulse, ui::dungeonImgHintScaleEnd);
        } else {
            if (state == LevelState::locked)
                border.runAction(turning(ui::dungeonMonsterRotateSpeed1, 1));
            icon.setOpacity(ui::dungeonMonsterCompleteOpacity);
        }
    }

    static void startPulse(Node& pulse, double endScale) {
        pulse.setVisible(true);
        pulse.runAction(act::forever(act::sequence(
            act::call({}), act::spawn(act::fadeTo(0s, kOpaque), act::scaleTo(0s, ui::dungeonImgHintScale)),
            act::spawn(act::scaleTo(ui::dungeonImgHintScaleTime, endScale), act::fadeOut(ui::dungeonImgHintScaleTime)),
            act::delay(ui::dungeonImgHintDelayTime))));
    }

    void computePos() {
        std::vector<double> heights;
        std::vector<bool> bosses;
        for (const LevelNode& level : _uiList) {
            heights.push_back(level.node->size().height);
            bosses.push_back(level.isBoss);
        }
        const auto stacked =
            rules::stackLevels(heights, bosses, {.normal = ui::dungeonMonsterOffsetY, .boss = ui::dungeonBossOffsetY});
        const Size view = scroll().size();
        _innerHeight =
            rules::innerHeight(stacked, ui::dungeonScrollViewTopOffset, ui::dungeonScrollViewBottomOffset, view.height);
        scroll().setInnerSize({view.width, _innerHeight});
        for (size_t i = 0; i < _uiList.size(); ++i) {
            LevelNode& level = _uiList[i];
            level.stacked = stacked[i];
            const auto* row = dungeon_dungeon::find(level.id);
            level.node->setPosition({rules::nodeX(row ? row->xoffset() : 320, view.width),
                                     stacked[i] - kNodeDrop + ui::dungeonScrollViewBottomOffset});
        }
    }

    void jumpToCurLevel() {
        const int target = _jumpLevelID.value_or(levelMgr().curDunID());
        std::optional<size_t> index;
        for (size_t i = 0; i < _uiList.size(); ++i)
            if (_uiList[i].id == target)
                index = i;
        const rules::PathJump jump =
            rules::jumpToLevel(index, _uiList.size(), index ? _uiList[*index].stacked : 0, _innerHeight);
        scroll().scrollToBottom();
        if (jump.percent)
            scroll().scrollToPercent(*jump.percent, jump.glides ? kJumpTime : Seconds{});
        onScrolled();
        if (!jump.percent)
            setShown("Image_down", false);
    }

    void onScrolled() {
        const double visible = scroll().size().height;
        const double fromBottom = _innerHeight - visible - scroll().offset().y;
        const double percent = rules::scrollPercent(-fromBottom, _innerHeight, visible);
        setShown("Image_up", percent < 100);
        setShown("Image_down", percent > 0);
        node("Image_chapter").setPosition(_chapterRest - Vec2{0, percent / 100 * ui::dungeonChapterMoveRange});
    }

    void updateLine() {
        for (const LevelNode& level : _uiList)
            doLayout(*level.node);
        _lines.clear();
        for (size_t i = 0; i + 1 < _uiList.size(); ++i) {
            const auto reach = [](const LevelNode& level) {
                const double icon = WidgetsOf(*level.node).node("Image_icon").size().width;
                return icon / 2 + (level.isBoss ? ui::dungeonBossOffsetR : ui::dungeonMonsterOffsetR);
            };
            const Vec2 start = iconCentre(_uiList[i]), end = iconCentre(_uiList[i + 1]);
            const rules::PathLine line = rules::lineBetween(start, end, reach(_uiList[i]), reach(_uiList[i + 1]));
            const Vec2 along = (end - start) * (line.length / 2 / std::max(1e-9, start.distanceTo(end)));
            _lines.push_back({line.middle - along, line.middle + along});
        }
        for (LevelNode& level : _uiList)
            level.plateRest = WidgetsOf(*level.node).node("Panel_plate").position();
        placePlates();
        // Where a plate found no clear place, the line stops short of it.
        std::vector<Rect> plates;
        for (const LevelNode& level : _uiList)
            plates.push_back(grown(boxIn(WidgetsOf(*level.node).node("Panel_plate"), scroll().inner()), lineRoom()));
        for (rules::Segment& line : _lines) {
            line = rules::trimmedPast(line, plates);
            const Vec2 span = line.to - line.from;
            auto image = make<Image>();
            image->setName("Image_line");
            image->setFrame("xg_bjx01.png");
            const Size frame = image->size();
            image->setScale({span.length() / std::max(1.0, frame.width), kLineThickness});
            image->setRotation(-std::atan2(span.y, span.x) * 180 / std::numbers::pi);
            image->setPosition((line.from + line.to) / 2);
            image->setZ(-1);
            scroll().inner().addChild(std::move(image));
        }
    }

    /// The room that a plate keeps from a line's middle: its own and half the line's breadth.
    static double lineRoom() { return kPlateRoom + kLineBreadth / 2; }

    /// Sets each level's name plate beside its planet where no line crosses it and it covers no planet and no other
    /// plate: under the planet if it can, else moved aside under it, else beside it, else above it. A plate keeps out
    /// of the column of the way up and down, so that it does not pass under them as the path scrolls, unless it finds
    /// no clear place outside it.
    void placePlates() {
        const Node& inner = scroll().inner();
        std::vector<Rect> taken;
        for (const LevelNode& level : _uiList)
            taken.push_back(grown(boxIn(WidgetsOf(*level.node).node("Image_icon"), inner), kPlateRoom));
        const double width = scroll().size().width;
        double left = 0, right = width;
        const Rect arrows = boxIn(node("Image_up"), scroll());
        if (arrows.center().x > width / 2)
            right = std::min(width, arrows.x);
        else
            left = std::max(0.0, arrows.right());
        for (size_t i = 0; i < _uiList.size(); ++i) {
            LevelNode& level = _uiList[i];
            Node& plate = WidgetsOf(*level.node).node("Panel_plate");
            doLayout(plate);
            plate.setPosition(level.plateRest);
            const Rect rest = boxIn(plate, inner);
            const Vec2 centre = iconCentre(level);
            // Aside first away from the line below, under the planet; away from the line above, over it.
            const auto awayFrom = [&](size_t other) {
                return other < _uiList.size() && iconCentre(_uiList[other]).x > centre.x ? -1.0 : 1.0;
            };
            const double middle = centre.y - rest.center().y;
            const double beside = WidgetsOf(*level.node).node("Image_icon").size().width / 2 + rest.width / 2;
            std::vector<Vec2> shifts;
            const auto aside = [&](double away, double rise) {
                shifts.push_back({0, rise});
                for (const double step : kPlateSteps)
                    for (const double side : {away, -away})
                        shifts.push_back({side * step * rest.width, rise});
            };
            aside(awayFrom(i - 1), 0);
            shifts.push_back({awayFrom(i - 1) * beside, middle});
            shifts.push_back({-awayFrom(i - 1) * beside, middle});
            aside(awayFrom(i + 1), 2 * middle);
            std::vector<Rect> places;
            for (const Vec2 shift : shifts)
                places.push_back(grown(Rect(rest.origin() + shift, rest.size()), lineRoom()));
            // Its own planet's box reaches round the ring's corners, which the plate may touch.
            std::vector<Rect> others = taken;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
            std::optional<size_t> found = rules::clearPlace(places, _lines, others, left, right);
            if (!found)
                found = rules::clearPlace(places, _lines, others, 0, width);
            // With no clear place, the plate stays under its planet, and its line stops short of it.
            const size_t chosen = found.value_or(0);
            plate.setPosition(level.plateRest + shifts[chosen]);
            taken.push_back(places[chosen]);
        }
    }

    static Rect grown(const Rect& box, double by) {
        return Rect(box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by);
    }

    /// A node's box in the space of another, for nodes that are not turned.
    static Rect boxIn(const Node& node, const Node& space) {
        const Rect local = node.localBox();
        const Vec2 a = space.toLocal(node.toWorld(local.origin()));
        const Vec2 b = space.toLocal(node.toWorld(Vec2{local.right(), local.top()}));
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    /// In the path's space.
    static Vec2 iconCentre(const LevelNode& level) {
        Node& node = *level.node;
        const Size size = node.size();
        return node.position() - Vec2{size.width * node.anchor().x, size.height * node.anchor().y} +
               WidgetsOf(node).node("Image_icon").position();
    }

    void refreshLevelList() {
        for (LevelNode& level : _uiList)
            if (const auto* row = dungeon_dungeon::find(level.id))
                doLevelUI(level, *row);
        computePos();
        jumpToCurLevel();
        // A state of another length may need another place.
        placePlates();
    }

    void tapLevel(int id) {
        const auto* row = dungeon_dungeon::find(id);
        if (!row)
            return;
        const LevelState state = stateOf(id);
        if (state == LevelState::locked) {
            // The buzzer's toast, a little lower than others.
            UIMgr().pushView(route::NoticeLayer{.spriteName = std::string(ui::dungeonNoticeIcon),
                                                .str = getText("dungeonNoticeText"),
                                                .type1 = NoticeKind::ChapterNotice});
            return;
        }
        if (state == LevelState::cleared && row->Starshow() != 1)
            return;
        guideManager().endGuideManager(guideConfig::levelSelectEnd);
        UIMgr().pushView(route::LevelInfoLayer{.level = id});
    }

    void gudieStep() {
        GuideHost host{.onStart = bind([this] { scroll().setTouchEnabled(true); }),
                       .onEnd = bind([this] { scroll().setTouchEnabled(guideManager().GuideOver()); })};
        playDueGuideStep(guideConfig::levelSelectTriggerArray, std::move(host));
    }

    void onGuideEnd(const GuideList& ends) {
        if (!UIMgr().isGuideListener(*this))
            return;
        endGuideAfterWait(*this, ends, bind([this](GuideEndResult result) {
            if (result.returnFlag)
                UIMgr().pushView(route::MainCityLayer{});
            else if (result.ended)
                gudieStep();
        }));
    }

    int _chapterId = 1;
    std::optional<int> _jumpLevelID;
    std::vector<LevelNode> _uiList;
    /// As drawn, once.
    std::vector<rules::Segment> _lines;
    double _innerHeight = 0;
    Vec2 _chapterRest;
    Handle<Node> _touchMask;
};
REGISTER_VIEW(LevelSelectLayer);

} // namespace brim
