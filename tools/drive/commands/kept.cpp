// After the client has been killed and has logged in again: what the stand-in keeps of the player's purchases, rewards
// and items is what the client shows, and every purchase that the phone was paid for has been delivered.

#include "app/data/benefit/BenefitMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/rules/equipment.h"
#include "app/services/purchase/IapManager.h"
#include "devserver/DevServer.h"
#include "protocol/json.h"
#include "tools/drive/Command.h"

namespace brim::drive {
namespace {

/// So many differences are named; the rest are counted.
constexpr size_t kDifferencesNamed = 8;
/// Where the stand-in keeps its orders of purchases for real money.
constexpr std::string_view kOrdersNote = "storeOrders";

/// The record's parts that count down on each side by itself, that the client works out or keeps for itself, or that
/// are the marches under way rather than goods: the game clock's stamp, the daily resets' and the merchant's
/// countdowns, the pack that the store recommends, the opening story's step, which the phone keeps once the story is
/// over, the throne war's banner, whose phases the client follows in a store of its own, and the troops. The benefits
/// are compared apart, since the client keeps them in a table of their own.
constexpr std::array<std::string_view, 8> kNotGoods{"record.stBasic.nTimeStamp",
                                                    "record.stDaily.nFlushTime",
                                                    "record.stSmShop.nFlushTime",
                                                    "record.stNewShop.sRecommended",
                                                    "record.stBasic.nGuideID1",
                                                    "record.stLInfo.stWangzuoTip",
                                                    "record.stTroop",
                                                    "record.stLInfo.stBenefit"};

/// The lists that the client takes out of its record into tables by key, with the key; their lengths beside them go.
struct Moved {
    std::string_view part, list, count, key;
};
constexpr std::array<Moved, 7> kMoved{{
    {"stForce", "vForce", "nCnt", "nExlID"},
    {"stTrap", "vTrap", "nCnt", "nID"},
    {"stTech", "vTech", "nCnt", "nUnit"},
    {"stCityBuf", "vBuf", "nCnt", "nID"},
    {"stBattleBuff", "vItem", "nCnt", "id"},
    {"stSmShop", "vItem", "nCnt", "nID"},
    {"stNewShop", "vSell", "nSellCnt", "sId"},
}};

/// A list as an object by each entry's key.
Json byKey(const Json& list, std::string_view key) {
    Json keyed = Json::object();
    for (const Json& entry : list.items())
        keyed.set(entry[key].isString() ? entry[key].asString() : entry[key].dump(), entry);
    return keyed;
}

template <class Table>
Json listOf(const Table& table) {
    Json list = Json::array();
    for (const auto& [key, entry] : table)
        list.push(proto::toJson(entry));
    return list;
}

/// Of the credits store's packs, how many more of each may be bought: their times count down on each side.
Json packsOf(const Json& list) {
    Json packs = Json::object();
    for (const Json& pack : list.items())
        packs.set(pack["sId"].asString(), pack["nCanBuyCnt"]);
    return packs;
}

/// The record as the client holds it, its moved lists put back in.
Json shownRecord() {
    const PlayerinfoMgr& info = playerinfoMgr();
    Json record = proto::toJson(info.playerData);
    Json tech = Json::array();
    for (const auto& [unit, level] : info.nTechData)
        tech.push(Json::object({{"nUnit", unit}, {"nLevel", level}}));
    Json packs = Json::array();
    for (const auto& [id, pack] : info.pkgRmbList)
        packs.push(Json::object({{"sId", id}, {"nCanBuyCnt", pack.nCanBuyCnt}}));
    const std::array<Json, kMoved.size()> lists{
        listOf(info.nForceData),   listOf(info.nTrapData),   std::move(tech),         listOf(info.nCityBuff),
        listOf(info.stBattleBuff), listOf(info.nSmShopData), listOf(info.itemRmbList)};
    for (size_t index = 0; index < kMoved.size(); ++index) {
        Json part = record[kMoved[index].part];
        part.set(kMoved[index].list, lists[index]);
        record.set(kMoved[index].part, std::move(part));
    }
    Json store = record["stNewShop"];
    store.set("vPack", std::move(packs));
    record.set("stNewShop", std::move(store));
    return record;
}

/// Either side's record, with the moved lists by key and the packs by what is left to buy.
Json comparable(Json record) {
    for (const Moved& moved : kMoved) {
        Json part = record[moved.part];
        part.set(moved.list, byKey(part[moved.list], moved.key));
        part.erase(moved.count);
        record.set(moved.part, std::move(part));
    }
    Json store = record["stNewShop"];
    store.set("vPack", packsOf(store["vPack"]));
    store.erase("nPackCnt");
    record.set("stNewShop", std::move(store));
    return record;
}

/// Each id's count, for the stacks that hold any.
template <class Stacks>
Json countsOf(const Stacks& stacks) {
    Json counts = Json::object();
    for (const auto& stack : stacks)
        if (stack.nCnt != 0)
            counts.set(std::to_string(stack.nItemID), stack.nCnt);
    return counts;
}

/// The paths under which the two differ, each with both values.
void compare(const Json& kept, const Json& shown, const std::string& path, std::vector<std::string>& differences) {
    if (std::ranges::count(kNotGoods, path) > 0 || kept == shown)
        return;
    if (kept.isObject() && shown.isObject()) {
        std::set<std::string> keys;
        for (const auto& [key, value] : kept.members())
            keys.insert(key);
        for (const auto& [key, value] : shown.members())
            keys.insert(key);
        for (const std::string& key : keys)
            compare(kept[key], shown[key], path.empty() ? key : path + "." + key, differences);
        return;
    }
    if (kept.isArray() && shown.isArray() && kept.size() == shown.size()) {
        for (size_t index = 0; index < kept.size(); ++index)
            compare(kept[index], shown[index], fmt::format("{}.{}", path, index), differences);
        return;
    }
    differences.push_back(fmt::format("{}: kept {}, shown {}", path, kept.dump(), shown.dump()));
}

/// What the client shows of the player's goods, and the stand-in's record of them, side by side.
struct Goods {
    Json record;
    Json benefits;
    Json bag;
    Json materials;
    Json equipment;
    /// The piece in each of the armory's slots, 0 for none.
    Json worn;
};

/// The benefit centre's sheets, goals and chests, by id, for those of the server's that the client knows.
Json benefitsOf(const proto::BenefitInfo& kept, bool isShown) {
    Json benefits = Json::object();
    const auto add = [&](std::string_view kind, const auto& entries, const auto& find) {
        Json each = Json::object();
        for (const auto& entry : entries)
            if (const auto* shown = find(entry.nID))
                each.set(std::to_string(entry.nID), proto::toJson(isShown ? *shown : entry));
        benefits.set(kind, std::move(each));
    };
    add("sheets", kept.vSheet, [](int id) { return benefitMgr().findSheet(id); });
    add("days", kept.vSubSheet, [](int id) { return benefitMgr().findDay(id); });
    add("goals", kept.vItem, [](int id) { return benefitMgr().findItem(id); });
    add("chests", kept.vProgress, [](int id) { return benefitMgr().findProgress(id); });
    return benefits;
}

Goods shownGoods(const server::Account& account) {
    Json bag = Json::object();
    for (const BagItem* stack : itemMgr().getItemList())
        if (stack->nCnt != 0)
            bag.set(std::to_string(stack->nItemID), stack->nCnt);
    Json materials = Json::object();
    for (const auto& [id, stack] : equipMgr().materials())
        if (stack.nCnt != 0)
            materials.set(std::to_string(id), stack.nCnt);
    Json equipment = Json::object();
    for (const auto& [id, piece] : equipMgr().pieces())
        equipment.set(std::to_string(id), proto::toJson(static_cast<const proto::eqpData&>(piece)));
    Json worn = Json::array();
    for (int slot = 1; slot <= rules::kEquipSlotCount; ++slot)
        worn.push(equipMgr().wornIn(slot));
    return {.record = comparable(shownRecord()),
            .benefits = benefitsOf(account.user.stData.stLInfo.stBenefit, true),
            .bag = std::move(bag),
            .materials = std::move(materials),
            .equipment = std::move(equipment),
            .worn = std::move(worn)};
}

Goods keptGoods(const server::Account& account) {
    Json equipment = Json::object();
    for (const auto& piece : account.user.stEquip.vEqp)
        equipment.set(std::to_string(piece.nID), proto::toJson(piece));
    Json worn = Json::array();
    for (size_t slot = 0; slot < static_cast<size_t>(rules::kEquipSlotCount); ++slot) {
        const auto& slots = account.user.stEquippedItems.vSlot;
        worn.push(slot < slots.size() ? slots[slot].nEqpID : 0);
    }
    return {.record = comparable(proto::toJson(account.user.stData)),
            .benefits = benefitsOf(account.user.stData.stLInfo.stBenefit, false),
            .bag = countsOf(account.user.stItem.vItems),
            .materials = countsOf(account.user.stMaterial.vItems),
            .equipment = std::move(equipment),
            .worn = std::move(worn)};
}

/// The orders that the phone was asked to pay for and that the stand-in has not delivered.
std::vector<std::string> undelivered(const server::Account& account, const std::vector<std::string>& paid) {
    std::vector<std::string> missing;
    for (const std::string& order : paid) {
        const auto orders = account.notes[kOrdersNote].items();
        const bool isDelivered = std::ranges::any_of(
            orders, [&](const Json& kept) { return kept["id"].asString() == order && kept["delivered"].asBool(); });
        if (!isDelivered)
            missing.push_back(order);
    }
    return missing;
}

} // namespace

/// For a phone that pays for every purchase, as the monkey's does: the receipts that a kill left open are delivered
/// once the client is back, and then the record, the bag, the materials, the equipment and what is worn are the
/// stand-in's.
COMMAND("expect-kept", "") {
    journey.start();
    journey.await(Journey::kLongPatience, [] {
        return unless(iapManager().openReceipts().isEmpty(), "the client holds {} receipts that the server never took",
                      iapManager().openReceipts().list().size());
    });
    journey.letGameAnswer();
    const server::Account* account = journey.server().world().current();
    if (!account)
        failWith("nobody has logged in");
    if (const auto missing = undelivered(*account, journey.paidOrders); !missing.empty())
        failWith("the phone was paid for {}, which the server never delivered", fmt::join(missing, ", "));
    const Goods kept = keptGoods(*account), shown = shownGoods(*account);
    std::vector<std::string> differences;
    compare(kept.record, shown.record, "record", differences);
    compare(kept.benefits, shown.benefits, "benefits", differences);
    compare(kept.bag, shown.bag, "bag", differences);
    compare(kept.materials, shown.materials, "materials", differences);
    compare(kept.equipment, shown.equipment, "equipment", differences);
    compare(kept.worn, shown.worn, "worn", differences);
    if (differences.empty())
        return;
    const size_t named = std::min(differences.size(), kDifferencesNamed);
    failWith("what the client shows is not what the server keeps: {}{}",
             fmt::join(differences | std::views::take(named), "; "),
             differences.size() > named ? fmt::format("; and {} more", differences.size() - named) : "");
}

} // namespace brim::drive
