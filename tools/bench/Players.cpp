#include "tools/bench/Players.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <typeinfo>

#include "app/data/DataMgr.h"
#include "app/data/GlobalManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/sync/PlayerSync.h"
#include "app/ui/list/BaseScrollView.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/player.h"

namespace brim::bench {

/// Frames of a screen at rest, after those that fill its pools.
constexpr int kFramesAtRest = 120;

// The server comes first because the client's settings need its portal entry and public key, and
// `prepare` has to change the world before the login reads it. The share ends with its block, so
// the client's own blocks count as the client's. Listening starts after arrival, which leaves the
// login's messages out of `_messages`.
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

// The client goes first, while its server still exists, and outside the share.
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

// The clock moves here, by a sixtieth of a second a call. `play` alone leaves it standing, as in
// `openingMs`.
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

void StandInPlayer::steps(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        step();
}

double StandInPlayer::openingMs(const Work& open) {
    return medianOpeningMs(open, [this] { play(); });
}

FrameFigures StandInPlayer::measureFrames(int frames, const std::function<void(int)>& beforeFrame) {
    // Clears the messages that came before the measuring, so that the first frame is not taken for
    // one that received them.
    tookMessage();
    // The qualifier picks the free function; the bare name would find this method.
    return bench::measureFrames(
        frames, [this] { play(); },
        [&](int frame) {
            serve();
            if (beforeFrame)
                beforeFrame(frame);
        },
        [this] { return tookMessage(); });
}

void StandInPlayer::measureAtRest(std::string_view name) {
    steps(60);
    // Of the 120 frames, the first 11 count for draw calls but not for allocations, which leaves
    // 109 that do.
    FrameMeter rest(11);
    for (int frame = 0; frame < kFramesAtRest; ++frame) {
        serve();
        rest.frame([this] { play(); }, [this] { return tookMessage(); });
    }
    atMost(fmt::format("{} at rest: draw calls", name), rest.figures().drawCalls, 40);
    atMost(fmt::format("{} at rest: allocations in a frame without new text", name), rest.figures().quietAllocations,
           0);
}

void StandInPlayer::frameUntil(const std::function<bool()>& isThere, const std::function<void()>& frame,
                               Seconds limit) {
    // Real time, not the manual clock: a login that gets stuck ends with an exception after
    // `limit`, however many frames have run. If `isThere` holds from the start, no frame is run.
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

void settle(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        OfflinePlayer::frame();
}

double materialChangesMs(int count) {
    proto::SCPlayerInfoChange change;
    // Item 0 gives 500011, item 14 gives 500151, item 15 gives 500012 and item 89 gives 500156.
    // From item 90 on the ids repeat, with higher counts.
    for (int item = 0; item < count; ++item)
        change.vItems.push_back({.nType = ProtocolConst::ITEM_CHANGE_COUNT,
                                 .nID = static_cast<uint32_t>(500011 + item % 15 * 10 + item / 15 % 6),
                                 .nChangeTo = static_cast<uint32_t>(40 + item)});
    // Lets earlier changes settle, so that the timed update does not pay for them.
    settle();
    const auto start = std::chrono::steady_clock::now();
    networkManager().dispatchEvent(proto::Message(change));
    director().update(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    director().draw();
    return ms;
}

// The server runs without a client; the handler on `sending` picks the login record out of its
// messages. A second login, after `prepare`, overwrites the first record. If none was sent,
// `value` throws.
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
        // Wraps round to the top: with a step of 30 from 100 and a largest offset of 250, frame 4
        // is at 220 and frame 5 at 0. The lower bound of 1 avoids a remainder by zero for a list
        // that does not scroll.
        const double offset = std::fmod(from + frame * step, std::max(1.0, list.maxOffset().y));
        meter.frame([&] {
            if (step != 0)
                list.scrollTo({0, offset});
            director().update(kFrame);
        });
    }
    return meter.figures();
}

namespace {

// Nodes of the same type and name share an entry, which starts at zero when first met.
void countNodes(const Node& node, std::map<std::string, int>& census) {
    ++census[fmt::format("{} \"{}\"", typeid(node).name(), node.name())];
    for (const Ref<Node>& child : node.childSpan())
        countNodes(*child, census);
}

} // namespace

std::map<std::string, int> nodeCensus() {
    std::map<std::string, int> census;
    if (const Scene* scene = director().runningScene())
        countNodes(*scene, census);
    countNodes(director().overlay(), census);
    return census;
}

// Kinds that shrank or vanished are not printed, and a kind that is new counts as 0 before.
void printCensusGrowth(const std::map<std::string, int>& before, std::string_view then, std::string_view now) {
    for (const auto& [kind, count] : nodeCensus())
        if (const auto was = before.find(kind); was == before.end() || was->second < count)
            fmt::print("  on the stage, {}: {} nodes {}, {} {}\n", kind, was == before.end() ? 0 : was->second, then,
                       count, now);
}

} // namespace brim::bench
