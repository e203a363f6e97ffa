/*
 * Fills eight slots with the active skills and keeps their state current from the clock and from
 * skill updates. A tap on a slot stores the skill's id in _selected, and the details panel and
 * both its buttons work on that id. Using a skill sends a request and remembers the active skill's
 * id until the server agrees, when the answer decides the sound and whether the panel closes.
 * Drawing looks the skills up anew by id, so no skill pointer is kept between refreshes.
 */
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/config/ui/armory.h"
#include "app/config/ui/commander.h"
#include "app/config/ui/common.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/city.h"
#include "app/routes/commander.h"
#include "app/rules/skills.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/effects.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/commander.h"
#include "tables/commander_skill_active_skill.h"
#include "tables/commander_skill_index.h"

namespace brim {
namespace {

constexpr int kSlots = 8;
constexpr int kHarvest = 5;

// An id of 0 or one without a countdown gives no value, which keeps "no countdown" apart from one
// with 0 seconds left.
std::optional<double> countdownLeft(int id) {
    if (id == 0 || !cdMgr().find(id))
        return std::nullopt;
    return cdMgr().leftTime(id);
}

// Combines the skill's own state, the player's skill data and the clock. A skill without an active
// row passes type 0, so the rule can be asked about it as well.
rules::ActiveSkillState stateOf(const Skill& skill) {
    return rules::activeSkillState(skill.state, playerinfoMgr().playerData.stSkill,
                                   skill.activeskill ? skill.activeskill->active_type() : 0, gameTime(), countdownLeft);
}

} // namespace

/// The commander's eight active skills: which are learned, cooling down or at work, and the use of the one chosen.
class skillUsedInfoView final : public BasicLayer {
public:
    void open(const route::skillUsedInfoView&) {
        initUI("ui/Layer/commander_skill_active_panel");
        // A touch beside the panel closes it and goes on to what lies below, so that a building there opens at once.
        callback = bind([this] { close(); });
        auto& settings = gLocalSaveData();
        if (!settings.firstOpenSkill) {
            settings.firstOpenSkill = 1;
            settings.save();
        }
        const auto skills = skillMgr().getActiveSkillList();
        for (int slot = 1; slot <= kSlots; ++slot) {
            const WidgetsOf look(node(slotName(slot)));
            // Slots count from 1 as in the layout's names, the list from 0: slot 3 shows
            // skills[2]. Slots beyond the list are hidden and keep the id 0 in _slots.
            const Skill* skill = slot <= static_cast<int>(skills.size()) ? skills[slot - 1] : nullptr;
            look.root().setVisible(skill != nullptr);
            if (!skill)
                continue;
            _slots[slot - 1] = skill->state.nSkillID;
            look.setImage("Image_icon", skill->config.skill_icon());
            // Added once here and merely shown or hidden by drawSlot, so refreshes do not add
            // further particles.
            look.node("Node_particle").add<ParticleSystem>("ui/UI_particle/lvup_par.plist").setName("Particle");
            dynamic_cast<Widget&>(look.root()).setOnClick(bind([this, slot] { select(slot); }));
        }
        onTap("Button_use", [this] { use(); });
        onTap("Button_check", [this] { UIMgr().pushView(route::CommanderSkillMainLayer{.skillId = _selected}); });
        listen(event::REFRESH_SKILL_INFO, [this] { refresh(); });
        listen<proto::SCUseSkillResp>([this](const proto::SCUseSkillResp& answer) { onUsed(answer); });
        everyFrame([this] {
            // The countdowns are shown in whole seconds.
            const double second = std::floor(gameTime());
            // At 12.3 and 12.9 the floor is 12 both times, so the next redraw waits for 13.
            // Without this test the slots and details would be redrawn on every frame.
            if (std::exchange(_shownSecond, second) != second)
                refresh();
        });
        refresh();
        // The opening animation runs once and then hands over to the loop. The handler is removed
        // before the loop starts, so that it cannot fire again at the loop's own last frame.
        Timeline::of(layout()).play("show").onLastFrame(
            bind([this] { Timeline::of(layout()).onLastFrame(nullptr).play("loop"); }));
    }

private:
    static std::string slotName(int slot) { return fmt::format("Button_slot{}", slot); }

    // Redraws the slots and, once something is chosen, the details. An id that finds no skill is
    // passed over, which covers both empty slots and the time before a first choice.
    void refresh() {
        for (int slot = 1; slot <= kSlots; ++slot)
            if (const Skill* skill = skillMgr().find(_slots[slot - 1]))
                drawSlot(slot, *skill);
        if (const Skill* skill = skillMgr().find(_selected))
            drawDetails(*skill);
    }

    void drawSlot(int slot, const Skill& skill) {
        const WidgetsOf look(node(slotName(slot)));
        const auto state = stateOf(skill);
        look.setShown("Image_lock", state.isLocked);
        look.node("Image_icon").setColor(state.isLocked ? lockedTint() : kWhite);
        look.setShown("Image_bg", state.isLearned);
        look.setShown("Image_offbg", !state.isLearned);
        // A skill not yet learned shows no countdown even if its state carries one.
        const bool cools = state.isLearned && state.cooldown > 0;
        look.setShown("Image_shade", cools);
        look.setShown("Text_cd", cools);
        if (cools)
            look.setText("Text_cd", utils::durationText(state.cooldown));
        look.setShown("Node_particle", state.isRunning);
    }

    // The configured fraction is scaled to a colour byte and cut to a whole number: 0.5 would give
    // 127.5 and so 127. The same value in all three channels darkens the icon without shifting its
    // hue.
    static Color lockedTint() {
        const auto grey = static_cast<uint8_t>(uiConfig::LockEdColor * 255);
        return {grey, grey, grey};
    }

