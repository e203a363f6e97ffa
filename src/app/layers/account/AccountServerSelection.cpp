/*
 * Shows one button per known server and, after a warning, sends the device id deletion request for
 * the chosen one. The buttons are copies of one from the layout, made from the server list as it
 * stands on opening. Only an accepted answer removes the cached account file and restarts the app,
 * so a refusal leaves the local data as it was.
 */
#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/stack/UIManager.h"
#include "platform/widget/Button.h"

namespace brim {

/// The kingdoms in which this device may give up its base and start anew.
class AccountServerSelection final : public BasicLayer {
public:
    void open(const route::AccountServerSelection&) {
        layerOrder = 1000;
        swallowTouch = false;
        initUI("ui/Layer/setting_account_serverselection_temp");
        closeOnTap("Panel_bg");
        Node& grid = node("Panel_servers");
        // The copy is taken and held by a Ref before the grid is emptied, so clearing the children
        // cannot destroy the model.
        const Ref<Node> model = node("Button_server1").clone();
        grid.removeAllChildren();
        for (const proto::ServerItem& server : shared().serverList) {
            auto& button = dynamic_cast<Button&>(grid.addChild(model->clone()));
            button.setString(server.sName);
            button.setOnClick(bind([this, id = server.ID] { ask(id); }));
        }
        listen<proto::SCDelDeviceIDResp>([](const proto::SCDelDeviceIDResp& answer) {
            if (answer.nOk != 1)
                return;
            gLocalSaveData().removeAccountCacheFile();
            gApp().restartAppOnNextFrame();
        });
    }

private:
    void ask(int serverId) {
        // A non-empty channelID counts as linked. It changes the warning's text only; the request
        // is the same.
        const bool isLinked = !playerDataMgr().getBasicInfo().channelID.empty();
        UIMgr().pushView(
            route::WarningView{getText(isLinked ? "FBAccountNewgame_bind" : "FBAccountNewgame_unbind"),
                               bind([serverId] { networkManager().send2Socket(proto::CSDelDeviceIDReq{serverId}); })});
    }
};
REGISTER_VIEW(AccountServerSelection);

} // namespace brim
