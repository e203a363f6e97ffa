#pragma once

#include <vector>

#include "app/config/paramsConfig.h"
#include "framework/EventMgr.h"

// The base and its buildings.
namespace brim {

struct BuildingLevelChange {
    /// The slot.
    int id = 0;
    int lv = 0;
};

struct UpgradeArrowChange {
    /// The slot.
    int id = 0;
    bool flag = false;
};

namespace route {

/// The base itself.
struct MainCityLayer {
    /// For the screens of a building: `if (auto* city = UIMgr().find<route::MainCityLayer>()) ...`. From anywhere else,
    /// set `shared().mainCityBuildingPos` and push the route.
    class Screen {
    public:
        /// Hides the HUD and zooms in, until the slot's building stands at `uiConfig::cityPos`.
        virtual void closeMainCityUI(int slot) = 0;
        /// Shows the HUD and zooms back.
        virtual void openMainCityUI() = 0;
        /// In place of that: shows the HUD, and goes to another building and points at it.
        virtual void gotoMainCityPos(int slot) = 0;

    protected:
        ~Screen() = default;
    };
};

/// The items that shorten a countdown.
struct AccerateView {
    paramsConfig::accerateEnum kind = paramsConfig::accerateEnum::build_speedup;
    int cdID = 0;
    /// Runs if the player confirms using more than the countdown needs.
    Callback<void()> callback;
};

/// The items that hold resources, to use or to buy.
struct ResStationLayer {};

/// A notice of something that is not open yet, or the rules of the throne war.
struct MerchantLock {
    enum Kind { Merchant, ComingSoon, ThroneWar, ThroneCannon };
    int kind = Merchant;
};

/// The wall's defence, repair and fire.
struct WallLayer {};

} // namespace route

namespace event {

/// These two come in the middle of a change message, as each item is applied. The first carries the slot.
BRIM_EVENT(BUILDING_STATE_CHANGE, int);
BRIM_EVENT(UP_LEVEL_CHANGE, BuildingLevelChange);
/// With the slots that changed, once the highest levels and the slots' states are up to date.
BRIM_EVENT(BUILDING_LEVEL_CHANGE, std::vector<int>);
BRIM_EVENT(CHANGE_UP_FLAG, UpgradeArrowChange);
/// The slot has another countdown: of its store or boost, of its production, of its repairs.
BRIM_EVENT(RES_BUILDING_CHANGE, int);
BRIM_EVENT(PRO_BUILDING_CHANGE, int);
BRIM_EVENT(REPAIR_CD_CHANGE, int);

/// With the countdown of the second builder's rental; 0 when that has ended.
BRIM_EVENT(BUILDPOS_BASECD_ID_CHANGE, int);

/// With the unit whose research has begun (0 when none runs), and with the last one whose level has changed.
BRIM_EVENT(STUDY_TECH_UNIT, int);
BRIM_EVENT(CHANGE_TECH_STATE, int);

/// A rescue mission or a counter has changed; the whole list was replaced.
BRIM_EVENT(REFRESH_RESCUE);
BRIM_EVENT(REFRESH_RESCUE_ALL);

BRIM_EVENT(REFRESH_WALL_LAYER);
BRIM_EVENT(SKIN_REFRESH);
/// The harvest skill has been used.
BRIM_EVENT(GREED_ALL_RES);

/// The player has chosen another flag; the guide has them raise it on the command centre.
BRIM_EVENT(REFRESH_NATION);
BRIM_EVENT(RAISE_NATION_FLAG);

} // namespace event
} // namespace brim
