/*
 * Describes what appears when a building is tapped: the buttons for each state it can be in, and
 * the texts, icons and table columns of its details. One helper for each kind of building fills a
 * BuildingMenu, and mapCityMenuArray keeps the results in a map by building type. A caller fetches
 * the menu there, asks its buttons() for the row that fits the building's state, and looks up each
 * button's icon, text and action with mapCityMenuButtonTemplate. All of it is fixed data that does
 * not change after it is built.
 */
#include "app/config/ui/buildingMenus.h"

#include <map>

#include "app/config/buildingIds.h"
#include "protocol/ProtocolConst.h"

namespace brim::uiConfig {
namespace {

using enum MenuButton;
using enum DetailsColumn::Display;

// clang-format off
constexpr MenuButtonTemplate kButtons[] = {
    {DETAILS, "DETAILS", "bulup_antb01.png", "mapCityMenuButtonTemplate_details", MenuAction::Details},
    {UPGRADE, "UPGRADE", "bulup_antb04.png", "mapCityMenuButtonTemplate_upgrade", MenuAction::Upgrade},
    {CITY_BUFF, "CITY_BUFF", "bulup_antb02.png", "mapCityMenuButtonTemplate_city_buff", MenuAction::BaseBuffs},
    {CITY_INFO, "CITY_INFO", "bulup_antb03.png", "mapCityMenuButtonTemplate_city_info", MenuAction::BaseInfo},
    {RES_ITEM_ACC_CRY, "RES_ITEM_ACC_CRY", "bulup_antb14.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::UseBoost},
    {RES_ITEM_ACC_ELE, "RES_ITEM_ACC_ELE", "bulup_antb10.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::UseBoost},
    {RES_ITEM_ACC_GAS, "RES_ITEM_ACC_GAS", "bulup_antb18.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::UseBoost},
    {RES_ITEM_ACC_ANI, "RES_ITEM_ACC_ANI", "bulup_antb16.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::UseBoost},
    {RES_ITEM_ACC_CRY_CDING, "RES_ITEM_ACC_CRY_CDING", "bulup_antb14.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::RunningBoost},
    {RES_ITEM_ACC_ELE_CDING, "RES_ITEM_ACC_ELE_CDING", "bulup_antb10.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::RunningBoost},
    {RES_ITEM_ACC_GAS_CDING, "RES_ITEM_ACC_GAS_CDING", "bulup_antb18.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::RunningBoost},
    {RES_ITEM_ACC_ANI_CDING, "RES_ITEM_ACC_ANI_CDING", "bulup_antb16.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::RunningBoost},
    {RES_CREDIT_ACC, "RES_CREDIT_ACC", "bulup_antb09.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::BuyBoost},
    {COLLECT_CRYSTAL, "COLLECT_CRYSTAL", "bulup_antb15.png", "mapCityMenuButtonTemplate_item_collect", MenuAction::Collect},
    {COLLECT_ELEC, "COLLECT_ELEC", "bulup_antb11.png", "mapCityMenuButtonTemplate_item_collect", MenuAction::Collect},
    {COLLECT_GAS, "COLLECT_GAS", "bulup_antb19.png", "mapCityMenuButtonTemplate_item_collect", MenuAction::Collect},
    {COLLECT_ANTIMATTER, "COLLECT_ANTIMATTER", "bulup_antb17.png", "mapCityMenuButtonTemplate_item_collect", MenuAction::Collect},
    {BUILDING_ACC, "BUILDING_ACC", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::SpeedUpBuilding},
    {BUILDING_GOLD_ACC, "BUILDING_GOLD_ACC", "bulup_antb07.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::FinishBuilding},
    {TRAINING, "TRAINING", "bulup_antb08.png", "mapCityMenuButtonTemplate_item_training", MenuAction::Train},
    {TRAINING_ITEM_ACC, "TRAINING_ITEM_ACC", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::SpeedUpTraining},
    {TRAINING_CREDIT_ACC, "TRAINING_CREDIT_ACC", "bulup_antb07.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::FinishProduction},
    {SHIP_REPAIRING, "SHIP_REPAIRING", "bulup_antb20.png", "mapCityMenuButtonTemplate_item_repair", MenuAction::Repair},
    {REPAIRING_BOOST, "REPAIRING_BOOST", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::SpeedUpRepair},
    {REPAIRING_GOLD_ACC, "REPAIRING_GOLD_ACC", "bulup_antb07.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::FinishRepair},
    {MILITARY_INFO, "MILITARY_INFO", "bulup_antb03.png", "mapCityMenuButtonTemplate_item_military", MenuAction::None},
    {WALL_REPAIR, "WALL_REPAIR", "bulup_antb_wall.png", "mapCityMenuButtonTemplate_item_wall", MenuAction::Wall},
    {AIRSUPPLY, "AIRSUPPLY", "assistance_tb02.png", "mapCityMenuButtonTemplate_item_airsupply", MenuAction::AirSupply},
    {PRODUCE, "PRODUCE", "bulup_antb21.png", "mapCityMenuButtonTemplate_item_produce", MenuAction::BuildDefenses},
    {PRODUCE_ITEM_ACC, "PRODUCE_ITEM_ACC", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::SpeedUpDefenses},
    {PRODUCE_CREDIT_ACC, "PRODUCE_CREDIT_ACC", "bulup_antb07.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::FinishProduction},
    {RESEARCH, "RESEARCH", "science_xtb03.png", "mapCityMenuButtonTemplate_item_research", MenuAction::Research},
    {RESEARCH_ITEM_ACC, "RESEARCH_ITEM_ACC", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::SpeedUpResearch},
    {RESEARCH_CREDIT_ACC, "RESEARCH_CREDIT_ACC", "bulup_antb07.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::FinishProduction},
    {BAR_INFO, "BAR_INFO", "dailytask_xtb06.png", "mapCityMenuButtonTemplate_item_bar", MenuAction::DailyTasks},
    {TELEPORT_INFO, "TELEPORT_INFO", "Rescuecenter_xtb08.png", "mapCityMenuButtonTemplate_item_teleport", MenuAction::Rescue},
    {TELEPORT_ACC, "TELEPORT_ACC", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_acc", MenuAction::SpeedUpRescue},
    {SEVEN_DAY, "SEVEN_DAY", "7day_xtb02.png", "mapCityMenuButtonTemplate_item_sevenday", MenuAction::SignIn},
    {MONTH_CARD, "MONTH_CARD", "bulup_antb05.png", "mapCityMenuButtonTemplate_month_card", MenuAction::MonthCard},
    {FORGE, "FORGE", "jzhc_xtb05b.png", "mapCityMenuButtonTemplate_manufacture", MenuAction::Forge},
    {STORAGE, "STORAGE", "jzhc_xtb04b.png", "mapCityMenuButtonTemplate_storage", MenuAction::Storage},
    {FORGE_ACC, "FORGE_ACC", "bulup_antb05.png", "mapCityMenuButtonTemplate_item_speedUp", MenuAction::SpeedUpForge},
    {WORKSHOP_MAKE, "WORKSHOP_MAKE", "bulup_antb13.png", "mapCityMenuButtonTemplate_workshop", MenuAction::Workshop},
};
// clang-format on
static_assert(std::size(kButtons) == static_cast<size_t>(WORKSHOP_MAKE) + 1);
// mapCityMenuButtonTemplate uses the enum value as an index, so the entries must stand in the
// enum's order. The count above guards the length: WORKSHOP_MAKE is 42 and there are 43 entries. A
// button added after it must take its place in that check.
static_assert(std::ranges::is_sorted(kButtons, {}, &MenuButtonTemplate::button));

// Only the command center takes the big value. Menus that set no title_diff, such as those of the
// mines and the workshop, keep the member's default.
constexpr double kMediumTitle = 25;
constexpr double kBigTitle = 50;
// Icons for info lines that have no resource icon of their own.
constexpr std::string_view kFigure = "wm_xtb_01.png";
constexpr std::string_view kWeapon = "train_antb01.png";

// The x is where the column stands. Embassy and air supply pass 15, because their next columns
// already begin at 50 and 45.
DetailsColumn level(double x = 30) {
    return {"mapCityMenuArrayText_1", x, "building_lv"};
}

// Usually the last column, hence the default far to the right. The radar moves it to 100 and puts
// a wider column after it.
DetailsColumn power(double x = 480) {
    return {"mapCityMenuArrayText_4", x, "building_power", Thousands};
}

// The three rows differ only in how they begin: the item boost and the credit boost, the running
// boost alone, or the credit boost alone when no item is owned. Filling speedUpmenu is what makes
// buttons() choose among them, and no other building does so. The two boost buttons have the same
// type, so swapping them at a call would still compile.
BuildingMenu mine(MenuButton boost, MenuButton runningBoost, MenuButton collect, std::string_view icon) {
    return {
        .menu = {boost, RES_CREDIT_ACC, DETAILS, UPGRADE, collect},
        .speedUpmenu = {runningBoost, DETAILS, UPGRADE, collect},
        .noSpeedItemmenu = {RES_CREDIT_ACC, DETAILS, UPGRADE, collect},
        .info = {{icon, "mapCityMenuArrayText_5"}, {icon, "mapCityMenuArrayText_6"}},
        .details = {level(), {"mapCityMenuArrayText_2", 100, "building_para1", Thousands}, power()},
        .upInfo = {"mapCityMenuArrayText_5", "mapCityMenuArrayText_6"},
    };
}

// While the station is busy, finishing and speeding up take the places of UPGRADE and
// SHIP_REPAIRING, so neither an upgrade nor another repair is offered until the work is done.
BuildingMenu repairStation() {
    return {
        .menu = {DETAILS, UPGRADE, SHIP_REPAIRING},
        .busyMenu = {DETAILS, REPAIRING_GOLD_ACC, REPAIRING_BOOST},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "mapCityMenuArrayText_7"}, {kFigure, "mapCityMenuArrayText_8"}},
        .details = {level(), {"mapCityMenuArrayText_7", 120, "building_para1", Thousands}, power()},
        .upInfo = {"mapCityMenuArrayText_9"},
    };
}

// Sets its own upmenu to keep CITY_BUFF within reach during an upgrade; CITY_INFO is not offered
// then. The details title is the key " ", for which getText gives the empty text.
BuildingMenu commandCenter() {
    return {
        .menu = {DETAILS, UPGRADE, CITY_INFO, CITY_BUFF},
        .upmenu = {DETAILS, BUILDING_GOLD_ACC, BUILDING_ACC, CITY_BUFF},
        .title_diff = kBigTitle,
        .infotext_list = "mapCityMenuArrayText_12",
        .details_title = " ",
        .details = {level(), {"mapCityMenuArrayText_51", 150, "building_para1", PerMille}, power()},
    };
}

// The four resources come in the same order in the info lines, the columns and the upgrade lines,
// and para1 to para4 follow it, so a change of order must be made in all three. The columns stand
// 110 apart, from 60 to 390, and power at 500 continues that step where its default of 480 would
// not.
BuildingMenu depot() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .details_title = "mapCityMenuArrayText_17",
        .info = {{"xtb_04.png", "mapCityMenuArrayText_13"},
                 {"xtb_01.png", "mapCityMenuArrayText_14"},
                 {"xtb_03.png", "mapCityMenuArrayText_15"},
                 {"xtb_05.png", "mapCityMenuArrayText_16"}},
        .details = {level(),
                    {"mapCityMenuArrayText_13", 60, "building_para1", Thousands},
                    {"mapCityMenuArrayText_14", 170, "building_para2", Thousands},
                    {"mapCityMenuArrayText_15", 280, "building_para3", Thousands},
                    {"building_levels_antimatter", 390, "building_para4", Thousands},
                    power(500)},
        .upInfo = {"mapCityMenuArrayText_13", "mapCityMenuArrayText_14", "mapCityMenuArrayText_15",
                   "mapCityMenuArrayText_16"},
    };
}

// The four docks differ only in their job, 1 to 4. TRAINING stays in the busy row, after the two
// buttons that shorten the current run. The column shows building_des1, a description and not a
// building_para figure like most others, so it names no display format.
BuildingMenu dock(int job) {
    return {
        .menu = {DETAILS, UPGRADE, TRAINING},
        .busyMenu = {DETAILS, TRAINING_CREDIT_ACC, TRAINING_ITEM_ACC, TRAINING},
        .title_diff = kMediumTitle,
        .info = {{kWeapon, "mapCityMenuArrayText_19"}},
        .details = {level(), {"mapCityMenuArrayText_18", 120, "building_des1"}, power()},
        .upInfoText_title = "mapCityMenuArrayText_19",
        .job = job,
    };
}

// The info line and the upgrade line share one text key, while the column has its own heading.
BuildingMenu supplyCenter() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "mapCityMenuArrayText_20"}},
        .details = {level(), {"mapCityMenuArrayText_21", 120, "building_para1", Thousands}, power()},
        .upInfo = {"mapCityMenuArrayText_20"},
    };
}

// Power comes second here, at 100, and the description column last, at 200. That column is the
// only one in these menus to give a fifth value.
BuildingMenu radar() {
    return {
        .menu = {DETAILS, UPGRADE, MILITARY_INFO},
        .title_diff = kMediumTitle,
        .infotext_list = "mapCityMenuArrayText_23",
        .details = {level(), power(100), {"mapCityMenuArrayText_22", 200, "building_des1", Stored, 350}},
        .upInfoText_title = "mapCityMenuArrayText_24",
    };
}

// The second figure is shown per mille and the first in thousands; the display must match how the
// column is stored, since both are plain numbers in the sheet.
BuildingMenu cannon() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .info = {{kWeapon, "mapCityMenuArrayText_25"}, {kWeapon, "mapCityMenuArrayText_26"}},
        .details = {level(),
                    {"mapCityMenuArrayText_25", 100, "building_para1", Thousands},
                    {"mapCityMenuArrayText_26", 250, "building_para2", PerMille},
                    power()},
        .upInfo = {"mapCityMenuArrayText_25", "mapCityMenuArrayText_26"},
    };
}

// Laid out like the cannon's, with a whole number and a per mille figure, but the second column
// starts at 280 and not at 250.
BuildingMenu tradeCenter() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "mapCityMenuArrayText_27"}, {kFigure, "mapCityMenuArrayText_28"}},
        .details = {level(),
                    {"mapCityMenuArrayText_27", 100, "building_para1", Thousands},
                    {"mapCityMenuArrayText_28", 280, "building_para2", PerMille},
                    power()},
        .upInfo = {"mapCityMenuArrayText_27", "mapCityMenuArrayText_28"},
    };
}

// One text key serves as info line, column heading and upgrade line, so a change to that text
// shows in all three places.
BuildingMenu warHall() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "mapCityMenuArrayText_29"}},
        .details = {level(), {"mapCityMenuArrayText_29", 120, "building_para1", Thousands}, power()},
        .upInfo = {"mapCityMenuArrayText_29"},
    };
}

