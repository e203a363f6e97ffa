/*
 * Shows a single skill and redraws it from the skill manager when the skill event arrives. Opening
 * sets the parts that stay the same, such as the name, the sign and the prerequisites, and refresh
 * then fills in the level, the effect and the choice of panels. The upgrade buttons only check the
 * points and pass the request to the manager; the new level reaches the screen through the event.
 */
#include "app/config/text.h"
#include "app/config/ui/commander.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/commander/skillLook.h"
#include "app/routes/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"
#include "tables/commander_skill_index.h"

namespace brim {
namespace {

// Used for the level of a locked skill, and for a needed skill that is still below its top.
constexpr Color kLockedLevel{255, 0, 0};
constexpr Color kOpenLevel{0, 255, 0};

std::string_view nodeOf(int tree) {
    return tree == SkillMgr::kWarTree ? "ui/Node/node_skill_war" : "ui/Node/node_skill_development";
}

/// A skill's sign alone, without its name or level.
Node& addSign(Node& place, const Skill& skill, int tree, bool withLevel) {
    Node& sign = place.addChild(loadLayout(nodeOf(tree)));
    // The middle of the sign's top edge is pinned to the middle of the place's top edge, so the
    // sign hangs down from there.
    sign.setAnchor({0.5, 1});
    sign.setPosition({place.size().width / 2, place.size().height});
    skills::showSkill(sign, skill, true);
    // These settings come after showSkill, so they have the last word on the lock, the name and
    // the level, whatever state the skill is in.
    const WidgetsOf look(sign);
    look.setShown("Image_lock", false);
    look.setShown("Image_lockbg", false);
    look.setShown("Image_bg", true);
    look.setShown("Text_name", withLevel);
    look.setShown("Image_levelbg", withLevel);
    dynamic_cast<Widget&>(sign).setTouchEnabled(false);
    return sign;
}

} // namespace

/// One skill: its level and effect, what its next level would give, the skills that it needs while it is locked, and
/// the buttons that spend points on it. It stays open after an upgrade and follows the answer.
class CommanderSkillUpdateView final : public BasicLayer {
public:
    void open(const route::CommanderSkillUpdateView& route) {
        const Skill* skill = skillMgr().find(route.skillId);
        // Leaves before the layout is loaded or the event is listened to, so an unknown id builds
        // nothing.
        if (!skill)
            return close();
        _id = route.skillId;
        initUI("ui/Layer/commander_skill_info");
        closeOnTap("Panel_bg");
        const auto& row = skill->config;
        setText("Text_title", row.skill_name());
        setText("Text_desc", row.skill_des());
        addSign(node("Panel_icon"), *skill, route.tree, false);
        // Has to come before refresh, which reads the _needed and _hasNeeds that are set here.
        fillPrerequisites(*skill, route.tree);
        // Shared by three buttons, of which only Button_upmax passes true. One point left is
        // enough to ask in either case; with none, a toast is shown and the manager is not called.
        const auto upgrade = [this](bool toTop) {
            if (skillMgr().getLeftSkillPoints() < 1)
                return UIMgr().toast(getText("updateSkillUnEnoughTips"));
            skillMgr().lvUpSkill(_id, toTop);
        };
        onTap("Button_upmax", [upgrade] { upgrade(true); });
        onTap("Button_upone", [upgrade] { upgrade(false); });
        onTap("Button_upactive", [upgrade] { upgrade(false); });
        listen(event::REFRESH_SKILL_INFO, [this] { refresh(); });
        refresh();
        Timeline::of(layout()).play("show");
    }

private:
    void fillPrerequisites(const Skill& skill, int tree) {
        const auto needed = skill.config.skill_condition();
        setShown("Panel_req2", needed.size() > 1);
        setText("Text_requiretip",
                getText(needed.size() > 1 ? "Skillrequirement_onemore_tip" : "Skillrequirement_one_tip"));
        // At most the first two needed skills get a sign, one for each panel. An id that the
        // manager does not find is passed over and gets no entry in _needed.
        for (size_t i = 0; i < std::min<size_t>(needed.size(), 2); ++i)
            if (const Skill* before = skillMgr().find(needed[i])) {
                Node& sign = addSign(node(i == 0 ? "Panel_req1" : "Panel_req2"), *before, tree, true);
                _needed.push_back({needed[i], Handle<Node>(sign)});
            }
        // Counts the ids in the config, whether or not a sign was made for them.
        _hasNeeds = !needed.empty();
    }

    void refresh() {
        const Skill* skill = skillMgr().find(_id);
        if (!skill)
            return;
        const int level = skill->state.nLevel;
        const int top = skill->config.skill_maxlv();
        const bool isOpen = skill->state.nUnlocked != 0;
        const bool isActive = skill->activeskill != nullptr;
        const bool isTop = level >= top;
        // The config holds the effect per level in tenths: 25 means 2.5 a level, so level 3 shows
        // 7.5 now and 10 for the next. Dividing by 10.0 rather than 10 keeps the fraction.
        const double step = skill->config.skill_eff_num() / 10.0;

        Text& levelText = text("Text_skilllevel");
        levelText.setString(fmt::format("{}/{}", level, top));
        // The top is tested before open or locked, so a finished skill takes the top colour either
        // way.
        levelText.setTextColor(isTop ? uiConfig::SkillLevelMaxColor : isOpen ? kOpenLevel : kLockedLevel);
        setShown("Panel_require", _hasNeeds && !isOpen);
        // The signs are drawn once, at opening; afterwards only their level labels follow the
        // skills.
        for (const auto& [id, sign] : _needed)
            if (const Skill* before = skillMgr().find(id); before && sign)
                showNeededLevel(sign->get<Text>("Text_level"), *before);
        setShown("Panel_max", isTop);
        setShown("Text_maxtips", !isActive);
        setText("Text_maxtips", formatText(uiConfig::SkillLevelMaxTips, level));
        setShown("Text_activenote", isActive);
        // At most one of Panel_max, Panel_passive and Panel_active shows. A locked skill below its
        // top shows none of them, and so offers no upgrade.
        setShown("Panel_passive", !isTop && isOpen && !isActive);
        setShown("Panel_active", !isTop && isOpen && isActive);

        const bool showsEffect = isOpen && !isActive;
        setShown("Panel_effect", showsEffect);
        setText("Text_curlv", getText("common_level", level));
        setText("Text_cureff", utils::percentWithDecimal(level * step));
        const bool showsNext = showsEffect && !isTop;
        setShown("Image_arrow", showsNext);
        setShown("Panel_next", showsNext);
        // Filled in even at the top, where level + 1 lies beyond the last level; Panel_next is
        // hidden then.
        setText("Text_nextlv", getText("common_level", level + 1));
        setText("Text_nexteff", utils::percentWithDecimal((level + 1) * step));
    }

    /// A skill that this one needs is short of what it asks until it stands at its top.
    static void showNeededLevel(Text& label, const Skill& before) {
        const int top = before.config.skill_maxlv();
        label.setString(fmt::format("{}/{}", before.state.nLevel, top));
        label.setTextColor(before.state.nLevel >= top ? uiConfig::SkillLevelMaxColor : kLockedLevel);
    }

    struct Needed {
        int id;
        Handle<Node> sign;
    };

    int _id = 0;
    bool _hasNeeds = false;
    // Filled once at opening, and walked by each refresh.
    std::vector<Needed> _needed;
};
REGISTER_VIEW(CommanderSkillUpdateView);

} // namespace brim
