/*
 * Draws a skill's widget from its table row and its current state. What depends on the table row
 * alone is set on the first drawing, while the lock, the icon's opacity and the level are set on
 * each call, so a redraw after a change costs little. The first call for a widget must therefore
 * pass isFirst as true.
 */
#include "app/layers/commander/skillLook.h"

#include "app/config/ui/commander.h"
#include "app/ui/WidgetsOf.h"
#include "platform/particle/ParticleSystem.h"
#include "tables/commander_skill_index.h"

namespace brim::skills {
namespace {

constexpr Color kLockedLevel{255, 0, 0};
constexpr Color kOpenLevel{0, 255, 0};
constexpr double kParticleScale = 1.5;

} // namespace

void showLevel(Node& label, const Skill& skill) {
    auto& text = dynamic_cast<Text&>(label);
    const int top = skill.config.skill_maxlv();
    text.setString(fmt::format("{}/{}", skill.state.nLevel, top));
    // The top level is tested first, so a skill at 10/10 gets the top colour even if it counts as
    // locked.
    text.setTextColor(skill.state.nLevel >= top    ? uiConfig::SkillLevelMaxColor
                      : skill.state.nUnlocked == 0 ? kLockedLevel
                                                   : kOpenLevel);
}

void showSkill(Node& widget, const Skill& skill, bool isFirst) {
    const WidgetsOf look(widget);
    const bool isActive = skill.activeskill != nullptr;
    const bool isLocked = skill.state.nUnlocked == 0;
    if (isFirst) {
        look.setImage("Image_icon", skill.config.skill_icon());
        look.setText("Text_name", skill.config.skill_name());
        look.setShown("Image_badge1", !isActive && skill.config.skilllv_lable() == 1);
        look.setShown("Image_badge2", !isActive && skill.config.skilllv_lable() == 2);
        look.setShown("Image_frame", isActive);
        if (isActive) {
            // This adds a new particle system, so running it on a redraw would pile up one more
            // each time.
            auto& sparks = look.node("Node_particle").add<ParticleSystem>("ui/UI_particle/lvup_par.plist");
            sparks.setScale(kParticleScale);
        }
    }
    look.setShown("Image_lock", isLocked);
    look.setShown("Image_lockbg", isLocked);
    look.setShown("Image_bg", !isLocked);
    // Only a locked active skill is dimmed, to the configured fraction of full opacity; a locked
    // passive one keeps its icon opaque.
    look.node("Image_icon").setOpacity(isActive && isLocked ? uiConfig::LockEdColor * kOpaque : kOpaque);
    showLevel(look.node("Text_level"), skill);
}

} // namespace brim::skills
