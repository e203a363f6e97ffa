/*
 * Covers worn equipment, the forge and the workshop queue, driven mostly by change codes. Pieces
 * are known by their own id, while their item id tells the kind and quality. The server counts
 * equipment slots from 0 and the manager from 1, so the codes here carry slot - 1.
 */
#include "app/data/equip/EquipMgr.h"

#include <gtest/gtest.h>

#include "app/data/city/BuildingMgr.h"
#include "app/routes/equip.h"
#include "protocol/ProtocolConst.h"
#include "tables/equipment_equip.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class EquipMgrTest : public testing::Test, public test::PlayerRun {
protected:
    EquipMgrTest() { logIn(); }

    // A piece must be in the store before it can be put on, so the add comes first.
    void wear(int slot, int id, int itemId) {
        change(EqpPkg_Change_ADD, id, itemId);
        change(EQUIP_Change_ON, slot - 1, id);
    }

    // Sets the player's level directly, then asks which slot the piece would go to, since the
    // level decides how many chip slots are open.
    static int slotAtLevel(int id, int level) {
        playerinfoMgr().playerData.stLevelup.vItem[LEVEUP_TYPE_LEVEL].nLevel = level;
        return equipMgr().getEquipState(id).slot;
    }
};

TEST_F(EquipMgrTest, AChipTakesItsOwnKindThenAFreeSlotThenTheOldest) {
    constexpr int kNew = 50;
    change(EqpPkg_Change_ADD, kNew, 600161);
    wear(6, 40, 600261);
    // At level 19 only slot 6 is open, so its chip would be replaced; level 20 opens the empty
    // slot 7. With three worn chips, 40, 12 and 25, the lowest id, 12, is the oldest and gives
    // way.
    EXPECT_EQ(slotAtLevel(kNew, 19), 6);
    EXPECT_EQ(slotAtLevel(kNew, 20), 7);
    wear(7, 12, 600361);
    wear(8, 25, 600461);
    EXPECT_EQ(slotAtLevel(kNew, 30), 7);
    EXPECT_EQ(equipMgr().getEquipState(kNew).replaceId, 12);
    // Item 600165 is of the new chip's kind, 60016. Its slot 8 is chosen although slot 6 has just
    // been emptied, because two of a kind are not worn together.
    wear(8, 26, 600165);
    change(EQUIP_Change_OFF, 5, 0);
    EXPECT_EQ(slotAtLevel(kNew, 30), 8);

    // Index 8 would be slot 9, which does not exist, so the chip stays off. Chip 25, pushed out of
    // slot 8 by 26, is free to wear again.
    change(EQUIP_Change_ON, 8, kNew);
    EXPECT_FALSE(equipMgr().isEquiped(kNew));
    EXPECT_EQ(equipMgr().getCanEquipByType(rules::kChip).front()->nID, 25);
}

TEST_F(EquipMgrTest, TheStoreAndTheForgesCacheFollowTheirCodes) {
    watch(event::START_FORGE, event::CLEAR_FORGE_ITEM);
    change(EqpPkg_Change_ADD, 50, 600161);
    change(EqpPkg_Change_ADD, 51, 600261);
    change(EqpPkg_Change_DEL, 50, 0);
    EXPECT_THAT(equipMgr().pieces(), testing::ElementsAre(testing::Key(51)));

    change(FORGE_MATERIAL_CACHE_ADD, 500011, 0);
    change(FORGE_MATERIAL_CACHE_ADD, 500021, 0);
    ASSERT_EQ(equipMgr().forgingMaterials().size(), 2u);
    EXPECT_EQ(equipMgr().forgingMaterials()[1].nItemID, 500021);
    change(FORGE_MATERIAL_CACHE_CLEAR, 0, 0);
    EXPECT_THAT(equipMgr().forgingMaterials(), testing::IsEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"START_FORGE", "START_FORGE", "CLEAR_FORGE_ITEM"}));
}

TEST_F(EquipMgrTest, QualitiesOfAMaterialDoNotAddUp) {
    const auto& equipment = table::equipment_equip::get(60011);
    const auto recipe = rules::recipeOf(equipment);
    ASSERT_EQ(recipe.size(), 2u);
    // A material's item id is its row id times 10 plus the quality. One quality must cover the
    // whole need: if 3 are needed, 2 of quality 1 and 2 of quality 2 are not enough.
    const int scarce = recipe[1].materialRowId * 10;
    change(ITEM_CHANGE_COUNT, recipe[0].materialRowId * 10 + 3, recipe[0].count);
    change(ITEM_CHANGE_COUNT, scarce + 1, recipe[1].count - 1);
    change(ITEM_CHANGE_COUNT, scarce + 2, recipe[1].count - 1);
    EXPECT_FALSE(equipMgr().isSingleCanForge(equipment));
    change(ITEM_CHANGE_COUNT, scarce + 2, recipe[1].count);
    EXPECT_TRUE(equipMgr().isSingleCanForge(equipment));
    change(ITEM_CHANGE_DEL, scarce + 2, 0);
    EXPECT_EQ(equipMgr().getForgeList(recipe[1].materialRowId).materials.size(), 1u);
    EXPECT_EQ(rules::getDisassembleList(600112).at(1).nLevel, 2);
}

TEST_F(EquipMgrTest, TheWorkshopsQueueKeepsItsGaps) {
    auto& queue = buildingMgr().workShopData().vItems;
    const auto materials = [&] {
        return std::array{queue[0].nItemID, queue[1].nItemID, queue[2].nItemID, queue[3].nItemID};
    };

    queue = {{1, 11}, {1, 12}, {1, 0}, {1, 13}};
    // Places count from 1. Removing the first moves all later ones up, the gap included: 11, 12,
    // 0, 13 becomes 12, 0, 13, 0. Place 5 is out of range and changes nothing.
    equipMgr().delWorkShopMaterial(1);
    equipMgr().delWorkShopMaterial(5);
    EXPECT_EQ(materials(), (std::array{12, 0, 13, 0}));

    queue[3].nUnlocked = 0;
    // The first gap, place 2, is filled. After that no unlocked place is free, so 15 goes to the
    // last unlocked one, place 3, and replaces 13.
    EXPECT_EQ(equipMgr().addWorkShopMaterial(14), 2);
    EXPECT_EQ(equipMgr().addWorkShopMaterial(15), 3);
    EXPECT_EQ(materials(), (std::array{12, 14, 15, 0}));
}

} // namespace
} // namespace brim
