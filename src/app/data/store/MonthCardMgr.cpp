/*
 * Looks up cards and daily sales by key in the player's record and writes the server's changes
 * straight into it. Each change that fits is followed by a message, so that views can read the new
 * values. Nothing is cached here, and a claim only sends a request: the record changes when the
 * server's change arrives.
 */
#include "app/data/store/MonthCardMgr.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/store.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/store.h"

namespace brim {

using namespace ProtocolConst;
using namespace proto;

namespace {

MonthlyItem* cardOf(std::string_view key) {
    return findBy(playerinfoMgr().playerData.stMonthly.vItems, &MonthlyItem::sId, key);
}

NewShopDailyItem* dailySaleOf(std::string_view key) {
    return findBy(playerinfoMgr().playerData.stNewShop.vDaily, &NewShopDailyItem::sId, key);
}

} // namespace

void MonthCardMgr::actionChange(const SCStringInfoChange& change) {
    MonthlyItem* card = cardOf(change.sId);
    // The key is tried in both lists, and the type of the change then decides which entry is
    // written. A key that is in neither list, or a type that does not fit, falls through without a
    // message.
    NewShopDailyItem* sale = dailySaleOf(change.sId);
    if (card && change.nType == MONTHLY_GAINED_CHANGED) {
        card->bGained = change.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_MONTH_CARD_INFO);
    } else if (card && change.nType == MONTHLY_DAYS_REMAIN_CHANGED) {
        card->nDaysRemain = change.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_MONTH_CARD_INFO);
    } else if (sale && change.nType == RMBSHOP_DAILY_BOUGHT) {
        sale->nBuyed = change.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_DAILY_BUY_PRODUCT);
    }
}

const MonthlyItem* MonthCardMgr::findCard(std::string_view key) const {
    return cardOf(key);
}

const NewShopDailyItem* MonthCardMgr::findDailySale(std::string_view key) const {
    return dailySaleOf(key);
}

bool MonthCardMgr::isOwned(std::string_view key) const {
    const MonthlyItem* card = cardOf(key);
    // A card with 0 days left is still listed but no longer counts as owned.
    return card && card->nDaysRemain >= 1;
}

bool MonthCardMgr::isMonthCardCanGetReward() const {
    // A `bGained` of 1 marks a reward that is waiting, and one such card is enough.
    return findBy(playerinfoMgr().playerData.stMonthly.vItems, &MonthlyItem::bGained, 1) != nullptr;
}

bool MonthCardMgr::isCanGetReward() const {
    return isMonthCardCanGetReward() || playerinfoMgr().playerData.stNewShop.nRewardReceived == 0;
}

void MonthCardMgr::getReward(std::string_view key) const {
    networkManager().send2Socket(CSMonthlyItemGainReq{.sId = std::string(key)});
}

} // namespace brim