// Three columns but only two upgrade lines, which have text keys of their own and do not reuse the
// headings. An infotext_list stands in for the info lines, and the details title is left blank
// with the key " ".
BuildingMenu prison() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .infotext_list = "mapCityMenuArrayText_30",
        .details_title = " ",
        .details = {level(),
                    {"mapCityMenuArrayText_31", 60, "building_para1"},
                    {"mapCityMenuArrayText_32", 190, "building_para2"},
                    {"mapCityMenuArrayText_33", 340, "building_para3"},
                    power()},
        .upInfo = {"mapCityMenuArrayText_34", "mapCityMenuArrayText_35"},
    };
}

// The second column has a heading of its own, text 39, where the info and upgrade lines use text
// 37. Level moves left to 15 and power right to 495 around the three columns between them.
BuildingMenu embassy() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "mapCityMenuArrayText_36"},
                 {kFigure, "mapCityMenuArrayText_37"},
                 {kFigure, "mapCityMenuArrayText_38"}},
        .details = {level(15),
                    {"mapCityMenuArrayText_36", 50, "building_para1"},
                    {"mapCityMenuArrayText_39", 180, "building_para2"},
                    {"mapCityMenuArrayText_38", 340, "building_para3", Thousands},
                    power(495)},
        .upInfo = {"mapCityMenuArrayText_36", "mapCityMenuArrayText_37", "mapCityMenuArrayText_38"},
    };
}

