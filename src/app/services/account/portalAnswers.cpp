/*
 * Turns the portal's JSON into typed answers. Each parse function first decides whether the body
 * is usable at all; after that, a bad field falls back to a default or is left out and does not
 * spoil the rest.
 */
#include "app/services/account/portalAnswers.h"

#include "platform/base/Json.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

// Splits at the last colon: "a:b:80" gives the host "a:b" and the port 80, while ":80" and "host"
// give nothing.
std::optional<ServerAddress> parseServer(std::string_view text) {
    constexpr int kHighestPort = 65535;
    const size_t colon = text.rfind(':');
    if (colon == text.npos || colon == 0)
        return std::nullopt;
    // Text that is no integer becomes 0 and fails the range check. The check comes before the
    // narrowing to int, so "host:70000" is refused and not cut down.
    const int64_t port = parseInteger(text.substr(colon + 1)).value_or(0);
    if (port < 1 || port > kHighestPort)
        return std::nullopt;
    return ServerAddress{std::string(text.substr(0, colon)), static_cast<int>(port)};
}

// A negative number counts as absent, like a missing field; 0 is a value and is kept.
std::optional<int> numberOf(const Json& value) {
    const int number = value.asInt(-1);
    return number < 0 ? std::nullopt : std::optional(number);
}

} // namespace

std::optional<VersionAnswer> VersionAnswer::parse(std::string_view body) {
    const Json json = Json::parse(body).value_or(Json());
    if (!json.isObject())
        return std::nullopt;
    VersionAnswer answer{.IsFromChina = json["IsFromChina"].asBool(),
                         .NeedUpdateFromStore = json["NeedUpdateFromStore"].isSet(),
                         .StoreUrl = json["StoreUrl"].asString(),
                         .patches = {.PatchServerUrl = json["PatchServerUrl"].asString()}};
    for (const Json& entry : json["PatchManifestArray"].items())
        answer.patches.entries.push_back({entry["Revision"].asInt64(), entry["SizeInByte"].asNumber()});
    return answer;
}

std::optional<AccountAnswer> AccountAnswer::parse(std::string_view body) {
    const Json json = Json::parse(body).value_or(Json());
    // Broken JSON and an object without a text token both end here. An empty token still passes.
    if (!json["UserToken"].isString())
        return std::nullopt;
    // The two flags are read differently: a bWhitelist of 0 means no, but DisableMessagePack
    // counts as soon as it is present, even with the value 0.
    AccountAnswer answer{.UserToken = json["UserToken"].asString(),
                         .Ret = json["Ret"].asInt(),
                         .MaintenanceEndTime = json["MaintenanceEndTime"].asNumber(),
                         .bWhitelist = json["bWhitelist"].isSet() && json["bWhitelist"] != Json(0),
                         .DisableMessagePack = json.contains("DisableMessagePack"),
                         .ClientListenToPort = numberOf(json["ClientListenToPort"]),
                         .GuideID = numberOf(json["GuideID"]),
                         .RemoteAddr = json["RemoteAddr"].asString(),
                         .sGameServer = json["sGameServer"].asString()};
    for (const Json& entry : json["Servers"].items())
        if (const auto server = parseServer(entry.asString()))
            answer.Servers.push_back(*server);
    return answer;
}

} // namespace brim
