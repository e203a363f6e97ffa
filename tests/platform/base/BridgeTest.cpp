#include <gtest/gtest.h>

#include "platform/base/Scheduler.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/desktop/DesktopBridge.h"

namespace brim {
namespace {

TEST(Bridge, CallbacksArriveOnTheLoopAndUnreadableOnesAsFailures) {
    Scheduler timers;
    ScriptedBridge phone(DeviceKind::Android);
    Owner listener;
    std::vector<Json> heard;
    phone.on(HostEvent::FacebookLogin, listener.bind([&](const Json& data) { heard.push_back(data); }));
    phone.answer(HostCall::FacebookLogin, HostEvent::FacebookLogin, Json::object({{"id", "77"}}));

    EXPECT_TRUE(bridge().call(HostCall::FacebookLogin));
    // This text is no JSON, yet the listener must still hear of it, as an error message, or it
    // would wait for an answer forever.
    phone.post(HostEvent::FacebookLogin, "<html>");
    EXPECT_TRUE(heard.empty());
    timers.update(1ms);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0]["id"].asString(), "77");
    EXPECT_TRUE(heard[1].contains("errorMessage"));
}

TEST(Bridge, TheDesktopKeepsItsIdAndOpensOnlyWebAddresses) {
    // The first bridge is gone after this line, so an equal id from the next one shows that the id
    // outlives the object.
    const std::string id = DesktopBridge().device().id;
    DesktopBridge desktop;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(desktop.device().id, id);
    EXPECT_FALSE(desktop.call(HostCall::OpenUrl, Json::object({{"url", "file:///bin/sh"}})));
    EXPECT_FALSE(desktop.call(HostCall::Buy));
}

} // namespace
} // namespace brim
