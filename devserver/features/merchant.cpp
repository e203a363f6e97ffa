// The mystery merchant: four wares drawn for the command center's level, a premium item, refreshes, sales, and a
// renewal of the four every few hours of the server's clock.

#include "app/rules/merchant.h"
#include "app/config/buildingIds.h"
#include "devserver/core/Feature.h"
#include "devserver/core/draws.h"
#include "devserver/features/daily.h"
#include "platform/base/Random.h"
#include "protocol/store.h"
#include "tables/SM_Shop_data.h"
#include "tables/SM_specialitem_Sheet1.h"

namespace brim::server {
namespace {

Random& draws(World& world) {
    return ownDraws<0x6d657263>(world);
}

using namespace proto;
using namespace ProtocolConst;
using Ware = table::SM_Shop_data;
using Premium = table::SM_specialitem_Sheet1;

// Counts the paid refreshes since the last renewal. A missing note reads as 0, so a new account
// needs no setup for it.
constexpr std::string_view kRefreshesNote = "merchantRefreshes";
constexpr std::string_view kRenewalNote = "merchantRenewsAt";

/// The next turn of the server's clock at which the wares renew.
int64_t renewalAfter(int64_t now) {
    // Rounds down to a multiple of the period, then adds one period. With a period of 100, a time
    // of 250 gives 300. A time of exactly 300 gives 400, so the result is always later than now.
    return now - now % rules::kMerchantRenewal + rules::kMerchantRenewal;
}

// Empty until a renewal has been scheduled. The clock hook, the countdown in each push and the
// scheduling itself all read the time through here.
std::optional<int64_t> renewalOf(const Account& account) {
    const Json& at = account.notes[kRenewalNote];
    return at.isNull() ? std::nullopt : std::optional(at.asInt64());
}

// The first price column that is filled decides the currency: credits, then crystal, then
// electricity. Only a ware sold for credits has a former price of its own; the others repeat the
// price there, so they show no discount.
SMShopItem offerOf(const Ware& row, int slot) {
    SMShopItem ware{.nID = slot, .nItemID = row.ID1(), .nCnt = row.Cnt1(), .nQuanlity = row.Quanlity()};
    if (row.Price() > 0) {
        ware.nPrice = row.Price();
        ware.nBfPrice = row.Price_origin();
        ware.nResType = GAME_RESOURCE_TYPE_RMB;
    } else {
        const bool isCrystal = row.Cry() > 0;
        ware.nPrice = isCrystal ? row.Cry() : row.Elec();
        ware.nBfPrice = ware.nPrice;
        ware.nResType = isCrystal ? GAME_RESOURCE_TYPE_CRYSTAL : GAME_RESOURCE_TYPE_ELEC;
    }
    return ware;
}

/// A ware of the command center's band, by weight, that is none of the others on sale.
SMShopItem drawWare(const Player& player, int slot) {
    const int level = player.buildingLevel(buildingType::kCommandCenter);
    const auto& onSale = player.data().stSmShop.vItem;
    std::vector<const Ware*> pool;
    int total = 0;
    for (const Ware& row : Ware::rows()) {
        // The slot's own ware is left out of the comparison, so a ware just sold may be drawn
        // again for the same slot. The comparison is by item, so two rows that offer the same item
        // can't be on sale together.
        const bool isOnSale = std::ranges::any_of(
            onSale, [&](const SMShopItem& ware) { return ware.nID != slot && ware.nItemID == row.ID1(); });
        if (row.StartLevel() <= level && level <= row.EndLevel() && !isOnSale) {
            pool.push_back(&row);
            // A weight below 1 counts as 1, so every fitting row can come up. The loop that picks
            // the row must apply the same floor, or the roll would no longer match the total.
            total += std::max(row.DrawQuanzhong(), 1);
        }
    }
    require(!pool.empty(), ErrorCode::NotPossibleNow);
    // Weights of 3, 0 and 2 make a total of 6. A roll of 4 leaves 1 after the first row and 0
    // after the second, so the second is drawn.
    int roll = draws(player.world()).between(1, total);
    for (const Ware* row : pool)
        if ((roll -= std::max(row->DrawQuanzhong(), 1)) <= 0)
            return offerOf(*row, slot);
    return offerOf(*pool.back(), slot);
}

SMShopItem drawPremium(World& world) {
    const auto& rows = Premium::rows();
    const Premium& row = rows[static_cast<size_t>(draws(world).between(0, static_cast<int>(rows.size()) - 1))];
    return {.nID = 0,
            .nItemID = row.ItemID(),
            .nCnt = row.Cnt(),
            .nPrice = row.Price(),
            .nBfPrice = row.Price_origin(),
            .nResType = GAME_RESOURCE_TYPE_RMB,
            .nQuanlity = 5};
}

SMShop& shopOf(Player& player) {
    return player.data().stSmShop;
}

int refreshesOf(const Player& player) {
    return player.account().notes[kRefreshesNote].asInt(0);
}

/// Fills in the time and the cost that every push carries.
void keepCurrent(Player& player) {
    SMShop& shop = shopOf(player);
    // This is the time left, not a moment. Without a scheduled renewal it counts to the one that
    // would be scheduled now, which lets opening the shop call this before it schedules.
    shop.nFlushTime = static_cast<int>(renewalOf(player.account()).value_or(renewalAfter(player.now())) - player.now());
    shop.nFlushCost = rules::merchantRefreshCost(refreshesOf(player));
}

/// The changed slots, with the time and the cost.
void announce(Player& player, std::vector<SMShopItem> wares, bool withPremium = false) {
    // Must come first, because the push copies both values from the shop.
    keepCurrent(player);
    const SMShop& shop = shopOf(player);
    SMShop push{.nFlushTime = shop.nFlushTime, .nFlushCost = shop.nFlushCost};
    if (withPremium)
        push.vSupverItem = shop.vSupverItem;
    push.vItem = std::move(wares);
    player.send(SCFlushSMShop{push});
}

// The list is emptied first and then grows slot by slot, so each draw sees the wares before it and
// avoids them. The level's band therefore needs at least as many different items as there are
// slots.
void restock(Player& player) {
    SMShop& shop = shopOf(player);
    shop.vItem.clear();
    for (int slot = 1; slot <= SMShopMAXNUM; ++slot)
        shop.vItem.push_back(drawWare(player, slot));
}

// Leaves a scheduled renewal alone, so that logging in again doesn't put it off.
void scheduleRenewal(Player& player) {
    if (!renewalOf(player.account()))
        player.account().notes.set(kRenewalNote, renewalAfter(player.now()));
}

// Runs at every login as well as for a new account, so it only fills what is missing and keeps the
// wares already on sale.
void open(Player& player) {
    SMShop& shop = shopOf(player);
    if (shop.vItem.size() != SMShopMAXNUM)
        restock(player);
    if (shop.vSupverItem.empty())
        shop.vSupverItem.push_back(drawPremium(player.world()));
    keepCurrent(player);
    scheduleRenewal(player);
}

void renew(Player& player) {
    // The time and the count are set before the push, which reads both. Counting from now means
    // that several missed periods bring a single renewal.
    player.account().notes.set(kRenewalNote, renewalAfter(player.now()));
    player.account().notes.set(kRefreshesNote, 0);
    restock(player);
    shopOf(player).vSupverItem = {drawPremium(player.world())};
    announce(player, shopOf(player).vItem, true);
}

void refresh(Player& player, const CSFlushSMShopReq&) {
    player.payCredits(rules::merchantRefreshCost(refreshesOf(player)));
    // Raised after paying and before the push: the player pays the price for the old count, and
    // the client is told the price of the next refresh. The renewal time stays as it was.
    player.account().notes.set(kRefreshesNote, refreshesOf(player) + 1);
    restock(player);
    announce(player, shopOf(player).vItem);
}

int currencyOf(int resourceType) {
    return resourceType == GAME_RESOURCE_TYPE_RMB ? rewardId::kCredits : resourceType;
}

void buy(Player& player, const CSSMShopBuyReq& request) {
    auto& wares = shopOf(player).vItem;
    // A reference into the shop's list, valid throughout because drawing a ware only reads the
    // list. The price comes from this record, and the request names only the slot.
    SMShopItem& ware = required(findBy(wares, &SMShopItem::nID, request.nID));
    player.pay(currencyOf(ware.nResType), ware.nPrice);
    player.grant(ware.nItemID, ware.nCnt);
    countDaily(player, dailyKind::kMerchant);
    // Overwrites the sold ware, so payment and grant must be done by now. The new ware keeps the
    // slot's number.
    ware = drawWare(player, ware.nID);
    announce(player, {ware});
    player.send(SCSMShopBuyResp{.nOk = 1});
}

int currencyNamed(const std::string& name) {
    static const std::map<std::string, int> kNames = {{"crystal", GAME_RESOURCE_TYPE_CRYSTAL},
                                                      {"electricity", GAME_RESOURCE_TYPE_ELEC},
                                                      {"gas", GAME_RESOURCE_TYPE_GAS},
                                                      {"antimatter", GAME_RESOURCE_TYPE_ANTIMASTER},
                                                      {"credits", GAME_RESOURCE_TYPE_RMB}};
    const auto* type = findValue(kNames, name);
    if (!type)
        failWith("no currency is called {}", name);
    return *type;
}

void placeWare(Player& player, Arguments& args) {
    open(player);
    const int slot = args.integer();
    if (slot < 1 || slot > SMShopMAXNUM)
        failWith("the merchant has slots 1 to {}", SMShopMAXNUM);
    // Braced initializers are evaluated left to right, so the order of these fields is the order
    // in which the command's arguments are read.
    SMShopItem ware{.nID = slot, .nItemID = args.integer(), .nCnt = args.integer(), .nPrice = args.integer()};
    ware.nBfPrice = ware.nPrice * 2;
    ware.nResType = currencyNamed(args.word());
    ware.nQuanlity = args.integer();
    *findBy(shopOf(player).vItem, &SMShopItem::nID, slot) = ware;
    // Four slots: a push of one would tell the client that it was sold.
    announce(player, shopOf(player).vItem);
}

void merchant(Features& features) {
    features.onRequest(refresh);
    features.onRequest(buy);
    features.onClock(renewalOf, renew);
    features.onNewAccount([](Player& player, const Preset&) { open(player); });
    features.onLogin(open);

    features.command("merchant SLOT ITEM COUNT PRICE CURRENCY GRADE", placeWare);
    // Draws new wares only: the premium item, the refresh count and the renewal time stay, unlike
    // at a renewal by the clock.
    features.command("merchant-renew", [](Player& player, Arguments&) {
        open(player);
        restock(player);
        announce(player, shopOf(player).vItem);
    });
}

REGISTER_FEATURE(merchant);

} // namespace
} // namespace brim::server
