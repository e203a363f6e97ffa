#pragma once

#include <functional>
#include <map>

#include "devserver/core/Arguments.h"
#include "devserver/core/Changes.h"
#include "devserver/core/Player.h"

namespace brim::server {

class DevServer;
class World;

/// How far a new account has come.
struct Preset {
    std::string_view name;
    int commandCenter;
    int commanderLevel;
    int vipLevel;
    int credits;
    /// Of crystal and of electricity.
    int resources;
    /// Of each unlocked ship type, and of each item.
    int ships;
    int items;
    /// The highest level of alien that the account has defeated, which opens the next one to attack.
    int alienLevel;
    /// Whose base it gets; itself unless given.
    std::string_view base = {};
    /// It starts at the opening story, before the new-player guide.
    bool startsInStory = false;
    /// It has played the new-player guide to its last step, and keeps what the guide gave.
    bool finishedGuide = false;

    /// What the features fill in: the preset of the base.
    const Preset& filled() const { return base.empty() ? *this : named(base); }
    /// Its base is the one that the new-player guide builds.
    bool isNewcomer() const;

    /// Throws on an unknown name.
    static const Preset& named(std::string_view name);
};

/// What the features have told the server (see docs/devserver.md). Exceptions must get through these functions, which
/// is why they are no Callbacks; none of them captures anything.
class Features {
public:
    /// Without a handler, a request is refused.
    template <class Request>
    void onRequest(void (*handle)(Player&, const Request&)) {
        addHandler(Request::kType,
                   [handle](Player& player, proto::MessageView request) { handle(player, request.get<Request>()); });
    }
    /// For requests that have no answer and change nothing here.
    template <class... Requests>
    void ignore() {
        (onRequest<Requests>([](Player&, const Requests&) {}), ...);
    }

    /// The job removes its countdown, unless that is to stay listed. One that has no job is simply removed.
    void onCountdownEnd(const std::string& job, void (*run)(Player&, const Countdown&)) { _jobs[job] = run; }
    /// Fills in a feature's part of a new account, whose base, fleet and bag are there already.
    void onNewAccount(void (*fill)(Player&, const Preset&)) { _fillers.push_back(fill); }
    /// What it changes is part of the login message, and what it sends follows that.
    void onLogin(void (*greet)(Player&)) { _greeters.push_back(greet); }
    /// Runs after every change to an account, to work out the values that follow from others.
    void derive(void (*update)(Player&)) { _derivers.push_back(update); }
    /// Adds the change items of a part of the record.
    void track(void (*compare)(Changes&)) { _trackers.push_back(compare); }
    /// Work that the server's clock brings on its own, with no countdown that the client would see: `dueAt` answers
    /// the Unix second at which `run` is next due, or none. `run` must move that time on.
    void onClock(std::optional<int64_t> (*dueAt)(const Account&), void (*run)(Player&)) {
        _clocks.push_back({dueAt, run});
    }
    /// Runs whenever the server looks at its clock, for what lives on it apart from any account.
    void onTick(void (*run)(World&)) { _tickers.push_back(run); }

    /// For a journey's `server NAME ...`; the usage begins with the name. One that is given before anybody has an
    /// account waits for the first.
    void command(const std::string& usage, void (*run)(Player&, Arguments&));
    void command(const std::string& usage, void (*run)(DevServer&, Arguments&));

    static Features& all();

private:
    friend class DevServer;
    friend class World;

    using Handler = std::function<void(Player&, proto::MessageView)>;
    struct Command {
        std::string usage;
        void (*onPlayer)(Player&, Arguments&) = nullptr;
        void (*onServer)(DevServer&, Arguments&) = nullptr;
    };

    void addHandler(const proto::Type& request, Handler handler);
    void addCommand(Command command);

    std::map<proto::ProtocolCommandID, Handler> _handlers;
    std::map<std::string, void (*)(Player&, const Countdown&)> _jobs;
    std::vector<void (*)(Player&, const Preset&)> _fillers;
    std::vector<void (*)(Player&)> _greeters;
    std::vector<void (*)(Player&)> _derivers;
    std::vector<void (*)(Changes&)> _trackers;
    struct Clock {
        std::optional<int64_t> (*dueAt)(const Account&) = nullptr;
        void (*run)(Player&) = nullptr;
    };
    std::vector<Clock> _clocks;
    std::vector<void (*)(World&)> _tickers;
    std::map<std::string, Command> _commands;
};

/// A command's tile: X,Y on the map, or `base` for the player's own.
int tileArgument(Player& player, Arguments& args);
/// The tile that a command's X,Y names, which must be on the map.
int tileNamed(std::string_view word);

} // namespace brim::server

/// Enters a file's `void NAME(Features&)`.
#define REGISTER_FEATURE(NAME) static const bool kRegistered##NAME = (NAME(::brim::server::Features::all()), true)
