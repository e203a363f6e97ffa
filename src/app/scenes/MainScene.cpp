#include "app/data/guide/GuideManager.h"
#include "app/data/pve/LevelMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/city.h"
#include "app/routes/core.h"
#include "app/routes/pve.h"
#include "app/routes/scenes.h"
#include "app/services/account/AccountManager.h"
#include "app/services/purchase/IapManager.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/animation/AnimationCache.h"

namespace brim {

/// The scene of the game proper. It draws nothing itself: it holds the stack of screens, with the city at the bottom.
/// A battle is pushed over it, and it is entered again afterwards.
class MainScene final : public BaseScene {
public:
    void open(const route::MainScene&) {
        for (const auto armature : kSharedArmatures)
            animationCache().load(armature);
        UIMgr().pushView(route::MainCityLayer{});
        iapManager().init();
        accountManager().init();
    }

    void onEnter() override {
        // The Enter event, on which BaseScene does this, comes too late for the screens that open here.
        uiManager().setCurScene(*this);
        if (shared().isBattleBack)
            returnToLevels();
        // A line lost on the way here, or during a battle, was told to the scene before, and its panel went with it.
        if (guideManager().GuideOver() && !networkManager().isConnected())
            UIMgr().pushView(route::SetNetWork{});
        audio().playMusicUnlessCurrent("sound/main_city.mp3");
    }

    void onCleanup() override {
        for (const auto armature : kSharedArmatures)
            animationCache().unload(armature);
    }

private:
    static constexpr std::string_view kSharedArmatures[] = {"map/png/city_ship", "anim/city_res_collect"};

    static void returnToLevels() {
        UIMgr().pushView(route::LevelSelectLayer{});
        if (levelMgr().takeIsNewChapter())
            UIMgr().pushView(route::ChapterSelectLayer{});
        shared().curDunID = 0;
        shared().isBattleBack = false;
        eventMgr().sendMessage(event::REFRESH_LEVEL_LIST);
    }
};
REGISTER_SCENE(MainScene);

} // namespace brim
