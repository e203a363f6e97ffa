/*
 * Lists the items of two kinds, and a chosen one is sent to the server with the ids of the march
 * it should hasten. The route names either a rally member's march or one of the player's own. The
 * march is looked up again by id each time it is needed, so no pointer to it is kept between
 * frames. Each frame follow updates the bar and closes the screen when there is nothing left to
 * hasten; send closes it too.
 */
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/battle.h"
#include "app/rules/rallies.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemOffer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "app/util/times.h"
#include "protocol/march.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

// Matched against item_paratype in open; items of either kind are listed, in the table's own
// order.
constexpr int kSpeedUp = 27;
constexpr int kGreatSpeedUp = 28;

} // namespace

/// Hastens a march under way with an item, and closes once the march is there or gone.
class BattleSpeedUpLayer final : public BasicLayer {
public:
    void open(const route::BattleSpeedUpLayer& route) {
        initFullUI("ui/Layer/item_use_menu_speedup");
        _route = route;
        // The cells keep the address of the table's row, not a copy, so the rows must stay in
        // place while the list is in use.
        for (const Item& item : Item::rows())
            if (item.item_paratype() == kSpeedUp || item.item_paratype() == kGreatSpeedUp)
                list().addData<OfferCellData>("Panel_item", &item, *this);
        list().refresh();
        // Must come before the first follow(), which closes the screen when the troop's state
        // differs from _state. Left at 0, it would close at once for a march in any other state.
        if (const OwnTroop* troop = ownTroop())
            _state = troop->nState;
        everyFrame([this] { follow(); });
        follow();
    }

private:
    using Item = table::items_Item;

    BaseScrollView& list() const { return get<BaseScrollView>("List_items"); }
    // A rally id of 0 or more selects the rally path in both send and follow; a negative one means
    // an own march.
    bool isRallyTroop() const { return _route.rallyId >= 0; }

    class OfferCellData final : public CellData<const Item*> {
    public:
        OfferCellData(const Item* item, BattleSpeedUpLayer& screen) : CellData(item), _screen(screen) {}

        void refresh(WidgetsOf row) override {
            auto& offer = dynamic_cast<ItemOffer&>(row.root());
            const int id = _data->id();
            const int price = _data->item_baseprice();
            // The first handler sends straight away; the second sends only through costDiamond,
            // with the item's price. Both capture the id and the screen rather than the cell, so
            // they do not depend on the cell still existing.
            offer.show(*_data, _screen.bind([&screen = _screen, id] { screen.send(id); }),
                       _screen.bind([&screen = _screen, id, price] {
                           utils::costDiamond(price, screen.bind([&screen, id] { screen.send(id); }));
                       }));
            offer.tile().setBadge(utils::itemRowBadgeText(*_data));
        }

    private:
        BattleSpeedUpLayer& _screen;
    };

    /// The own march, by its troop or its line.
    const OwnTroop* ownTroop() const {
        // A troop id of 0 or more wins; otherwise the troop is found through its line id.
        const int troopId = _route.troopId >= 0 ? _route.troopId : playerinfoMgr().findTrapByLineID(_route.lineId);
        return playerinfoMgr().findTroop(troopId);
    }

    const proto::RallyIngUnit* rallyTroop() const {
        const Battle* rally = battleDataMgr().find(_route.rallyId);
        if (!rally)
            return nullptr;
        // The member may be on either side of the battle, so attackers and defenders are both
        // searched. The result points into the battle's own data and is meant for immediate use.
        for (const auto* side : {&rally->stAttk, &rally->stDef})
            for (const proto::RallyIngUnit& member : side->vUnit)
                if (member.nTpID == _route.memberTroopId)
                    return &member;
        return nullptr;
    }

    void send(int itemId) {
        // An id left at -1 is not used for this march: a rally member is named by rally and troop
        // id, an own march by its line id alone. If the own march has gone by the time of the tap,
        // nothing is sent.
        proto::CSTroopSpeedToolReq request{.nLineID = -1, .nTpID = -1, .nRallyID = -1, .nExlID = itemId};
        if (isRallyTroop()) {
            request.nRallyID = _route.rallyId;
            request.nTpID = _route.memberTroopId;
        } else if (const OwnTroop* troop = ownTroop()) {
            request.nLineID = troop->nLineID;
        } else {
            return close();
        }
        networkManager().send2Socket(request);
        close();
    }

    void follow() {
        Bar& bar = get<Bar>("Bar_time");
        if (isRallyTroop()) {
            const proto::RallyIngUnit* member = rallyTroop();
            if (!member)
                return close();
            // A rally member carries start and end times that are measured against gameTime(),
            // while an own troop counts elapsed seconds from 0 to nAllTime.
            bar.setFraction(rules::phaseDone(member->nMoveStartTime, member->nMoveEndTime, gameTime()));
            bar.setCaption(utils::durationText(member->nMoveEndTime - gameTime()));
            return;
        }
        // It has arrived, or turned for home.
        const OwnTroop* troop = ownTroop();
        const double left = troop ? std::ceil(troop->nAllTime - troop->nCurTime) : 0;
        // A missing troop gives 0 and so ends the test before troop is read. With nAllTime 60, an
        // nCurTime of 58.4 leaves 1.6, rounded up to 2, and the screen stays; 59.2 rounds up to 1
        // and closes it.
        if (left <= 1 || troop->nState != _state)
            return close();
        bar.setFraction(rules::phaseDone(0, troop->nAllTime, troop->nCurTime));
        bar.setCaption(utils::durationText(left));
    }

    route::BattleSpeedUpLayer _route;
    /// The own march's state when the screen opened.
    int _state = 0;
};
REGISTER_VIEW(BattleSpeedUpLayer);

} // namespace brim
