/*
 * Plays the part of the phone by posting JSON answers on a scripted bridge, and checks what
 * PhoneService makes of them. The service's effects are read from three places: the routes and the
 * blocker in the recording UI, the requests in the recording network, and the calls kept by the
 * bridge. No real time passes; the tests move the scheduler by hand.
 */
#include "app/services/phone/PhoneService.h"

#include <gtest/gtest.h>

#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/portrait.h"
#include "platform/base/Scheduler.h"
#include "platform/base/ScriptedBridge.h"
#include "protocol/ProtocolConst.h"
#include "protocol/account.h"
#include "protocol/benefit.h"
#include "protocol/commander.h"
#include "tests/app/support/RecordingNetwork.h"
#include "tests/app/support/RecordingUI.h"

namespace brim {
namespace {

struct PhoneServiceTest : testing::Test {
    // The first update, with no time passed, delivers the event, so that a timer started by its
    // handler is in place before the second update lets `thenWait` run out.
    void hear(HostEvent event, std::string_view json, Seconds thenWait = 0s) {
        host.post(event, json);
        timers.update(0s);
        timers.update(thenWait);
    }

    // Members are built from top to bottom and destroyed in reverse, so `phone` comes last: all it
    // works with is there before it and outlives it.
    Scheduler timers;
    ScriptedBridge host{DeviceKind::Android};
    EventMgr events;
    test::RecordingNetwork net;
    test::RecordingUI ui;
    PlayerinfoMgr player;
    PhoneService phone;
};

TEST_F(PhoneServiceTest, AChosenPictureOpensTheEditorOnlyUnderAPlainName) {
    phone.selectPicture();
    EXPECT_TRUE(ui.isBlocked);
    // None of a cancel, a file name that climbs out of its folder and an answer without fields may
    // open the editor. The 1s after each gives a delayed opening time to show up.
    for (const char* answer :
         {R"({"cancel": true})", R"({"picturePath": "/a.jpg", "fileName": "../hux.config"})", "{}"})
        hear(HostEvent::PictureSelected, answer, 1s);
    EXPECT_FALSE(ui.isBlocked);
    EXPECT_TRUE(ui.pushed.empty());

    hear(HostEvent::PictureSelected, R"({"picturePath": "/album/a.jpg", "fileName": "a.jpg"})", 0.5s);
    EXPECT_EQ(ui.all<route::CustomHeadIconEdit>().at(0).fileName, "a.jpg");
}

TEST_F(PhoneServiceTest, EveryEndOfAnUploadLiftsTheBlocker) {
    player.loginInfo().strUploadPicToken = "ticket";
    for (const char* answer : {R"({"key": "me.jpg"})", R"({"cancel": true})", R"({"errorMessage": "full"})"}) {
        phone.uploadCustomPortrait("/me.jpg", "me.jpg");
        EXPECT_TRUE(ui.isBlocked);
        hear(HostEvent::CustomPortraitUploaded, answer);
        EXPECT_FALSE(ui.isBlocked);
    }
    EXPECT_EQ(host.calls().at(0).arguments["token"].asString(), "ticket");
    // One request per answer, in the order of the loop: a key becomes the id with nOK 1, a cancel
    // sends the default values, and an error sends its text alone.
    EXPECT_EQ(net.sent<proto::CSUploadIconResultReq>(),
              (std::vector<proto::CSUploadIconResultReq>{{.id = "me.jpg", .nOK = 1}, {}, {.strErrLog = "full"}}));

    // With the host call withdrawn no answer will follow, so the upload itself has to leave the
    // blocker down.
    host.withdraw(HostCall::UploadPortrait);
    phone.uploadCustomPortrait("/me.jpg", "me.jpg");
    EXPECT_FALSE(ui.isBlocked);
}

TEST_F(PhoneServiceTest, PushRegistrationIsRetriedTwice) {
    // Ten seconds let a pending retry run. The first two failures lead to one host call each and
    // the third to none, which makes 2.
    for (int failure = 0; failure < 3; ++failure)
        hear(HostEvent::PushRegistered, R"({"errorMessage": "offline"})", 10s);
    EXPECT_EQ(host.calls().size(), 2u);

    hear(HostEvent::PushRegistered, R"({"token": "a"})");
    host.editDevice().kind = DeviceKind::Ios;
    hear(HostEvent::PushRegistered, R"({"token": "b", "senderType": 5})");
    EXPECT_EQ(
        net.sent<proto::CSPushNotificationRegisterReq>(),
        (std::vector<proto::CSPushNotificationRegisterReq>{{0, "a"}, {ProtocolConst::NotificationType_IOS, "b"}}));
}

TEST_F(PhoneServiceTest, OnlyACompletedVideoIsRewarded) {
    player.basic().nAdvLeft = 1;
    hear(HostEvent::RewardedVideoReady, R"({"adID": " rewarded Video"})");
    // One video is left. The skipped one must not use it up, and the single request at the end
    // shows that it asked for no reward.
    hear(HostEvent::RewardedVideoFinished, R"({"result": "SKIPPED"})");
    EXPECT_TRUE(phone.isCanShowAD());
    hear(HostEvent::RewardedVideoFinished, R"({"result": "COMPLETED"})");
    EXPECT_FALSE(phone.isCanShowAD());
    EXPECT_EQ(net.sent<proto::CSGetAdvRewordReq>().size(), 1u);
}

} // namespace
} // namespace brim
