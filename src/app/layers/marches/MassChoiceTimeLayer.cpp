/*
 * Lets the player pick a waiting time and then a fleet, and sends both to the server as a rally
 * request. choose keeps the picked number in _chosen and moves the check mark; Button_ok hands
 * that number to the fleet screen's callback, which builds the request.
 */
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "protocol/battle.h"

namespace brim {
namespace {

/// The waiting times, as the server numbers them: 5, 10, 30 and 60 minutes.
constexpr int kWaits = 4;

} // namespace

/// Starts a rally: how long it waits for the alliance, then the leader's fleet.
class MassChoiceTimeLayer final : public BasicLayer {
public:
    void open(const route::MassChoiceTimeLayer& route) {
        initUI("ui/Layer/alliance_rallying_attack_time");
        closeOnTap("Panel_bg");
        closeOnTap("Button_cancel");
        for (int wait = 1; wait <= kWaits; ++wait)
            onTap(fmt::format("Button_time{}", wait), [this, wait] { choose(wait); });
        // _chosen is read at the tap, not when open runs, so the last pick counts; the callback
        // then carries its own copy.
        onTap("Button_ok", [this, tileId = route.pos] {
            UIMgr().pushView(route::BattlePrepareLayer{
                .callBack = bind([wait = _chosen](std::optional<int> pos, const route::TroopSelection& ships, bool) {
                    proto::CSRallyReq request{.nMinuteType = wait, .nTargetPos = pos.value_or(0)};
                    for (const auto& [shipType, count] : ships)
                        request.stFM.vTroop.push_back({.nExlID = shipType, .nCount = count});
                    networkManager().send2Socket(request);
                }),
                .pos = tileId,
                .chuzhengType = rules::DispatchKind::massSelf});
        });
        // Draws the first check mark, so that the picture agrees with _chosen from the start.
        choose(1);
    }

private:
    void choose(int wait) {
        _chosen = wait;
        // Sets all four marks on each pick: choosing 3 shows the third and hides 1, 2 and 4.
        for (int each = 1; each <= kWaits; ++each)
            node(fmt::format("Button_time{}", each)).get("Image_check").setVisible(each == wait);
    }

    int _chosen = 1;
};
REGISTER_VIEW(MassChoiceTimeLayer);

} // namespace brim
