/*
 * Runs the building store on its own set of managers, with a recording network and UI, instead of
 * a full player run. Tests write the player's data, call init through login, and then send
 * changes. A change alters the stored record, and the refresh calls then work out the highest
 * building of a type, the build states and the upgrade arrows. The last two tests cover credits
 * with speed-ups, and skins. Slot 26 is the command center, whose level decides what the other
 * slots may do.
 */
#include "app/data/city/BuildingMgr.h"

#include <gmock/gmock.h>

#include "app/config/tables/TableStore.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/city.h"
#include "app/routes/store.h"
#include "platform/base/ScriptedBridge.h"
#include "protocol/ProtocolConst.h"
#include "protocol/skin.h"
#include "tables/items_Item.h"
#include "tests/app/support/RecordingNetwork.h"
#include "tests/app/support/RecordingUI.h"

namespace brim {
namespace {

using namespace ProtocolConst;
namespace slots = buildingSlot;

// Members are constructed in the order they are declared, so the buildings come up last, after the
// tables, player, items and equipment, and are torn down first.
struct CityData : testing::Test, Owner {
    /// Logs in, rich, with these levels by slot.
    void login(std::map<int, int> levels) {
        // The vector index is the slot number, and index 0 holds no building. Slots not named in
        // levels stay at level 0.
        player.playerData.stBuilding.vItem.assign(56, {});
        for (const auto& [slot, level] : levels)
            player.playerData.stBuilding.vItem[slot].nLevel = level;
        player.playerData.stResouce.vRes.assign(4, {.nValue = 2'000'000'000});
        player.playerData.stBuInfo.stRes.vItem = {{.nPos = 1}};
        // Comes last because init builds the records from the player data filled in above.
        buildings.init();
    }

    // infoChange answers with the slot it touched. The three refreshes then bring the derived
    // values up to date, so a test sees one level change with all its effects.
    void setLevel(int slot, int level) {
        EXPECT_EQ(buildings.infoChange({BUILDING_CGN_LEVEL, slot, level}), slot);
        buildings.refreshMaxLevel();
        buildings.refreshbuildState();
        buildings.checkBuildCanLvUp();
    }

    void hold(int itemId, int count) { items.initData(std::array{proto::itemData{.nItemID = itemId, .nCnt = count}}); }
    // The slot must have a record: an absent one, such as 52, gives null and must not be read this
    // way.
    const BuildingRecord& at(int slot) const { return *buildings.getBuildingDataByPos(slot); }

    TableStore tables;
    ScriptedBridge host{DeviceKind::Android};
    EventMgr events;
    test::RecordingNetwork net;
    test::RecordingUI ui;
    PlayerinfoMgr player;
    CdMgr countdowns;
    ItemMgr items;
    EquipMgr equipment;
    BuildingMgr buildings;
};

TEST_F(CityData, IsEmptyBeforeTheLoginAndKeepsItsRecordsOverTheNext) {
    // Each of these must cope with an empty store. A missing building gives position 0, a
    // production state is still handed out for the slot asked for, and a change finds nothing to
    // alter.
    buildings.checkBuildCanLvUp();
    EXPECT_EQ(buildings.getBuildingMaxLevelPos(buildingType::kCommandCenter), 0);
    EXPECT_EQ(buildings.getProStateByPos(28).nPos, 28);
    EXPECT_FALSE(buildings.infoChange({BUILDING_CGN_LEVEL, 26, 2}));

    login({{26, 3}});
    // The reference is kept over the second login on purpose: the checks on it below hold only if
    // init updates the existing record.
    const BuildingRecord& center = at(26);
    EXPECT_EQ(buildings.buildingMap().size(), 53u);
    EXPECT_FALSE(buildings.getBuildingDataByPos(52));

    login({{26, 4}});
    center.netData().nState = 101;
    // A raw state of 101 is turned into BUILIDSTATE_UPING while the records are read in.
    buildings.init();
    EXPECT_EQ(center.buildingData()->id(), 6004);
    EXPECT_EQ(center.netData().nState, BUILIDSTATE_UPING);

    // Indices 0 to 2 remain, so init keeps slots 1 and 2 and drops the rest. The center reference
    // must not be used from here on.
    player.playerData.stBuilding.vItem.resize(3);
    buildings.init();
    EXPECT_EQ(buildings.buildingMap().size(), 2u);
    EXPECT_EQ(buildings.getBuildingMaxLevelPos(buildingType::kCommandCenter), 0);
}

TEST_F(CityData, SlotsOpenWithTheCommandCenter) {
    using enum buildIngUpState;
    login({{26, 4}, {1, 1}});
    const auto states = [&] {
        return std::vector{at(1).nbuildState, at(3).nbuildState, at(9).nbuildState, at(slots::kArmory).nbuildState,
                           at(slots::kPrison).nbuildState};
    };
    // At center level 4, slot 3 can be built on and slot 9 cannot. The armory counts as built
    // while it is still locked, and turns to canBuild only when center level 30 unlocks it. The
    // prison stays locked even then.
    EXPECT_THAT(states(), testing::ElementsAre(builded, canBuild, canNotBuild, builded, builded));
    EXPECT_FALSE(at(slots::kArmory).isUnlock);
    EXPECT_EQ(buildings.upgradeObstacle(at(9)), rules::UpgradeObstacle::Locked);

    setLevel(26, 30);
    // The first call to the host carries level 30, so the login itself reported no level.
    EXPECT_EQ(host.calls().at(0).arguments["level"].asInt(), 30);
    EXPECT_THAT(states(), testing::ElementsAre(builded, canBuild, canBuild, canBuild, builded));
    EXPECT_TRUE(at(slots::kArmory).isUnlock);
    EXPECT_FALSE(at(slots::kPrison).isUnlock);
    EXPECT_EQ(buildings.upgradeObstacle(at(26)), rules::UpgradeObstacle::TopLevel);
}

TEST_F(CityData, TheHighestOfATypeKeepsItsPlaceAmongEquals) {
    login({{1, 2}, {2, 3}, {3, 1}, {21, 1}, {22, 2}});
    // Slot 1 only draws level with slot 2 at 3 and does not displace it; at level 4 it takes the
    // lead and slot 2 becomes second.
    setLevel(1, 3);
    EXPECT_EQ(buildings.buildTypeMaxLevel(1)->npos, 2);
    setLevel(1, 4);
    EXPECT_EQ(buildings.buildTypeMaxLevel(1)->npos, 1);
    EXPECT_EQ(buildings.getBuildingSecondMaxLevelPos(1), 2);
    EXPECT_FALSE(buildings.getBuildingSecondMaxLevelPos(buildingType::kRadar));
    // Slots 1 to 3 are taken, so the next free slot for this type is 4.
    EXPECT_EQ(buildings.getNewBuildingPosByType(1), 4);
    EXPECT_EQ(buildings.getRepairCount(),
              at(21).buildingData()->building_para1() + at(22).buildingData()->building_para1());
}

TEST_F(CityData, TheArrowNeedsThePrerequisiteTheStockAndAnIdleSlot) {
    login({{26, 1}, {1, 1}});
    std::vector<bool> flags;
    events.addEventListener(event::CHANGE_UP_FLAG, bind([&](const UpgradeArrowChange& change) {
                                if (change.id == 1)
                                    flags.push_back(change.flag);
                            }));
    const auto prerequisite = buildings.levelUpBuilding(at(1));
    EXPECT_TRUE(!prerequisite.met && prerequisite.level == 2 && prerequisite.holder == &at(26));

    // The listener hears changes only. Center level 2 turns the arrow on; 900 electricity keeps it
    // on without an event, 899 turns it off and 900 turns it on again. The upgrading state then
    // turns it off, which makes four entries.
    setLevel(26, 2);
    for (const int electricity : {900, 899, 900}) {
        player.playerData.stResouce.vRes[GAME_RESOURCE_TYPE_ELEC].nValue = electricity;
        buildings.checkBuildCanLvUp();
    }
    buildings.infoChange({BUILDING_CGN_STATE, 1, BUILIDSTATE_UPING});
    buildings.checkBuildCanLvUp();
    EXPECT_THAT(flags, testing::ElementsAre(true, false, true, false));
}

TEST_F(CityData, ACannonAlsoNeedsItsItems) {
    // Buildings at 30 are at the top level and cannot get an arrow. That leaves the cannon and the
    // armory at 19, and only the cannon gains one, at exactly the needed item count.
    std::map<int, int> levels;
    for (int slot = 1; slot <= slots::kWorkshop; ++slot)
        levels[slot] = slot == slots::kFirstCannon || slot == slots::kArmory ? 19 : 30;
    login(levels);
    const int needed = at(slots::kFirstCannon).nextLvbuildingData()->building_para3();
    for (const int held : {needed - 1, needed}) {
        hold(rules::kCannonItem, held);
        buildings.checkBuildCanLvUp();
        for (const auto& [slot, building] : buildings.buildingMap())
            EXPECT_EQ(building.canLevelUp, slot == slots::kFirstCannon && held == needed) << slot;
    }
}

TEST_F(CityData, ChangesReachTheRecordAndStrayOnesNothing) {
    login({{28, 0}});
    // The change is written through to the player's own data, where login put a resource entry
    // with nPos 1. There is no such production entry, so the next change finds nothing.
    EXPECT_EQ(buildings.infoChange({BUILDING_RES_PdCDID, 1, 77}), 1);
    EXPECT_EQ(player.playerData.stBuInfo.stRes.vItem[0].nPdCDID, 77);
    EXPECT_FALSE(buildings.infoChange({BUILDING_PRODU_PdCDID, 1, 77}));
    EXPECT_FALSE(buildings.infoChange({BUILDING_CGN_LEVEL, -3, 1}));
    // States above BUILIDSTATE_GAIN are not stored as they come: this one ends up as
    // BUILIDSTATE_PROD.
    buildings.infoChange({BUILDING_CGN_STATE, 28, BUILIDSTATE_GAIN + 7});
    EXPECT_EQ(at(28).netData().nState, BUILIDSTATE_PROD);

    const int firstShip = rules::levelRow(buildingType::kInterceptorDock, 1)->building_para1();
    EXPECT_FALSE(buildings.isShipUnlocked(firstShip));
    // The largest int has no table row and no next level. Unlocking must still work by comparing
    // levels, without overflowing on level + 1.
    setLevel(28, std::numeric_limits<int>::max());
    EXPECT_TRUE(buildings.isShipUnlocked(firstShip));
    EXPECT_FALSE(at(28).buildingData() || at(28).nextLvbuildingData());
    EXPECT_EQ(buildings.shipUnLockLevel(5), BuildingMgr::kUnreachableLevel);
}

TEST_F(CityData, CreditsAndSpeedUpsAreCheckedBeforeTheyAreOffered) {
    player.basic().nRMB = 10;
    EXPECT_TRUE(utils::costDiamond(10));
    // A fraction counts: 10.05 is more than the 10 credits held. The refusal opens a message box,
    // and confirming it leads to the layer for earning credits.
    EXPECT_FALSE(utils::costDiamond(10.05));
    ui.all<route::MessageBoxView>().at(0).callBackConfirm();
    EXPECT_EQ(ui.all<route::EarnCreditLayer>().size(), 1u);

    hold(table::items_Item::findBy(&table::items_Item::item_paratype, paramsConfig::itemType::build_speedup)->id(), 1);
    // Only a building speed-up is held, so the forge request ends in a second message box while
    // the building request opens the view.
    utils::createAccerateView(paramsConfig::accerateEnum::forge_speedUp, 4);
    utils::createAccerateView(paramsConfig::accerateEnum::build_speedup, 5);
    EXPECT_EQ(ui.all<route::MessageBoxView>().size(), 2u);
    EXPECT_EQ(ui.all<route::AccerateView>().at(0).cdID, 5);
}

TEST_F(CityData, SkinsFollowTheirChanges) {
    SkinMgr skins;
    int refreshes = 0;
    events.addEventListener(event::SKIN_REFRESH, bind([&] { ++refreshes; }));
    skins.initData({.nCurAvatarID = 101, .vAvatar = {{101, 8}, {103, 9}}});
    // Skin 103 is hidden first, so its later countdown must not bring it back. Skin 102 has to be
    // shown before its countdown can be stored. The building code at the end is no skin change and
    // leaves the skins alone.
    for (const ChangeItem& change : std::vector<ChangeItem>{{AVATAR_HIDE, 103},
                                                            {AVATAR_CDID, 103, 5},
                                                            {AVATAR_SHOW, 102},
                                                            {AVATAR_CDID, 102, 6},
                                                            {AVATAR_ITEM_COUNT, 16001, 3},
                                                            {BUILDING_CGN_LEVEL, 1, 1}})
        skins.actionChange(change);
    net.receive(proto::SCPushAvatarOwnerChange{{.vOwner = {{.nID = 102, .strName = "Ann"}}}});

    EXPECT_EQ(skins.skinList(), (std::map<int, proto::AvatarData>{{101, {101, 8}}, {102, {102, 6}}}));
    EXPECT_EQ(skins.getSkinItemCount(16001), 3);
    EXPECT_EQ(skins.findOwner(102)->strName, "Ann");
    EXPECT_EQ(refreshes, 6);
}

} // namespace
} // namespace brim
