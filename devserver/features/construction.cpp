// Raising buildings.

#include "devserver/core/Feature.h"
#include "devserver/features/base.h"
#include "protocol/city.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr const char* kUpgrade = "upgrade";

/// Refuses unless the slot is idle and its next level is open.
const rules::LevelRow& nextLevelOf(const Player& player, int slot) {
    const rules::LevelRow& next = required(levelRow(player, slot, 1));
    const rules::BuildingLevels levels(player.data().stBuilding);
    require(player.building(slot).nState == BUILIDSTATE_NULL, ErrorCode::BuildingBusy);
    require(next.building_lv() == 1 ? rules::isSlotUnlocked(rules::SlotRow::get(slot), levels)
                                    : rules::isPrerequisiteMet(next, levels),
            ErrorCode::RequirementsNotMet);
    return next;
}

BuildPos& freeBuilder(Player& player) {
    for (BuildPos* builder : {&player.basic().stBuildPos1, &player.basic().stBuildPos2})
        if (builder->nBaseCD != 0 && builder->nFunCD == 0)
            return *builder;
    throw Refusal(ErrorCode::NoFreeBuilder);
}

void startUpgrade(Player& player, const CSBudLevelUpReq& request) {
    const auto& next = nextLevelOf(player, request.nPos);
    BuildPos& builder = freeBuilder(player);
    player.pay(rules::buildCost(next));
    if (const auto items = rules::upgradeItems(next))
        player.pay(items->itemId, items->count);

    const auto seconds = static_cast<int64_t>(std::ceil(rules::buildSeconds(next, player.basic().nBldSpeed)));
    BuildingItem& building = player.building(request.nPos);
    building.nState = BUILIDSTATE_UPING;
    building.nCDID = builder.nFunCD = player.startCountdown(kUpgrade, seconds, CDFUN_TYPE_BLDLVUP, request.nPos);
    player.send(SCBudLevelUpResp{.nOK = 1});
}

void raiseLevel(Player& player, int slot) {
    const auto* last = levelRow(player, slot);
    const auto& reached = required(levelRow(player, slot, 1));
    ++player.building(slot).nLevel;
    player.grant(rewardId::kExperience, reached.building_exp());
    const LevelupItem& commander = player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL);
    player.send(SCOnBuildingLeveup{.nAddFP = reached.building_power() - (last ? last->building_power() : 0),
                                   .nAddExp = reached.building_exp(),
                                   .nCurExp = commander.nValue,
                                   .nMaxExp = commander.nMax,
                                   .nLevel = commander.nLevel});
}

void finishUpgrade(Player& player, const Countdown& work) {
    for (BuildPos* builder : {&player.basic().stBuildPos1, &player.basic().stBuildPos2})
        if (builder->nFunCD == work.id)
            builder->nFunCD = 0;
    BuildingItem& building = player.building(work.position);
    player.removeCountdown(building.nCDID);
    building.nState = BUILIDSTATE_NULL;
    raiseLevel(player, work.position);
}

void construction(Features& features) {
    features.onRequest(startUpgrade);
    features.onCountdownEnd(kUpgrade, finishUpgrade);

    features.command("upgrade SLOT", [](Player& player, Arguments& args) { startUpgrade(player, {args.integer()}); });
}

REGISTER_FEATURE(construction);

} // namespace
} // namespace brim::server
