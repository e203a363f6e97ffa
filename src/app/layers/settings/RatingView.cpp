#include "app/config/GlobalVar.h"
#include "app/routes/account.h"
#include "app/services/account/outsidePages.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/recommendations.h"
#include "app/util/host.h"
#include "platform/base/Bridge.h"
#include "protocol/ProtocolConst.h"
#include "protocol/connection.h"

namespace brim {
namespace {

using namespace ProtocolConst;

void tellServer(int operation) {
    networkManager().send2Socket(proto::CSNotifySometing{operation});
}

/// Only the stores that this build came from have the game's page.
bool hasStorePage() {
    if (bridge().isAndroid())
        return utils::isGooglePlay() || globalVar().ChannelID == CHANNEL_ID_AMAZON;
    return bridge().isIos();
}

} // namespace

/// Asks the player to rate the game in its store, or to tell the help desk what is wrong.
class RatingView final : public BasicLayer {
public:
    void open(const route::RatingView&) {
        layerOrder = 1000;
        swallowTouch = false;
        initUI("ui/Layer/rateing_hint_box");
        onTap("Button_rate", [this] {
            if (hasStorePage())
                openStorePage();
            tellServer(NotifySometing_Pingfen);
            close();
        });
        for (const auto* name : {"Button_close", "Button_later", "Panel_bg"})
            onTap(name, [this] { dismiss(); });
        onTap("Button_complain", [this] {
            tellServer(NotifySometing_ClosePF);
            if (!bridge().isDesktop())
                bridge().call(HostCall::ShowHelpDeskConversation);
            close();
            utils::pushRecommedView();
        });
    }

private:
    void dismiss() {
        tellServer(NotifySometing_ClosePF);
        close();
        utils::pushRecommedView();
    }
};
REGISTER_VIEW(RatingView);

} // namespace brim
