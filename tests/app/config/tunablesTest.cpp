/*
 * Checks the hand-written tables behind menus, pictures and battle formations against the rules
 * and data they must agree with. Menus are built from a building's type and state, and their text
 * keys are looked up in the text tables. Picture lookups are run over the task tables, so a new
 * row without a picture fails here. Formation points are compared for two screen sizes.
 */
#include <gmock/gmock.h>

#include "app/config/battleBackground.h"
#include "app/config/battleConfig.h"
#include "app/config/buildingIds.h"
#include "app/config/constConfig.h"
#include "app/config/listViewConfig.h"
#include "app/config/mapConfig.h"
#include "app/config/mapMenus.h"
#include "app/config/tables/TableStore.h"
#include "app/config/text.h"
#include "app/config/ui/alliance.h"
#include "app/config/ui/armory.h"
#include "app/config/ui/buildingMenus.h"
#include "app/config/ui/buildings.h"
#include "app/config/ui/campaign.h"
#include "app/config/ui/chat.h"
#include "app/config/ui/city.h"
#include "app/config/ui/commander.h"
#include "app/config/ui/common.h"
#include "app/config/ui/events.h"
#include "app/config/ui/mail.h"
#include "app/config/ui/map.h"
#include "app/config/ui/notices.h"
#include "app/config/ui/resources.h"
#include "app/config/ui/rewards.h"
#include "app/config/ui/ships.h"
#include "app/config/ui/shops.h"
#include "app/config/ui/tasks.h"
#include "tables/dailymission_dailymission.h"
#include "tables/task_task.h"

namespace brim::uiConfig {
namespace {

using namespace ProtocolConst;
using enum MenuButton;

TEST(BuildingMenus, FollowTheState) {
    using namespace buildingType;
    // The two flags shape the first buttons of a mine at rest. While boosted it shows just the
    // running boost; otherwise the credit boost is offered, with the item's button before it if
    // the player owns one. The depot has no buttons for BUILIDSTATE_PROD and falls back to its
    // plain menu.
    const struct {
        int type, state;
        bool isBoosted, ownsItem;
        std::vector<MenuButton> buttons;
    } cases[] = {
        {kCrystalMine, BUILIDSTATE_NULL, true, true, {RES_ITEM_ACC_CRY_CDING, DETAILS, UPGRADE, COLLECT_CRYSTAL}},
        {kSolarPlant, BUILIDSTATE_NULL, false, false, {RES_CREDIT_ACC, DETAILS, UPGRADE, COLLECT_ELEC}},
        {kGasRefinery,
         BUILIDSTATE_NULL,
         false,
         true,
         {RES_ITEM_ACC_GAS, RES_CREDIT_ACC, DETAILS, UPGRADE, COLLECT_GAS}},
        {kCruiserDock, BUILIDSTATE_UPING, false, false, {DETAILS, BUILDING_GOLD_ACC, BUILDING_ACC}},
        {kRepairStation, BUILIDSTATE_REPAIR, false, false, {DETAILS, REPAIRING_GOLD_ACC, REPAIRING_BOOST}},
        {kTeleportStation, BUILIDSTATE_PROD, false, false, {BUILDING_GOLD_ACC, TELEPORT_ACC, TELEPORT_INFO}},
        {kDepot, BUILIDSTATE_PROD, false, false, {DETAILS, UPGRADE}},
    };
    for (const auto& given : cases)
        EXPECT_THAT(mapCityMenuArray(given.type)->buttons(given.state, given.isBoosted, given.ownsItem),
                    testing::ElementsAreArray(given.buttons))
            << given.type;
}

TEST(BuildingMenus, EveryTypeWithASlotHasOneAndItsTexts) {
    // The range runs one past both ends, so 0 and 31 must give null like kRewardDock, not read
    // outside the table.
    for (int type = 0; type <= 31; ++type) {
        const BuildingMenu* entry = mapCityMenuArray(type);
        ASSERT_EQ(entry != nullptr, type >= 1 && type <= 30 && type != buildingType::kRewardDock) << type;
        if (!entry)
            continue;
        // Gathers the text keys of the upgrade lines, buttons, info rows and detail columns, so
        // that a misspelt key fails here by name.
        std::vector<std::string_view> keys = entry->upInfo;
        for (const MenuButton button : entry->menu)
            keys.push_back(mapCityMenuButtonTemplate(button).textKey);
        for (const InfoRow& row : entry->info)
            keys.push_back(row.textKey);
        for (const DetailsColumn& column : entry->details)
            keys.push_back(column.textKey);
        for (const std::string_view key : keys)
            EXPECT_TRUE(hasText(key)) << key;
    }
}

TEST(Lookups, TakeAnyId) {
    // Ids outside a table are allowed and give that table's fallback, which is a picture for some
    // and an empty name for others.
    EXPECT_EQ(ResIconArray[0], "xtb_05.png");
    EXPECT_EQ(haloQuity[2], "");
    EXPECT_EQ(shipJobIcon[-7], "");
    EXPECT_EQ(dailyTaskIcon(8, 0), "rewards_starmap_antimatter.png");
    EXPECT_EQ(dailyTaskIcon(4, 2), "rewards_citymap_tropedo_depot.png");
    EXPECT_EQ(taskIcon(4, 1), "");
}

// A task of a kind that has no picture of its own takes one from these lookups, so a new row must find one.
TEST(Lookups, EveryTaskOfTheTablesHasAPicture) {
    // Not used by name again, but it has to live as long as the rows are read.
    const TableStore tables;
    // Kinds for which taskIcon may be empty; taskIcon(4, 1) above is such a case.
    constexpr int kKindsWithOwnPicture[] = {4, 6, 7, 8};
    for (const auto& task : table::task_task::rows())
        if (std::ranges::count(kKindsWithOwnPicture, task.Type()) == 0) {
            EXPECT_FALSE(taskIcon(task.Type(), task.X()).empty()) << task.id();
        }
    for (const auto& mission : table::dailymission_dailymission::rows())
        EXPECT_FALSE(dailyTaskIcon(mission.DailyTaskType(), mission.Param2()).empty()) << mission.id();
}

TEST(BattleConfig, FormationsFollowTheScreensCentre) {
    // The centre is (320, 568). Own ship 3 has its place at the centre plus (200, -240), which is
    // (520, 328); it starts (730, -780) from there and ends 1100 higher. On the 768 by 1024 screen
    // the centre is (384, 512), so ship 2 at (0, -190) from it stands at (384, 322).
    const Size screen(640, 1136);
    const auto own = battleConfig::ownShipPath(3, screen);
    EXPECT_EQ(own.init, Vec2(1250, -452));
    EXPECT_EQ(own.place, Vec2(520, 328));
    EXPECT_EQ(own.end, Vec2(520, 1428));
    EXPECT_EQ(battleConfig::enemyShipPath(4, screen).place, Vec2(500, 973));
    EXPECT_EQ(battleConfig::ownShipPath(2, {768, 1024}).place, Vec2(384, 322));
}

} // namespace
} // namespace brim::uiConfig
