#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "app/data/ChangeItem.h"
#include "platform/base/Current.h"
#include "protocol/records/itemData.h"

namespace brim {

namespace table {
class items_Item;
}

/// The values of the item table's `item_paratype` that the client treats specially.
namespace ItemKind {

inline constexpr int kElectricity = 1;
inline constexpr int kGas = 3;
inline constexpr int kCrystal = 4;
inline constexpr int kAntimatter = 5;
inline constexpr int kCredits = 6;
inline constexpr int kVipPoints = 8;
inline constexpr int kStamina = 9;
inline constexpr int kSpeedUp = 21;
inline constexpr int kBuildingSpeedUp = 22;
inline constexpr int kRepairSpeedUp = 23;
inline constexpr int kResearchSpeedUp = 24;
inline constexpr int kShipSpeedUp = 25;
inline constexpr int kDefenceSpeedUp = 26;
inline constexpr int kShield = 38;
inline constexpr int kVipTime = 46;
inline constexpr int kWormhole = 53;
inline constexpr int kRename = 57;
inline constexpr int kAppearance = 58;

} // namespace ItemKind

/// The items that code names.
namespace ItemId {

inline constexpr int kRelocation = 14001;
inline constexpr int kAllianceRelocation = 14003;
inline constexpr int kRename = 14004;
inline constexpr int kPortraitChange = 14007;
inline constexpr int kTerritoryRelocation = 14061;

} // namespace ItemId

/// Ids above this are forging materials, which never enter the bag.
inline constexpr int kHighestItemId = 500000;

/// One stack in the bag.
struct BagItem : proto::itemData {
    /// Null for an id that the table lacks.
    const table::items_Item* config = nullptr;
};

/// The player's bag, the indexes over the item table, and the requests that use and buy items. Lists are sorted by id;
/// the stacks in them are valid until the next change.
class ItemMgr : public Current<ItemMgr> {
public:
    using Stacks = std::vector<const BagItem*>;
    using Rows = std::vector<const table::items_Item*>;

    /// The bag page that shows everything.
    static constexpr int kAllPages = 0;

    /// The frame of quality 1 to 6; empty for any other.
    static std::string_view qualityFrame(int quality);

    void initData(std::span<const proto::itemData> vItems);
    /// Takes the changes of the bag and of the wishing well.
    void actionChange(const ChangeItem& change);
    void clearAllItemsNew();

    const BagItem* find(int id) const;
    int getItemCountByID(int id) const;
    /// A stack that has been counted down to 0 still counts, until the server removes it.
    bool hasMoveCityTool() const { return find(ItemId::kRelocation); }
    bool hasTerritoryMoveTool() const { return find(ItemId::kTerritoryRelocation); }
    Stacks getItemList() const;
    Stacks getItemListBytype(int kind) const;
    Stacks getItemListByclassType(int page) const;
    int getAllNewItemTipNum() const;

    /// The first row of a kind, or null.
    static const table::items_Item* getItemBytype(int kind);
    static Rows getConfigListByParaType(int kind);
    static Rows getActiveVIPItemList() { return getConfigListByParaType(ItemKind::kVipTime); }
    static Rows getRaiseVIPItemList() { return getConfigListByParaType(ItemKind::kVipPoints); }
    /// What the item store sells, by tab.
    static std::map<int, Rows> getShopItemList();
    /// The resource items that it sells, by resource type.
    static std::map<int, Rows> getUseResList();

    /// When an item may be bought again; 0 if it has no cooldown.
    int getItemBuyCD(int id) const;
    /// How many may be bought at once; -1 without a limit.
    static int getItemBuyNum(int id);

    void useItem(int id, int count) const;
    void useSpeedUpTools(int cdID, int itemID, int count) const;
    /// Buys into the bag. The caller has checked the price.
    void buyItem(int id, int count) const;
    /// Offers the credits store instead when the credits are short.
    void buyAndUse(int id, int count) const;
    /// Buys the production boost for the resource building in a slot.
    void buyAndUseBuffItem(int slot) const;
    void wishingBuy(int resourceType) const;

private:
    void changeStack(const ChangeItem& change);
    void changeWishingWell(const ChangeItem& change);

    std::map<int, BagItem> _containers;
};

inline ItemMgr& itemMgr() {
    return ItemMgr::current();
}

} // namespace brim
