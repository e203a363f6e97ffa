#pragma once

#include "devserver/GameServer.h"
#include "devserver/core/PatchStore.h"
#include "devserver/net/Portal.h"

namespace brim::server {

/// The stand-in for the portal and the game server (see docs/devserver.md). It does all its work inside `poll`, so a
/// test can run it on the thread and the clock of the client. It needs a TableStore.
class DevServer {
public:
    /// How a journey has told the portal to misbehave.
    struct PortalFaults {
        bool isStalled = false;
        /// Other than 0, the status of every answer.
        int status = 0;
        /// By request: members that replace the answer's own, or with null remove them.
        std::map<std::string, Json> overrides;
        /// By path.
        std::map<std::string, std::string> files;
    };

    /// Throws if a port is taken or the data folder can't be used.
    explicit DevServer(Options options);

    World& world() { return _world; }
    GameServer& game() { return _game; }
    PatchStore& patches() { return _patches; }
    PortalFaults portalFaults;
    /// The photos that players' phones have uploaded as portraits, by key, served under kPicturePath.
    static constexpr std::string_view kPicturePath = "/portraits/";
    static bool isPictureKey(std::string_view key);
    std::map<std::string, std::string, std::less<>> pictures;
    /// The last word of each web request's path, and its query.
    Signal<std::string_view, const Json&> visited;

    /// What the client's `--portal` takes.
    std::string portalEntry() const;
    std::string webAddress() const;

    /// Never waits.
    void poll();

    /// Throws if the line names no command or does not suit it.
    void runCommand(std::string_view line);
    static std::vector<std::string> commandUsages();

private:
    WebAnswer answer(const WebRequest& request);
    Json accountAnswer(const Json& query);

    World _world;
    GameServer _game{_world};
    PatchStore _patches{_world.options().dataDir / "patches"};
    Portal _portal{_world.options().portalPort};
};

} // namespace brim::server
