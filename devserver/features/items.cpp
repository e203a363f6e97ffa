// Buying and using items. Other features add the effects of their own kinds with `onItemUse`.

#include "devserver/features/items.h"

#include <numeric>

#include "app/rules/prices.h"
#include "app/rules/rewardGroups.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/daily.h"
#include "protocol/item.h"
#include "protocol/map.h"
#include "protocol/territory.h"
#include "tables/drop_data.h"
#include "tables/purchase_advanced_purchase_advanced.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using Item = table::items_Item;
using PurchaseLimit = table::purchase_advanced_purchase_advanced;

constexpr int kMostAtOnce = 99'999;
constexpr int kMaterialBox = 10, kEventMaterialBox = 11, kChest = 12, kWormhole = 53;
// The item a player must own before offerLeadersSide names him a tile.
constexpr int kMoveToLeader = 14003;
constexpr std::array kPackedItems = {rules::kCannonItem, rules::kWarHallItem, rules::kForgeToken,
                                     rules::kEventForgeToken};
/// Where a wormhole may throw a base: well inside the kingdom's border.
constexpr int kNearestEdge = 40;
/// The stand-in has no alliances: every player's leader holds this tile.
constexpr Tile kLeaderBase{500, 500};

/// What the kinds that hold a plain amount hold.
const std::map<int, int> kContents = {{1, GAME_RESOURCE_TYPE_ELEC},    {3, GAME_RESOURCE_TYPE_GAS},
                                      {4, GAME_RESOURCE_TYPE_CRYSTAL}, {5, GAME_RESOURCE_TYPE_ANTIMASTER},
                                      {6, rewardId::kCredits},         {7, rewardId::kExperience},
                                      {8, rewardId::kVipPoints},       {9, rewardId::kEnergy}};

// The map is created on the first call, so it exists whichever feature adds its effects first.
auto& effects() {
    static std::map<int, void (*)(Player&, ItemUse&)> byKind;
    return byKind;
}

// Shared by all three requests, so each has a count from 1 to 99,999 and a known item before
// anything is paid.
const Item& requestedItem(int id, int count) {
    require(count > 0 && count <= kMostAtOnce);
    return required(Item::find(id));
}

// The effect is chosen by the item's kind, and a kind that nobody registered is refused. The
// effect fills in use.granted and use.rewardType, so the answer can be put together only after it
// has run.
SCUseItemResp use(Player& player, const Item& item, int count) {
    ItemUse use{item, count};
    required(findValue(effects(), item.item_paratype()), ErrorCode::NotPossibleNow)(player, use);
    return {.nOk = 1, .nItemID = item.id(), .nUseCnt = count, .nType = use.rewardType, .vItems = use.granted};
}

void payFor(Player& player, const Item& item, int count) {
    // An item without a positive price is not for sale. Without this check it would cost nothing.
    require(item.item_baseprice() > 0);
    if (const auto* limit = PurchaseLimit::findBy(&PurchaseLimit::item_id, item.id())) {
        ItemAdvance& cooldown = entryFor(player.data().stLInfo.stPurAdv.vItems, &ItemAdvance::nItemID, item.id());
        require(count <= limit->item_num() && cooldown.nCD <= player.now(), ErrorCode::NotPossibleNow);
        // nCD holds the moment from which the item can be bought again, not a length of time.
        // Bought at 1000 with a cooldown of 600, it is refused at 1599 and sold again at 1600.
        cooldown = {.nItemID = item.id(), .nType = limit->type(), .nCD = player.now() + limit->buy_cooldown()};
    }
    // Widened before the multiplication: 99,999 pieces at 30,000 credits make 2,999,970,000, which
    // is more than an int holds.
    player.payCredits(int64_t{item.item_baseprice()} * count);
}

void useFromBag(Player& player, const CSUseItemReq& request) {
    const Item& item = requestedItem(request.nItemID, request.nCnt);
    player.pay(item.id(), request.nCnt);
    player.send(use(player, item, request.nCnt));
}

// Packed items go round payFor, so neither its purchase limit nor its cooldown applies to them. A
// fractional pack price is rounded up to whole credits.
void buy(Player& player, const CSShoppingReq& request) {
    const Item& item = requestedItem(request.nExcelId, request.nCount);
    // Upgrade items and forging tokens are sold in packs, at the price that their dialog shows.
    if (std::ranges::count(kPackedItems, item.id()) > 0)
        player.payCredits(static_cast<int64_t>(std::ceil(rules::computeItemNeedDiamond1(item.id(), request.nCount))));
    else
        payFor(player, item, request.nCount);
    player.grant(request.nExcelId, request.nCount);
    player.send(SCShoppingResp{.nOk = 1, .nItemId = request.nExcelId, .nCnt = request.nCount});
}

void buyAndUse(Player& player, const CSShoppingItemReq& request) {
    const Item& item = requestedItem(request.nItemId, request.nCount);
    payFor(player, item, request.nCount);
    // Sent after payFor, so that it carries the new cooldown, and before the effect runs. The
    // client therefore gets the purchase first and the result of the use second. The item itself
    // never enters the bag.
    player.send(SCShoppingItemResp{.nItemId = item.id(), .nOk = 1, .stPurAdv = player.data().stLInfo.stPurAdv});
    player.send(use(player, item, request.nCount));
}

