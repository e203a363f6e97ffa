/*
 * Turns a press on a tile menu's button into its action. The constructor fills a table from button
 * types to member functions, and run looks the press up there and calls the function with the
 * tile's id. The actions defined here look the tile up in the map's object layers, so they work
 * from what is known at the moment of the press. From that they open a screen, send a request to
 * the server or show a toast. Their boolean goes back through run and decides whether the menu
 * closes.
 */
#include "app/modules/map/MapActions.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/net/NetworkManager.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/benefit.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/routes/skin.h"
#include "app/routes/territory.h"
#include "app/routes/throne.h"
#include "protocol/commander.h"
#include "protocol/rank.h"

namespace brim::worldMap {
namespace {

using enum mapConfig::TileButton;

} // namespace

// ATTACK and EXPLORE share one action, which gets the tile but not the button that was pressed.
// The two buttons bound to nothing just close the menu, which is also what run answers for a
// button with no entry.
MapActions::MapActions(WorldMap& map, LineDrawer& lines)
    : MapComponent(map), _lines(lines), _actions{{INFO, &MapActions::info},
                                                 {USER_INFO, &MapActions::userInfo},
                                                 {GATHER, &MapActions::gather},
                                                 {ATTACK, &MapActions::attack},
                                                 {EXPLORE, &MapActions::attack},
                                                 {SCOUT, &MapActions::scout},
                                                 {DECLARE_WAR, &MapActions::declareWar},
                                                 {REINFORCE, &MapActions::reinforce},
                                                 {RES_HELP, &MapActions::resHelp},
                                                 {FLEET_RETURN, &MapActions::fleetReturn},
                                                 {FLEET_SPEED_UP, &MapActions::fleetSpeedUp},
                                                 {FLEET_INFO, &MapActions::fleetInfo},
                                                 {INTO_CITY, &MapActions::opens<route::MainCityLayer>},
                                                 {CITY_BUFF, &MapActions::opens<route::CityBuffLayer>},
                                                 {CAMOUFLAGE, &MapActions::opens<route::MainCitySkin>},
                                                 {ALIEN, &MapActions::opens<route::ActivityCenterLayer>},
                                                 {LIKE_RANK, &MapActions::opens<route::MoBaiRankLayer>},
                                                 {THRONE_HISTORY, &MapActions::opens<route::ThroneKingHistoryList>},
                                                 {THRONE_OFFICER, &MapActions::opens<route::ThroneWarOfficer>},
                                                 {THRONE_APPOINTMENT, &MapActions::appoint},
                                                 {CHECK_DEFENSE, &MapActions::checkDefense},
                                                 {MOVE_CITY, &MapActions::moveCity},
                                                 {IMMIGRANT, &MapActions::immigrate},
                                                 {TERRITORY_TELEPORT, &MapActions::territoryTeleport},
                                                 {PLACE_OUTPOST, &MapActions::placeOutpost},
                                                 {RESPECT, &MapActions::respect},
                                                 {UNION_BUILDING_PLACE, &MapActions::nothing},
                                                 {INVITE_TELEPORT, &MapActions::nothing}} {}

void MapActions::enter() {
    // A fleet chosen on a screen that has no callback of its own: the event monster's attacks.
    visit.listen(event::TROOP_GO_OUT_REQ, [](const event::TroopGoOut& out) { sendTroopOutReq(out); });
}

bool MapActions::run(mapConfig::TileButton button, int tileId) {
    // The key is the menu type that the button's model gives, not the button itself, so an entry
    // is reached only if its key is a value that menuType returns.
    const auto found = _actions.find(mapConfig::buttonModelMap(button).menuType());
    // A button without an entry counts as done: the test short-circuits to true before the
    // iterator is used, and the menu closes with nothing run.
    return found == _actions.end() || (this->*found->second)(tileId);
}

// Either part is enough, so a turret's defence opens the same screen as the throne's in
// checkDefense.
bool MapActions::isThroneWar(const proto::RMap_Obj& object) {
    return object.throne || object.turret;
}

// Looks for the tile among the resources, then the landmarks, then the bases, and the first match
// decides. Each path answers kDone, so the menu closes even where there was nothing to show.
bool MapActions::info(int tileId) {
    mapObjectLayer& objects = map.objects;
    // The cast is unchecked: it relies on this layer holding nothing but PointEntry objects, as
    // the one below relies on LandmarkEntry.
    if (const auto* point = static_cast<const PointEntry*>(objects.resources.find(tileId))) {
        if (point->isSupermine)
            open(route::AllianceSupermineView{
                .pos = tileId, .point = point->data, .otherAlliances = objects.otherAlliances()});
        else
            open(route::ResInstrictLayer{.resType = point->resType});
        return kDone;
    }
    if (const auto* object = static_cast<const LandmarkEntry*>(objects.others.find(tileId))) {
        const proto::RMap_Obj& data = object->data;
        // The order of these tests matters for an object with more than one part set: a statue
        // comes before a building, and a turret before the throne.
        if (data.mobai) {
            if (data.mobai->nGangID != 0)
                open(route::MoBaiLayer{.pos = tileId, .statue = *data.mobai});
            else
                UIMgr().toast(getText("MonBaiNotFoundUnionTips"));
        } else if (object->isAllicanceBuilding) {
            open(route::AllianceBuildingInfoView{.pos = data.nPos, .mapObject = data});
        } else if (data.turret) {
            open(route::MerchantLock{.kind = route::MerchantLock::ThroneCannon});
        } else if (data.throne) {
            open(route::MerchantLock{.kind = route::MerchantLock::ThroneWar});
        }
        // A landmark of none of these kinds ends here too, without a screen and without a look at
        // the bases.
        return kDone;
    }
    // The profile of a base's commander; a monster or empty ground has nothing to tell.
    if (const auto* base = objects.bases.find(tileId))
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = base->data.nID, .nResPos = 0});
    return kDone;
}

