/*
 * Keeps the accounts in memory and takes each request through one path. `handle` finds the
 * handler, `act` copies the account and calls `change`, which settles what time has brought before
 * and after the action; `announce` then compares the account with the copy and emits the
 * differences on `sending`. If `change` throws, the copy is put back and nothing is announced.
 * Changed accounts gather in `_unsaved` until `tick` or the destructor has them written. Features
 * take part through the lists of `Features::all()`.
 */
#include "devserver/core/World.h"

#include <random>

#include "devserver/core/presets.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "protocol/connection.h"

namespace brim::server {
namespace {

using namespace ProtocolConst;

constexpr int kFirstPid = 1001;
constexpr int kChangedCountdowns = 1;

std::string newToken() {
    std::random_device entropy;
    std::string bytes(16, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(entropy()); });
    return codec::toHex(bytes);
}

Countdown* firstDue(Account& account, int64_t now) {
    Countdown* first = nullptr;
    for (Countdown& countdown : account.countdowns)
        if (!countdown.hasEnded && countdown.end() <= now && (!first || countdown.end() < first->end()))
            first = &countdown;
    return first;
}

/// Adds the change items of the countdowns that were there before, and answers the new ones.
proto::SCCDData compareCountdowns(Changes& changes, int64_t now) {
    proto::SCCDData started{.nDataType = kChangedCountdowns};
    auto& items = changes.message.vCDs;
    pairUp(changes.before.countdowns, changes.after.countdowns, &Countdown::id, [&](const auto& old, const auto& it) {
        // An empty job stands for the side that lacks the countdown: if the old one is empty the
        // countdown is new, if the other is empty it is gone.
        if (old.job.empty())
            return started.stCD.vCDs.push_back(it.toItem(now));
        if (it.job.empty())
            return items.push_back({it.id, CD_CHANGE_DEL, 0});
        if (it.seconds != old.seconds)
            items.push_back({it.id, CD_CHANGE_FINTIME, it.seconds});
        if (it.start != old.start || it.hasEnded != old.hasEnded)
            items.push_back({it.id, CD_CHANGE_CRUTIME, it.elapsedAt(now)});
        if (it.mayAskHelp != old.mayAskHelp)
            items.push_back({it.id, CD_CHANGE_AskedHelpE, it.mayAskHelp});
    });
    return started;
}

} // namespace

int64_t serverTime() {
    return static_cast<int64_t>(wallTime().count());
}

proto::Message errorMessage(const Refusal& refusal) {
    proto::SCErrorMsg error{.nErrorCode = static_cast<int>(refusal.code), .nTrans = 1, .sError = refusal.what()};
    for (const std::string& parameter : refusal.parameters)
        error.paras.push_back({parameter});
    return error;
}

// `_random` reads the seed from `_options`, as the parameter has been moved from by then, so
// `_options` must stay declared before it.
World::World(Options options) : _options(std::move(options)), _random(_options.seed.value_or(std::random_device{}())) {
    setPreset(_options.preset);
    std::filesystem::create_directories(_options.dataDir);
    for (const auto& file : std::filesystem::directory_iterator(_options.dataDir)) {
        if (file.path().extension() != ".json")
            continue;
        // A file that can't be read or parsed becomes an empty value, and so comes to the check
        // below instead of being passed over.
        Account account = Account::fromJson(Json::parse(files::readFile(file).value_or("")).value_or(Json()));
        // Going on without it would hand its id, and so its file, to the next new player.
        if (account.token.empty() || account.pid() < kFirstPid)
            failWith("{} is no account; mend it or remove it", file.path().string());
        _accounts[account.pid()] = std::move(account);
    }
}

World::~World() {
    save();
}

void World::setPreset(const std::string& name) {
    _options.preset = Preset::named(name).name;
}

Account* World::findByToken(std::string_view token) {
    for (auto& [pid, account] : _accounts)
        if (account.token == token)
            return &account;
    return nullptr;
}