// Follows the docks, down to the text keys, with the PRODUCE buttons in place of the TRAINING
// ones. Its job, 5, comes after the docks' 1 to 4. PRODUCE_CREDIT_ACC leads to the same action as
// TRAINING_CREDIT_ACC, FinishProduction, so the button's action alone does not tell the two apart.
BuildingMenu defenseCenter() {
    return {
        .menu = {DETAILS, UPGRADE, PRODUCE},
        .busyMenu = {DETAILS, PRODUCE_CREDIT_ACC, PRODUCE_ITEM_ACC, PRODUCE},
        .title_diff = kMediumTitle,
        .info = {{kWeapon, "mapCityMenuArrayText_19"}},
        .details = {level(), {"mapCityMenuArrayText_18", 100, "building_des1"}, power()},
        .upInfoText_title = "mapCityMenuArrayText_19",
        .job = 5,
    };
}

// Has no figures of its own: the table shows just level and power, and a fixed upInfoText takes
// the place of upgrade lines. RESEARCH remains in the busy row, behind the buttons that finish or
// speed up the current research.
BuildingMenu academy() {
    return {
        .menu = {DETAILS, UPGRADE, RESEARCH},
        .busyMenu = {DETAILS, RESEARCH_CREDIT_ACC, RESEARCH_ITEM_ACC, RESEARCH},
        .title_diff = kMediumTitle,
        .infotext_list = "mapCityMenuArrayText_40",
        .details_title = " ",
        .details = {level(), power()},
        .upInfoText = "mapCityMenuArrayText_41",
    };
}

