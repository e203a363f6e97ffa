#pragma once

#include <span>
#include <vector>

#include "app/config/ui/tunables.h"

// What the menu, the information screen and the upgrade screen show for each type of building.
namespace brim::uiConfig {

enum class MenuButton {
    DETAILS,
    UPGRADE,
    CITY_BUFF,
    CITY_INFO,
    RES_ITEM_ACC_CRY,
    RES_ITEM_ACC_ELE,
    RES_ITEM_ACC_GAS,
    RES_ITEM_ACC_ANI,
    RES_ITEM_ACC_CRY_CDING,
    RES_ITEM_ACC_ELE_CDING,
    RES_ITEM_ACC_GAS_CDING,
    RES_ITEM_ACC_ANI_CDING,
    RES_CREDIT_ACC,
    COLLECT_CRYSTAL,
    COLLECT_ELEC,
    COLLECT_GAS,
    COLLECT_ANTIMATTER,
    BUILDING_ACC,
    BUILDING_GOLD_ACC,
    TRAINING,
    TRAINING_ITEM_ACC,
    TRAINING_CREDIT_ACC,
    SHIP_REPAIRING,
    REPAIRING_BOOST,
    REPAIRING_GOLD_ACC,
    MILITARY_INFO,
    WALL_REPAIR,
    AIRSUPPLY,
    PRODUCE,
    PRODUCE_ITEM_ACC,
    PRODUCE_CREDIT_ACC,
    RESEARCH,
    RESEARCH_ITEM_ACC,
    RESEARCH_CREDIT_ACC,
    BAR_INFO,
    TELEPORT_INFO,
    TELEPORT_ACC,
    SEVEN_DAY,
    MONTH_CARD,
    FORGE,
    STORAGE,
    FORGE_ACC,
    WORKSHOP_MAKE,
};

/// What a press does. The `SpeedUp` kinds offer items, and the `Finish` kinds a price in credits.
enum class MenuAction {
    None,
    Details,
    Upgrade,
    BaseBuffs,
    BaseInfo,
    Collect,
    UseBoost,
    BuyBoost,
    RunningBoost,
    Train,
    BuildDefenses,
    Repair,
    Research,
    Forge,
    Storage,
    Workshop,
    Wall,
    AirSupply,
    DailyTasks,
    SignIn,
    Rescue,
    MonthCard,
    SpeedUpBuilding,
    SpeedUpTraining,
    SpeedUpDefenses,
    SpeedUpRepair,
    SpeedUpResearch,
    SpeedUpRescue,
    SpeedUpForge,
    /// Also finishes a rescue mission, a forging and the workshop's material.
    FinishBuilding,
    FinishProduction,
    FinishRepair,
};

struct MenuButtonTemplate {
    MenuButton button;
    std::string_view name;
    std::string_view icon;
    std::string_view textKey;
    MenuAction action;

    constexpr bool showsPrice() const { return action >= MenuAction::FinishBuilding; }
};

const MenuButtonTemplate& mapCityMenuButtonTemplate(MenuButton button);

/// A line of the information screen.
struct InfoRow {
    std::string_view icon;
    std::string_view textKey;
};

/// A column of a table of levels.
struct DetailsColumn {
    enum class Display { Stored, Thousands, PerMille };

    std::string_view textKey;
    double x;
    /// The column of the data table that it shows.
    std::string_view cType;
    Display cDisplayType = Display::Stored;
    /// 0 is unlimited.
    double cWidth = 0;
};

/// Every text is given by its key, and what a type lacks is empty.
struct BuildingMenu {
    using Buttons = std::vector<MenuButton>;

    Buttons menu;
    /// A mine's, while a boost runs and while the player owns no boost item.
    Buttons speedUpmenu;
    Buttons noSpeedItemmenu;
    Buttons upmenu{MenuButton::DETAILS, MenuButton::BUILDING_GOLD_ACC, MenuButton::BUILDING_ACC};
    /// While it trains, researches, repairs, forges, mills or flies a rescue.
    Buttons busyMenu;
    /// How far the menu's title is raised.
    double title_diff = 0;

    /// The information screen shows a text, or a heading and rows.
    std::string_view infotext_list;
    std::string_view details_title;
    std::vector<InfoRow> info;
    std::vector<DetailsColumn> details;

    /// The upgrade screen's figures, and the title and the text of what a level unlocks.
    std::vector<std::string_view> upInfo;
    std::string_view upInfoText_title;
    std::string_view upInfoText;

    /// What it produces: 1 to 4 the ship classes, 5 defences, 6 equipment, 7 materials.
    int job = 0;

    /// `nState` is one of the protocol's BUILIDSTATE constants; the flags matter for mines.
    std::span<const MenuButton> buttons(int nState, bool isBoosted = false, bool ownsBoostItem = false) const;
};

/// Null for a type without a menu.
const BuildingMenu* mapCityMenuArray(int buildingType);

/// The item kind that boosts a mine, by building type.
inline constexpr auto buildingSpeedTool = listFrom<int>(1, {34, 31, 33, 35});

inline constexpr std::array<DetailsColumn, 3> ResearchDetails{{
    {"mapCityMenuArrayText_1", 30, "Level"},
    {" ", 60, "BuffValue"},
    {"mapCityMenuArrayText_4", 430, "Power"},
}};

} // namespace brim::uiConfig
