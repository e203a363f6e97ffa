/*
 * Answers the client's web requests, runs `server` commands and drives the game server. One `poll`
 * lets the portal answer what has come in through `answer`, then polls the game connections.
 * `answer` tries its sources in a fixed order and the first that fits wins: scripted status,
 * scripted file, picture, patch, then the two JSON answers. Commands come from the table in
 * Features and act either on the server at once or on a player through the world. Web answers and
 * the game side share the accounts in `_world`.
 */
#include "devserver/DevServer.h"

#include <algorithm>
#include <cctype>

#include "devserver/core/presets.h"

namespace brim::server {
namespace {

constexpr int kNotFound = 404;

// Comes after the handler has run, since nothing but the handler knows how many arguments it
// takes.
void expectAllTaken(Arguments& args, const std::string& usage) {
    if (!args.isEmpty())
        failWith("\"{}\" is left over; the form is: server {}", args.text(), usage);
}

} // namespace

DevServer::DevServer(Options options) : _world(std::move(options)) {}

std::string DevServer::portalEntry() const {
    return fmt::format("127.0.0.1:{}/qev/url_get/online/world", _portal.port());
}

std::string DevServer::webAddress() const {
    return fmt::format("http://127.0.0.1:{}", _portal.port());
}

bool DevServer::isPictureKey(std::string_view key) {
    // The cast matters: `isalnum` is undefined for negative values, which a plain char may hold.
    const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
    // The empty check has to come before `front()`, which is undefined on an empty view. So
    // `a-1.jpg` passes, while `.a`, `a/b` and a key of 129 characters fail.
    return !key.empty() && key.size() <= 128 && key.front() != '.' &&
           std::ranges::all_of(key, [&](char c) { return isPlain(c) || c == '.'; });
}

void DevServer::poll() {
    if (!portalFaults.isStalled)
        _portal.poll([this](const WebRequest& request) { return answer(request); });
    _game.poll();
}

void DevServer::runCommand(std::string_view line) {
    Arguments args(line);
    const std::string name = args.word();
    const auto found = Features::all()._commands.find(name);
    if (found == Features::all()._commands.end())
        failWith("the server has no command {}; it has:\n    {}", name, fmt::join(commandUsages(), "\n    "));
    const Features::Command& command = found->second;
    if (command.onServer) {
        command.onServer(*this, args);
        return expectAllTaken(args, command.usage);
    }
    // The action may have to wait for the first account, so it owns a copy of the line instead of
    // the caller's view. The command can be held by reference, because it lives in the static
    // table of Features.
    _world.actOnCurrent([&command, line = std::string(line)](Player& player) {
        // Parsed afresh from the copy, so the command's name has to be taken off a second time.
        Arguments own(line);
        own.word();
        command.onPlayer(player, own);
        expectAllTaken(own, command.usage);
    });
}

std::vector<std::string> DevServer::commandUsages() {
    std::vector<std::string> usages;
    for (const auto& [name, command] : Features::all()._commands)
        usages.push_back(command.usage);
    return usages;
}

WebAnswer DevServer::answer(const WebRequest& request) {
    // Without a slash, `rfind` gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    const Json query = Json::object({request.query.begin(), request.query.end()});
    // Emitted ahead of the faults, so listeners also hear of requests that a fault then answers.
    visited.emit(name, query);
    if (portalFaults.status != 0)
        return {portalFaults.status};
    // Files and pictures go by the full path, patches and the JSON answers by its last word alone.
    if (const auto file = portalFaults.files.find(request.path); file != portalFaults.files.end())
        return {.body = file->second};
    if (request.path.starts_with(kPicturePath))
        if (const auto picture = pictures.find(request.path.substr(kPicturePath.size())); picture != pictures.end())
            return {.body = picture->second};
    if (const auto* patch = _patches.find(name))
        return {.body = patch->archive, .isCutOff = patch->isCutOff};
    if (name != "getpatch" && name != "getserip")
        return {kNotFound};

    Json body = name == "getserip"
                    ? accountAnswer(query)
                    : Json::object({{"IsFromChina", false},
                                    {"StoreUrl", webAddress() + "/store"},
                                    {"NeedUpdateFromStore", false},
                                    {"PatchServerUrl", webAddress() + "/patch"},
                                    {"PatchManifestArray", _patches.manifestAfter(query["Revision"].asInt64())}});
    // Runs last so that an override beats the computed member; one that the answer lacks is added.
    // The cast to void gives both branches of the conditional the same type.
    for (const auto& [key, value] : portalFaults.overrides[name].members())
        value.isNull() ? body.erase(key) : void(body.set(key, value));
    return {.body = body.dump()};
}

// Finds or creates the account, moves its guide step forward and tells the client which token and
// servers to use.
Json DevServer::accountAnswer(const Json& query) {
    // After a switch of accounts the client still sends the old token, so the device decides.
    const std::string device = query["devid"].asString();
    // With a device given, the token is not looked at, not even when the device is unknown: that
    // makes a new account.
    Account* account = device.empty() ? _world.findByToken(query["token"].asString()) : _world.findByDevice(device);
    if (!account)
        account = &_world.createAccount(device);

    // The answer overwrites the client's own step. The last sequence of the guide can't be resumed.
    const int before = account->user.stData.stBasic.nGuideID2;
    // The larger step wins, so a client that lags can't set the account back: with 5 stored and 3
    // sent, it stays at 5.
    const int step = std::max(before, query["GuideID"].asInt());
    const int guideId = step == kGuideOver - 1 ? kGuideOver : step;
    // The guide plays offline, so its end is heard here first. Played to its end, it leaves what its last screens
    // showed; a skip, which the client remembers as the sequence skipped, leaves the base as it stands.
    const bool isPlayedOut = before < kGuideOver && guideId >= kGuideOver && query["endGuide"].asInt() == 0;
    // Storing the step is also what keeps the gains from being given twice: on the next request
    // `before` is no longer below kGuideOver, so `isPlayedOut` is false.
    if (guideId != before)
        _world.act(*account, [&](Player& player) {
            player.basic().nGuideID2 = guideId;
            if (isPlayedOut)
                giveGuideGains(player);
        });

    Json servers;
    for (const auto& [host, port] : _game.addresses())
        servers.push(fmt::format("{}:{}", host, port));
    return Json::object({{"Ret", 0},
                         {"UserToken", account->token},
                         {"Servers", servers},
                         {"RemoteAddr", "127.0.0.1"},
                         {"sGameServer", "G1"},
                         {"GuideID", guideId}});
}

} // namespace brim::server