// With no busyMenu, buttons() falls back to the normal row while the building is producing.
BuildingMenu cloneCenter() {
    return {
        .menu = {DETAILS, UPGRADE},
        .title_diff = kMediumTitle,
        .details = {level(), {"mapCityMenuArrayText_18", 30, "building_des1"}, power()},
    };
}

// WALL_REPAIR belongs to the normal row, and there is no busyMenu, so it is still offered when the
// state is BUILIDSTATE_REPAIR. The first figure takes its text from the commander's screen keys
// and not from the numbered series.
BuildingMenu wall() {
    return {
        .menu = {DETAILS, UPGRADE, WALL_REPAIR},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "commanderInfoTitle2"}, {kFigure, "mapCityMenuArrayText_42"}},
        .details = {level(),
                    {"commanderInfoTitle2", 80, "building_para1", Thousands},
                    {"mapCityMenuArrayText_42", 220, "building_para2", Thousands},
                    power()},
        .upInfo = {"commanderInfoTitle2", "mapCityMenuArrayText_42"},
    };
}

// The one details table here without a power column: six columns already run from 15 to 430. The
// first four figures are the depot's resources in the same order, and the last reads
// building_para6, not para5.
BuildingMenu airSupply() {
    return {
        .menu = {DETAILS, UPGRADE, AIRSUPPLY},
        .title_diff = kMediumTitle,
        .info = {{"xtb_04.png", "mapCityMenuArrayText_13"},
                 {"xtb_01.png", "mapCityMenuArrayText_14"},
                 {"xtb_03.png", "mapCityMenuArrayText_15"},
                 {"xtb_05.png", "mapCityMenuArrayText_16"},
                 {kFigure, "mapCityMenuArrayText_53"}},
        .details = {level(15),
                    {"mapCityMenuArrayText_13", 45, "building_para1", Thousands},
                    {"mapCityMenuArrayText_14", 135, "building_para2", Thousands},
                    {"mapCityMenuArrayText_15", 250, "building_para3", Thousands},
                    {"building_levels_antimatter", 320, "building_para4", Thousands},
                    {"mapCityMenuArrayText_43", 430, "building_para6"}},
        .upInfoText = "mapCityMenuArrayText_44",
    };
}

