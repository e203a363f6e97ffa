#include "app/data/alliance/UnionMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/core.h"
#include "app/routes/siege.h"
#include "app/rules/siege.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ActivityCountdown.h"
#include "protocol/activity.h"

namespace brim {

namespace {
/// The siege's pages say when it begins in words of their own.
constexpr std::string_view kBeginText = "BeginInTips";
} // namespace

/// The alliance's alien siege: how long until it starts or ends, its rewards, and its start for an officer of rank 4
/// or higher while it runs and has not been started. It asks for the siege's state each time it opens.
class ActivityCenterAlienSiegeLayer final : public BasicLayer {
public:
    void open(const route::ActivityCenterAlienSiegeLayer& route) {
        _isFull = true;
        _activity = route.activity;
        initFullUI("ui/Layer/activitycenter_alien_siege_defense");
        onTap("Button_begin", [this] {
            unionMgr().openActivity(rules::kSiegeOpening);
            close();
        });
        onTap("Button_viewrewards", [this] {
            if (_damage)
                UIMgr().pushView(route::ActivityCenterAlienSiegeRewardLayer{.activity = _activity, .damage = *_damage});
        });
        onTap("Button_info", [] {
            UIMgr().pushView(route::SimpleLayer{"ui/Layer/activity_info_box_alien_siege", "Panel_info"});
        });
        // Its rewards are those of the damage that the first answer tells.
        button("Button_viewrewards").setEnabled(false);
        listen<proto::SCAliensInvadeInfoResp>([this](const proto::SCAliensInvadeInfoResp& answer) { onInfo(answer); });
        networkManager().send2Socket(proto::CSAliensInvadeInfoReq{.nOk = 1});
        everyFrame([this](Seconds) { get<ActivityCountdown>("Panel_time").show(_activity, kBeginText); });
    }

private:
    void onInfo(const proto::SCAliensInvadeInfoResp& answer) {
        _damage = answer;
        button("Button_viewrewards").setEnabled(true);
        setShown("Button_begin", rules::maySiegeBeOpened(answer.nOpened != 0, _activity.nState, unionMgr().getMyNR()));
    }

    proto::GActivtyItem _activity;
    std::optional<proto::SCAliensInvadeInfoResp> _damage;
};
REGISTER_VIEW(ActivityCenterAlienSiegeLayer);

} // namespace brim
