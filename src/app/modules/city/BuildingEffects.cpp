/*
 * Reconciles what each building's armatures and particles show with its record, afresh on each
 * tick. For every slot, tick() raises or drops the scaffold and then lets showWork() set the
 * machinery and the particles. The handles in Effects double as memory: an empty one means that
 * the effect is not showing, so it is fetched once and not on each tick. An ending is noticed from
 * what the previous tick left behind, a scaffold still held or a repair still noted.
 */
#include "app/modules/city/BuildingEffects.h"

#include "app/config/ui/city.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/city/City.h"
#include "app/modules/city/work.h"
#include "app/routes/city.h"
#include "app/routes/player.h"
#include "platform/action/actions.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace uiConfig;

// Orders within the slot's node. The back half lies between the plot at -2 and the building at 0,
// the front half over the fittings at 1.
constexpr int kBehindTheBuilding = -1;
constexpr int kBeforeTheBuilding = 2;

std::string movementOf(const BuildingWidget& building, std::string_view suffix) {
    return fmt::format("{}_{}", building.record.buildinganim(), suffix);
}

/// The types that are never upgraded have none.
bool hasScaffold(const BuildingWidget& building) {
    return building.record.buildinganim().ends_with("scaffold");
}

// The armoury and the workshop need more than the state, since equipMgr() knows whether they are
// at work. A workshop may doze outside BUILIDSTATE_NULL too: with a finished batch it does so once
// isHaveWorkMaterial() is false.
bool dozes(const BuildingWidget& building) {
    const bool isIdle = building.state() == BUILIDSTATE_NULL;
    if (!building.isBuilt() || building.isLocked())
        return false;
    if (building.slot == buildingSlot::kArmory)
        return isIdle && !equipMgr().isForging();
    if (building.slot == buildingSlot::kWorkshop)
        return building.state() != BUILIDSTATE_UPING && !equipMgr().isProducingMaterial() &&
               (isIdle || !equipMgr().isHaveWorkMaterial());
    return isIdle && buildingNeedSleepAnim(building.record.bType);
}

} // namespace

void BuildingEffects::enter() {
    // Run once by hand as well, so that the repair hint is right from the first tick and need not
    // wait for an INJURY_CHANGE.
    const auto countInjured = [this] { _hasInjury = playerinfoMgr().getForceTotalData().injured > 0; };
    countInjured();
    visit.listen(event::INJURY_CHANGE, countInjured);
    visit.listen(event::BUILDING_STATE_CHANGE, [this](int slot) {
        const BuildingWidget* building = city.buildings.find(slot);
        if (building && building->state() == BUILIDSTATE_UPING && !guideManager().guideIsEnd())
            guideManager().endBuiledGuideManager();
    });
}

void BuildingEffects::tick() {
    for (auto& [slot, building] : city.buildings.all()) {
        Effects& effects = _effects[slot];
        // A scaffold comes down only if this visit raised it. An upgrade that ends after exit()
        // has cleared the effects therefore plays no finish later.
        if (building.state() == BUILIDSTATE_UPING && hasScaffold(building))
            raiseScaffold(effects, building);
        else if (effects.scaffoldFront)
            dropScaffold(effects, building);
        showWork(effects, building);
    }
}

void BuildingEffects::raiseScaffold(Effects& effects, const BuildingWidget& building) {
    // The front half stands for both, because the two are fetched and given up together.
    if (!effects.scaffoldFront) {
        effects.scaffoldBack = city.pools.getAnim(movementOf(building, "b"), building.node);
        effects.scaffoldBack->setZ(kBehindTheBuilding);
        effects.scaffoldFront = city.pools.getAnim(movementOf(building, "f"), building.node);
        effects.scaffoldFront->setZ(kBeforeTheBuilding);
    }
    // The upgrade's countdown id may still be 0 when the scaffold goes up, so the builder is tried
    // again at each tick. If the id is 7 and stBuildPos2.nFunCD is 7 too, it is the second
    // builder.
    if (const int upgrade = building.record.netData().nCDID; upgrade != 0 && !effects.builder) {
        const bool isSecond = playerinfoMgr().basic().stBuildPos2.nFunCD == upgrade;
        effects.builder = city.pools.getAnim(movementOf(building, isSecond ? "buildingicon_2nd" : "buildingicon_1st"),
                                             city.map.cdTextLayer, building.templatePos);
    }
    // It makes way for a button.
    if (effects.builder)
        effects.builder->setVisible(!building.canFreeSpeed && building.askCDID == 0);
}

