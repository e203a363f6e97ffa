/*
 * Supplies the ship side of the shared production page: which rows to offer, how large a batch may
 * be, and what training sends. The base class calls these overrides while it draws the chosen ship
 * and when a button is tapped. A slot without a building closes the screen before the page is set
 * up.
 */
#include "app/data/city/BuildingMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/production/ProductionPage.h"
#include "app/routes/buildings.h"

namespace brim {

/// Trains a batch of one of a dock's ships, or shows the batch that is running.
class BuildTraining final : public ProductionPage {
public:
    void open(const route::BuildTraining& route) {
        const BuildingRecord* dock = buildingMgr().getBuildingDataByPos(route.slot);
        if (!dock)
            return close();
        initPage("ui/Layer/build_fleettrain_menu", route.slot, rules::shipsBuiltBy(dock->bType));
    }

private:
    int capOf(const ShipRow& ship) const override {
        return rules::batchCap(ship, production(), utils::resourcesHeld());
    }

    void showAttributes(const ShipRow& ship) override {
        // Paired by position with the attributes, so the order must match that of
        // rules::shipAttributes. Each name also selects the widgets: "hull" fills Text_hull and
        // Bar_hull.
        static constexpr std::array<std::string_view, 8> kBars{"attack", "shield", "hull",   "range",
                                                               "speed",  "load",   "upkeep", "power"};
        showBars(rules::shipAttributes(ship), kBars);
    }

    int ownedOf(const ShipRow& ship) const override { return playerinfoMgr().getForceCount(ship.id()); }
    std::string_view lockTextKey() const override { return "BuldUpUnlockBattleShipTips"; }
    // Compares tiers, not ids, so cells that share the chosen ship's tier are marked together.
    bool isMarked(const ShipRow& cell) const override { return cell.ship_tier() == chosen().ship_tier(); }

    void train() override {
        using namespace guideViewConst;
        using enum GuideMessage;
        // A count of 0 sends nothing, yet the page still finishes. In the two guide steps named
        // here, messages are fed locally in place of the request.
        if (count() > 0) {
            if (guideManager().isUndergoindGuide(mainCityStartArray5))
                guideNetData().feed({SCProduceShip, SCProduceShipInfoChange});
            else if (guideManager().isUndergoindGuide(back2CityGuide02))
                guideNetData().feed({SCCDDataProduceDef, SCProduceDefInfoChange});
            else
                send(0);
        }
        finish();
    }

    void trainNow() override {
        // A refusal leaves the page open with nothing sent.
        if (!utils::costDiamond(priceNow()))
            return;
        if (count() > 0)
            send(1);
        finish();
    }
};
REGISTER_VIEW(BuildTraining);

} // namespace brim
