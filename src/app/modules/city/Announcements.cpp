/*
 * Turns local events and server messages into sounds, tips, particles and reward screens. `enter`
 * makes the subscriptions through `visit`, and its handlers either show something at once or leave
 * it to a timer on the HUD. Those that concern a building look it up by slot first and show
 * nothing when there is none.
 */
#include "app/modules/city/Announcements.h"

#include "app/config/text.h"
#include "app/config/ui/notices.h"
#include "app/config/ui/rewards.h"
#include "app/modules/city/City.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/city.h"
#include "app/routes/equip.h"
#include "app/routes/guide.h"
#include "app/routes/rewards.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

constexpr Seconds kFireworkTime = 1s;
/// The fireworks are laid out for a whole screen. This brings them together over the command centre.
constexpr double kFireworkScale = 0.4;
constexpr Vec2 kFireworkOrigin{-120, 0};

void buildingTip(std::string text, Vec2 offset = {}) {
    UIMgr().pushView(route::NoticeLayer{.str = std::move(text), .pos = offset, .type1 = NoticeKind::buildTips});
}

} // namespace

void Announcements::enter() {
    visit.listen(event::UP_LEVEL_CHANGE, [this](const BuildingLevelChange& change) { announceLevel(change); });
    visit.listen(event::CHANGE_TECH_STATE, [this](int technology) { announceResearch(technology); });
    visit.listen(event::PRODUCE_END, [] { audio().playSound("sound/city_trainshipfinish.wav"); });

    visit.listen<proto::SCBdRejoinResp>([this](const auto& answer) { announceCollected(answer); });
    // Only a boost that cost no gold gets this toast.
    visit.listen<proto::SCResBoostResp>([this](const auto& answer) {
        if (const BuildingWidget* mine = city.buildings.find(answer.nPos); mine && answer.bGold == 0)
            UIMgr().toast(getText("speedResBuildSuccess", mine->record.buildName()));
    });
    visit.listen<proto::SCOnBuildingLeveup>([this](const auto& gain) {
        // The values are given by position, so their order must stay that of the fields of
        // `AwardView`.
        awardSoon({gain.nAddExp, gain.nCurExp, gain.nMaxExp, gain.nLevel, gain.nAddFP});
    });
    // Only the added power is named here; the other fields of the award keep their defaults.
    visit.listen<proto::SCNotfyFPChange>([this](const auto& gain) { awardSoon({.addFP = gain.nAddFP}); });
}

void Announcements::announceLevel(const BuildingLevelChange& change) {
    const BuildingWidget* building = city.buildings.find(change.id);
    if (!building)
        return;
    // Level 1 means that the building has just been put up, so it gets a sound of its own, a
    // different one for dock add-ons. The next sound follows at any level.
    if (change.lv == 1)
        audio().playSound(building->record.bType == buildingType::kDockAddOn ? "sound/city_build_addons.wav"
                                                                             : "sound/city_buildcomplete.wav");
    audio().playSound("sound/city_upgradecomplete_v.wav");
    if (change.id == buildingSlot::kCommandCenter)
        setOffFireworks(building->templatePos);
    buildingTip(getText("buildUpgrade_build_Info", building->record.buildName(), change.lv));
}

void Announcements::announceResearch(int technology) {
    // The sound comes before the lookup, so a technology without a table row is still heard,
    // though no tip appears.
    audio().playSound("sound/city_researchcomplete_v.wav");
    if (const auto* row = table::technology_index::find(technology))
        buildingTip(getText("techCompelteStr", row->Name()),
                    uiConfig::noticePos(uiConfig::NoticePos::Low, city.screen.size()));
}

void Announcements::announceCollected(const proto::SCBdRejoinResp& answer) {
    const BuildingWidget* building = city.buildings.find(answer.nPos);
    if (!building)
        return;
    // The offset is added after the conversion to screen coordinates, so it counts in screen units
    // and not in those of the map.
    const GainParticle power{.type = GainParticle::Type::Power,
                             .res = "map/png/ui_par_power.plist",
                             .pos = city.camera.toScreen(building->templatePos) + uiConfig::ship_power_add_pos,
                             .num = answer.nFPAdd};
    eventMgr().sendMessage(event::ADD_POWER_EXP, {power});
    // Only the armory's answer brings equipment to show; the power particle above is sent for any
    // building that is found.
    if (answer.nPos == buildingSlot::kArmory)
        UIMgr().pushView(route::EquipGetView{answer.nEquipPosID});
}

/// Timed on the HUD, so that it also comes while another screen covers the city.
void Announcements::awardSoon(const route::AwardView& award) {
    city.hud.after(uiConfig::award_delay_appear, visit.bind([award] { UIMgr().pushView(award); }));
}

void Announcements::setOffFireworks(Vec2 mapPoint) {
    for (const paramsConfig::Firework& firework : paramsConfig::fireWorksArray) {
        // The scale shrinks the layout but not the origin's shift. For a map point of (1000, 500)
        // and a firework at (200, 100) this gives (1000 - 120 + 80, 500 + 40), that is (960, 540).
        const Vec2 position = mapPoint + kFireworkOrigin + firework.position * kFireworkScale;
        // The position is captured by value, because the loop has long gone on when the timer
        // fires.
        city.hud.after(firework.time, visit.bind([this, position] {
            city.pools.playOnce("reward_par", city.map.parLayer, position);
            // The delay moves nothing; it gives the launched particles an action that lasts
            // `kFireworkTime`.
            city.pools.launch(city.pools.getPar("anim/task_reward_par.plist", city.map.parLayer, position),
                              act::delay(kFireworkTime));
        }));
    }
}

} // namespace brim
