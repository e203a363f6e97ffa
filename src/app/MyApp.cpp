/*
 * Builds one run of the game, drives it and takes it apart. The constructor makes the parts, run
 * hooks the update into each frame and enters the first scene, and enter finds further scenes by
 * their route's name. A restart goes through the callback given to the constructor, which destroys
 * this object and makes the next. The audio, the director and the caches outlive a run, so the
 * destructor has to clear what this one left in them.
 */
#include "app/MyApp.h"

#include "app/NetworkReporter.h"
#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/language.h"
#include "app/config/tables/TableStore.h"
#include "app/config/text.h"
#include "app/data/DataMgr.h"
#include "app/data/GlobalManager.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/scenes.h"
#include "app/services/account/AccountManager.h"
#include "app/services/account/PortraitCache.h"
#include "app/services/patch/patchFolder.h"
#include "app/services/phone/PhoneService.h"
#include "app/services/purchase/IapManager.h"
#include "app/sync/PlayerSync.h"
#include "app/ui/GuideMasks.h"
#include "app/ui/PoolManager.h"
#include "app/ui/ResLoaderMgr.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/developer/DebugConsole.h"
#include "app/ui/markUp.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/animation/AnimationCache.h"
#include "platform/base/Bridge.h"
#include "platform/base/HttpClient.h"
#include "platform/base/Log.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/text/BitmapFont.h"
#include "platform/widget/Widget.h"

namespace brim {
namespace {

/// What the device and the settings file say, which every later part may read.
struct Settings {
    // The build's values go in first, and what the device says then replaces some of them.
    explicit Settings(const BuildSettings& build) : globals(build), saved(build) {
        const Device& device = bridge().device();
        globals.Revision = patchFolder::settleRevision(build.Revision);
        globals.ChannelID = device.channelId;
        globals.CountryCode = device.country;
        globals.LanguageCode = utils::getLanguageCode(device.language, device.country);
        saved.initGameData();
        // The saved switches are numbers: 1 is on, and anything else is off.
        audio().sfxFlag = saved.soundSfx == 1;
        audio().musicFlag = saved.soundBg == 1;
        utils::initLanguageCode();
    }

    GlobalVar globals;
    LocalSaveData saved;
};

} // namespace

/// In the order in which they are made. Each may use those before it.
struct MyApp::Parts {
    explicit Parts(const BuildSettings& build) : settings(build) {}

    Settings settings;
    TableStore tables;
    SharedFields sharedFields;
    Layouts layouts;
    PoolManager pools;
    ResLoaderMgr resources;
    ShaderMgr shaders;
    EventMgr events;
    NetworkReporter reporter;
    // Takes the reporter, so it has to stay below it.
    NetworkManager network{reporter};
    GuideManager guide;
    GuideNetData guideMessages;
    MonthCardMgr cards;
    IapManager purchases;
    GlobalManager global;
    DataMgr managers;
    PlayerSync sync;
    UIManager screens;
    GuideMasks guideMasks;
    PhoneService phone;
    PortraitCache portraits;
    AccountManager accounts;
    DebugConsole console;
};

MyApp::MyApp(const BuildSettings& settings, std::optional<ServerAddress> serverData, Restart restart)
    : _serverData(std::move(serverData)), _restart(std::move(restart)), _parts(std::make_unique<Parts>(settings)) {
    // Asks the guide manager at each call, so the screens see the guide end without being told.
    _parts->screens.isGuideOver = [] { return guideManager().GuideOver(); };
    utils::installMarkUp();
    Widget::clickSounded().connect(bind([](std::string_view sound) { audio().playSound(sound); }));
}

MyApp::~MyApp() {
    audio().stopMusic(true);
    audio().stopAllSounds();
    // Views and scenes go while the parts still exist, since they may use them until the end.
    // Requests are cancelled before the parts go, so that no answer reaches one that is gone.
    _parts->screens.clearView();
    director().clearScenes();
    httpClient().cancelAll();
    // Reset by hand, because members would otherwise be destroyed only after this body, and the
    // caches below have to be cleared once nothing of the run uses them.
    _parts.reset();
    // The next run reads everything anew, so that it finds what a patch has brought.
    animationCache().clear();
    frameCache().clear();
    BitmapFont::forgetAll();
    releaseTextTables();
}

void MyApp::run() {
    // Set before the first update, which measures its frame from here.
    _currentTime = wallTime();
    scheduler().everyFrame(bind([this] { update(); }));
    enterScene(route::IconScene{});
}

void MyApp::update() {
    const Seconds now = wallTime();
    // Stores the new time and subtracts the old in one step: from 10.00 to 10.02 the frame took
    // 0.02 seconds. This comes before the message, so that its receivers find the current frame's
    // length.
    _deltaTime = now - std::exchange(_currentTime, now);
    eventMgr().sendMessage(event::FRAME_UPDATE);
}

void MyApp::enter(const AnyRoute& route, SceneFade fade, SceneChange change) {
    const auto* entry = Registry<BaseScene>::find(route.name());
    // A route without a registered scene is only logged, and the present scene stays.
    if (!entry)
        return logInfo("{} has no scene yet", route.name());
    const Ref<BaseScene> scene = entry->make();
    scene->setName(route.name());
    // The scene is queued first, so that one which it enters while it opens comes after it.
    const auto transition = fade.duration > 0s ? std::optional(Fade{fade.duration, fade.color}) : std::nullopt;
    if (change == SceneChange::Push)
        director().pushScene(scene, transition);
    else
        director().replaceScene(scene, transition);
    // Told after the scene is queued but before it opens, so that listeners hear of it ahead of
    // any scene that it enters itself.
    _parts->screens.opened.emit(route.name());
    entry->open(*scene, route);
}

void MyApp::popScene() {
    director().popScene();
}

/// The first request that falls due ends this object, and with it every other.
void MyApp::restartAppOnNextFrame(Seconds delay, std::optional<ServerAddress> preferred) {
    // Holds its own copies of the callback and the address, because calling it destroys this
    // object, and _restart with it.
    const auto restart = bind([restart = _restart, preferred] { restart(preferred); });
    // Once the delay is over it still waits for the gap between two frames, so that no scene is
    // destroyed in the middle of its own update.
    scheduler().after(delay, bind([restart] { director().betweenFrames(restart); }));
}

} // namespace brim
