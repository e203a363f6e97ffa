#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/commander/vipLook.h"
#include "app/routes/commander.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/recommendations.h"

namespace brim {

/// The day's first look at the VIP: its level, what today's login gave, what tomorrow's will give, and the days in a
/// row. Its values are those of the login; closing it lets the next of the day's pop-ups come.
class DailyShowVIPInfo final : public BasicLayer {
public:
    void open(const route::DailyShowVIPInfo&) {
        initUI("ui/Layer/vip_login_status");
        const auto& points = playerDataMgr().getVipData();
        vip::showBadge(node("Panel_level"), playerDataMgr().getVipLevelData().nLevel);
        setText("Text_today", getText("vip_login_status1", points.nCurGetScore));
        setText("Text_tomorrow", getText("vip_login_status3", points.nNextDayScore));
        setText("Text_days", getText("vip_login_status2", playerinfoMgr().playerData.stLInfo.nConLoginDay));
        for (const auto* name : {"Button_close", "Panel_bg"})
            onTap(name, [this] { closeAndGoOn(); });
    }

private:
    void closeAndGoOn() {
        close();
        utils::pushRecommedView();
    }
};
REGISTER_VIEW(DailyShowVIPInfo);

} // namespace brim
