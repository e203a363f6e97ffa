/*
 * Tells which store channel the game runs under, and reports faults. `reportException` writes to
 * the log everywhere and then calls `sendCrashReport`, which does nothing without a bridge or on a
 * desktop.
 */
#include "app/util/host.h"

#include <execinfo.h>

#include <algorithm>

#include "app/config/GlobalVar.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolConst.h"

namespace brim::utils {
namespace {

using namespace ProtocolConst;

// Reads `ChannelID` anew at each call, so answers given before it is set may differ from later
// ones.
bool channelIsOneOf(std::initializer_list<int> channels) {
    return std::ranges::count(channels, globalVar().ChannelID) > 0;
}

} // namespace

bool isGooglePlay() {
    return channelIsOneOf(
        {CHANNEL_ID_ANDROID_A, CHANNEL_ID_GP_BR, CHANNEL_ID_GP_AR, CHANNEL_ID_GP_RU, CHANNEL_ID_GP_JP});
}

bool isMainOrJPChannel() {
    return channelIsOneOf({CHANNEL_ID_ANDROID_A, CHANNEL_ID_GP_JP});
}

bool isMainLandAndroidChannelBuild() {
    return channelIsOneOf({CHANNEL_ID_TX, CHANNEL_ID_HUAWEI, CHANNEL_ID_QIHOO, CHANNEL_ID_MI, CHANNEL_ID_MM});
}

void reportException(std::string_view message) {
    logWarn("error msg: {}\n{}", message, stackTrace());
    sendCrashReport(message);
}

std::string stackTrace() {
    // A deeper stack loses its outermost callers, as `backtrace` stops at the size given.
    std::array<void*, 48> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::to_string(fmt::join(names.get(), names.get() + count, "\n")) : "";
}

void sendCrashReport(std::string_view message) {
    // The stack is walked only once a phone host is known to be there.
    if (Bridge* host = Bridge::findCurrent(); host && !host->isDesktop())
        host->call(HostCall::ReportException, Json::object({{"message", message}, {"stackTrace", stackTrace()}}));
}

} // namespace brim::utils
