// The credits store's lists, the mystery merchant, and what a purchase or a used item brings.

#include "app/config/text.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/item.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "app/sync/SyncTable.h"
#include "app/util/itemTexts.h"
#include "framework/Audio.h"
#include "protocol/change.h"
#include "protocol/item.h"
#include "protocol/store.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// Decides how a single used item is shown: an id of 100000 or more opens a view, while 99999 gets
// only a toast.
constexpr int kFirstMaterialId = 100000;

// `pack` refers to the entry that stringInfoHandle found in pkgRmbList. A type not listed here
// changes nothing and sends no message.
void changePack(StorePack& pack, const proto::SCStringInfoChange& change) {
    switch (change.nType) {
    case RMBSHOP_PKG_CDTIME:
        pack.nLeftTime = change.nChangeTo;
        return eventMgr().sendMessage(event::REFESH_PACKAGE);
    case RMBSHOP_PKG_LEFTCANBUY:
        pack.nCanBuyCnt = change.nChangeTo;
        return eventMgr().sendMessage(event::REFESH_PACKAGE);
    case RMBSHOP_PKG_DEL:
        // The erase destroys the entry that `pack` refers to, so nothing after it may use `pack`.
        // The recommendation is worked out after the erase, from a list that no longer holds this
        // pack.
        playerinfoMgr().pkgRmbList.erase(change.sId);
        playerinfoMgr().getPkgRecommedId();
        return eventMgr().sendMessage(event::RMBSHOP_PKG_DEL, change.sId);
    }
}

void changeBundle(proto::NewShopSellItem& bundle, const proto::SCStringInfoChange& change) {
    auto& bundles = playerinfoMgr().itemRmbList;
    switch (change.nType) {
    case RMBSHOP_SELL_BOUGHT:
        bundle.nBuyed = change.nChangeTo;
        return eventMgr().sendMessage(event::REFESH_ITEMS);
    case RMBSHOP_SELL_EXLID:
        // Moves the record to a new key: the entry under sId is taken out and stored under the
        // text of nChangeTo, in place of one already there. The key sId is sure to exist, because
        // the caller has just found the bundle by it. `bundle` refers to the extracted entry and
        // must not be used after this statement.
        bundles.insert_or_assign(std::to_string(change.nChangeTo), bundles.extract(change.sId).mapped());
        return eventMgr().sendMessage(event::REFESH_ITEMS);
    }
}

void stringInfoHandle(const proto::SCStringInfoChange& change) {
    // The month cards get each change, whatever its id. The two lists are then searched
    // separately, so an id found in neither changes no pack and no bundle.
    monthCardMgr().actionChange(change);
    if (auto* pack = findValue(playerinfoMgr().pkgRmbList, change.sId))
        changePack(*pack, change);
    if (auto* bundle = findValue(playerinfoMgr().itemRmbList, change.sId))
        changeBundle(*bundle, change);
}

// The choice is made before the message goes out, so that whoever redraws on it finds the new one.
void chooseRecommendedPack() {
    playerinfoMgr().getPkgRecommedId();
    eventMgr().sendMessage(event::REFESH_PACKAGE);
}

void replacePack(const proto::NotifyShoppingItemChanged& push) {
    auto& packs = playerinfoMgr().pkgRmbList;
    // The old entry goes before the new one is written. If both ids are the same, the pack thus
    // survives with its new values, whereas the other order would delete it. An old id that is not
    // in the list does no harm.
    packs.erase(push.sOldExlID);
    packs[push.sNewExlID] = {
        .sId = push.sNewExlID, .nLeftTime = static_cast<double>(push.nLeftTime), .nCanBuyCnt = push.nCanBuyCnt};
    chooseRecommendedPack();
}

void syncCreditsStore(SyncTable& sync) {
    sync.onPush<proto::SCStringInfoChange>(&stringInfoHandle);
    sync.onPush<proto::NotifyShoppingItemChanged>(&replacePack);
    // The item's own value is not read: the change is only a signal to choose again from the packs
    // held here.
    sync.on(RMBSHOP_PKG_TUIJIANID, [](const ChangeItem&) { chooseRecommendedPack(); });

    sync.store(CHANGE_nBuyDiamondSum, &proto::PlayerBasicInfo::nBuyDiamondSum, event::CHANGE_BUY_DIAMOND);
    sync.store(CHANGE_nMulativePurchaseBoxOpened, &proto::PlayerBasicInfo::nMulativePurchaseBoxOpened,
               event::CHANGE_BUY_PACKAGE);
    // The new end time goes to two places, the player's data and the data binding, and both are
    // set before the message is sent.
    sync.on(PlayInfoChange_nLJCZ_EndTime, [](const ChangeItem& item) {
        playerinfoMgr().basic().nLJCZ_EndTime = item.nChangeTo;
        dataBinding().set(store::BUY_DIAMOND_REWARD, item.nChangeTo);
        eventMgr().sendMessage(event::CHANGE_BUY_PACKAGE);
    });
}
REGISTER_SYNC(syncCreditsStore);

