#include "app/config/LocalSaveData.h"
#include "app/config/language.h"
#include "app/data/DataMgr.h"
#include "app/data/GlobalManager.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/sync/PlayerSync.h"
#include "app/ui/markUp.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/DevServer.h"
#include "devserver/core/presets.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "protocol/account.h"
#include "protocol/json.h"
#include "tools/drive/Command.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

constexpr Color kBackdrop = Color::hex(0x1a2440);

void choosePreset(Journey& journey, Arguments& args) {
    // Without an argument the world keeps the preset it has.
    if (!args.isEmpty())
        journey.server().world().setPreset(args.word());
}

/// Takes the place of the logo, and of all that would follow it.
void enterEmptyScene(Journey& journey) {
    journey.start();
    // Written whatever the preset, so even `connect guided` starts with the guide stored as over
    // on the client.
    gLocalSaveData().nGuideID = server::kGuideOver;
    const auto scene = make<BaseScene>();
    scene->add<ColorLayer>(kBackdrop);
    director().replaceScene(scene);
    journey.step();
}

void takeLoginRecord(const proto::SCUserData& login) {
    // Comes first, because the language below is read from the player's record.
    playerSync().initPlayerData(login);
    // The account's language, as the login scene takes it: Arabic comes only that way.
    utils::initLanguageCode(playerinfoMgr().basic().language);
    utils::installMarkUp();
    playerSync().sendRequestServer();
    shared().connectSuccessServer = shared().curConnectServerInfo;
    networkManager().send2Socket(proto::CSPlayerLoginEndReq{.nOk = 1});
}

/// The login scene's work on the game server, without the scene, the portal and the pictures.
void logInDirectly(Journey& journey) {
    server::World& world = journey.server().world();
    const std::string& device = journey.phone().device().id;
    const server::Account* known = world.findByDevice(device);
    // A device that the world knows keeps its account and token; only an unknown one gets a new
    // account.
    const std::string token = (known ? *known : world.createAccount(device)).token;

    // Takes no journey step while it waits; the tables are reloaded only once the preload is done.
    while (!globalManager().appPreload().isDone()) {
    }
    dataMgr().reload();
    playerSync().registerEvent();
    shared().gameServerList = journey.server().game().addresses();
    // Registered before connecting, so that the record can't arrive without a listener.
    networkManager().addEventListener<proto::SCUserData>(journey.bind(takeLoginRecord));
    networkManager().connect(shared().gameServerList, journey.bind([token] {
        networkManager().send2Socket(proto::CSAccountLoginReq{ProtocolConst::SERVER_PROTO_VERSION, token});
    }));
    // `unless` gives an empty complaint once the record is there, which ends the wait.
    journey.await(Journey::kLongPatience, [] { return unless(playerinfoMgr().hasRecord(), "no record arrives"); });
}

} // namespace

COMMAND("login", "[guided|skipped|veteran|max|fresh]") {
    // Peeked at, since choosePreset takes the word out of the arguments.
    const bool isFresh = !args.isEmpty() && args.peek() == "fresh";
    choosePreset(journey, args);
    if (isFresh) {
        // A new install's first login ends in the opening story, at its first step's screen.
        journey.await(Journey::kLongPatience, [] {
            const BaseScene* scene = uiManager().curScene();
            const bool isThere = scene && scene->name() == "TutorialScene" && !uiManager().viewNames().empty();
            return unless(isThere && !director().isFading(), "the login does not reach the story");
        });
        return journey.letGameAnswer();
    }
    journey.await(Journey::kLongPatience, [] {
        const BaseScene* scene = uiManager().curScene();
        // The city's scene can already be current while the loading layer still covers it, so both
        // are checked.
        const bool isThere = scene && scene->name() == "MainScene" && findShown("LoadingLayer").empty();
        return unless(isThere && !director().isFading(), "the login does not reach the city");
    });
    journey.letGameAnswer();
}

COMMAND("connect", "[guided|skipped|veteran|max|fresh]") {
    choosePreset(journey, args);
    enterEmptyScene(journey);
    logInDirectly(journey);
    journey.letGameAnswer();
}

COMMAND("empty-scene", "") {
    enterEmptyScene(journey);
}

COMMAND("send", "REQUEST [JSON]") {
    const std::string name = args.word();
    journey.start();
    // The name was taken in a statement of its own: C++ leaves the order of a call's arguments
    // open, and the JSON must be read second.
    networkManager().send2Socket(proto::messageFromJson(name, args.object()));
    journey.letGameAnswer();
}

} // namespace brim::drive
