/*
 * Supplies what is particular to traps on the shared production screen: the defence centre's slot
 * and rows, the batch cap, three bars, the owned count and the two start buttons. ProductionPage
 * keeps the chosen row and the count, and the overrides here work from those. Both buttons end in
 * finish, whichever way the batch was started.
 */
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/production/ProductionPage.h"
#include "app/routes/buildings.h"
#include "app/util/numbers.h"

namespace brim {

/// Builds the defence centre's traps, within the room that the base has for them.
class TrapProduceLayer final : public ProductionPage {
public:
    void open(const route::TrapProduceLayer&) {
        initPage("ui/Layer/build_trapstrain_menu", buildingSlot::kDefenseCenter,
                 rules::shipsBuiltBy(buildingType::kDefenseCenter));
        // The total of all traps against the room for them, written once on opening; no other
        // method of this class updates it.
        setText("Text_capacity", fmt::format("{}/{}", utils::thousands(playerinfoMgr().getAllMineCount()),
                                             utils::thousands(playerDataMgr().getBasicInfo().nTrapCapicy)));
    }

private:
    int capOf(const ShipRow& trap) const override {
        // The room is shared, so the cap takes the count of all traps held, while ownedOf counts
        // only the given row's id.
        return rules::trapBatchCap(trap, production(), utils::resourcesHeld(),
                                   playerDataMgr().getBasicInfo().nTrapCapicy, playerinfoMgr().getAllMineCount());
    }

    void showAttributes(const ShipRow& trap) override {
        static constexpr std::array<std::string_view, 3> kBars{"attack", "range", "power"};
        showBars(rules::trapAttributes(trap), kBars);
    }

    int ownedOf(const ShipRow& trap) const override { return playerinfoMgr().getMineCount(trap.id()); }
    std::string_view lockTextKey() const override { return "BaseShipUnlockTips"; }
    bool isMarked(const ShipRow& cell) const override { return cell.id() == chosen().id(); }

    // Both buttons send any count, 0 too, and leave the judging to the server.
    void train() override {
        using enum GuideMessage;
        // In this guide step no batch is requested here: the guide data is fed the two message
        // names instead, and the screen then finishes as usual.
        if (guideManager().isUndergoindGuide(guideViewConst::back2CityGuide02))
            guideNetData().feed({SCCDDataProduceDef, SCProduceDefInfoChange});
        else
            send(0);
        finish();
    }

    void trainNow() override {
        // The 1 goes to bRMB, where train passes 0; the batch size is the page's present count in
        // both cases.
        send(1);
        finish();
    }
};
REGISTER_VIEW(TrapProduceLayer);

} // namespace brim
