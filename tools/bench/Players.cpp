#include "tools/bench/Players.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "app/data/DataMgr.h"
#include "app/data/GlobalManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/sync/PlayerSync.h"
#include "app/ui/list/BaseScrollView.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "protocol/player.h"

namespace brim::bench {

StandInPlayer::StandInPlayer(const std::string& folder, const std::string& preset,
                             const std::function<bool()>& isArrived,
                             const std::function<void(server::World&)>& prepare) {
    BuildSettings settings;
    {
        const StandInsShare standIns;
        _server.emplace(server::Options{.dataDir = files::writableFolder() / folder, .preset = preset});
        settings.usePortals({_server->portalEntry()});
        settings.patchPublicKey = _server->patches().publicKey();
        if (prepare)
            prepare(_server->world());
    }
    _client.emplace(settings);
    _client->start();
    frameUntil(isArrived);
    networkManager().received.connect(_listener.bind([this](proto::MessageView) { ++_messages; }));
}

StandInPlayer::~StandInPlayer() {
    networkManager().received.disconnect(_listener);
    _client.reset();
    const StandInsShare standIns;
    _server.reset();
}

void StandInPlayer::step() {
    serve();
    play();
    const StandInsShare standIns;
    _server->poll();
}

double StandInPlayer::timedStep() {
    serve();
    const auto start = std::chrono::steady_clock::now();
    play();
    const auto end = std::chrono::steady_clock::now();
    const StandInsShare standIns;
    _server->poll();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void StandInPlayer::serve() {
    _clock.advance(kFrame);
    const StandInsShare standIns;
    _server->poll();
}

void StandInPlayer::command(const std::string& line) {
    const StandInsShare standIns;
    _server->runCommand(line);
}

void StandInPlayer::play() {
    httpClient().poll();
    director().update(kFrame);
}

void StandInPlayer::frameUntil(const std::function<bool()>& isThere, const std::function<void()>& frame,
                               Seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!isThere()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the bench's player does not get where it is going");
        frame ? frame() : step();
        std::this_thread::sleep_for(100us);
    }
}

bool StandInPlayer::isInCity() {
    const BaseScene* scene = uiManager().curScene();
    return scene && scene->name() == "MainScene" && playerinfoMgr().hasRecord() &&
           !uiManager().findView("LoadingLayer") && !director().isFading();
}

OfflinePlayer::OfflinePlayer() {
    _client.start();
    while (!globalManager().appPreload().isDone()) {
    }
    dataMgr().reload();
    playerSync().registerEvent();
}

void OfflinePlayer::logIn(const proto::SCUserData& login) {
    playerSync().initPlayerData(login);
    _director.replaceScene(make<BaseScene>());
    frame();
}

void OfflinePlayer::frame() {
    director().update(kFrame);
    director().draw();
}

proto::SCUserData presetLogin(const std::string& folder, const std::string& preset,
                              const std::function<void(server::World&, server::Account&)>& prepare) {
    server::World world({.dataDir = files::writableFolder() / folder, .preset = preset});
    std::optional<proto::SCUserData> login;
    world.sending.connect(unowned([&](const server::Account&, proto::MessageView message) {
        if (const auto* record = message.find<proto::SCUserData>())
            login = *record;
    }));
    server::Account& account = world.createAccount("bench");
    world.logIn(account);
    if (prepare) {
        prepare(world, account);
        world.logIn(account);
    }
    return login.value();
}

FrameFigures scrollFrames(BaseScrollView& list, double step, double from) {
    FrameMeter meter(11);
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        const double offset = std::fmod(from + frame * step, std::max(1.0, list.maxOffset().y));
        meter.frame([&] {
            if (step != 0)
                list.scrollTo({0, offset});
            director().update(kFrame);
        });
    }
    return meter.figures();
}

} // namespace brim::bench
