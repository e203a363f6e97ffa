#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/march.h"

namespace brim {

/// An own fleet exploring a wormhole: its share done and its time left, until it is done or called home. Touches
/// beside it reach the map.
class WormholeExploreLayer final : public BasicLayer {
public:
    void open(const route::WormholeExploreLayer& route) {
        swallowTouch = false;
        initUI("ui/Layer/worldmap_wormhole_explore");
        setMaskOpacity(0);
        _troopId = route.troopId;
        onTap("Button_recall", [this] {
            networkManager().send2Socket(proto::CSTroopCallBackReq{.nType = 0, .nID = _troopId});
            close();
        });
        everyFrame([this] { follow(); });
        follow();
    }

    // Its title bar and panel stand where the map's bars would be, and they hide under them.
    void onEnter() override {
        BasicLayer::onEnter();
        if (auto* map = UIMgr().find<route::ResMapLayer>())
            map->showBars(false);
    }
    void onExit() override {
        if (auto* map = UIMgr().find<route::ResMapLayer>())
            map->showBars(true);
        BasicLayer::onExit();
    }

private:
    void follow() {
        const OwnTroop* troop = playerinfoMgr().findTroop(_troopId);
        // Closing before the share keeps a march of no length from dividing by it. A fleet that has left the
        // wormhole, called home or shut out when it closed, explores no more.
        if (!troop || troop->nState != ProtocolConst::TROOP_STATE_MINE || troop->leftTime <= 1)
            return close();
        const double share = troop->leftTime / troop->nAllTime;
        get<Bar>("Bar_progress").setFraction(share);
        const double seconds = std::ceil(troop->leftTime);
        if (seconds == _shownSeconds)
            return;
        _shownSeconds = seconds;
        setText("Text_left", utils::durationText(seconds));
        setText("Text_count", fmt::format("{}%", static_cast<int>(std::floor(share * 100))));
    }

    int _troopId = 0;
    double _shownSeconds = -1;
};
REGISTER_VIEW(WormholeExploreLayer);

} // namespace brim
