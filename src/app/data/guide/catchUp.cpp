// How the guide finds its place again after a login.
#include "app/data/guide/GuideManager.h"

#include "app/config/LocalSaveData.h"
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/SharedFields.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace buildingSlot;
using namespace guideViewConst;
using namespace ProtocolConst;

namespace {

constexpr int kCrystalMine = 1;
constexpr int kPowerPlant = 6;
constexpr int kSecondPowerPlant = 7;

int levelOf(int slot) {
    const auto* building = buildingMgr().getBuildingDataByPos(slot);
    return building ? building->level() : 0;
}

bool isIn(int slot, int state) {
    const auto* building = buildingMgr().getBuildingDataByPos(slot);
    return building && building->netData().nState == state;
}

bool isStarted(int slot) {
    const auto* building = buildingMgr().getBuildingDataByPos(slot);
    return building && (building->nbuildState == buildIngUpState::builded || isIn(slot, BUILIDSTATE_UPING));
}

bool hasNoResourcePointNearby() {
    const int* tile = findValue(shared().guideMapObject, RMAP_ITEM_TYPE_Resource);
    return tile && *tile == -1;
}

/// While the guide has not passed `upTo`, it gets to `next` if the base shows this, and else no further.
struct Milestone {
    int upTo;
    int next;
    bool (*isReached)();
};

constexpr Milestone kMilestones[] = {
    {mainCityStartArray2, mainCityStartArray3, [] { return isStarted(kCrystalMine); }},
    {mainCityStartArray3, mainCityStartArray4, [] { return isStarted(kInterceptorDock); }},
    {mainCityStartArray4, mainCityStartArray5, [] { return isStarted(kPowerPlant); }},
    {mainCityStartArray5, mainCityStartArray5_1, [] { return isStarted(kInterceptorDock); }},
    {mainCityStartArray5_1, mainCityStartArray9, [] { return !isIn(kInterceptorDock, BUILIDSTATE_PROD); }},
    {mainCityStartArray, mainCityStartArray8, [] { return levelMgr().curDunID() > LevelMgr::kFirstLevel; }},
    {mainCityStartArray8, mainCityStartArray9_2, [] { return isStarted(kSupplyCenter); }},
    {mainCityStartArray10, MapGuide, [] { return isStarted(kSecondPowerPlant); }},
    {MapGuide, back2CityGuide0, hasNoResourcePointNearby},
    {back2CityGuide0, MapGuide1, [] { return isStarted(kRadar); }},
    {back2CityGuide01, back2CityGuide02, [] { return isStarted(kDefenseCenter); }},
    {back2CityGuide02, MapGuide2, [] { return isIn(kDefenseCenter, BUILIDSTATE_PROD); }},
    {back2CityGuide3, back2CityGuide4,
     [] { return levelOf(kCommandCenter) >= 2 || isIn(kCommandCenter, BUILIDSTATE_UPING); }},
};

} // namespace

void GuideManager::initalizeUpdateGuide() {
    int& current = playerinfoMgr().basic().nGuideID2;
    // The scripted record always starts at the first sequence, and nothing on the base proves the trip to the map. A
    // player who was saved beyond it would be sent back there, to a base on which the later steps can't be played.
    if (const int saved = gLocalSaveData().nGuideID; saved > MapGuide && saved < guideConfig::kSequenceCount)
        current = std::max(current, saved);

    for (const Milestone& milestone : kMilestones) {
        if (current > milestone.upTo)
            continue;
        if (!milestone.isReached())
            break;
        current = milestone.next;
    }
}

} // namespace brim