Account* World::findByDevice(std::string_view deviceId) {
    for (auto& [pid, account] : _accounts)
        if (std::ranges::count(account.deviceIds, deviceId) > 0)
            return &account;
    return nullptr;
}

Account& World::createAccount(const std::string& deviceId) {
    Account fresh{.token = newToken()};
    // One above the highest, for the map is ordered: after 1001 and 1005 comes 1006.
    fresh.user.stData.stBasic.pid = _accounts.empty() ? kFirstPid : _accounts.rbegin()->first + 1;
    if (!deviceId.empty())
        fresh.deviceIds.push_back(deviceId);

    // Filled as a local, so that a filler that throws leaves no half-made account in `_accounts`.
    // Deriving after each stage lets the next one read current values.
    Player player(*this, fresh, serverTime());
    const Preset& preset = Preset::named(_options.preset);
    fillFromPreset(player, preset);
    derive(player);
    for (const auto fill : Features::all()._fillers)
        fill(player, preset.filled());
    derive(player);
    if (preset.finishedGuide) {
        giveGuideGains(player);
        derive(player);
    }

    _currentPid = fresh.pid();
    _unsaved.insert(_currentPid);
    Account& account = _accounts[_currentPid] = std::move(fresh);
    for (const Action& action : std::exchange(_waitingActions, {}))
        act(account, action);
    return account;
}

Account* World::current() {
    return _currentPid == 0 ? nullptr : &_accounts.at(_currentPid);
}

void World::actOnCurrent(Action action) {
    if (Account* account = current())
        act(*account, action);
    else
        _waitingActions.push_back(std::move(action));
}

void World::logIn(Account& account) {
    _currentPid = account.pid();
    // What was asked before anybody played, when the account was already there.
    for (const Action& action : std::exchange(_waitingActions, {}))
        act(account, action);
    Player player(*this, account, serverTime());
    change(player, [](Player& arriving) {
        for (const auto greet : Features::all()._greeters)
            greet(arriving);
    });
    _unsaved.insert(account.pid());

    // A copy, since the time and the countdown items belong to the message and not to the stored
    // record.
    proto::SCUserData user = account.user;
    user.stData.stBasic.nTimeStamp = player.now();
    for (const Countdown& countdown : account.countdowns)
        user.stCD.vCDs.push_back(countdown.toItem(player.now()));
    sending.emit(account, user);
    announce(account, player);
}

void World::handle(Account& account, proto::MessageView request) {
    const auto& handlers = Features::all()._handlers;
    const auto handler = handlers.find(request.id());
    if (handler == handlers.end()) {
        logWarn("The stand-in server has no handler for {}", request.name());
        return sending.emit(account, errorMessage(Refusal(ErrorCode::NotOpenYet)));
    }
    // `Refusal` is itself a `std::exception`, so it must be caught first. By then `act` has put
    // the account back.
    try {
        act(account, [&](Player& player) { handler->second(player, request); });
    } catch (const Refusal& refusal) {
        logWarn("The stand-in server refused {}: {}", request.name(), refusal.what());
        sending.emit(account, errorMessage(refusal));
        for (const proto::Message& correction : refusal.corrections)
            sending.emit(account, correction);
    } catch (const std::exception& error) {
        reportError(fmt::format("the handler of {} failed: {}", request.name(), error.what()));
        sending.emit(account, errorMessage(Refusal(ErrorCode::Failed)));
    }
}

void World::act(Account& account, const Action& action) {
    const Account before = account;
    Player player(*this, account, serverTime());
    try {
        change(player, action);
    } catch (...) {
        // Assigning keeps the account at its address, but pointers into its lists are no longer
        // good.
        account = before;
        throw;
    }
    announce(before, player);
    _unsaved.insert(account.pid());
}

