/*
 * Passes account, server, level, event and mission news to the host app through one helper,
 * `report`, which drops a message without telling the caller if no bridge exists or the host is a
 * desktop. User, server and level go out twice with equal arguments, as a Tracker call and as an
 * Analytics call. The only state touched is `globalVar().strFormat`, cleared when a mission ends
 * or fails.
 */
#include "app/util/AnalyticsManager.h"

#include "app/config/GlobalVar.h"
#include "platform/base/Bridge.h"
#include "platform/base/codec.h"

namespace brim {
namespace {

constexpr std::string_view kDefaultServerName = "G11";

void report(HostCall call, Json::Object arguments) {
    if (Bridge* host = Bridge::findCurrent(); host && !host->isDesktop())
        host->call(call, Json::object(std::move(arguments)));
}

} // namespace

void AnalyticsManager::setCrashReportUser(std::string_view userToken) {
    report(HostCall::SetCrashReportUser, {{"id", codec::sha256(userToken)}});
}

void AnalyticsManager::onStart(std::string_view userToken, std::string_view serverName) {
    // Hashed once for both services, and the same way as in `setCrashReportUser`, so all three
    // know the player by one id.
    const std::string account = codec::sha256(userToken);
    const std::string_view server = serverName.empty() ? kDefaultServerName : serverName;
    report(HostCall::TrackerSetUser, {{"id", account}});
    report(HostCall::AnalyticsSetAccount, {{"id", account}});
    report(HostCall::TrackerSetServer, {{"server", server}});
    report(HostCall::AnalyticsSetServer, {{"server", server}});
}

void AnalyticsManager::setLevel(int level) {
    report(HostCall::TrackerSetLevel, {{"level", level}});
    report(HostCall::AnalyticsSetLevel, {{"level", level}});
}

void AnalyticsManager::onEvent(std::string_view key,
                               std::initializer_list<std::pair<std::string, std::string>> values) {
    Json object = Json::object();
    for (const auto& [name, value] : values)
        object.set(name, value);
    report(HostCall::AnalyticsEvent, {{"key", key}, {"values", object}});
}

void AnalyticsManager::beginMission(std::string_view name) {
    report(HostCall::AnalyticsBeginMission, {{"name", name}});
}

void AnalyticsManager::endMission(std::string_view name) {
    report(HostCall::AnalyticsCompleteMission, {{"name", name}});
    // Cleared last, since `name` may be a view of this very string. It happens even when `report`
    // dropped the message.
    globalVar().strFormat.clear();
}

void AnalyticsManager::failedMission(std::string_view name) {
    // The reason is fixed: each failed mission is reported as a net error.
    report(HostCall::AnalyticsFailMission, {{"name", name}, {"reason", "net error"}});
    globalVar().strFormat.clear();
}

} // namespace brim
