// Research at the academy, and what the technologies do for the base.

#include "app/rules/research.h"
#include "app/config/buildingIds.h"
#include "app/rules/prices.h"
#include "devserver/core/Feature.h"
#include "protocol/city.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr const char* kResearch = "research";

std::map<int, int> levelsOf(const Player& player) {
    std::map<int, int> levels;
    for (const TechItem& tech : player.data().stTech.vTech)
        if (tech.nLevel > 0)
            levels[tech.nUnit] = tech.nLevel;
    return levels;
}

ProductBuItem& academyLine(const Player& player) {
    return required(findBy(player.data().stBuInfo.stProd.vItem, &ProductBuItem::nPos, buildingSlot::kAcademy),
                    ErrorCode::NotOpenYet);
}

/// The request names the level to reach, which must be the next one, and open.
const table::technology_data& nextLevelOf(const Player& player, int levelId) {
    const auto& technology = required(table::technology_index::find(levelId / rules::kLevelsPerTechnology));
    const auto& target = required(table::technology_data::find(levelId));
    const int academy = player.building(buildingSlot::kAcademy).nLevel;
    require(target.Level() == player.tech(technology.id()).nLevel + 1);
    require(!rules::researchObstacles(technology, levelsOf(player), academy).any(), ErrorCode::RequirementsNotMet);
    return target;
}

void raise(Player& player, const table::technology_data& target) {
    player.tech(target.id() / rules::kLevelsPerTechnology).nLevel = target.Level();
}

void startResearch(Player& player, const CSTechLevelupReq& request) {
    ProductBuItem& line = academyLine(player);
    BuildingItem& academy = player.building(line.nPos);
    require(academy.nState == BUILIDSTATE_NULL, ErrorCode::BuildingBusy);
    const auto& target = nextLevelOf(player, request.nID);
    const Resources cost = rules::researchCost(target);
    const int speed = player.basic().nResearchSpeedCorPara;

    if (request.bRMB != 0) {
        player.payWithCredits(cost, rules::computeTechCostTime(target, speed, Resources::of(player.data().stResouce)));
        raise(player, target);
    } else {
        player.pay(cost);
        academy.nState = BUILIDSTATE_PROD;
        line.nPdExlID = target.id();
        line.nPdNum = 1;
        line.nPdCDID = player.startCountdown(kResearch, std::llround(rules::researchSeconds(target, speed)),
                                             CDFUN_TYPE_TECH, line.nPos);
        player.data().stTech.nCurUnit = target.id() / rules::kLevelsPerTechnology;
    }
    player.send(SCTechLevelupResp{.nOK = 1});
}

void finishResearch(Player& player, const Countdown&) {
    ProductBuItem& line = academyLine(player);
    if (const auto* target = table::technology_data::find(line.nPdExlID))
        raise(player, *target);
    player.removeCountdown(line.nPdCDID);
    line.nPdExlID = line.nPdNum = 0;
    player.data().stTech.nCurUnit = 0;
    player.building(line.nPos).nState = BUILIDSTATE_NULL;
}

/// The speeds of building, research and repairs follow the technologies.
void deriveSpeeds(Player& player) {
    const rules::ResearchSpeeds speeds = rules::researchSpeeds(levelsOf(player));
    PlayerBasicInfo& basic = player.basic();
    basic.nBldSpeed = speeds.building;
    basic.nResearchSpeedCorPara = speeds.research;
    basic.nRepairSpeedCorPara = speeds.repair;
}

void research(Features& features) {
    features.onRequest(startResearch);
    features.onCountdownEnd(kResearch, finishResearch);
    features.derive(deriveSpeeds);

    features.command("research LEVEL-ID", [](Player& player, Arguments& args) {
        startResearch(player, {.nID = args.integer(), .bRMB = 0});
    });
}

REGISTER_FEATURE(research);

} // namespace
} // namespace brim::server
