// Shortening any countdown with items, and finishing it for credits. Its own job does the rest.

#include "app/rules/allianceLife.h"
#include "app/rules/prices.h"
#include "devserver/core/Feature.h"
#include "protocol/change.h"
#include "protocol/city.h"
#include "tables/items_Item.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// By this much the client's count of the seconds left may be behind, and its price still holds.
constexpr int kClockSlack = 5;
constexpr int kGeneralSpeedUp = 21;
/// The kind of countdown that each of the other speed-ups is for.
const std::map<int, int> kSpecialSpeedUps = {{22, CDFUN_TYPE_BLDLVUP},
                                             {23, CDFUN_TYPE_REPAIR},
                                             {24, CDFUN_TYPE_TECH},
                                             {25, CDFUN_TYPE_TRAIN},
                                             {26, CDFUN_TYPE_TRAIN}};

bool shortens(const table::items_Item& item, const Countdown& countdown) {
    const int* kind = findValue(kSpecialSpeedUps, item.item_paratype());
    return kind ? *kind == countdown.kind : item.item_paratype() == kGeneralSpeedUp;
}

void useSpeedUps(Player& player, const CSUseSpeedToolReq& request) {
    const Countdown& countdown = required(player.findCountdown(request.nCDID));
    const auto& item = required(table::items_Item::find(request.nItemID));
    try {
        require(request.nCnt > 0 && shortens(item, countdown));
        player.pay(item.id(), request.nCnt);
    } catch (Refusal& refusal) {
        // The client may be showing the countdown as finished already.
        refusal.corrections.push_back(SCCDData{.nDataType = 1, .stCD = {{countdown.toItem(player.now())}}});
        throw;
    }
    player.speedUp(request.nCDID, int64_t{item.para_changenum()} * request.nCnt);
    player.send(SCUseSpeedToolResp{.nOK = 1});
}

void finishNow(Player& player, const CSUseGoldspeedToolReq& request) {
    const Countdown& countdown = required(player.findCountdown(request.nCDID), ErrorCode::NotPossibleNow);
    const int64_t left = countdown.end() - player.now();
    const int64_t priced = std::clamp<int64_t>(request.nLeftTime, left - kClockSlack, left);
    const bool isFree = countdown.kind == CDFUN_TYPE_BLDLVUP && priced <= player.basic().nFreeBuildTime;
    // An alliance donation's cooldown has a price of its own.
    const bool isDonationWait = countdown.job == "allianceDonation";
    player.speedUp(request.nCDID, left);
    if (isDonationWait)
        player.payCredits(rules::donationCooldownPrice(static_cast<double>(priced)));
    else if (!isFree && priced > 0)
        player.payCredits(static_cast<int64_t>(std::ceil(rules::computeDiamondNeed(static_cast<double>(priced)))));
    player.send(SCUseGoldspeedToolResp{.nOk = 1});
}

void speedUps(Features& features) {
    features.onRequest(useSpeedUps);
    features.onRequest(finishNow);
}

REGISTER_FEATURE(speedUps);

} // namespace
} // namespace brim::server