// The busy row pairs BUILDING_GOLD_ACC, the button that upgrades use as well, with the forge's own
// FORGE_ACC. FORGE and STORAGE stay in reach while an item is being made; UPGRADE does not.
BuildingMenu armory() {
    return {
        .menu = {DETAILS, UPGRADE, FORGE, STORAGE},
        .busyMenu = {DETAILS, BUILDING_GOLD_ACC, FORGE_ACC, FORGE, STORAGE},
        .title_diff = kMediumTitle,
        .info = {{kFigure, "mapCityMenuArrayText_45"}},
        .details = {level(), {"mapCityMenuArrayText_45", 175, "building_para1", PerMille}, power()},
        .upInfo = {"mapCityMenuArrayText_45"},
        .job = 6,
    };
}

// Offers neither DETAILS nor UPGRADE and has no details table. The upgrade row and the busy row
// are the same, so whichever of these states the station reports, the player sees the same three
// buttons.
BuildingMenu teleportStation() {
    return {
        .menu = {TELEPORT_INFO},
        .upmenu = {BUILDING_GOLD_ACC, TELEPORT_ACC, TELEPORT_INFO},
        .busyMenu = {BUILDING_GOLD_ACC, TELEPORT_ACC, TELEPORT_INFO},
    };
}

// Four info lines, but only two of the figures have columns and upgrade lines. The first of them
// is headed by text 50, where the info line uses text 46.
BuildingMenu dockAddOn() {
    return {
        .menu = {DETAILS, UPGRADE},
        .info = {{kFigure, "mapCityMenuArrayText_46"},
                 {kFigure, "mapCityMenuArrayText_47"},
                 {kFigure, "mapCityMenuArrayText_48"},
                 {kFigure, "mapCityMenuArrayText_49"}},
        .details = {level(),
                    {"mapCityMenuArrayText_50", 80, "building_para1", Thousands},
                    {"mapCityMenuArrayText_47", 250, "building_para2", PerMille},
                    power(420)},
        .upInfo = {"mapCityMenuArrayText_50", "mapCityMenuArrayText_47"},
    };
}

