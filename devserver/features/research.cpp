// Research at the academy, and what the technologies, the buffs and the skin do for the player's rates.

#include "devserver/features/research.h"

#include "app/config/buildingIds.h"
#include "app/rules/prices.h"
#include "app/rules/research.h"
#include "devserver/core/Feature.h"
#include "devserver/features/base.h"
#include "devserver/features/daily.h"
#include "devserver/features/skins.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "tables/Enhance_data.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::server {

using namespace proto;
using namespace ProtocolConst;

// Technologies at level 0 are left out, so callers see no difference between an entry at 0 and no
// entry. The map is a copy and does not follow later changes.
std::map<int, int> researchLevels(const Player& player) {
    std::map<int, int> levels;
    for (const TechItem& tech : player.data().stTech.vTech)
        if (tech.nLevel > 0)
            levels[tech.nUnit] = tech.nLevel;
    return levels;
}

// The result is worked out afresh on each call from three sources: technology levels, buffs and
// the skin. A buff counts only while it has a countdown id; an entry with nCdID 0 is passed over.
rules::Effects effectsOf(const Player& player) {
    std::vector<int> buffItems;
    for (const CityBuffItem& buff : player.data().stCityBuf.vBuf)
        if (buff.nCdID != 0)
            buffItems.push_back(buff.nItmExl);
    return rules::effectsOf(researchLevels(player), buffItems, skinInUse(player.account()));
}

