/*
 * Shows how full an ally's base is and leads to the choice of ships. Confirming opens the
 * preparation layer with a callback into send(), which builds the march request from the ships
 * chosen there, sends it and closes this layer.
 */
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/fleet.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "platform/widget/Bar.h"
#include "protocol/ProtocolConst.h"
#include "protocol/march.h"

namespace brim {

/// The room that an ally's base has left for reinforcements, and the way to send ships there.
class UnionReinforceLayer final : public BasicLayer {
public:
    void open(const route::UnionReinforceLayer& route) {
        initUI("ui/Layer/alliance_reinforcement_start");
        closeOnTap("Panel_bg");
        closeOnTap("Button_cancel");
        Bar& room = get<Bar>("Bar_count");
        // A limit of 0 shows a full bar and avoids dividing by zero. The cast keeps the fraction:
        // 30 of 40 gives 0.75, where whole numbers would give 0.
        room.setFraction(route.nMax > 0 ? static_cast<double>(route.nCur) / route.nMax : 1);
        room.setCaption(utils::thousands(route.nCur) + "/" + utils::thousands(route.nMax));
        onTap("Button_ok", [this, route] {
            // The selection is limited to the room left: 60 of 100 leaves 40, and a base already
            // over its limit leaves 0, not a negative number.
            UIMgr().pushView(route::BattlePrepareLayer{
                .callBack = bind([this](std::optional<int> pos, const route::TroopSelection& ships,
                                        bool withCommander) { send(pos.value_or(0), ships, withCommander); }),
                .pos = route.nPos,
                .chuzhengType = rules::DispatchKind::reInforce,
                .maxNum = std::max(route.nMax - route.nCur, 0)});
        });
    }

private:
    void send(int pos, const route::TroopSelection& ships, bool withCommander) {
        proto::CSTroopGoOutReq request{
            .nTargetPos = pos, .nType = ProtocolConst::TroopOutType_GiveTroop, .nHero = withCommander ? 1 : 0};
        // Each chosen ship type becomes one entry of the request, with its id and count.
        for (const auto& [type, count] : ships)
            request.stFM.vTroop.push_back({.nExlID = type, .nCount = count});
        networkManager().send2Socket(request);
        close();
    }
};
REGISTER_VIEW(UnionReinforceLayer);

} // namespace brim
