#include "app/services/account/outsidePages.h"

#include <algorithm>

#include "app/config/GlobalVar.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

/// The address comes from the portal, and the system's opener would just as well open a file or start a program.
bool isStorePage(std::string_view url) {
    constexpr std::string_view kSchemes[] = {"https://", "http://", "itms-apps://", "itms://", "market://", "amzn://"};
    return std::ranges::any_of(kSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); });
}

} // namespace

void openStorePage() {
    if (bridge().isAndroid() && globalVar().ChannelID == ProtocolConst::CHANNEL_ID_AMAZON)
        bridge().call(HostCall::OpenAmazonStore);
    else if (bridge().isAndroid())
        bridge().call(HostCall::OpenPlayStore, Json::object({{"package", ""}}));
    else if (isStorePage(globalVar().StoreUrl))
        bridge().call(HostCall::OpenUrl, Json::object({{"url", globalVar().StoreUrl}}));
    else
        logWarn("The portal's StoreUrl is no web or store address");
}

void openHelpDesk() {
    if (!bridge().isDesktop())
        bridge().call(HostCall::ShowHelpDeskFaq);
}

} // namespace brim
