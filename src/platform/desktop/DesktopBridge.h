#pragma once

#include "platform/base/Bridge.h"

namespace brim {

/// The desktop in the place of a host app. It takes language and country from the locale, keeps a device id in the
/// writable folder, and has the clipboard, the browser and quitting.
class DesktopBridge final : public Bridge {
public:
    explicit DesktopBridge(int channelId = 0);

    bool offers(HostCall call) const override;

private:
    bool perform(HostCall call, const Json& arguments) override;
};

} // namespace brim
