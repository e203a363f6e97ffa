/*
 * Puts two skill trees on one full screen, shows one at a time and builds a tree's widgets only
 * after it is first chosen. Opening picks the tree of the skill asked for; choosing a tree swaps
 * what is visible and schedules the build, which places the skills tier by tier, keeps a handle to
 * them by skill id and then draws the lines from the same positions. The skill event rewrites the
 * point totals and redraws the skills through those handles, so a tree that is not built yet has
 * nothing to redraw.
 */
#include "app/config/text.h"
#include "app/config/ui/commander.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/commander/skillLook.h"
#include "app/routes/commander.h"
#include "app/routes/item.h"
#include "app/rules/skills.h"
#include "app/ui/BasicLayer.h"
#include "app/util/battleMath.h"
#include "app/util/parameters.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"
#include "tables/commander_skill_index.h"

namespace brim {
namespace {

// A key for utils::getParaValue, not the price itself.
constexpr int kResetPricePara = 77;
/// The line's natural length, which is stretched to reach from a skill to the one before it.
constexpr double kLineLength = 272;
/// The moves and cancels that a touch on a skill may take and still open its details.
constexpr int kMostTapMoves = 6;

} // namespace

/// The war and the development tree: a skill's tier lies below those it needs, and a line joins it to each of them.
class CommanderSkillMainLayer final : public BasicLayer {
public:
    void open(const route::CommanderSkillMainLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/commander_skill_main");
        // An id without a row leaves the defaults: the war tree, and no skill to centre on.
        if (const auto* row = table::commander_skill_index::find(route.skillId)) {
            _tree = row->skill_class();
            _opened = route.skillId;
        }
        onTap("Button_war", [this] { choose(SkillMgr::kWarTree); });
        onTap("Button_dev", [this] { choose(SkillMgr::kDevelopmentTree); });
        onTap("Button_reset", [] { askReset(); });
        listen(event::REFRESH_SKILL_INFO, [this] { refresh(); });
        // The build is put off by a moment, so the refresh after this one fills in only the point
        // totals; the build draws the skills itself.
        choose(_tree);
        refresh();
    }

private:
    static void askReset() {
        // Captures nothing of this layer and looks the price up when it runs. The skills are reset
        // only if costDiamond returns true.
        const auto reset = unowned([] {
            if (utils::costDiamond(utils::getParaValue(kResetPricePara)))
                skillMgr().resetSkill();
        });
        UIMgr().pushView(route::UseSingleItemLayer{
            .callback = reset, .tips = getText("resetSkillTips"), .title = getText("commander_skill_reset_title")});
    }

    ScrollView& scrollOf(int tree) const {
        return get<ScrollView>(tree == SkillMgr::kWarTree ? "ScrollView_war" : "ScrollView_dev");
    }

    void choose(int tree) {
        _tree = tree;
        const bool isWar = tree == SkillMgr::kWarTree;
        button("Button_war").setFrame(isWar ? "yxjn_bj01b.png" : "yxjn_bj01a.png");
        button("Button_dev").setFrame(isWar ? "yxjn_bj02a.png" : "yxjn_bj02b.png");
        setShown("ScrollView_war", isWar);
        setShown("ScrollView_dev", !isWar);
        // The array has two places, so the tree's number must be 1 or 2. Switching to and fro
        // within the delay can schedule the same build twice.
        if (!_built[tree - 1])
            after(0.1s, [this, tree] { build(tree); });
    }