// The request names its subject in one of two ways, with the other field at 0. A base whose nID is
// 77 sends pid 77 and nResPos 0; a resource point on tile 5012 sends pid 0 and nResPos 5012. A
// tile that is neither sends nothing.
bool MapActions::userInfo(int tileId) {
    if (const auto* base = map.objects.bases.find(tileId))
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = base->data.nID, .nResPos = 0});
    else if (map.objects.resources.find(tileId))
        // Whoever gathers there.
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = 0, .nResPos = tileId});
    return kDone;
}

bool MapActions::appoint(int tileId) {
    // The commander whom the king appoints, while the base is still known.
    if (const auto found = map.objects.bases.received.find(tileId); found != map.objects.bases.received.end())
        open(route::ThroneSetOfficer{.pid = found->second.data.nID});
    return kDone;
}

// The throne's screen also needs the object's type, while the union's works from the tile alone.
// If the landmark has gone since the menu opened, nothing is shown and the menu closes.
bool MapActions::checkDefense(int tileId) {
    if (const auto* object = map.objects.others.find(tileId)) {
        if (isThroneWar(object->data))
            open(route::CheckThroneWarDefense{.pos = tileId, .nType = object->data.nType});
        else
            open(route::UnionCheckDefenseLayer{.pos = tileId});
    }
    return kDone;
}

// Refusals here answer kDone, not kStays, so the menu closes along with the toast. The day's count
// is only read, not raised, when the request goes out.
bool MapActions::respect(int tileId) {
    const auto* statue = map.objects.others.find(tileId);
    if (!statue)
        return kDone;
    // One salute a day.
    if (playerinfoMgr().basic().nTodayMobai > 0) {
        // Tested before the statue's union, so a player who has already saluted today gets this
        // message even at a statue that has none.
        UIMgr().toast(getText("MobaiRetry"));
        return kDone;
    }
    // The first half guards the second: a landmark without statue data must not have its nGangID
    // read. Both cases get the same toast that info shows for a statue with union id 0.
    if (!statue->data.mobai || statue->data.mobai->nGangID == 0) {
        UIMgr().toast(getText("MonBaiNotFoundUnionTips"));
        return kDone;
    }
    // The statue is named by the landmark's own nID, not by the tile.
    networkManager().send2Socket(proto::CSMobaiReq{.nExcelID = statue->data.nID});
    return kDone;
}

} // namespace brim::worldMap
