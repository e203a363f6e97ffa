/*
 * Shows a grid of flags, sends the tapped one's code to the server, and leaves the player's data
 * alone until the answer comes.
 */
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/city.h"
#include "app/routes/settings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/flagGrid.h"
#include "protocol/account.h"

namespace brim {

/// The flags that a player may fly beside their name.
class SettingNationFlag final : public BasicLayer {
public:
    void open(const route::SettingNationFlag&) {
        initFullUI("ui/Layer/main_commander_setting_flag");
        utils::fillFlagGrid(
            *this, bind([](const std::string& code) { networkManager().send2Socket(proto::CSSetCountryReq{code}); }));
        listen<proto::SCSetCountryResp>([](const proto::SCSetCountryResp& answer) {
            // The country comes from the answer, not from the tap, and is stored before the event
            // so that its listeners read the new one.
            playerDataMgr().getBasicInfo().country = answer.country;
            eventMgr().sendMessage(event::REFRESH_NATION);
        });
    }
};
REGISTER_VIEW(SettingNationFlag);

} // namespace brim