    void build(int tree) {
        // Marks the tree as built before the work starts, so a second scheduled call returns here
        // and adds no duplicate widgets.
        if (std::exchange(_built[tree - 1], true))
            return;
        ScrollView& scroll = scrollOf(tree);
        // The scroll view's size is read below for the tree's width and height, so the layout has
        // to be done first.
        doLayout(*this);
        const auto tiers = skillMgr().getSkillTree(tree);
        const double width = scroll.size().width;
        const double height = rules::treeHeight(static_cast<int>(tiers.size()), scroll.size().height);
        scroll.setInnerSize({width, height});
        Node& inner = scroll.inner();
        // Where the middle of each skill's top edge lies, by skill id. It also tells at the end
        // whether the opened skill belongs to this tree, as _widgets holds the skills of both.
        std::map<int, Vec2> places;
        for (size_t tier = 0; tier < tiers.size(); ++tier) {
            const auto& skills = tiers[tier];
            for (size_t i = 0; i < skills.size(); ++i) {
                const Skill& skill = *skills[i];
                std::optional<double> under;
                // In a tier of two, pos_set_x is looked up as the id of a skill already placed,
                // and its x is handed to tierX. An id not placed yet leaves this empty.
                if (skills.size() == 2)
                    if (const Vec2* above = findValue(places, skill.config.pos_set_x()))
                        under = above->x;
                // tierX and tierTop count from 1, so the first skill of the first tier asks for
                // place 1 in tier 1.
                const Vec2 top{rules::tierX(static_cast<int>(i) + 1, static_cast<int>(skills.size()), width, under),
                               rules::tierTop(static_cast<int>(tier) + 1, height)};
                places[skill.state.nSkillID] = top;
                Node& widget = inner.addChild(loadLayout(tree == SkillMgr::kWarTree ? "ui/Node/node_skill_war"
                                                                                    : "ui/Node/node_skill_development"),
                                              1);
                widget.setAnchor({0.5, 1});
                widget.setPosition(top);
                // Copied by value into the click handler, which runs long after this loop has
                // ended.
                const int id = skill.state.nSkillID;
                auto& control = dynamic_cast<Widget&>(widget);
                // A finger that wanders is no tap, even while it stays too close for the tree to scroll.
                control.setOnTouch(bind([this](TouchPhase phase, const Touch&) {
                    // Began sets the count to 0, Ended leaves it, and other phases add one. Six
                    // moves give 6 and still open the details; a seventh gives 7 and the click is
                    // ignored.
                    _touchMoves = phase == TouchPhase::Began ? 0 : _touchMoves + (phase != TouchPhase::Ended);
                }));
                control.setOnClick(bind([this, id] {
                    if (_touchMoves <= kMostTapMoves)
                        UIMgr().pushView(route::CommanderSkillUpdateView{.skillId = id, .tree = _tree});
                }));
                skills::showSkill(widget, skill, true);
                _widgets[id] = Handle<Node>(widget);
            }
        }
        // Waits for the whole loop, since a line needs the places of both its ends.
        drawLines(tree, inner, places);
        // The skill that the screen was opened for stands in the middle of its tree's view.
        if (const Handle<Node>* opened = findValue(_widgets, _opened); opened && *opened && places.contains(_opened))
            scroll.centreOn(**opened);
    }

    /// Behind the skills, from each to every skill that it needs.
    void drawLines(int tree, Node& inner, const std::map<int, Vec2>& places) {
        for (const auto& tier : skillMgr().getSkillTree(tree))
            for (const Skill* skill : tier)
                for (const int needed : skill->config.skill_condition()) {
                    const Vec2* from = findValue(places, skill->state.nSkillID);
                    const Vec2* to = findValue(places, needed);
                    // A needed skill that has no place in this tree gets no line.
                    if (!from || !to)
                        continue;
                    // Added after the skills but with order 0 against their 1, so it stays behind
                    // them.
                    auto& line = inner.addChild(make<Image>("science_bjx03.png"), 0);
                    line.sizeToFrame();
                    // With the anchor in the middle of the left edge, the image turns and
                    // stretches about its start, which stays on the skill's icon.
                    line.setAnchor({0, 0.5});
                    const Vec2 start = *from + Vec2{0, -skills::kIconCentre};
                    const Vec2 end = *to + Vec2{0, -skills::kIconCentre};
                    line.setPosition(start);
                    line.setRotation(battleMath::getLineJiaodu(end, start));
                    // Icons 136 apart give a scale of 0.5, and 408 apart give 1.5.
                    line.setScaleX(start.distanceTo(end) / kLineLength);
                }
    }

    // Covers both trees, hidden or not. A skill is redrawn only while the manager still finds it
    // and its widget is alive.
    void refresh() {
        setText("Text_points", std::to_string(skillMgr().getLeftSkillPoints()));
        setText("Text_warpoints", std::to_string(skillMgr().getTotalPointsByType(SkillMgr::kWarTree)));
        setText("Text_devpoints", std::to_string(skillMgr().getTotalPointsByType(SkillMgr::kDevelopmentTree)));
        for (const auto& [id, widget] : _widgets)
            if (const Skill* skill = skillMgr().find(id); skill && widget)
                skills::showSkill(*widget, *skill, false);
    }

    int _tree = SkillMgr::kWarTree;
    /// The skill asked for, or 0.
    int _opened = 0;
    /// Since the last touch on a skill began.
    int _touchMoves = 0;
    // Indexed by the tree's number less one.
    std::array<bool, 2> _built{};
    std::map<int, Handle<Node>> _widgets;
};
REGISTER_VIEW(CommanderSkillMainLayer);

} // namespace brim
