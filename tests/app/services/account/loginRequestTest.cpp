/*
 * Calls makeLoginRequest for five pairs of device kind and network state and compares the request
 * field by field. The function is given only the token and takes the rest from the run that is
 * alive, so each row first plants its values in the device, the globals, the saved data and the
 * bindings.
 */
#include "app/services/account/loginRequest.h"

#include <gtest/gtest.h>

#include "app/routes/login.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// What the server learns of the phone depends on its kind, and a phone without a network says none.
TEST(LoginRequestTest, DescribesEachKindOfDevice) {
    // Network state None gives an empty type on Android but "wifi" on a desktop, and Mobile gives
    // "3g" on both phones.
    const struct {
        DeviceKind kind;
        NetworkState network;
        int platform;
        const char* networkType;
        const char* idfa;
        const char* androidDevice;
        const char* googleAid;
        const char* simulatorMark;
    } cases[] = {
        {DeviceKind::Desktop, NetworkState::None, 0, "wifi", "", "", "", "1"},
        {DeviceKind::Android, NetworkState::Wifi, DWG_PLATFORM_ANDROID, "wifi", "", "dev-1", "aid-1", "0"},
        {DeviceKind::Android, NetworkState::Mobile, DWG_PLATFORM_ANDROID, "3g", "", "dev-1", "aid-1", "0"},
        {DeviceKind::Android, NetworkState::None, DWG_PLATFORM_ANDROID, "", "", "dev-1", "aid-1", "0"},
        {DeviceKind::Ios, NetworkState::Mobile, DWG_PLATFORM_IOS, "3g", "dev-1", "", "", "0"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(
            fmt::format("kind {} network {}", static_cast<int>(expected.kind), static_cast<int>(expected.network)));
        // A new run for each row, so nothing planted for one device kind can reach the next.
        test::PlayerRun run;
        Device& device = run.host.editDevice();
        device.kind = expected.kind;
        device.network = expected.network;
        device.systemVersion = "14";
        device.trackerId = "tracked-1";
        // This one id feeds several fields: sDeviceID and open_udid for every kind, idfa on iOS
        // only and device_id on Android only.
        run.globals.deviceId = "dev-1";
        run.globals.RemoteAddr = "203.0.113.9";
        run.saved.nGuideID = 7;
        // Set for every row, so an empty google_aid on desktop and iOS comes from the device kind
        // and not from a lacking value.
        run.bindings.set(store::google_aid, "aid-1");

        const auto request = makeLoginRequest("token-1");
        const auto& log = request.info.qd_data;
        EXPECT_EQ(request.nProtoVer, SERVER_PROTO_VERSION);
        EXPECT_EQ(request.sToken, "token-1");
        EXPECT_EQ(request.info.ip, "203.0.113.9");
        EXPECT_EQ(request.info.sDeviceID, "dev-1");
        EXPECT_EQ(request.info.nGuideID2, 7);
        EXPECT_EQ(request.info.nRegion, 0);
        EXPECT_EQ(log.platform, expected.platform);
        EXPECT_EQ(log.network_type, expected.networkType);
        EXPECT_EQ(log.idfa, expected.idfa);
        EXPECT_EQ(log.device_id, expected.androidDevice);
        EXPECT_EQ(log.google_aid, expected.googleAid);
        EXPECT_EQ(log.attribute2, expected.simulatorMark);
        EXPECT_EQ(log.is_simulator, expected.kind == DeviceKind::Desktop);
        // The version and the tracker id are planted for the desktop too, yet its request must
        // leave both empty.
        EXPECT_EQ(log.os_version, expected.kind == DeviceKind::Desktop ? "" : "14");
        EXPECT_EQ(log.third_part_device_id, expected.kind == DeviceKind::Desktop ? "" : "tracked-1");
        EXPECT_EQ(log.open_udid, "dev-1");
        EXPECT_EQ(log.mac_address, "");
        // The test plants no location; for each kind both coordinates then go out as the text
        // 9999.
        EXPECT_EQ(log.latitude, "9999");
        EXPECT_EQ(log.longitude, "9999");
    }
}

} // namespace
} // namespace brim
