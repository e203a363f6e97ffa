/*
 * Records the calls that `AnalyticsManager` makes to the device through a scripted bridge, and
 * checks that an Android phone is sent a digest in place of the account's token, while the default
 * bridge gets no calls.
 */
#include "app/util/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "platform/base/ScriptedBridge.h"

namespace brim {
namespace {

TEST(Analytics, NamesTheAccountByADigestAndNeverByItsToken) {
    {
        ScriptedBridge phone{DeviceKind::Android};
        AnalyticsManager::setCrashReportUser("secret-token");
        AnalyticsManager::onStart("secret-token", "");
        ASSERT_EQ(phone.calls().size(), 5u);
        for (const auto& made : phone.calls())
            EXPECT_EQ(made.arguments.dump().find("secret-token"), std::string::npos) << made.arguments.dump();
        const std::string id = phone.calls().at(0).arguments["id"].asString();
        EXPECT_FALSE(id.empty());
        // Both calls must carry the same id, so the digest has to be repeatable for one token.
        EXPECT_EQ(phone.calls().at(1).arguments["id"].asString(), id);
        EXPECT_EQ(phone.calls().at(4).arguments["server"].asString(), "G11");
    }
    ScriptedBridge desktop;
    AnalyticsManager::onStart("secret-token", "G2");
    EXPECT_TRUE(desktop.calls().empty());
}

} // namespace
} // namespace brim