namespace {

// Ties the countdown begun in startResearch to finishResearch, which is registered under the same
// key.
constexpr const char* kResearch = "research";

// The reference leads into the player's own record, so what startResearch and finishResearch write
// through it is kept. A player without a line at the academy's slot is refused with NotOpenYet.
ProductBuItem& academyLine(const Player& player) {
    return required(findBy(player.data().stBuInfo.stProd.vItem, &ProductBuItem::nPos, buildingSlot::kAcademy),
                    ErrorCode::NotOpenYet);
}

/// The request names the level to reach, which must be the next one, and open.
const table::technology_data& nextLevelOf(const Player& player, int levelId) {
    // A level's id holds its technology too, and integer division takes it out. If a technology
    // had 100 ids, 1203 would belong to technology 12. raise and startResearch divide in the same
    // way.
    const auto& technology = required(table::technology_index::find(levelId / rules::kLevelsPerTechnology));
    const auto& target = required(table::technology_data::find(levelId));
    const int academy = player.building(buildingSlot::kAcademy).nLevel;
    // At level 3 only level 4 passes; asking again for 3 or skipping to 5 is refused.
    require(target.Level() == player.tech(technology.id()).nLevel + 1);
    require(!rules::researchObstacles(technology, researchLevels(player), academy).any(),
            ErrorCode::RequirementsNotMet);
    return target;
}

// Both ways of researching end here. The power is read before the level is written, as the gain is
// the difference: from 1200 to 1350 sends 150, and no gain sends nothing.
void raise(Player& player, const table::technology_data& target) {
    const int64_t before = powerPartsOf(player).research;
    player.tech(target.id() / rules::kLevelsPerTechnology).nLevel = target.Level();
    // The power that the level brings, which the base's top bar counts up by.
    if (const int64_t gain = powerPartsOf(player).research - before; gain > 0)
        player.send(SCNotfyFPChange{.nAddFP = static_cast<int>(gain)});
}

void startResearch(Player& player, const CSTechLevelupReq& request) {
    ProductBuItem& line = academyLine(player);
    BuildingItem& academy = player.building(line.nPos);
    // The line has room for one research. A second start would overwrite the level id and the
    // countdown id of the first. The check holds for credits as well.
    require(academy.nState == BUILIDSTATE_NULL, ErrorCode::BuildingBusy);
    const auto& target = nextLevelOf(player, request.nID);
    const Resources cost = rules::researchCost(target);
    // deriveRates keeps this figure up to date, so technologies, buffs and the skin reach the
    // research time through it.
    const int speed = player.basic().nResearchSpeedCorPara;

    if (request.bRMB != 0) {
        // With credits the level comes at once: no countdown starts, the academy stays idle and
        // finishResearch takes no part.
        player.payWithCredits(cost, rules::computeTechCostTime(target, speed, Resources::of(player.data().stResouce)));
        raise(player, target);
    } else {
        player.pay(cost);
        academy.nState = BUILIDSTATE_PROD;
        // The full level id is stored, because finishResearch has nothing else to tell it which
        // level to grant.
        line.nPdExlID = target.id();
        line.nPdNum = 1;
        // The duration is fixed here, rounded to the nearest whole second: 89.5 becomes 90.
        line.nPdCDID = player.startCountdown(kResearch, std::llround(rules::researchSeconds(target, speed)),
                                             CDFUN_TYPE_TECH, line.nPos);
        player.data().stTech.nCurUnit = target.id() / rules::kLevelsPerTechnology;
    }
    // The daily count goes up at the start, not at the end, and for both ways of paying.
    countDaily(player, dailyKind::kResearch);
    player.send(SCTechLevelupResp{.nOK = 1});
}

void finishResearch(Player& player, const Countdown&) {
    ProductBuItem& line = academyLine(player);
    // A level id that the table does not know raises nothing, but the steps below still free the
    // academy.
    if (const auto* target = table::technology_data::find(line.nPdExlID))
        raise(player, *target);
    player.removeCountdown(line.nPdCDID);
    // This must follow raise, which needs the level id that is cleared here.
    line.nPdExlID = line.nPdNum = 0;
    player.data().stTech.nCurUnit = 0;
    player.building(line.nPos).nState = BUILIDSTATE_NULL;
}

/// The rates that follow the effects alone. Those that start from a building's figures follow with the buildings.
void deriveRates(Player& player) {
    using namespace rules::effect;
    const rules::Effects effects = effectsOf(player);
    PlayerBasicInfo& basic = player.basic();
    basic.nBldSpeed = effects.rate({kConstructionSpeed});
    basic.nResearchSpeedCorPara = effects.rate({kResearchSpeed});
    basic.nRepairSpeedCorPara = effects.rate({kRepairSpeed});
    basic.nRepairCosPara = effects.rate({kRepairCost});
    // Starting from 0 leaves the bonus alone, without a base amount; the cast drops any fraction.
    basic.nRepairNumCorPara = static_cast<int>(effects.applied(0, {kRepairCapacity}));
    basic.nWarehouseNumCorPara = static_cast<int>(effects.applied(0, {kDepotCapacity}));
    basic.nResWeightPara = effects.rate({kFleetLoad});
    basic.nElecConsumption = effects.rate({kUpkeepReduction});

    // The order matters: the position in this list, from 0 for AM to 3 for Gas, is what
    // gatheringEffect receives below.
    const std::pair<int PlayerBasicInfo::*, int PlayerBasicInfo::*> gathering[] = {
        {&PlayerBasicInfo::nMineSpeed_AM, &PlayerBasicInfo::nMineSpeed_Item_AM},
        {&PlayerBasicInfo::nMineSpeed_Crystal, &PlayerBasicInfo::nMineSpeed_Item_Crystal},
        {&PlayerBasicInfo::nMineSpeed_Elec, &PlayerBasicInfo::nMineSpeed_Item_Elec},
        {&PlayerBasicInfo::nMineSpeed_Gas, &PlayerBasicInfo::nMineSpeed_Item_Gas}};
    for (int type = 0; const auto& [speed, itemShare] : gathering) {
        basic.*speed = effects.rate({rules::gatheringEffect(type++), kGatheringSpeed, kGatheringBoost});
        // The boost is already part of the speed above. This field shows its share separately, so
        // adding the two would count it twice.
        basic.*itemShare = effects[kGatheringBoost];
    }
    basic.nMineSpeed_RMB = effects.rate({kCreditGathering});

    // The battle reads its buffs by kind, so every kind is listed, also at 0.
    std::vector<BatBuffItm>& battle = player.data().stBattleBuff.vItem;
    // Without this, each derivation would add a second set of entries, and trackBattleBuffs, which
    // pairs them by id, needs one for each kind.
    battle.clear();
    for (const int kind : rules::battleEffects()) {
        const auto& row = table::Enhance_data::get(kind);
        battle.push_back(
            {.id = kind, .iValue = effects[kind], .iType = row.Type(), .iSign = row.Sign(), .iAlgori = row.Algori()});
    }
}

// Only iValue is compared, since the other fields come from the table row of the kind. As the list
// keeps its kinds even at 0, a buff that starts or ends shows up as a changed value.
void trackBattleBuffs(Changes& changes) {
    pairUp(changes.before.user.stData.stBattleBuff.vItem, changes.after.user.stData.stBattleBuff.vItem, &BatBuffItm::id,
           [&](const BatBuffItm& old, const BatBuffItm& now) {
               changes.item(BATTLE_BUFF_VALUE_CHANGED, now.id, both(old, now, &BatBuffItm::iValue));
           });
}

void research(Features& features) {
    features.onRequest(startResearch);
    features.onCountdownEnd(kResearch, finishResearch);
    features.derive(deriveRates);
    features.track(trackBattleBuffs);

    // The command runs the same checks as a client's request, pays in resources and waits for the
    // countdown.
    features.command("research LEVEL-ID", [](Player& player, Arguments& args) {
        startResearch(player, {.nID = args.integer(), .bRMB = 0});
    });
}

REGISTER_FEATURE(research);

} // namespace
} // namespace brim::server