// Merges what the push brings into the stock held here. Slots that the push does not name keep
// their goods, and an empty vSupverItem leaves the former one in place.
void restockMerchant(const proto::SCFlushSMShop& push) {
    const proto::SMShop& stock = push.stShop;
    proto::SMShop& shop = playerinfoMgr().playerData.stSmShop;
    if (!stock.vSupverItem.empty()) {
        // Gives an empty list one entry, so that front() is valid. A longer list keeps its length,
        // and only its first entry is replaced.
        shop.vSupverItem.resize(std::max<size_t>(shop.vSupverItem.size(), 1));
        shop.vSupverItem.front() = stock.vSupverItem.front();
        eventMgr().sendMessage(event::CHANGE_SM_SUPER_ITEM);
    }
    shop.nFlushTime = stock.nFlushTime;
    // std::exchange stores the new cost and returns the old one for the comparison. Going from 50
    // to 80 sends the message, going from 50 to 50 does not.
    if (std::exchange(shop.nFlushCost, stock.nFlushCost) != stock.nFlushCost)
        eventMgr().sendMessage(event::CHANGE_SM_FLUSH_COST);

    std::vector<int> slots;
    for (const proto::SMShopItem& goods : stock.vItem) {
        playerinfoMgr().nSmShopData[goods.nID] = goods;
        slots.push_back(goods.nID);
    }
    // The number of slots decides which event is sent. A push with only slot 7 is announced as a
    // purchase of 7; any other number, zero included, is announced as a list of changed slots.
    if (slots.size() == 1)
        eventMgr().sendMessage(event::BUY_SM_ITEM, slots.front());
    else
        eventMgr().sendMessage(event::CHANGE_SM_COMMON_ITEM, slots);
}

// Two or more items open the list view, a single one is shown according to its id, and an empty
// list shows nothing.
void showUsedItemResult(const std::vector<proto::itemData>& items) {
    if (items.size() > 1) {
        UIMgr().pushView(route::UseSuccessLayer{items});
    } else if (!items.empty() && items.front().nItemID >= kFirstMaterialId) {
        UIMgr().pushView(route::PaySuccessView{items, getText("equipment_event_waitingpurchase2")});
    } else if (!items.empty()) {
        const auto [icon, text] = utils::getUseItemNoticeConfig(items.front().nItemID, items.front().nCnt);
        UIMgr().toast(text, icon);
    }
}

// A type without a case here shows nothing.
void showRewards(const proto::SCUseItemResp& answer) {
    switch (answer.nType) {
    case REWARD_TYPE_ITEM:
        showUsedItemResult(answer.vItems);
        break;
    case REWARD_TYPE_VIP_ITEMS:
        // This type is described by nItemID and nUseCnt, and vItems is not read. An id that the
        // item table does not know shows no toast.
        if (const auto* item = table::items_Item::find(answer.nItemID))
            UIMgr().toast(getText("buySuccesssTips", item->name(), answer.nUseCnt),
                          fmt::format("{}.png", item->item_icon()));
        break;
    case REWARD_TYPE_GIFTSET:
        if (answer.vItems.size() > 1)
            UIMgr().pushView(route::PaySuccessView{answer.vItems});
        else if (!answer.vItems.empty())
            UIMgr().pushView(route::PayCreditSuccessView{answer.vItems});
        // Played for each gift set, even when vItems is empty and no view opens.
        audio().playSound("sound/common_buyitem.wav");
        break;
    }
}

void syncItemShops(SyncTable& sync) {
    sync.onPush<proto::SCFlushSMShop>(&restockMerchant);
    sync.onPush<proto::SCUseItemResp>(&showRewards);
    sync.onPush<proto::SCShoppingItemResp>(
        [](const proto::SCShoppingItemResp& answer) { playerinfoMgr().loginInfo().stPurAdv = answer.stPurAdv; });
}
REGISTER_SYNC(syncItemShops);

} // namespace
} // namespace brim
