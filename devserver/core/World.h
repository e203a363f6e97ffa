#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>

#include "devserver/core/Player.h"
#include "platform/base/Random.h"
#include "platform/base/Signal.h"

namespace brim::server {

struct Options {
    /// 0 takes any free port.
    int portalPort = 0;
    int gamePort = 0;
    std::filesystem::path dataDir;
    /// What new accounts start with.
    std::string preset = "veteran";
    /// Countdowns are this many times shorter.
    double speed = 1;
    /// Where the stand-in's draws start, apart from the client's; none takes one from the system.
    std::optional<uint64_t> seed;
};

/// The accounts and their time. It knows no socket: what a player is to be told comes out of `sending`.
class World {
public:
    using Action = std::function<void(Player&)>;

    /// Reads the accounts of the data folder. It needs a TableStore.
    explicit World(Options options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Writes what is not written yet.
    ~World();

    const Options& options() const { return _options; }
    /// The stand-in's own draws, so that what the client draws changes no drop, mission or tile.
    Random& random() { return _random; }
    void setPreset(const std::string& name);

    Signal<const Account&, proto::MessageView> sending;

    Account* findByToken(std::string_view token);
    Account* findByDevice(std::string_view deviceId);
    std::map<int, Account>& accounts() { return _accounts; }
    Account& createAccount(const std::string& deviceId);
    /// The account that was made or logged into last, or null.
    Account* current();
    /// Runs on the current account, or if there is none on the first that is made.
    void actOnCurrent(Action action);

    /// Sends the login message, and what the features have to say at a login.
    void logIn(Account& account);
    /// Answers with `SCErrorMsg` if the handler refuses or fails, or if there is none.
    void handle(Account& account, proto::MessageView request);
    /// Changes an account, tells its player and marks it to be saved. If the action throws, nothing has happened.
    void act(Account& account, const Action& action);
    /// Ends the countdowns whose time has come, and saves the accounts that changed if a second of the clock has passed
    /// since the last save.
    void tick();
    /// Writes each account that changed since it was last written to its file in the data folder.
    void save();

    /// What a feature keeps of the whole world rather than of an account, such as the kingdoms' maps: made empty at its
    /// first use, it lives as long as this world, so that another world starts afresh.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& slot = _shared[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    void change(Player& player, const Action& action);
    void endDueCountdowns(Player& player);
    void runDueClocks(Player& player);
    void derive(Player& player);
    void announce(const Account& before, const Player& player);
    void write(const Account& account) const;

    Options _options;
    Random _random;
    std::map<int, Account> _accounts;
    /// The accounts changed since they were last written: a burst of requests costs one write of each.
    std::set<int> _unsaved;
    int64_t _savedAt = 0;
    int _currentPid = 0;
    std::vector<Action> _waitingActions;
    std::map<std::type_index, std::shared_ptr<void>> _shared;
};

int64_t serverTime();
proto::Message errorMessage(const Refusal& refusal);

} // namespace brim::server
