#pragma once

#include <set>
#include <vector>

#include "platform/base/Bridge.h"

namespace brim {

/// Poses as any device for a test: it writes the calls down and gives the answers that it was told to give.
class ScriptedBridge final : public Bridge {
public:
    struct Made {
        HostCall call;
        Json arguments;
    };

    explicit ScriptedBridge(DeviceKind kind = DeviceKind::Desktop, int channelId = 0);

    Device& editDevice() { return _device; }
    /// From now on each such call is followed by this callback. A text member of the call's arguments fills each hole
    /// named after it, as "{orderId}", so that one answer suits every call.
    void answer(HostCall call, HostEvent event, const Json& data);
    /// The host app no longer has this call.
    void withdraw(HostCall call) { _withdrawn.insert(call); }

    const std::vector<Made>& calls() const { return _calls; }
    void forgetCalls() { _calls.clear(); }

    bool offers(HostCall call) const override { return !_withdrawn.contains(call); }

private:
    struct Answer {
        HostEvent event;
        std::string jsonText;
    };

    bool perform(HostCall call, const Json& arguments) override;
    static std::string filledIn(std::string text, const Json& arguments);

    std::vector<Made> _calls;
    std::map<HostCall, Answer> _answers;
    std::set<HostCall> _withdrawn;
};

} // namespace brim
