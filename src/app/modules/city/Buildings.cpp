/*
 * Makes the widgets from the building records and keeps them in step. Looks and the flag's picture
 * follow events, the upgrade arrows are checked at each tick, and the glow of the plans moves with
 * each frame. Whether the flag is up is settled at construction from the guide's progress, and
 * raiseFlag() changes it later with a show.
 */
#include "app/modules/city/Buildings.h"

#include "app/config/ui/city.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/city/City.h"
#include "app/routes/city.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/portraits.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr Seconds kFlagFadeTime = 0.5s;
constexpr std::string_view kCentreAwake = "zhihuizhongxin_01";

/// Until the guide raises its flag, the command centre shows its picture alone, its machinery hidden on its first
/// frame; then both, the machinery awake.
BuildingWidget::Pose centrePose(bool isFlagRaised) {
    if (!isFlagRaised)
        return {.showsStill = true, .showsArmature = false};
    return {.showsStill = true, .showsArmature = true, .movement = std::string(kCentreAwake)};
}

} // namespace

Buildings::Buildings(City& city) : CityComponent(city), _flag(city.map.root.get<Image>("Image_flag")) {
    const Node& plots = city.map.root.get("Panel_actor");
    // The widgets are built in place and none is removed later, so pointers from find() hold as
    // long as this object does.
    for (const auto& [slot, record] : buildingMgr().buildingMap())
        _widgets.try_emplace(slot, record, plots.get(record.Node_mark()), city.map.LvLayer);

    // Strictly greater: at back2CityGuide1 itself the flag is still down.
    const bool isFlagRaised = guideManager().sequence() > guideViewConst::back2CityGuide1;
    _flag.parent()->setVisible(isFlagRaised);
    _flag.setOpacity(kOpaque);
    if (BuildingWidget* centre = find(buildingSlot::kCommandCenter)) {
        centre->setPose(centrePose(isFlagRaised));
        centre->setWorking(isFlagRaised);
    }
}

BuildingWidget* Buildings::find(int slot) {
    return findValue(_widgets, slot);
}

void Buildings::enter() {
    // Drawn once at once, since the records may have changed before these listeners were there.
    refreshLooks();
    refreshFlag();
    visit.listen(event::BUILDING_LEVEL_CHANGE, [this] { refreshLooks(); });
    visit.listen(event::REFRESH_NATION, [this] { refreshFlag(); });
    visit.listen(event::RAISE_NATION_FLAG, [this] { raiseFlag(); });
}

void Buildings::tick() {
    for (const auto& [slot, building] : _widgets)
        refreshArrow(building);
}

/// The plans on the free slots glow up and down together.
void Buildings::update(Seconds dt) {
    using namespace uiConfig;
    _glowTime += dt;
    // A triangle wave: at 0, 0.5, 1, 1.5 and 2 times canBuild_Opcacity_time it gives 0, 0.5, 1,
    // 0.5 and 0. A full glow thus takes twice that time.
    const double rise = 1 - std::abs(1 - std::fmod(_glowTime / canBuild_Opcacity_time, 2));
    shaderMgr()
        .getShaderGL(ShaderMgr::build_can)
        ->set("SpriteOpacity", std::lerp(canBuild_Opcacity_min, canBuild_Opcacity_max, rise));
}

void Buildings::refreshLooks() {
    for (auto& [slot, building] : _widgets)
        building.refreshLook();
}

// Polled, because it depends on the building's state as well as on canLevelUp. An arrow already
// standing is kept.
void Buildings::refreshArrow(const BuildingWidget& building) {
    Pooled<Sprite>& arrow = _arrows[building.slot];
    if (!building.record.canLevelUp || building.state() == BUILIDSTATE_UPING ||
        building.state() == BUILIDSTATE_REPAIR) {
        arrow.reset();
    } else if (!arrow) {
        arrow = city.pools.getSprite("bulup_upgrade_tip.png", city.map.lvUpLayer, building.templatePos);
        // The middle of its lower edge sits on the building's position, so the arrow rises from
        // there.
        arrow->setAnchor({0.5, 0});
        arrow->setName(fmt::format("Arrow_{}", building.slot));
    }
}

// Changes the picture only; a flag that is still down stays hidden.
void Buildings::refreshFlag() {
    utils::loadCountryFlag(_flag, playerinfoMgr().basic().country);
}

void Buildings::raiseFlag() {
    _flag.parent()->setVisible(true);
    // Made transparent first, as the constructor left it opaque and it would flash before the
    // fade.
    _flag.setOpacity(0);
    _flag.runAction(act::fadeIn(kFlagFadeTime));
    audio().playSound("sound/city_raise_flag.wav");
    if (BuildingWidget* centre = find(buildingSlot::kCommandCenter)) {
        // The pose must come before the raising movement: it makes the armature visible and starts
        // the waking one, which the play() below then replaces. Looks refreshed meanwhile don't
        // interrupt it, because animate() starts a movement only when there is none.
        centre->setPose(centrePose(true));
        centre->setWorking(true);
        // Fetched after setPose(), whose refresh may have put in another armature.
        Armature& armature = *centre->armature();
        armature.play("zhihuizhongxin_02").onComplete(armature.bind([&armature] { armature.play(kCentreAwake); }));
    }
}

} // namespace brim