    void select(int slot) {
        const Skill* skill = skillMgr().find(_slots[slot - 1]);
        if (!skill)
            return;
        // Goes through all the borders, so the one chosen before stops breathing and is hidden.
        // Opacity is reset as well, since a stopped animation may leave a border half faded.
        for (int each = 1; each <= kSlots; ++each) {
            Node& border = node(slotName(each)).get("Image_select");
            border.stopAllActions();
            border.setVisible(each == slot);
            border.setOpacity(kOpaque);
        }
        utils::breathe(node(slotName(slot)).get("Image_select"), uiConfig::smRectEffect);
        audio().playSound("sound/map_selectother.mp3");
        _selected = skill->state.nSkillID;
        Node& details = node("Panel_details");
        // The panel unfolds only on the first choice; later choices just replace its contents.
        if (!details.isVisible()) {
            details.setVisible(true);
            details.setOpacity(0);
            // Full width but almost no height, so that the panel opens out from a thin line.
            details.setScale({1, 0.01});
            const Ease ease = ease::in(uiConfig::itemChoiceEffectFadeInRate);
            details.runAction(act::spawn(act::fadeIn(uiConfig::SkillActivePanelScaleTime, ease),
                                         act::scaleTo(uiConfig::SkillActivePanelScaleTime, 1, ease)));
        }
        drawDetails(*skill);
    }

    void drawDetails(const Skill& skill) {
        const auto state = stateOf(skill);
        auto& icon = node("Panel_details").get<Image>("Image_icon");
        icon.setFrame(skill.config.skill_icon());
        icon.setColor(state.isLocked ? lockedTint() : kWhite);
        node("Panel_details").get("Image_lock").setVisible(state.isLocked);
        setText("Text_title", skill.config.skill_name());
        setText("Text_desc", skill.config.skill_des());
        std::string status;
        bool isGood = false;
        // The first case that holds wins: not learned, then at work, then cooling down. A skill
        // that is at work while its cooldown already counts thus shows the effect's time and not
        // the cooldown. A ready skill matches none and leaves the text empty.
        if (!state.isLearned) {
            status = getText("skillActive_locked");
        } else if (state.isRunning) {
            isGood = true;
            // An effect without a time of its own is only reported as being in effect.
            status = state.effectLeft ? getText("skillBuffLeftTime", utils::durationText(*state.effectLeft))
                                      : getText("skillBuffInEffect");
        } else if (state.cooldown > 0) {
            status = getText("skillBuffdurationTime", utils::durationText(state.cooldown));
        }
        setText("Text_status", status);
        text("Text_status").setTextColor(isGood ? uiConfig::SkillBuffColor : uiConfig::SkillOtherColor);
        // Exactly one of the two buttons is shown: use for a learned, unlocked skill, otherwise
        // the way to the skill tree, which opens at the selected skill.
        const bool mayUse = !state.isLocked && state.isLearned;
        setShown("Button_use", mayUse);
        setShown("Button_check", !mayUse);
        node("Button_use").setGrey(state.cooldown > 0);
    }

    // Does nothing until an active skill is chosen. The unlock time is compared with the clock at
    // the moment of the tap, and a skill still waiting gets a toast in place of a request.
    void use() {
        const Skill* skill = skillMgr().find(_selected);
        if (!skill || !skill->activeskill)
            return;
        if (gameTime() < skill->state.nUnlockTime)
            return UIMgr().toast(getText("ASkillWaitCD"));
        // This is the id of the active skill's row, not the skill id held in _selected; kHarvest
        // is compared with this one.
        _usedSkill = skill->activeskill->id();
        networkManager().send2Socket(proto::CSUseSkillReq{.nActiveSkillID = _usedSkill});
    }

    // A refusal changes nothing on the panel. Success lets a copy of the icon grow and fade over
    // the original, then redraws and plays the sound that suits the skill used.
    void onUsed(const proto::SCUseSkillResp& answer) {
        if (answer.nOK == 0)
            return;
        UIMgr().toast(getText("skillSuccessInEffect"));
        Node& icon = node("Panel_details").get("Image_icon");
        if (auto* image = dynamic_cast<Image*>(&icon)) {
            auto& ghost = icon.parent()->addChild(image->clone());
            // The copy removes itself at the end, otherwise each use would leave an invisible
            // image in the panel.
            ghost.runAction(act::sequence(
                act::spawn(act::scaleTo(uiConfig::SkillActiveIconScaleTime, uiConfig::SkillActiveIconScale),
                           act::fadeOut(uiConfig::SkillActiveIconScaleTime)),
                act::removeSelf()));
        }
        refresh();
        // Taking the id and resetting it to -1 in one step means a later success without a new
        // request is not mistaken for another harvest.
        if (std::exchange(_usedSkill, -1) == kHarvest) {
            // The harvest is announced to the rest of the game, and the panel closes; other skills
            // leave it open.
            eventMgr().sendMessage(event::GREED_ALL_RES);
            audio().playSound("sound/city_collectres.mp3");
            close();
        } else {
            audio().playSound("sound/city_raise_flag.wav");
        }
    }

    // Skill ids by slot, 0 where a slot is empty.
    std::array<int, kSlots> _slots{};
    int _selected = 0;
    // The active skill whose use awaits an answer, or -1.
    int _usedSkill = -1;
    double _shownSecond = -1;
};
REGISTER_VIEW(skillUsedInfoView);

} // namespace brim
