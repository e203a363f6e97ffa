/*
 * Sends analytics, tracker and crash messages to the host app through `report`, which answers
 * false on a desktop, where nothing is sent. The mission methods use that answer: they clear
 * `globalVar().strFormat` only after a message has gone out, so on a desktop it keeps its value.
 */
#include "app/util/analytics.h"

#include <execinfo.h>

#include "app/config/GlobalVar.h"
#include "platform/base/Bridge.h"
#include "platform/base/codec.h"

namespace brim {
namespace {

constexpr std::string_view kDefaultServerName = "G11";

/// Answers whether there was anyone to tell.
bool report(HostCall call, Json::Object arguments) {
    if (bridge().isDesktop())
        return false;
    bridge().call(call, Json::object(std::move(arguments)));
    return true;
}

std::string stackTrace() {
    std::array<void*, 48> frames;
    const int count = backtrace(frames.data(), frames.size());
    // `backtrace_symbols` returns one block from malloc that holds both the pointers and the
    // texts, so a single `free` releases everything. It is null when memory runs out, and the
    // trace is then empty.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::to_string(fmt::join(names.get(), names.get() + count, "\n")) : "";
}

} // namespace

void AnalyticsManager::onStart(std::string_view userToken, std::string_view serverName) {
    // The prefix makes this id differ from a plain digest of the token. Changing it would give
    // every player a new id at both services.
    const std::string id = codec::sha256(fmt::format("analytics:{}", userToken));
    const std::string_view server = serverName.empty() ? kDefaultServerName : serverName;
    report(HostCall::TrackerSetUser, {{"id", id}});
    report(HostCall::AnalyticsSetAccount, {{"id", id}});
    report(HostCall::TrackerSetServer, {{"server", server}});
    report(HostCall::AnalyticsSetServer, {{"server", server}});
}

void AnalyticsManager::setLevel(int level) {
    report(HostCall::TrackerSetLevel, {{"level", level}});
    report(HostCall::AnalyticsSetLevel, {{"level", level}});
}

void AnalyticsManager::onEvent(std::string_view key, const std::map<std::string, std::string>& values) {
    report(HostCall::AnalyticsEvent, {{"key", key}, {"values", Json::object({values.begin(), values.end()})}});
}

void AnalyticsManager::beginMission(std::string_view name) {
    report(HostCall::AnalyticsBeginMission, {{"name", name}});
}

void AnalyticsManager::endMission(std::string_view name) {
    // The message is built from `name` before the clear, so `name` may be a view of `strFormat`.
    if (report(HostCall::AnalyticsCompleteMission, {{"name", name}}))
        globalVar().strFormat.clear();
}

void AnalyticsManager::failedMission(std::string_view name) {
    if (report(HostCall::AnalyticsFailMission, {{"name", name}, {"reason", "net error"}}))
        globalVar().strFormat.clear();
}

void utils::sendCrashReport(std::string_view message) {
    // The arguments are built before `report` looks at the host, so the stack is walked on a
    // desktop too.
    report(HostCall::ReportException, {{"message", message}, {"stackTrace", stackTrace()}});
}

} // namespace brim
