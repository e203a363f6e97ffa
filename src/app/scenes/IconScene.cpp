/*
 * Plays the logo animation, whose last frame leads on to account input when `debugLevel` is above
 * 0 and to the login otherwise. Meanwhile the saved region mask is settled, and it decides whether
 * the health advice is shown.
 */
#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/ui/common.h"
#include "app/routes/Application.h"
#include "app/routes/scenes.h"
#include "app/ui/stack/BaseScene.h"
#include "framework/Audio.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"
#include "protocol/ProtocolConst.h"

namespace brim {

/// The logo, with which every run begins. It also settles the client's region.
class IconScene final : public BaseScene {
public:
    void open(const route::IconScene&) {}

    void onEnter() override {
        UIMgr().removeMessageNode();
        Node& logo = addChild(loadLayout("ui/Layer/logo_screen"));
        Timeline::of(logo).play("show").onLastFrame(bind(enterLogin));

        // Has to come before the panel below, which reads the mask that is settled here.
        settleRegion();
        logo.get("Panel_healthadvice")
            .setVisible(gLocalSaveData().mainlandMask == ProtocolConst::CLIENT_REGION_CN_MAINBORAD);
        after(uiConfig::logoPlayVoiceDelayTime, [] { audio().playSound("sound/logo_voice.mp3"); });
    }

private:
    static void enterLogin() {
        if (globalVar().debugLevel > 0)
            gApp().enterScene(route::AccountInput{});
        else
            gApp().enterScene(route::LoginScene{});
    }

    static void settleRegion() {
        const GlobalVar& run = globalVar();
        auto& mask = gLocalSaveData().mainlandMask;
        if (run.CheckMainlandMask) {
            // A mask that is already set is kept, and `LoginScene` may still fill an empty one
            // from the version answer.
            if (!mask && run.CountryCode == "CN" && run.LanguageCode == "cn")
                mask = ProtocolConst::CLIENT_REGION_CN_MAINBORAD;
        } else if (run.CountryCode == "JP" && run.LanguageCode == "ja") {
            mask = ProtocolConst::CLIENT_REGION_JP;
        } else {
            // A mask saved by an earlier run is dropped: JP with "en", for instance, ends with
            // none.
            mask.reset();
        }
        gLocalSaveData().save();
    }
};
REGISTER_SCENE(IconScene);

} // namespace brim
