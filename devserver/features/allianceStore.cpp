// The alliance's store: what the members have stocked with the alliance's points, and bought out with their honour.

#include <string>

#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "tables/alliance_rank_rights_rights.h"
#include "tables/alliance_store_Store.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Keeps a count per store row for each alliance, held in an alliance note as a table keyed by
// alliance ID and then by row ID. Listing sends the counts above zero. Buying either raises a
// count for alliance points or lowers it for the member's honour, then writes the whole table back
// under the alliance's ID.
const std::string kStockNote = "allianceStore";

Json stockOf(Player& player) {
    const Json& stock = allianceNote(player, kStockNote)[std::to_string(player.basic().nGangID)];
    return stock.isObject() ? stock : Json::object();
}

void storeList(Player& player, const CSGangShopListReq&) {
    requireAlliance(player);
    SCGangShopListResp answer;
    const Json stock = stockOf(player);
    for (const auto& [row, count] : stock.members())
        if (count.asInt() > 0)
            answer.stShop.vItem.push_back({.xlsID = std::stoi(row), .nCnt = count.asInt()});
    player.send(std::move(answer));
}

void buy(Player& player, const CSGangShopBuyReq& request) {
    auto& basic = player.basic();
    require(basic.nGangID > 0 && request.nBuyCnt >= 1, ErrorCode::NotPossibleNow);
    const auto& row = required(table::alliance_store_Store::find(request.nXlsID));
    // Widened before multiplying: 50,000 a piece for 100,000 pieces is 5,000,000,000, which an int
    // cannot hold.
    const int64_t price = int64_t{row.store_item_price()} * request.nBuyCnt;
    Json stock = stockOf(player);
    const std::string key = std::to_string(row.id());
    int count = stock[key].asInt();
    // Type 0 stocks the store and needs a rank whose purchaseitems is 1; any other type buys out
    // of the stock.
    if (request.nBuyType == 0) {
        const auto* rights = table::alliance_rank_rights_rights::find(basic.nGangRLevel);
        require(rights && rights->purchaseitems() == 1, ErrorCode::NotPossibleNow);
        require(alliancePoints(player) >= price, ErrorCode::NotEnoughResources);
        setAlliancePoints(player, static_cast<int>(alliancePoints(player) - price));
        count += request.nBuyCnt;
    } else {
        // Stock is tested before honour, and both before anything is taken, so the count cannot
        // fall below zero here.
        require(count >= request.nBuyCnt, ErrorCode::NotPossibleNow);
        require(basic.nGangHonor >= price, ErrorCode::NotEnoughResources);
        basic.nGangHonor = static_cast<int>(basic.nGangHonor - price);
        player.grant(row.store_item_id(), request.nBuyCnt);
        count -= request.nBuyCnt;
    }
    stock.set(key, count);
    allianceNote(player, kStockNote).set(std::to_string(basic.nGangID), std::move(stock));
    // The answer carries the new total, not the amount moved: 2 taken from 5 sends 3.
    player.send(SCGangShopBuyResp{.nXlsID = row.id(), .nBuyType = request.nBuyType, .nCntChangeTo = count});
}

void allianceStore(Features& features) {
    features.onRequest(storeList);
    features.onRequest(buy);
}
REGISTER_FEATURE(allianceStore);

} // namespace
} // namespace brim::server