void World::tick() {
    const auto isClockDue = [](const Account& account, int64_t now) {
        return std::ranges::any_of(Features::all()._clocks, [&](const auto& clock) {
            const auto due = clock.dueAt(account);
            return due && *due <= now;
        });
    };
    // An empty action is enough, as `change` itself ends countdowns and runs clocks. The test in
    // front spares idle accounts the copy and the comparison.
    for (auto& [pid, account] : _accounts)
        if (firstDue(account, serverTime()) || isClockDue(account, serverTime()))
            act(account, [](Player&) {});
    for (const auto run : Features::all()._tickers)
        run(*this);
    // Any other second counts, not just a later one, so saving goes on even if the clock is set
    // back.
    if (const int64_t now = serverTime(); now != _savedAt) {
        _savedAt = now;
        save();
    }
}

void World::save() {
    for (const int pid : std::exchange(_unsaved, {}))
        if (const auto account = _accounts.find(pid); account != _accounts.end())
            write(account->second);
}

// Due work comes first, so that the action meets the account as it stands now. The second pass
// ends what the action has sped up to its end, so that the results are announced together.
void World::change(Player& player, const Action& action) {
    endDueCountdowns(player);
    runDueClocks(player);
    action(player);
    derive(player);
    endDueCountdowns(player);
}

void World::endDueCountdowns(Player& player) {
    const int64_t now = player._now;
    const auto& jobs = Features::all()._jobs;
    // Asked anew after each job, earliest end first, because a job may start a countdown that is
    // due too. If each of three 60-second steps starts the next, 200 seconds after the first start
    // they end at 60, 120 and 180.
    while (Countdown* due = firstDue(player.account(), now)) {
        // Set before the job runs, or a job that keeps the countdown would be run for ever.
        due->hasEnded = true;
        // A copy, for the job may add or remove countdowns and so invalidate `due`.
        Countdown ended = *due;
        player._now = ended.end();
        if (const auto job = jobs.find(ended.job); job == jobs.end())
            player.removeCountdown(ended.id);
        else
            Callback<void()>(unowned([&] { job->second(player, ended); }))();
        derive(player);
    }
    player._now = now;
}

void World::runDueClocks(Player& player) {
    const int64_t now = player._now;
    // Each missed moment gets a run of its own, with `now()` set to it: a clock that moves on by a
    // day runs three times after three missed midnights.
    for (const auto& clock : Features::all()._clocks)
        for (auto due = clock.dueAt(player.account()); due && *due <= now; due = clock.dueAt(player.account())) {
            player._now = *due;
            clock.run(player);
            player._now = now;
            // The next moment must be later than this one, or none, else the loop would never end.
            if (const auto next = clock.dueAt(player.account()); next && *next <= *due)
                failWith("a clock of devserver/features does not move its time on");
        }
}

void World::derive(Player& player) {
    for (const auto update : Features::all()._derivers)
        update(player);
    // Pins come last, so that they win over what the derivers have set.
    for (const auto& [path, value] : player.account().pins.members())
        setRecordField(player.data(), path, value);
}

void World::announce(const Account& before, const Player& player) {
    const Account& account = player.account();
    Changes changes{before, account};
    // New countdowns come back apart, as they travel in a message of their own; the other
    // differences gather in `changes`, which the trackers are given next.
    const proto::SCCDData started = compareCountdowns(changes, player.now());
    for (const auto compare : Features::all()._trackers)
        compare(changes);

    if (!started.stCD.vCDs.empty())
        sending.emit(account, started);
    if (!changes.isEmpty())
        sending.emit(account, changes.message);
    for (const proto::Message& message : player._after)
        sending.emit(account, message);
}

void World::write(const Account& account) const {
    // The constructor finds the file again by its extension and takes the id from the content, not
    // from the name.
    const auto file = _options.dataDir / fmt::format("{}.json", account.pid());
    if (!files::writeAtomically(file, account.toJson().dump()))
        reportError(fmt::format("{} could not be written", file.string()));
}

} // namespace brim::server
