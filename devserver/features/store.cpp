// The credits store: what is on sale for this player, the orders and receipts of purchases for real money, the cards'
// daily rewards, the free daily box, the boxes of the cumulative-purchase event, and the day that renews them at
// midnight of the server's clock.

#include "devserver/features/store.h"

#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/core/days.h"
#include "protocol/benefit.h"
#include "protocol/change.h"
#include "protocol/item.h"
#include "protocol/json.h"
#include "protocol/store.h"
#include "tables/cumulative_purchase_reward_sheet.h"
#include "tables/productid_data.h"

namespace brim::server {

using namespace proto;
using namespace ProtocolConst;
using Product = table::productid_data;
using Tier = table::cumulative_purchase_reward_sheet;

namespace {

// Sells products in two steps: an order is checked against what is on sale and written to the
// account's notes, and a later receipt finds that order, marks it delivered and hands out the
// goods. Delivery depends on the product's group or buy type, and also moves the shop on, to a
// pack's next grade or to a bought mark. Credits delivered as a product's contents add to a
// running sum that opens the event's boxes in turn. Three moments drive the rest by the clock: the
// next midnight, the earliest end of a pack and the end of the event. What the shop's own data has
// no field for, such as orders and pack ends, lives in the notes under the keys below.
constexpr std::string_view kOrdersNote = "storeOrders";
constexpr std::string_view kOrderCountNote = "storeOrderCount";
constexpr std::string_view kVerdictNote = "storeReceiptVerdict";
constexpr std::string_view kWithheldNote = "storeWithheld";
constexpr std::string_view kNewDayNote = "storeNewDayAt";
constexpr std::string_view kPackEndsNote = "storePackEnds";

// In seconds, like the clock's moments that it is added to.
constexpr int kDay = 24 * 3600;
constexpr int kPackDays = 3;
constexpr int kEventDays = 7;
constexpr int kMonthCardDays = 30;
constexpr int kWeekCardDays = 7;
/// What the free daily box holds: credits, and an hour of speed-up.
constexpr std::pair<int, int> kFreeBox[] = {{rewardId::kCredits, 20}, {12102, 1}};

/// Sold without a place in the store's list: the immigration screen offers it.
constexpr std::string_view kImmigrationPack = "immigrationpack";
// stock puts one pack of each family on sale, the lowest grade that isn't withdrawn.
constexpr std::string_view kPackFamilies[] = {"BasePack", "WarPack", "SciencePack", "ForgePack"};
constexpr std::string_view kCards[] = {"MonthCardG1",   "WeekCrystalCardG1", "WeekElecCardG1",
                                       "WeekGasCardG1", "WeekAntiCardG1",    "WeekSpeedCardG1"};
constexpr std::string_view kDailySales[] = {"dailysale1", "dailysale2", "dailysale3"};

// These numbers are compared with the BuyType column of the product table, so they have to follow
// it.
enum BuyType { kPack = 1, kCredits = 2, kMonthCard = 10, kWeekCard = 11, kDailySale = 12 };

// Created on the first call, so onProductPaid can be called during static initialization, whatever
// order the files are initialized in.
std::map<std::string, Delivery>& deliveries() {
    static std::map<std::string, Delivery> byGroup;
    return byGroup;
}

// The account's orders, as the notes keep them.

struct Order {
    std::string id;
    std::string product;
    // The last operation the client reported. It doesn't decide delivery; isDelivered does, so a
    // cancelled order can still be paid.
    int oper = ORDER_NewOrder;
    bool isDelivered = false;
    /// The store's receipt that delivered it, by which a repeat is told.
    std::string receipt;
};

// Gives a copy, so a change lasts only once keep() has written it back. The saved sequence is
// preserved, oldest first, and receiveReceipt relies on that to pick the oldest waiting order.
std::vector<Order> ordersOf(const Account& account) {
    std::vector<Order> orders;
    for (const Json& saved : account.notes[kOrdersNote].items())
        orders.push_back({.id = saved["id"].asString(),
                          .product = saved["product"].asString(),
                          .oper = saved["oper"].asInt(ORDER_NewOrder),
                          .isDelivered = saved["delivered"].asBool(),
                          .receipt = saved["receipt"].asString()});
    return orders;
}

// Replaces the whole note, so it must be given the full list. The field names have to match those
// that ordersOf reads.
void keep(Account& account, const std::vector<Order>& orders) {
    Json saved = Json::array();
    for (const Order& order : orders)
        saved.push(Json::object({{"id", order.id},
                                 {"product", order.product},
                                 {"oper", order.oper},
                                 {"delivered", order.isDelivered},
                                 {"receipt", order.receipt}}));
    account.notes.set(kOrdersNote, std::move(saved));
}

/// Unique across the stand-in, since the player's id is.
std::string newOrderId(Account& account) {
    // The count is kept apart from the orders and goes up by one for each ID. The first order of
    // account 42 is BW42-0001; the padding is a minimum, so number 10000 is written in full.
    const int count = account.notes[kOrderCountNote].asInt(0) + 1;
    account.notes.set(kOrderCountNote, count);
    return fmt::format("BW{}-{:04}", account.pid(), count);
}

/// A journey's `withhold`: the next such message is lost on its way.
void sendUnlessWithheld(Player& player, Message message) {
    Json withheld = player.account().notes[kWithheldNote];
    Json kept = Json::array();
    bool isDropped = false;
    for (const Json& name : withheld.items()) {
        // One message uses up one name, so withholding the same name twice loses two messages.
        // Names that don't match stay for later.
        if (!isDropped && name.asString() == message.name())
            isDropped = true;
        else
            kept.push(name);
    }
    if (!isDropped)
        return player.send(std::move(message));
    // Written back only when a name was used up; otherwise the note hasn't changed.
    player.account().notes.set(kWithheldNote, std::move(kept));
}

void tellString(Player& player, std::string_view id, int type, int value) {
    player.send(SCStringInfoChange{.sId = std::string(id), .nType = type, .nChangeTo = value});
}

// What is on sale.

NewShop& shopOf(Player& player) {
    return player.data().stNewShop;
}

// Null when the pack isn't on sale. The pointer leads into vPack and must not be used after an
// entry is erased.
NewShopPackItem* packOnSale(Player& player, std::string_view key) {
    return findBy(shopOf(player).vPack, &NewShopPackItem::sId, key);
}

/// The grade above in the pack's family, if there is one that is not withdrawn.
const Product* nextGrade(const Product& pack) {
    // Looks for the lowest grade above, whatever order the rows are in: from grade 1, with 2
    // withdrawn and 3 and 4 available, it picks 3.
    const Product* next = nullptr;
    for (const Product& row : Product::rows())
        if (row.Group() == pack.Group() && row.Grade() > pack.Grade() && row.Disabled() != 1 &&
            (!next || row.Grade() < next->Grade()))
            next = &row;
    return next;
}

// Null when the whole family is withdrawn; the callers treat that as an error.
const Product* firstGrade(std::string_view family) {
    const Product* first = nullptr;
    for (const Product& row : Product::rows())
        if (row.Group() == family && row.Disabled() != 1 && (!first || row.Grade() < first->Grade()))
            first = &row;
    return first;
}

int purchasesAllowed(const Product& pack) {
    // A pack whose table limit is zero or less can still be bought once.
    return std::max(pack.BuyMaxCount(), 1);
}

int64_t packEndOf(const Player& player, std::string_view key) {
    // 0 stands for no known end, and both firstPackEndOf and renewPacks pass over it.
    return player.account().notes[kPackEndsNote][key].asInt64(0);
}

void setPackEnd(Player& player, std::string_view key, int64_t end) {
    Json ends = player.account().notes[kPackEndsNote];
    // The note isn't an object until the first end is stored.
    if (!ends.isObject())
        ends = Json::object();
    // Ends of packs that have left the shop stay in the note. They do no harm, since the ends are
    // looked up by the packs on sale.
    ends.set(key, end);
    player.account().notes.set(kPackEndsNote, std::move(ends));
}

/// Puts `next` on sale in the place of `old`, for another few days, and tells the client.
void replacePack(Player& player, std::string_view old, const Product& next) {
    // The entry is overwritten in place and keeps its position in the list. `old` is read again
    // for the message, so it must not be a view of this entry's own sId, which by then holds the
    // new ID.
    NewShopPackItem* pack = &required(packOnSale(player, old));
    // Three days are 259200 seconds. The end goes to the notes as a moment, while the entry
    // carries the seconds left.
    const int64_t end = int64_t{player.now()} + kPackDays * kDay;
    *pack = {.sId = std::string(next.id()), .nLeftTime = kPackDays * kDay, .nCanBuyCnt = purchasesAllowed(next)};
    setPackEnd(player, next.id(), end);
    player.send(NotifyShoppingItemChanged{.sOldExlID = std::string(old),
                                          .sNewExlID = pack->sId,
                                          .nLeftTime = pack->nLeftTime,
                                          .nCanBuyCnt = pack->nCanBuyCnt});
}

void stock(Player& player, const Preset& preset) {
    NewShop& shop = shopOf(player);
    shop = {};
    for (const std::string_view family : kPackFamilies) {
        const Product& pack = required(firstGrade(family));
        // nLeftTime isn't set here; countDown works it out from the end stored on the next line.
        shop.vPack.push_back({.sId = std::string(pack.id()), .nCanBuyCnt = purchasesAllowed(pack)});
        setPackEnd(player, pack.id(), int64_t{player.now()} + kPackDays * kDay);
    }
    for (const Product& row : Product::rows())
        if (row.BuyType() == kCredits)
            shop.vSell.push_back({.sId = std::string(row.id())});
    for (const std::string_view sale : kDailySales)
        shop.vDaily.push_back({.sId = std::string(sale)});
    auto& cards = player.data().stMonthly.vItems;
    cards.clear();
    for (const std::string_view card : kCards)
        cards.push_back({.sId = std::string(card)});
    // Seven days from now, 604800 seconds. A newcomer's end is not set here.
    if (!preset.isNewcomer())
        player.basic().nLJCZ_EndTime = player.now() + kEventDays * kDay;
}

/// The packs' times left follow the clock.
void countDown(Player& player) {
    // nLeftTime is derived from the stored end and never counts below zero: with an end at 1000 it
    // is 600 at 400, and 0 at 1200.
    for (NewShopPackItem& pack : shopOf(player).vPack)
        pack.nLeftTime = static_cast<int>(std::max<int64_t>(packEndOf(player, pack.sId) - player.now(), 0));
}

// Orders and receipts.

/// Refuses what the player can't buy now, before the phone's store takes any money.
void checkOnSale(Player& player, const Product& product) {
    // Buy types without a case, such as the credit bundles, can be ordered at any time.
    switch (product.BuyType()) {
    case kPack:
        // This pack has no entry in vPack, so the check would refuse it each time.
        if (product.id() != kImmigrationPack) {
            const NewShopPackItem* pack = packOnSale(player, product.id());
            require(pack && pack->nCanBuyCnt > 0, ErrorCode::NotPossibleNow);
        }
        return;
    case kDailySale: {
        const NewShopDailyItem* sale = findBy(shopOf(player).vDaily, &NewShopDailyItem::sId, product.id());
        require(sale && sale->nBuyed == 0, ErrorCode::NotPossibleNow);
        return;
    }
    case kMonthCard:
    case kWeekCard: {
        const MonthlyItem* card = findBy(player.data().stMonthly.vItems, &MonthlyItem::sId, product.id());
        // A card without an entry may be bought, as deliverCard adds one. A card with days left
        // may not.
        require(!card || card->nDaysRemain < 1, ErrorCode::NotPossibleNow);
        return;
    }
    }
}

void operateOrder(Player& player, const CSOrderOperReq& request) {
    std::vector<Order> orders = ordersOf(player.account());
    SCOrderOperResp answer{.order_id = request.order_id, .oper = request.oper, .product_id = request.product_id};
    if (request.oper == ORDER_NewOrder) {
        // The client names the phone store's product ID here, whereas the shop's lists use the
        // table's own ID.
        const Product& product = required(Product::findBy(&Product::ProductId, request.product_id));
        // Comes before the new ID is drawn, so a refused request uses up no number and leaves no
        // order behind.
        checkOnSale(player, product);
        answer.order_id = newOrderId(player.account());
        orders.push_back({.id = answer.order_id, .product = request.product_id});
    } else if (const auto order = std::ranges::find(orders, request.order_id, &Order::id); order != orders.end()) {
        // A store may still take the money of a cancelled order, so its receipt is good until it is delivered.
        order->oper = request.oper;
        // An order that isn't found changes nothing, and the answer repeats what the request said.
        answer.product_id = order->product;
    }
    // Saved before the answer goes out, so the order stands even if a `withhold` drops the answer.
    keep(player.account(), orders);
    sendUnlessWithheld(player, answer);
}

void deliverPack(Goods& goods, Player& player, const Product& product) {
    // The goods are handed out even if the pack is no longer on sale, because an order may be paid
    // after its pack was replaced.
    grantContents(goods, player, product);
    NewShopPackItem* pack = packOnSale(player, product.id());
    if (!pack)
        return;
    // Purchases left count down to 1, and the one after that moves the family on: a pack allowed 3
    // times goes to 2, then 1, and the third purchase puts the next grade in its place.
    if (pack->nCanBuyCnt > 1) {
        --pack->nCanBuyCnt;
        return tellString(player, pack->sId, RMBSHOP_PKG_LEFTCANBUY, pack->nCanBuyCnt);
    }
    if (const Product* next = nextGrade(product))
        return replacePack(player, product.id(), *next);
    // The top grade leaves the list, and renewPacks, which goes by the list, no longer meets this
    // family. `pack` is invalid from here on, which is why the message takes the ID from the
    // product.
    std::erase_if(shopOf(player).vPack, [&](const NewShopPackItem& entry) { return entry.sId == product.id(); });
    tellString(player, product.id(), RMBSHOP_PKG_DEL, 0);
}

void deliverCredits(Goods& goods, Player& player, const Product& product) {
    grantContents(goods, player, product);
    NewShopSellItem* bundle = findBy(shopOf(player).vSell, &NewShopSellItem::sId, product.id());
    // The extra credits come with the first purchase of a bundle, and newDay doesn't renew them.
    // They bypass grantContents and so don't count towards the event: 100 credits with 20 extra
    // give 120 but raise the sum by 100.
    if (bundle && bundle->nBuyed == 0) {
        grantInto(goods, player, rewardId::kCredits, product.Plus());
        bundle->nBuyed = 1;
        tellString(player, bundle->sId, RMBSHOP_SELL_BOUGHT, 1);
    }
}

void deliverCard(Player& player, const Product& product) {
    auto& cards = player.data().stMonthly.vItems;
    MonthlyItem* card = findBy(cards, &MonthlyItem::sId, product.id());
    if (!card)
        card = &cards.emplace_back(MonthlyItem{.sId = std::string(product.id())});
    // The days are set, not added. The card's goods are not handed out here, since claimCard gives
    // them day by day.
    card->nDaysRemain = product.BuyType() == kMonthCard ? kMonthCardDays : kWeekCardDays;
    // Despite its name, 1 means that a reward is waiting to be claimed; claimCard sets it back to
    // 0.
    card->bGained = 1;
    tellString(player, card->sId, MONTHLY_DAYS_REMAIN_CHANGED, card->nDaysRemain);
    tellString(player, card->sId, MONTHLY_GAINED_CHANGED, 1);
}

void deliverDailySale(Goods& goods, Player& player, const Product& product) {
    grantContents(goods, player, product);
    if (NewShopDailyItem* sale = findBy(shopOf(player).vDaily, &NewShopDailyItem::sId, product.id())) {
        // Stays set until newDay clears it at midnight.
        sale->nBuyed = 1;
        tellString(player, sale->sId, RMBSHOP_DAILY_BOUGHT, 1);
    }
}

/// Hands out what was paid for, with its change items and the result before whatever follows.
void deliver(Player& player, const Product& product) {
    Goods goods;
    // A delivery registered for the product's group takes precedence over its buy type and has to
    // fill `goods` itself, for example through grantContents.
    if (const auto own = deliveries().find(std::string(product.Group())); own != deliveries().end())
        own->second(player, product, goods);
    else if (product.BuyType() == kPack)
        deliverPack(goods, player, product);
    else if (product.BuyType() == kCredits)
        deliverCredits(goods, player, product);
    else if (product.BuyType() == kMonthCard || product.BuyType() == kWeekCard)
        deliverCard(player, product);
    else if (product.BuyType() == kDailySale)
        deliverDailySale(goods, player, product);
    else
        grantContents(goods, player, product);
    // A card leaves this empty, so its purchase sends no list of goods.
    if (!goods.empty())
        player.send(SCUseItemResp{.nOk = 1, .nType = REWARD_TYPE_GIFTSET, .vItems = std::move(goods)});
}

/// A journey's `receipt-verdict`, once.
std::optional<int> takeVerdict(Account& account) {
    // A copy, so it can still be read after the note is erased.
    const Json verdict = account.notes[kVerdictNote];
    if (verdict.isNull())
        return std::nullopt;
    account.notes.erase(kVerdictNote);
    return verdict.asInt();
}

// Serves to choose the error code for a receipt that fits none of the player's own orders. It goes
// through the saved orders of the other accounts.
bool isAnotherAccountsOrder(const Player& player, std::string_view id) {
    for (const auto& [pid, account] : player.world().accounts())
        if (const auto orders = ordersOf(account);
            pid != player.account().pid() && std::ranges::find(orders, id, &Order::id) != orders.end())
            return true;
    return false;
}

void receiveReceipt(Player& player, const CSIapFahuoReq& receipt) {
    SCIapFahuoResp answer{.order_id = receipt.order_id, .product_id = receipt.product_id};
    // A forced verdict is answered before any order is touched, so the order keeps waiting and a
    // later receipt can still deliver it.
    if (const auto verdict = takeVerdict(player.account())) {
        answer.error_code = *verdict;
        return sendUnlessWithheld(player, answer);
    }

    std::vector<Order> orders = ordersOf(player.account());
    auto order = std::ranges::find(orders, receipt.order_id, &Order::id);
    // A store without order ids names the product instead: it pays the oldest order of it that waits.
    if (order == orders.end() && Product::findBy(&Product::ProductId, receipt.order_id)) {
        // A repeat has to be looked for first, or it would pay for another waiting order of the
        // same product. With two orders waiting, receipt A delivers the older one; A again finds
        // that order and counts as a duplicate, while receipt B pays for the second.
        const auto isThisReceipt = [&](const Order& each) {
            return each.isDelivered && each.product == receipt.order_id && each.receipt == receipt.verify_receipt;
        };
        order = std::ranges::find_if(orders, isThisReceipt);
        // The list is oldest first, so the first match is the order that has waited longest.
        if (order == orders.end())
            order = std::ranges::find_if(
                orders, [&](const Order& each) { return !each.isDelivered && each.product == receipt.order_id; });
    }

    if (order == orders.end()) {
        answer.error_code =
            isAnotherAccountsOrder(player, receipt.order_id) ? IapErrorCode_OtherAccount : IapErrorCode_Invaid;
        return sendUnlessWithheld(player, answer);
    }
    // The receipt may have named a product, so the answer carries the ID of the order that was
    // found.
    answer.order_id = order->id;
    answer.product_id = order->product;
    // Nothing is handed out again, but the client still learns which order the receipt belongs to.
    if (order->isDelivered) {
        answer.error_code = IapErrorCode_DupOrder;
        return sendUnlessWithheld(player, answer);
    }
    // The mark and the receipt are saved before the goods and the answer go out. If the answer is
    // lost and the client sends the receipt again, the order is found as delivered and the reply
    // is a duplicate.
    order->isDelivered = true;
    order->receipt = receipt.verify_receipt;
    keep(player.account(), orders);
    deliver(player, required(Product::findBy(&Product::ProductId, order->product)));
    sendUnlessWithheld(player, answer);
}

// Cards, the free box and the event's boxes.

void claimCard(Player& player, const CSMonthlyItemGainReq& request) {
    MonthlyItem& card = required(findBy(player.data().stMonthly.vItems, &MonthlyItem::sId, request.sId));
    // Needs both a day left and a reward not yet taken today.
    require(card.nDaysRemain >= 1 && card.bGained == 1, ErrorCode::NotPossibleNow);
    // Cards are listed by the table's own ID, so this is `find` and not the lookup by ProductId
    // that orders use.
    const Product& product = required(Product::find(request.sId));
    Goods goods;
    const auto ids = product.Idis();
    const auto counts = product.Inum();
    // IDs and counts are parallel lists, and the shorter one sets the end. Going around
    // grantContents keeps daily rewards out of the event's purchase sum.
    for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
        grantInto(goods, player, ids[entry], counts[entry]);
    card.bGained = 0;
    tellString(player, card.sId, MONTHLY_GAINED_CHANGED, 0);
    player.send(SCUseItemResp{.nOk = 1, .nType = REWARD_TYPE_ITEM, .vItems = std::move(goods)});
    player.send(SCMonthlyItemGainResp{.nOK = 1});
}

void openFreeBox(Player& player, const CSDailyRewardReq&) {
    // One box a day: newDay sets the mark back to 0.
    require(shopOf(player).nRewardReceived == 0, ErrorCode::NotPossibleNow);
    for (const auto& [id, count] : kFreeBox)
        player.grant(id, count);
    shopOf(player).nRewardReceived = 1;
    player.send(SCDailyRewardResp{.nOK = 1});
}

void openTierBox(Player& player, const CSMulativePurchaseBoxOpenReq& request) {
    PlayerBasicInfo& basic = player.basic();
    require(basic.nLJCZ_EndTime > player.now(), ErrorCode::NotOpenYet);
    // The boxes open strictly in turn: after two, the request must name box 3.
    require(request.nBoxID == basic.nMulativePurchaseBoxOpened + 1, ErrorCode::NotPossibleNow);
    const Tier& tier = required(Tier::find(request.nBoxID));
    // The sum is compared but not spent, so the thresholds are totals since counting began, not
    // prices.
    require(basic.nBuyDiamondSum >= tier.credit_purchase(), ErrorCode::NotPossibleNow);
    const std::pair<int, int> slots[] = {{tier.item1(), tier.itemCount1()},
                                         {tier.item2(), tier.itemCount2()},
                                         {tier.item3(), tier.itemCount3()},
                                         {tier.item4(), tier.itemCount4()}};
    // A slot with no item or no count is empty and is skipped.
    for (const auto& [item, count] : slots)
        if (item > 0 && count > 0)
            player.grant(item, count);
    ++basic.nMulativePurchaseBoxOpened;
    player.send(SCMulativePurchaseBoxOpenResp{.nBoxID = request.nBoxID});
}

// The server's clock.

std::optional<int64_t> newDayOf(const Account& account) {
    // No value means that no day change is planned; open() then plans one.
    return keptMoment(account, kNewDayNote);
}

void scheduleNewDay(Player& player) {
    player.account().notes.set(kNewDayNote, nextMidnight(player));
}

/// Cards lose a day and have a reward ready; the daily sales and the free box come back.
void newDay(Player& player) {
    // A card with 2 days goes to 1 and has a reward ready again. The next midnight takes it to 0
    // and clears the mark, so a reward not claimed by then is gone.
    for (MonthlyItem& card : player.data().stMonthly.vItems) {
        if (card.nDaysRemain < 1)
            continue;
        --card.nDaysRemain;
        tellString(player, card.sId, MONTHLY_DAYS_REMAIN_CHANGED, card.nDaysRemain);
        // The client is told only when the mark really changes; a reward left unclaimed yesterday
        // is simply still ready.
        if (const int ready = card.nDaysRemain >= 1 ? 1 : 0; ready != card.bGained) {
            card.bGained = ready;
            tellString(player, card.sId, MONTHLY_GAINED_CHANGED, ready);
        }
    }
    for (NewShopDailyItem& sale : shopOf(player).vDaily)
        if (std::exchange(sale.nBuyed, 0) != 0)
            tellString(player, sale.sId, RMBSHOP_DAILY_BOUGHT, 0);
    shopOf(player).nRewardReceived = 0;
    // Moves the stored moment on to the next midnight; without this it would stay in the past.
    scheduleNewDay(player);
}

std::optional<int64_t> firstPackEndOf(const Account& account) {
    std::optional<int64_t> first;
    // Goes through the packs on sale, not through the note, which may still hold ends of packs
    // that were replaced.
    for (const NewShopPackItem& pack : account.user.stData.stNewShop.vPack)
        if (const int64_t end = account.notes[kPackEndsNote][pack.sId].asInt64(0); end > 0 && (!first || end < *first))
            first = end;
    return first;
}

/// A pack whose time is up makes way for the first grade of its family, for another few days.
void renewPacks(Player& player) {
    // The IDs are copied first, because replacePack overwrites the entries and still needs the old
    // ID for its message.
    std::vector<std::string> ended;
    for (const NewShopPackItem& pack : shopOf(player).vPack)
        if (const int64_t end = packEndOf(player, pack.sId); end > 0 && end <= player.now())
            ended.push_back(pack.sId);
    for (const std::string& key : ended) {
        const Product& pack = required(Product::find(key));
        // A lapsed grade 3 falls back to the family's first grade. If the first grade itself has
        // lapsed, it replaces itself with a new end and a full count of purchases.
        replacePack(player, key, required(firstGrade(pack.Group())));
    }
}

std::optional<int64_t> eventEndOf(const Account& account) {
    const int end = account.user.stData.stBasic.nLJCZ_EndTime;
    // 0 stands for no event, so the clock has nothing to wait for.
    return end > 0 ? std::optional<int64_t>(end) : std::nullopt;
}

void endEvent(Player& player) {
    // Closes the boxes and also makes eventEndOf return nothing. The purchase sum and the number
    // of opened boxes are left as they are.
    player.basic().nLJCZ_EndTime = 0;
}

void trackEvent(Changes& changes) {
    // The handlers above change these fields without a message of their own; the client learns of
    // the new values from here.
    const auto [before, after] = changes.of([](const PlayerData& data) { return data.stBasic; });
    changes.online(CHANGE_nBuyDiamondSum, both(before, after, &PlayerBasicInfo::nBuyDiamondSum));
    changes.online(CHANGE_nMulativePurchaseBoxOpened,
                   both(before, after, &PlayerBasicInfo::nMulativePurchaseBoxOpened));
    changes.online(PlayInfoChange_nLJCZ_EndTime, both(before, after, &PlayerBasicInfo::nLJCZ_EndTime));
}

void open(Player& player) {
    // A moment already planned is kept, since moving it at login could skip a midnight that is
    // still due.
    if (!newDayOf(player.account()))
        scheduleNewDay(player);
    countDown(player);
}

int verdictNamed(const std::string& name) {
    constexpr std::pair<std::string_view, int> kVerdicts[] = {{"other-account", IapErrorCode_OtherAccount},
                                                              {"invalid", IapErrorCode_Invaid},
                                                              {"server-error", IapErrorCode_ServerError},
                                                              {"duplicate", IapErrorCode_DupOrder}};
    for (const auto& [known, code] : kVerdicts)
        if (known == name)
            return code;
    // Must not return, as the function has no value to give for an unknown name.
    failWith("the verdicts are other-account, invalid, server-error and duplicate");
}

void store(Features& features) {
    features.onRequest(operateOrder);
    features.onRequest(receiveReceipt);
    features.onRequest(claimCard);
    features.onRequest(openFreeBox);
    features.onRequest(openTierBox);
    features.onNewAccount([](Player& player, const Preset& preset) {
        stock(player, preset);
        scheduleNewDay(player);
    });
    features.onLogin(open);
    // nLeftTime goes stale as time passes, so it is derived again from the ends in the notes and
    // not only at login.
    features.derive(countDown);
    features.track(trackEvent);
    // Each pair gives the moment to wait for and what to do then. The action has to move or clear
    // its moment, as scheduleNewDay, replacePack and endEvent do.
    features.onClock(newDayOf, newDay);
    features.onClock(firstPackEndOf, renewPacks);
    features.onClock(eventEndOf, endEvent);

    features.command(
        "receipt-verdict other-account|invalid|server-error|duplicate",
        [](Player& player, Arguments& args) { player.account().notes.set(kVerdictNote, verdictNamed(args.word())); });
    features.command("withhold MESSAGE", [](Player& player, Arguments& args) {
        Json withheld = player.account().notes[kWithheldNote];
        if (!withheld.isArray())
            withheld = Json::array();
        withheld.push(args.word());
        player.account().notes.set(kWithheldNote, std::move(withheld));
    });
    features.command("buy PRODUCT", [](Player& player, Arguments& args) {
        const std::string key = args.word();
        // Accepts either the table's own ID or the phone store's product ID.
        const Product* product = Product::find(key);
        if (!product)
            product = Product::findBy(&Product::ProductId, key);
        if (!product)
            failWith("there is no product {}", key);
        // Delivers directly, without an order, a receipt or a check that the product is on sale.
        deliver(player, *product);
    });
}
REGISTER_FEATURE(store);

} // namespace

void onProductPaid(const std::string& group, Delivery deliver) {
    // A second registration for the same group replaces the first.
    deliveries()[group] = deliver;
}

void grantContents(Goods& goods, Player& player, const Product& product) {
    const auto ids = product.Idis();
    const auto counts = product.Inum();
    // Stops at the end of the shorter list, so an ID without a count is ignored.
    for (size_t entry = 0; entry < ids.size() && entry < counts.size(); ++entry)
        grantInto(goods, player, ids[entry], counts[entry]);
    if (product.Credits() > 0)
        grantInto(goods, player, rewardId::kCredits, product.Credits());
    // This sum is what openTierBox measures. It counts the product's credits and not its items,
    // and a negative value in the table can't lower it.
    player.basic().nBuyDiamondSum += std::max(product.Credits(), 0);
}

} // namespace brim::server