void BuildingEffects::dropScaffold(Effects& effects, const BuildingWidget& building) {
    const auto fade = [] { return act::fadeOut(buildingAnimFadeInTime, ease::circleOut); };
    // tick() relies on these handles being empty after the move. Were the front one still set, the
    // next tick would drop the scaffold and play the finish again.
    city.pools.launch(std::move(effects.scaffoldBack), fade());
    city.pools.launch(std::move(effects.scaffoldFront), fade());
    if (effects.builder)
        city.pools.launch(std::move(effects.builder),
                          act::spawn(fade(), act::scaleTo(buildingAnimFadeInTime, buildingAnimScaleSize)));
    playFinish(building);
}

void BuildingEffects::playFinish(const BuildingWidget& building) {
    city.pools.playOnce(movementOf(building, "upgradeeff"), city.map.LvLayer, building.templatePos);
}

// Called for each building on every tick, which is cheap because setWorking() and emit() do
// nothing when their input has not changed. Types outside the branches below keep the working flag
// they had.
void BuildingEffects::showWork(Effects& effects, BuildingWidget& building) {
    const int type = building.record.bType;
    emit(effects.sleep, dozes(building), "map/png/robot_idle_eff_par.plist", building);

    if (buildingNeedProAnim(type)) {
        building.setWorking(building.state() == BUILIDSTATE_PROD);
    } else if (type == buildingType::kArmory) {
        building.setWorking(equipMgr().isForging());
    } else if (type == buildingType::kWorkshop) {
        showMilling(effects, building);
    } else if (type == buildingType::kRepairStation) {
        const bool isRepairing = building.state() == BUILIDSTATE_REPAIR;
        building.setWorking(isRepairing);
        // The exchange stores this tick's value and yields the last one, so true followed by false
        // plays the finish once. The flag starts false, so entering the city beside an idle
        // station plays nothing.
        if (std::exchange(effects.wasRepairing, isRepairing) && !isRepairing)
            playFinish(building);
        emit(effects.repairHint, _hasInjury && building.isBuilt() && building.state() == BUILIDSTATE_NULL,
             "battle/plist/ui_par_repairstation.plist", building);
    }
}

void BuildingEffects::showMilling(Effects& effects, const BuildingWidget& workshop) {
    const bool isMilling = equipMgr().isProducingMaterial();
    emit(effects.milling, isMilling, "ui/UI_particle/workshop_eff.plist", workshop);

    Image& icon = workshop.node.get<Image>("Image_icon");
    icon.setVisible(isMilling);
    // The frame is set only when the product changes. The memory starts at 0, so a product of 0
    // sets no frame at first.
    if (const int material = productOf(workshop.record); std::exchange(effects.milledMaterial, material) != material)
        icon.setFrame(materialIcon(material));
    // The pulse never ends, and the icon outlives the Effects entry. Without this check each tick
    // would stack another loop on it.
    if (icon.actionCount() == 0)
        icon.runAction(act::forever(act::sequence(act::scaleTo(worlShopItemScaleTime, workShopItemScale),
                                                  act::scaleTo(worlShopItemScaleTime, 1.0))));
}

// Switches one particle effect on or off through its handle. While it stays on, the running system
// is left alone, as fetching it again would restart it; the file and the position therefore matter
// only at the moment of switching on.
void BuildingEffects::emit(Pooled<ParticleSystem>& particles, bool isOn, std::string_view file,
                           const BuildingWidget& building) {
    if (!isOn)
        particles.reset();
    else if (!particles)
        particles = city.pools.getPar(file, city.map.parLayer, building.templatePos);
}

} // namespace brim
