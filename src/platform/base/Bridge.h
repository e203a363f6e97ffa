#pragma once

#include <map>
#include <string>

#include "platform/base/Current.h"
#include "platform/base/Json.h"
#include "platform/base/Signal.h"
#include "platform/base/hostContract.h"

namespace brim {

enum class DeviceKind { Desktop, Android, Ios };
enum class NetworkState { None, Wifi, Mobile };

struct Device {
    DeviceKind kind = DeviceKind::Desktop;
    std::string id;
    std::string name;
    std::string systemVersion;
    /// Such as "US" and "en".
    std::string country;
    std::string language;
    /// The store channel that this build was made for.
    int channelId = 0;
    NetworkState network = NetworkState::Wifi;
    /// What the install and payment tracker calls this phone.
    std::string trackerId;
};

/// The way to the phone's own layer: what the device is, calls into the host app, and its callbacks.
class Bridge : public Owner, public Current<Bridge> {
public:
    const Device& device() const { return _device; }
    bool isDesktop() const { return _device.kind == DeviceKind::Desktop; }
    bool isAndroid() const { return _device.kind == DeviceKind::Android; }
    bool isIos() const { return _device.kind == DeviceKind::Ios; }

    virtual bool offers(HostCall call) const = 0;
    /// False, with a line in the log, if the host lacks the call or it failed. Results come later, as events.
    bool call(HostCall call, const Json& arguments = Json::object());

    void on(HostEvent event, Callback<void(const Json&)> listener);
    /// The host's way in. The listeners hear it from the scheduler, never from inside a call. An empty text stands for
    /// an empty object, and one that is no object arrives as a failure.
    void post(HostEvent event, std::string_view jsonText);

protected:
    explicit Bridge(Device device) : _device(std::move(device)) {}

    virtual bool perform(HostCall call, const Json& arguments) = 0;

    Device _device;

private:
    std::map<HostEvent, Signal<const Json&>> _listeners;
};

inline Bridge& bridge() {
    return Bridge::current();
}

} // namespace brim
