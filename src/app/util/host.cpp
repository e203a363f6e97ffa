#include "app/util/host.h"

#include <algorithm>

#include "app/config/GlobalVar.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolConst.h"

namespace brim::utils {
namespace {

using namespace ProtocolConst;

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

void reportException(std::string_view message, std::string_view stackTrace) {
    logWarn("error msg: {}", message);
    if (Bridge* host = Bridge::findCurrent(); host && !host->isDesktop())
        host->call(HostCall::ReportException, Json::object({{"message", message}, {"stackTrace", stackTrace}}));
}

} // namespace brim::utils
