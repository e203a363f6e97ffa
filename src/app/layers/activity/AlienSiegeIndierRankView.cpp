#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/activity/siegeRanking.h"
#include "app/routes/siege.h"
#include "app/ui/portraits.h"
#include "protocol/ProtocolConst.h"
#include "tables/player_protrait_potrait.h"

namespace brim {

/// The commanders' rankings of past sieges, the latest first; the player is framed, whatever his alliance.
class AlienSiegeIndierRankView final : public siege::RankingLayer {
public:
    void open(const route::AlienSiegeIndierRankView&) {
        openRanking("ui/Layer/activitycenter_alien_siege_individualranking", ProtocolConst::ALIEN_INVADE_PLAYER_RANK);
    }

private:
    void showIcon(Image& icon, int iconId) const override {
        if (const auto* portrait = table::player_protrait_potrait::find(iconId))
            utils::showHead(icon, fmt::format("{}.png", portrait->player_headicon()));
    }
    bool isOwn(int pid) const override { return pid == playerinfoMgr().basic().pid; }
};
REGISTER_VIEW(AlienSiegeIndierRankView);

} // namespace brim