// The busy row can be finished with gold but has no button to speed it up with items, unlike the
// armory's. Job 7 is the highest number given here; a new kind of production needs one not yet
// taken from 1 to 7.
BuildingMenu workshop() {
    return {
        .menu = {DETAILS, UPGRADE, WORKSHOP_MAKE},
        .busyMenu = {DETAILS, BUILDING_GOLD_ACC, WORKSHOP_MAKE},
        .info = {{kFigure, "mapCityMenuArrayText_52"}},
        .details = {level(), {"mapCityMenuArrayText_52", 80, "building_para1", PerMille}, power(420)},
        .upInfo = {"mapCityMenuArrayText_52"},
        .job = 7,
    };
}

} // namespace

// The index is not checked, so the value must be one of the enum's. The entry is constant data and
// may be kept by reference.
const MenuButtonTemplate& mapCityMenuButtonTemplate(MenuButton button) {
    return kButtons[static_cast<size_t>(button)];
}

// The span points into this menu, which must outlive it; the menus from mapCityMenuArray do.
std::span<const MenuButton> BuildingMenu::buttons(int nState, bool isBoosted, bool ownsBoostItem) const {
    using namespace ProtocolConst;
    // An upgrade goes before anything else, so a boosted mine that is being upgraded shows upmenu
    // and no boost buttons.
    if (nState == BUILIDSTATE_UPING)
        return upmenu;
    // A building without a busyMenu falls through to its idle row, so the wall under repair still
    // shows its normal buttons.
    if ((nState == BUILIDSTATE_PROD || nState == BUILIDSTATE_REPAIR) && !busyMenu.empty())
        return busyMenu;
    // Without a speedUpmenu the two boost flags have no effect.
    if (speedUpmenu.empty())
        return menu;
    // A running boost counts first, whether or not an item is owned. For an idle crystal mine,
    // boosted gives the row with RES_ITEM_ACC_CRY_CDING, an owned item the one with
    // RES_ITEM_ACC_CRY, and neither the one that starts with RES_CREDIT_ACC.
    return isBoosted ? speedUpmenu : ownsBoostItem ? menu : noSpeedItemmenu;
}

const BuildingMenu* mapCityMenuArray(int type) {
    using namespace buildingType;
    // Built at the first call and constant from then on, so the pointers given out stay good. A
    // new building type needs an entry here, or callers get null for it.
    static const std::map<int, BuildingMenu> kMenus{
        {kCrystalMine, mine(RES_ITEM_ACC_CRY, RES_ITEM_ACC_CRY_CDING, COLLECT_CRYSTAL, "xtb_04.png")},
        {kSolarPlant, mine(RES_ITEM_ACC_ELE, RES_ITEM_ACC_ELE_CDING, COLLECT_ELEC, "xtb_01.png")},
        {kGasRefinery, mine(RES_ITEM_ACC_GAS, RES_ITEM_ACC_GAS_CDING, COLLECT_GAS, "xtb_03.png")},
        {kAntimatterCollector, mine(RES_ITEM_ACC_ANI, RES_ITEM_ACC_ANI_CDING, COLLECT_ANTIMATTER, "xtb_05.png")},
        {kRepairStation, repairStation()},
        {kCommandCenter, commandCenter()},
        {kDepot, depot()},
        {kInterceptorDock, dock(1)},
        {kFrigateDock, dock(2)},
        {kCruiserDock, dock(3)},
        {kDestroyerDock, dock(4)},
        {kSupplyCenter, supplyCenter()},
        {kRadar, radar()},
        {kCannon, cannon()},
        {kTradeCenter, tradeCenter()},
        {kWarHall, warHall()},
        {kPrison, prison()},
        {kEmbassy, embassy()},
        {kDefenseCenter, defenseCenter()},
        {kAcademy, academy()},
        {kCloneCenter, cloneCenter()},
        {kWall, wall()},
        {kAirSupply, airSupply()},
        {kArmory, armory()},
        {kBar, {.menu = {BAR_INFO, SEVEN_DAY}}},
        {kTeleportStation, teleportStation()},
        {kDockAddOn, dockAddOn()},
        {kSupplyShip, {.menu = {MONTH_CARD}}},
        {kWorkshop, workshop()},
    };
    const auto found = kMenus.find(type);
    // Null means that the type has no menu, so callers must test for it before asking for buttons.
    return found != kMenus.end() ? &found->second : nullptr;
}

} // namespace brim::uiConfig
