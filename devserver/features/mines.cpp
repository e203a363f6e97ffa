// Harvesting mines, and boosting them.

#include "devserver/features/mines.h"

#include "app/config/ui/buildingMenus.h"
#include "devserver/core/Feature.h"
#include "devserver/features/base.h"
#include "devserver/features/daily.h"
#include "protocol/city.h"
#include "tables/items_Item.h"

namespace brim::server {
namespace {

using namespace proto;

// Ties a boost's countdown to its handler: the same name must be used to start it and to register
// its end.
constexpr const char* kBoost = "mine-boost";

// Gives a reference into the player's record, so changes made through it are kept. A slot without
// a mine fails the request.
ResBuItem& mineAt(Player& player, int slot) {
    return required(findBy(player.data().stBuInfo.stRes.vItem, &ResBuItem::nPos, slot));
}

const table::items_Item& boostItemOf(int slot) {
    const int kind = uiConfig::buildingSpeedTool[rules::SlotRow::get(slot).building_type()];
    return required(table::items_Item::findBy(&table::items_Item::item_paratype, kind));
}

/// The next fill countdown is derived.
void harvest(Player& player, const CSHavestResReq& request) {
    ResBuItem& mine = mineAt(player, request.nPos);
    const Countdown& filling = required(player.findCountdown(mine.nPdCDID));
    // The share of the fill time that has passed, rounded down: 900 of 3600 seconds on a mine that
    // holds 1000 gives 250. The product is taken in 64 bits because it can exceed an int. It must
    // be worked out before the countdown is removed below, since it reads from it.
    const auto amount = static_cast<int>(int64_t{mine.nResMax} * filling.elapsedAt(player.now()) / filling.seconds);
    player.grant(resourceOfMine(mine.nPos), amount);
    player.removeCountdown(mine.nPdCDID);
    player.send(SCHavestResResp{.nPos = mine.nPos, .nResType = resourceOfMine(mine.nPos), .nResValue = amount});
}

/// With the mine's own item if the player has one, or else for that item's price. The bonus is derived while it runs.
void boost(Player& player, const CSResBoostReq& request) {
    ResBuItem& mine = mineAt(player, request.nBldPos);
    // A mine without output can't be boosted, and a boost can't be added to one already noted.
    require(mine.nResSpeed > 0 && mine.nBoostCDID == 0, ErrorCode::NotPossibleNow);
    const table::items_Item& item = boostItemOf(mine.nPos);
    const int itemId = static_cast<int>(item.id());
    // Noted before paying, because paying may use up the last item and the response still has to
    // tell which way was taken.
    const bool ownsItem = player.countOf(itemId) > 0;
    if (ownsItem)
        player.pay(itemId, 1);
    else
        player.payCredits(item.item_baseprice());
    // The slot goes along as the countdown's position, by which the handler at its end finds the
    // mine again.
    mine.nBoostCDID = player.startCountdown(kBoost, item.para_changenum(), 0, mine.nPos);
    countDaily(player, dailyKind::kMineBoost, 1, resourceOfMine(mine.nPos));
    player.send(SCResBoostResp{.nPos = mine.nPos, .bGold = !ownsItem});
}

void endBoost(Player& player, const Countdown& ended) {
    player.removeCountdown(mineAt(player, ended.position).nBoostCDID);
}

void mines(Features& features) {
    features.onRequest(harvest);
    features.onRequest(boost);
    features.onCountdownEnd(kBoost, endBoost);

    features.command("boost SLOT", [](Player& player, Arguments& args) { boost(player, {args.integer()}); });
    features.command("age-mines SECONDS", [](Player& player, Arguments& args) {
        const int seconds = args.integer();
        for (const ResBuItem& mine : player.data().stBuInfo.stRes.vItem)
            if (mine.nPdCDID != 0)
                player.speedUp(mine.nPdCDID, seconds);
    });
}

REGISTER_FEATURE(mines);

} // namespace

int boostOf(const Player& player, const proto::ResBuItem& mine) {
    // The countdown itself is looked up too, so an id left on the mine after its boost has ended
    // gives 0.
    return mine.nBoostCDID != 0 && player.findCountdown(mine.nBoostCDID) ? boostItemOf(mine.nPos).enhance_value() : 0;
}
} // namespace brim::server
