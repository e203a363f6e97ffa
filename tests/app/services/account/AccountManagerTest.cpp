/*
 * Feeds AccountManager the answers of the outside login services and sums up as one string what
 * became of each. An answer posted on the bridge is handled at the next scheduler update and ends
 * as an account event, a message box, a toast or silence. The second test goes the other way and
 * checks the call that sharing an invitation makes to the host.
 */
#include "app/services/account/AccountManager.h"

#include <gtest/gtest.h>

#include "app/routes/account.h"
#include "app/services/account/PortraitCache.h"
#include "platform/base/HttpClient.h"
#include "protocol/ProtocolConst.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// Writes down all that a player or a screen would notice.
class AccountRun : public test::PlayerRun {
public:
    // The members, `accounts` among them, are built before this body sets the channel, so the
    // manager can't have picked it up in its constructor. The listeners append instead of
    // assigning, so an event raised twice would show as doubled text.
    explicit AccountRun(int channel) {
        globals.ChannelID = channel;
        events.addEventListener(event::THIRD_PARTY_ACCOUNT_CALLBACK, bind([this](const OutsideAccount& account) {
                                    _noticed += fmt::format("{} {} {}", account.accountType, account.id, account.name);
                                }));
        events.addEventListener(event::FACE_BOOK_LOGIN_RESULT,
                                bind([this](const FacebookAccount& account) { _noticed += account.email; }));
        events.addEventListener(event::TX_LOGIN_RESULT,
                                bind([this](const TencentLoginResult& result) { _noticed += result.platform; }));
    }

    // Events come first, then each box with its text, then one "toast" however many there were, as
    // the wording of toasts is not compared. An error box reading Oh gives "box Oh".
    std::string noticed() const {
        std::string all = _noticed;
        for (const auto& box : ui.all<route::MessageBoxView>())
            all += "box " + box.info.content;
        return toasts().empty() ? all : all + "toast";
    }

    HttpClient http;
    PortraitCache portraits;
    AccountManager accounts;

private:
    std::string _noticed;
};

TEST(AccountManagerTest, EveryAnswerTakesTheBlockerDownAndIsToldOnce) {
    using enum HostEvent;
    constexpr const char* kAda = R"({"id": "7", "name": "Ada", "email": "ada@test", "platform": "WX"})";
    // The same answer gives account type 3, 4 or 0 on three channels, so for a native login the
    // channel decides the type. A cancel that carries an error message opens a box after a native
    // login but stays silent after a Facebook one.
    const struct {
        int channel;
        HostEvent event;
        const char* answer;
        const char* noticed;
    } cases[] = {
        {CHANNEL_ID_IOS, GameCenterLogin, kAda, "2 7 Ada"},
        {CHANNEL_ID_IOS, GameCenterLogin, R"({"error": "no"})", "toast"},
        {CHANNEL_ID_GP_RU, NativeAccountLogin, kAda, "3 7 Ada"},
        {CHANNEL_ID_AMAZON, NativeAccountLogin, kAda, "4 7 Ada"},
        {CHANNEL_ID_MI, NativeAccountLogin, kAda, "0 7 Ada"},
        {CHANNEL_ID_AMAZON, NativeAccountLogin, R"({"cancel": true})", ""},
        {CHANNEL_ID_AMAZON, NativeAccountLogin, R"({"cancel": true, "errorMessage": "Oh"})", "box Oh"},
        {CHANNEL_ID_IOS, FacebookLogin, kAda, "ada@test"},
        {CHANNEL_ID_IOS, FacebookLogin, R"({"cancel": true, "errorMessage": "Oh"})", ""},
        {CHANNEL_ID_TX, TencentLogin, kAda, "WX"},
        {CHANNEL_ID_TX, TencentUserInfo, kAda, "6 7 Ada"},
        {CHANNEL_ID_TX, TencentUserInfo, R"({"platform": "ZZ"})", "box Failed platform error"},
    };
    for (const auto& [channel, event, answer, noticed] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", nameOf(event), answer));
        AccountRun run(channel);
        // No login was started here, so the blocker is put up by hand; only then does the check
        // below prove that the answer took it down.
        run.ui.isBlocked = true;
        run.host.post(event, answer);
        run.timers.update(0s);
        EXPECT_FALSE(run.ui.isBlocked);
        EXPECT_EQ(run.noticed(), noticed);
    }
}

TEST(AccountManagerTest, SharesTheInvitationBehindTheBlocker) {
    AccountRun run(CHANNEL_ID_IOS);
    run.logIn();
    run.globals.inviteEndpoint = "https://invite.test";
    // Has to follow `logIn`, whose record brings a pid of its own, 7.
    playerinfoMgr().basic().pid = 42;
    run.accounts.postShareOnFacebook();
    EXPECT_EQ(run.host.calls().back().arguments["url"].asString(), "https://invite.test/?uid=42");
    EXPECT_TRUE(run.ui.isBlocked);

    // The first share got no answer, so the blocker is still up here. A share that can't reach the
    // host must lower it itself.
    run.host.withdraw(HostCall::ShareOnFacebook);
    run.accounts.postShareOnFacebook();
    EXPECT_FALSE(run.ui.isBlocked);
}

} // namespace
} // namespace brim
