/*
 * Holds the player's bag as a map from item id to stack, each paired with its row of the item
 * table, and answers questions about both. initData fills the map; after that actionChange applies
 * changes one at a time and announces them by events. The methods that use or buy items only send
 * requests and leave the map alone. The wishing well's state isn't kept here but in the player
 * data, where changeWishingWell updates it.
 */
#include "app/data/item/ItemMgr.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/net/NetworkManager.h"
#include "app/routes/item.h"
#include "app/routes/store.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/city.h"
#include "protocol/item.h"
#include "protocol/store.h"
#include "tables/items_Item.h"
#include "tables/purchase_advanced_purchase_advanced.h"

namespace brim {

using namespace ProtocolConst;
using table::items_Item;

namespace {

template <class Predicate>
ItemMgr::Rows rowsWhere(Predicate isWanted) {
    // The pointers lead to the table's own rows, so sorting moves no row.
    auto rows = pointersTo(items_Item::rows(), isWanted);
    std::ranges::sort(rows, {}, &items_Item::id);
    return rows;
}

ItemMgr::Rows rowsOnSale() {
    return rowsWhere([](const items_Item& row) { return row.item_lable() != table::kEmpty; });
}

// Item kinds and resource types are numbered separately, hence the mapping. Kinds that give no
// resource yield nothing, which keeps them out of getUseResList.
std::optional<int> resourceGivenBy(int kind) {
    switch (kind) {
    case ItemKind::kCrystal:
        return GAME_RESOURCE_TYPE_CRYSTAL;
    case ItemKind::kElectricity:
        return GAME_RESOURCE_TYPE_ELEC;
    case ItemKind::kGas:
        return GAME_RESOURCE_TYPE_GAS;
    case ItemKind::kAntimatter:
        return GAME_RESOURCE_TYPE_ANTIMASTER;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string_view ItemMgr::qualityFrame(int quality) {
    // The placeholder at index 0 lets the quality serve as the index: 3 picks quality_3_rare.png.
    static constexpr auto kFrames =
        std::to_array<std::string_view>({"", "quality_1_common.png", "quality_2_uncommon.png", "quality_3_rare.png",
                                         "quality_4_epic.png", "quality_5_legendary.png", "quality_6_mythic.png"});
    const auto* frame = findAt(kFrames, quality);
    return frame ? *frame : "";
}

// Adds to the map without clearing it, so stacks under other ids stay. If an id comes twice, the
// last one wins.
void ItemMgr::initData(std::span<const proto::itemData> vItems) {
    for (const auto& stack : vItems)
        _containers[stack.nItemID] = {stack, items_Item::find(stack.nItemID)};
}

// Both handlers see the change, and each ignores the types it doesn't know. Id 500000 still
// passes; 500001 is dropped.
void ItemMgr::actionChange(const ChangeItem& change) {
    if (change.nID > kHighestItemId)
        return;
    changeStack(change);
    changeWishingWell(change);
}

// The change carries the new value, not a difference. The types that alter a held stack in place
// do nothing when the id isn't in the bag.
void ItemMgr::changeStack(const ChangeItem& change) {
    BagItem* stack = findValue(_containers, change.nID);
    switch (change.nType) {
    case ITEM_CHANGE_COUNT:
        // An unknown id starts a new stack here. A count of 0 keeps its stack; only
        // ITEM_CHANGE_DEL removes one.
        if (stack)
            stack->nCnt = change.nChangeTo;
        else
            _containers[change.nID] = {{.nItemID = change.nID, .nCnt = change.nChangeTo}, items_Item::find(change.nID)};
        break;
    case ITEM_CHANGE_DEL:
        _containers.erase(change.nID);
        break;
    case ITEM_CHANGE_TIME:
        if (!stack)
            return;
        stack->nUpdateTime = change.nChangeTo;
        break;
    case ITEM_CHANGE_BNEW:
        // The new mark has its own event, so this case returns before CHECK_BAG_INFO.
        if (stack) {
            stack->bNew = change.nChangeTo;
            eventMgr().sendMessage(event::REFRESH_ITEM_NEW_NUM);
        }
        return;
    default:
        return;
    }
    eventMgr().sendMessage(event::CHECK_BAG_INFO, {.id = change.nID, .type1 = change.nType});
}

void ItemMgr::changeWishingWell(const ChangeItem& change) {
    auto& well = playerinfoMgr().playerData.stWishingWellIInfo;
    // Here nID is a position in the list of offers, not an item id. It is looked up before the
    // type is known, so it may be null; the two counters don't need it.
    auto* offer = findAt(well.vWishingWellItemBaseInfo, change.nID);
    if (change.nType == WISH_FREE_NUMS_CHANGED)
        well.wishingWellUseInfo.nFreeWishNums = change.nChangeTo;
    else if (change.nType == WISH_SHOPING_NUMS_CHANGED)
        well.wishingWellUseInfo.nShopingWishNums = change.nChangeTo;
    else if (change.nType == WISH_REWARD_BASE_VALUE_CHANGED && offer)
        offer->nBaseRewardValue = change.nChangeTo;
    else if (change.nType == WISH_SHOPING_PRECIE_CHANGED && offer)
        offer->nShoppingNedRmb = change.nChangeTo;
    else
        return;
    eventMgr().sendMessage(event::REFRESH_WISHING);
}

// Sends no event, unlike a change of a single mark through changeStack.
void ItemMgr::clearAllItemsNew() {
    for (auto& [id, stack] : _containers)
        stack.bNew = 0;
}

const BagItem* ItemMgr::find(int id) const {
    return findValue(_containers, id);
}

int ItemMgr::getItemCountByID(int id) const {
    const BagItem* stack = find(id);
    return stack ? stack->nCnt : 0;
}

ItemMgr::Stacks ItemMgr::getItemList() const {
    return valuesOf(_containers);
}

// Stacks whose id the table lacks have no kind and are left out, though getItemList returns them.
ItemMgr::Stacks ItemMgr::getItemListBytype(int kind) const {
    return valuesOf(_containers,
                    [&](const BagItem& stack) { return stack.config && stack.config->item_paratype() == kind; });
}

ItemMgr::Stacks ItemMgr::getItemListByclassType(int page) const {
    return valuesOf(_containers, [&](const BagItem& stack) {
        // Even the page for everything leaves out stacks without a table row.
        return stack.config && (page == kAllPages || stack.config->item_packtags() == page);
    });
}

// Counts stacks, not pieces: one new stack of 50 items adds 1.
int ItemMgr::getAllNewItemTipNum() const {
    return countValues(_containers, [](const BagItem& stack) { return stack.bNew == 1; });
}

const items_Item* ItemMgr::getItemBytype(int kind) {
    return items_Item::findBy(&items_Item::item_paratype, kind);
}

ItemMgr::Rows ItemMgr::getConfigListByParaType(int kind) {
    return rowsWhere([&](const items_Item& row) { return row.item_paratype() == kind; });
}

// The rows arrive sorted by id, so each tab keeps that order, and the map orders the tabs by
// number.
std::map<int, ItemMgr::Rows> ItemMgr::getShopItemList() {
    std::map<int, Rows> tabs;
    for (const items_Item* row : rowsOnSale())
        tabs[row->item_lable()].push_back(row);
    return tabs;
}

std::map<int, ItemMgr::Rows> ItemMgr::getUseResList() {
    std::map<int, Rows> resources;
    for (const items_Item* row : rowsOnSale())
        if (const auto resource = resourceGivenBy(row->item_paratype()))
            resources[*resource].push_back(row);
    return resources;
}

// The loop doesn't stop at a match, so the last entry for an id decides.
int ItemMgr::getItemBuyCD(int id) const {
    int until = 0;
    for (const auto& cooldown : playerinfoMgr().loginInfo().stPurAdv.vItems)
        if (cooldown.nItemID == id)
            until = cooldown.nCD;
    return until;
}

int ItemMgr::getItemBuyNum(int id) {
    using Limit = table::purchase_advanced_purchase_advanced;
    const Limit* limit = Limit::findBy(&Limit::item_id, id);
    return limit ? limit->item_num() : -1;
}

void ItemMgr::useItem(int id, int count) const {
    networkManager().send2Socket(proto::CSUseItemReq{.nItemID = id, .nCnt = count});
}

void ItemMgr::useSpeedUpTools(int cdID, int itemID, int count) const {
    networkManager().send2Socket(proto::CSUseSpeedToolReq{.nCDID = cdID, .nItemID = itemID, .nCnt = count});
}

void ItemMgr::buyItem(int id, int count) const {
    networkManager().send2Socket(proto::CSShoppingReq{.nExcelId = id, .nCount = count});
}

void ItemMgr::buyAndUse(int id, int count) const {
    const items_Item* row = items_Item::find(id);
    // Widening to 64 bits before multiplying keeps large orders right: 50000 * 50000 is
    // 2500000000, more than an int holds. An unknown id or a refusal by costDiamond sends nothing.
    if (row && utils::costDiamond(int64_t{row->item_baseprice()} * count))
        networkManager().send2Socket(proto::CSShoppingItemReq{.nItemId = id, .nCount = count});
}

void ItemMgr::buyAndUseBuffItem(int slot) const {
    networkManager().send2Socket(proto::CSResBoostReq{.nBldPos = slot});
}

void ItemMgr::wishingBuy(int resourceType) const {
    networkManager().send2Socket(proto::CSWishingWellReq{.nType = resourceType});
}

} // namespace brim
