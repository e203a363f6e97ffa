#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/activity/siegeRanking.h"
#include "app/routes/siege.h"
#include "app/ui/portraits.h"
#include "protocol/ProtocolConst.h"

namespace brim {

/// The alliances' rankings of past sieges, the latest first; the player's alliance is framed.
class AlienSiegeUnionRankView final : public siege::RankingLayer {
public:
    void open(const route::AlienSiegeUnionRankView&) {
        openRanking("ui/Layer/activitycenter_alien_siege_allianceranking", ProtocolConst::ALIEN_INVADE_GANG_RANK);
    }

private:
    void showIcon(Image& icon, int iconId) const override { utils::doUnionIcon(icon, iconId); }
    bool isOwn(int pid) const override { return pid != 0 && pid == playerinfoMgr().basic().nGangID; }
};
REGISTER_VIEW(AlienSiegeUnionRankView);

} // namespace brim
