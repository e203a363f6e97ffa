#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/Client.h"
#include "app/config/tables/TableStore.h"
#include "app/net/NetworkManager.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/DevServer.h"
#include "framework/Audio.h"
#include "platform/base/Clock.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/scene/Director.h"
#include "protocol/Message.h"
#include "tools/bench/Figures.h"

namespace brim::proto {
struct SCUserData;
}
namespace brim::server {
class World;
struct Account;
} // namespace brim::server
namespace brim {
class BaseScrollView;
}

// The players whose screens the figures are measured on.
namespace brim::bench {

inline constexpr Seconds kFrame = 1s / 60.0;

/// The largest account, logged in through the stand-in's portal and game server as a player would be, in its city.
/// The client's and the stand-in's time move by a frame at each step, as on a phone at 60 Hz.
class StandInPlayer {
public:
    /// The stand-in keeps its kingdom in `folder`, under the writable folder. The account is of `preset`, changed by
    /// `prepare` before it logs in, and the login ends once `isArrived`.
    explicit StandInPlayer(const std::string& folder, const std::string& preset = "max",
                           const std::function<bool()>& isArrived = isInCity,
                           const std::function<void(server::World&)>& prepare = {});
    ~StandInPlayer();

    /// A frame of the client, with the stand-in's answers before and after it.
    void step();
    /// The same, answering how long the client's own part took, in milliseconds.
    double timedStep();
    /// The stand-in's part of a frame: it runs in this process, but is no part of the client's work.
    void serve();
    /// The client's part of a frame, without the stand-in's.
    void play();

    /// That many steps.
    void steps(int frames);

    /// From `open`, which pushes a screen, to the end of the update of the first frame that shows it, on the median
    /// of several: the client's own work.
    double openingMs(const Work& open);

    /// `frames` frames, each served by the stand-in, after `beforeFrame` if given; the frames that take in a message,
    /// as a heartbeat's answer, count as ones with new text.
    FrameFigures measureFrames(int frames, const std::function<void(int)>& beforeFrame = {});

    /// The screen in front at rest, once 60 steps have filled its pools: its draw calls, and its allocations in the
    /// frames without new text, leaving out those that take in a message.
    void measureAtRest(std::string_view name);

    /// Frames (`frame`, or a step) until `isThere`, for at most `limit`.
    void frameUntil(const std::function<bool()>& isThere, const std::function<void()>& frame = {}, Seconds limit = 60s);

    server::DevServer& server() { return *_server; }
    /// A command to the stand-in, as a journey gives it.
    void command(const std::string& line);

    /// Whether a message of the server came since the last time this was asked: the frame that takes in a heartbeat's
    /// answer or a push is no part of the screen that it is measured on.
    bool tookMessage() { return std::exchange(_messages, 0) > 0; }

    /// In the city, with nothing loading or fading.
    static bool isInCity();

private:
    ManualClock _clock{wallTime()};
    TableStore _tables;
    std::optional<server::DevServer> _server;
    Director _director{{.designSize = Client::designSizeFor({}), .isOffscreen = true}};
    ScriptedBridge _phone;
    Audio _audio{Mixer::Output::Silent};
    std::optional<Client> _client;
    Owner _listener;
    int _messages = 0;
};

/// A client given its login record straight, with no server behind it; screens are pushed on an empty scene.
class OfflinePlayer {
public:
    OfflinePlayer();

    /// Takes the record in as the login does, and shows an empty scene.
    void logIn(const proto::SCUserData& login);

    /// A frame, updated and drawn.
    static void frame();

private:
    Director _director{{.designSize = Client::designSizeFor({}), .isOffscreen = true}};
    ScriptedBridge _phone;
    Audio _audio{Mixer::Output::Silent};
    Client _client{{}};
};

/// Opening a screen on a player in its city, as `openingMs` measures it, then its frames at rest.
template <class Route>
void measureScreen(StandInPlayer& city, std::string_view name, const Route& route) {
    atMost(std::string("opening ").append(name).append(" on the largest account"),
           city.openingMs([&] { UIMgr().pushView(route); }), 16, "ms");
    UIMgr().pushView(route);
    city.measureAtRest(name);
    UIMgr().popView();
    city.step();
}

/// Frames of an offline player, updated and drawn, so that what was pushed or taken in settles.
void settle(int frames = 30);

/// The login record that the stand-in sends a new account of `preset`, its kingdom kept in `folder` under the
/// writable folder. `prepare`, when given, changes the logged-in account on the server, which then logs it in again.
proto::SCUserData presetLogin(const std::string& folder, const std::string& preset,
                              const std::function<void(server::World&, server::Account&)>& prepare = {});

/// Frames of a list that moves by a step each frame from an offset, or that stands still. The first fill the pools.
inline constexpr int kScrollFrames = 120;
FrameFigures scrollFrames(BaseScrollView& list, double step, double from = 0);

/// The nodes on the stage and its overlay, by their type and name.
std::map<std::string, int> nodeCensus();
/// Prints each kind of node of which the stage holds more than the census `before`, which was taken `then`.
void printCensusGrowth(const std::map<std::string, int>& before, std::string_view then, std::string_view now);

/// From the push of `route` to the end of the first frame that shows it, on an offline player; see
/// `medianOpeningMs`.
template <class Route>
double openingMs(const Route& route) {
    return medianOpeningMs([&] { UIMgr().pushView(route); }, OfflinePlayer::frame);
}

/// The same to the end of that frame's update, without its draw: the client's own work.
template <class Route>
double ownOpeningMs(const Route& route) {
    return medianOpeningMs([&] { UIMgr().pushView(route); }, [] { director().update(kFrame); });
}

/// The same with the server's answer taken in between the push and that frame.
template <class Route>
double ownOpeningMs(const Route& route, const proto::Message& answer) {
    return medianOpeningMs(
        [&] {
            UIMgr().pushView(route);
            networkManager().dispatchEvent(answer);
        },
        [] { director().update(kFrame); });
}

/// `count` changes of the materials' counts taken in at once, and the next frame's update, in milliseconds; the
/// frame is drawn after it.
double materialChangesMs(int count);

} // namespace brim::bench
