/*
 * Gathers what the game server is told at login: the token, the client's configuration, the local
 * time and a log of the device. The log is filled in two stages, first the fields that every
 * platform has, then those that only a phone can give. Nothing is kept between calls, so the
 * message is only as complete as globalVar(), the data binding and the bridge are at that moment.
 */
#include "app/services/account/loginRequest.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/routes/login.h"
#include "app/util/times.h"
#include "platform/base/Bridge.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

constexpr const char* kNoLocation = "9999";

// A key without a value reads as an empty text, so callers need no check of their own.
std::string stored(const StoreKey<std::string>& key) {
    const std::string* value = dataBinding().find(key);
    return value ? *value : "";
}

// The desktop counts as Wi-Fi without a look at its device record. Any mobile network is sent as
// "3g", and a state that is neither gives an empty text.
const char* networkType() {
    const NetworkState state = bridge().isDesktop() ? NetworkState::Wifi : bridge().device().network;
    return state == NetworkState::Wifi ? "wifi" : state == NetworkState::Mobile ? "3g" : "";
}

proto::QD_user_login_logs describeDevice() {
    const GlobalVar& run = globalVar();
    const Device& device = bridge().device();
    proto::QD_user_login_logs log{.open_udid = run.deviceId,
                                  .ip = stored(store::ip),
                                  .app_version = fmt::format("{}.{}", run.Version, run.Revision),
                                  .device_name = device.name,
                                  .locale_language = run.systemLanguage,
                                  .is_simulator = bridge().isDesktop(),
                                  .latitude = kNoLocation,
                                  .longitude = kNoLocation,
                                  .network_type = networkType(),
                                  .attribute2 = bridge().isDesktop() ? "1" : "0"};
    // The desktop's log ends here, with the platform and the fields below left at their defaults.
    if (bridge().isDesktop())
        return log;

    log.os_version = device.systemVersion;
    log.third_part_device_id = device.trackerId;
    // The same deviceId goes out under another name on each system: idfa on iOS, device_id on
    // Android.
    if (bridge().isIos()) {
        log.platform = ProtocolConst::DWG_PLATFORM_IOS;
        log.idfa = run.deviceId;
    } else {
        log.platform = ProtocolConst::DWG_PLATFORM_ANDROID;
        log.google_aid = stored(store::google_aid);
        log.android_id = stored(store::android_id);
        log.device_id = run.deviceId;
    }
    return log;
}

} // namespace

proto::CSAccountLoginReq makeLoginRequest(std::string userToken) {
    const GlobalVar& run = globalVar();
    // A time that cannot be converted becomes a default CalendarTime, so the clock never stops a
    // login.
    const auto now = utils::localTime(wallTime().count()).value_or(utils::CalendarTime{});
    return {.nProtoVer = ProtocolConst::SERVER_PROTO_VERSION,
            .sToken = std::move(userToken),
            .info = {.devName = bridge().device().name,
                     .ip = run.RemoteAddr,
                     .country = run.CountryCode,
                     .nChannelID = run.ChannelID,
                     .ver = run.Version,
                     .systemLanguage = run.LanguageCode,
                     .sDeviceID = run.deviceId,
                     .nYear = now.year,
                     .nMon = now.month,
                     .nDay = now.day,
                     .nHour = now.hour,
                     .nGuideID2 = gLocalSaveData().nGuideID,
                     .qd_data = describeDevice()}};
}

} // namespace brim