void unpackAmount(Player& player, ItemUse& use) {
    // The lookup cannot fail, because this effect is registered for the keys of kContents and no
    // others.
    const int content = kContents.at(use.item.item_paratype());
    grantInto(use.granted, player, content, use.amount());
    // This is a test of a numeric range, so it depends on how the resource constants are numbered.
    // What counts is the number of crates opened, not the amount inside: three crates add 3.
    if (content >= GAME_RESOURCE_TYPE_ANTIMASTER && content <= GAME_RESOURCE_TYPE_GAS)
        countDaily(player, dailyKind::kResourceCrate, use.count);
    if (content == rewardId::kVipPoints)
        use.rewardType = REWARD_TYPE_VIP_ITEMS;
}

// Every box gets a draw of its own, so several boxes may hold different things. Equal finds are
// added up in one entry of the granted list.
void openBoxes(Player& player, ItemUse& use) {
    for (int box = 0; box < use.count; ++box)
        grantDrop(use.granted, player, use.item.para_att());
}

// A chest gives its whole reward group with no draw, so the amounts are simply multiplied by the
// count.
void openChests(Player& player, ItemUse& use) {
    grantRewardGroup(use.granted, player, use.item.para_att(), use.count);
}

/// Throws the base to another tile at random. The stand-in keeps no map, so every other tile is free.
void jumpThroughWormhole(Player& player, ItemUse&) {
    // A reference to the stored position, so the assignment below moves the base itself. The use's
    // count is not looked at, so there is one jump however many are used.
    int& base = player.basic().nBasePos;
    Tile tile = utils::getPos(base);
    // The tile starts as the present one, which forces at least one draw, and a draw that hits the
    // present tile is repeated.
    while (tile.id() == base)
        tile = {player.world().random().between(kNearestEdge, Tile::kPerSide - kNearestEdge),
                player.world().random().between(kNearestEdge, Tile::kPerSide - kNearestEdge)};
    base = tile.id();
    player.send(SCMoveCityResp{.nOK = 1, .nPos = base});
}

// Only checks that the player owns the item and takes none. The tile offered lies two to the right
// of the leader's: 502,500 beside 500,500.
void offerLeadersSide(Player& player, const CSGangBossPosReq&) {
    require(player.countOf(kMoveToLeader) > 0, ErrorCode::NotPossibleNow);
    const Tile beside{kLeaderBase.x + 2, kLeaderBase.y};
    player.send(SCGangBossPosResp{.nPos = beside.id(), .nBossPos = kLeaderBase.id()});
}

/// Some of what a seasoned player holds has come in since he last looked.
void markSomeNew(Player& player, const Preset& preset) {
    if (preset.name != "veteran")
        return;
    constexpr int kEveryNth = 9;
    // Marks the stacks at index 0, 9, 18 and so on, and clears the mark on all the others.
    for (int index = 0; itemData & stack : player.user().stItem.vItems)
        stack.bNew = index++ % kEveryNth == 0;
}

void items(Features& features) {
    features.onRequest(offerLeadersSide);
    features.onNewAccount(markSomeNew);
    features.onRequest(useFromBag);
    features.onRequest(buy);
    features.onRequest(buyAndUse);

    // Taking the kinds from the map itself keeps the registration in step with the lookup in
    // unpackAmount.
    for (const auto& [kind, content] : kContents)
        onItemUse({kind}, unpackAmount);
    onItemUse({kMaterialBox, kEventMaterialBox}, openBoxes);
    onItemUse({kChest}, openChests);
    onItemUse({kWormhole}, jumpThroughWormhole);
}

REGISTER_FEATURE(items);

} // namespace

// A kind can have one effect only. emplace leaves an existing entry as it is and reports that, so
// a second registration fails loudly instead of depending on the order of the features.
void onItemUse(std::initializer_list<int> kinds, void (*effect)(Player&, ItemUse&)) {
    for (const int kind : kinds)
        if (!effects().emplace(kind, effect).second)
            failWith("items of kind {} have two effects in devserver/features", kind);
}

// The player receives the full count, while the list shown to the client is capped. An entry of
// 2,000,000,000 that gains 500,000,000 shows 2,147,483,647.
void grantInto(Goods& goods, Player& player, int id, int64_t count) {
    player.grant(id, count);
    int& listed = entryFor(goods, &itemData::nItemID, id).nCnt;
    listed = static_cast<int>(std::min<int64_t>(listed + count, std::numeric_limits<int>::max()));
}

void grantRewardGroup(Goods& goods, Player& player, int group, int times) {
    for (const auto& reward : rules::rewardGroupItems(group))
        grantInto(goods, player, reward.id, int64_t{reward.count} * times);
}

// Draws one entry with a chance in proportion to its weight; the weights, items and amounts share
// an index. With weights 50, 30 and 20, a roll of 70 leaves 20 after the first and -10 after the
// second, so the second is drawn. The roll is at most the sum of the weights, so the loop stops at
// the last entry at the latest.
std::pair<int, int> drawDrop(Player& player, int dropId) {
    const auto& drop = required(table::drop_data::find(dropId));
    const auto weights = drop.freq();
    int roll = player.world().random().between(1, std::reduce(weights.begin(), weights.end()));
    size_t drawn = 0;
    while ((roll -= weights[drawn]) > 0)
        ++drawn;
    return {drop.items()[drawn], drop.num()[drawn]};
}

void grantDrop(Goods& goods, Player& player, int dropId) {
    const auto [id, count] = drawDrop(player, dropId);
    grantInto(goods, player, id, count);
}

} // namespace brim::server
