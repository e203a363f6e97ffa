/*
 * Follows a photo portrait from upload to verdict: the upload takes 200 credits and sets
 * nIconShenhe, and the console's review command clears it again. Lasting effects are read straight
 * from the account's record, and what the client was told from the captured messages. ask()
 * empties that capture before it sends, so message counts cover the last request alone.
 */
#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/commander.h"
#include "protocol/connection.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// A photo uploaded as the portrait: its price, the review that it waits for, and what the review decides.
class PortraitUploadsTest : public ServerFixture {
protected:
    PortraitUploadsTest() : ServerFixture("portrait-uploads") {}

    const PlayerBasicInfo& basic() const { return account->user.stData.stBasic; }
    int64_t credits() const { return basic().nRMB; }
};

TEST_F(PortraitUploadsTest, AnUploadCostsItsPriceAndWaitsForTheReview) {
    const int64_t before = credits();
    // A failed or cancelled upload is told too, and costs nothing.
    ask(CSUploadIconResultReq{.nOK = 0, .strErrLog = "no network"});
    // Unlike the request before, this one reports success, and still its id draws an error.
    ask(CSUploadIconResultReq{.id = "../hux.config", .nOK = 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_EQ(credits(), before);
    EXPECT_EQ(basic().nIconShenhe, 0);
    // With no upload waiting there is nothing to decide, and the command throws; that can be shown
    // only before the upload below.
    EXPECT_ANY_THROW(server.runCommand("review accept"));

    ask(CSUploadIconResultReq{.id = "portrait_me.jpg", .nOK = 1});
    EXPECT_EQ(received<SCUploadIconResultResp>().at(0).nOk, 1);
    EXPECT_EQ(credits(), before - 200);
    EXPECT_EQ(basic().nIconShenhe, 1);
    // While it waits, no other photo goes up.
    ask(CSUploadIconResultReq{.id = "portrait_again.jpg", .nOK = 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_EQ(credits(), before - 200);

    // runCommand() does not empty the capture as ask() does, so this leaves just what the verdict
    // sends.
    sent.clear();
    server.runCommand("review accept");
    EXPECT_EQ(basic().nIconShenhe, 0);
    EXPECT_EQ(basic().stIcon.nType, ICON_TYPE_UserUpload);
    EXPECT_EQ(basic().stIcon.strIcon, server.webAddress() + "/portraits/portrait_me.jpg");
    bool toldAddress = false;
    for (const auto& change : received<SCPlayerInfoChange>())
        for (const auto& text : change.vStrs)
            toldAddress |= text.nType == PlayInfoChange_strIcon && text.sChangeTo == basic().stIcon.strIcon;
    EXPECT_TRUE(toldAddress);
}

TEST_F(PortraitUploadsTest, ARefusalKeepsThePortraitAndStopsUploadsForADay) {
    // A copy, since basic() refers to the live record and a reference would be compared with
    // itself.
    const SIcon portrait = basic().stIcon;
    ask(CSUploadIconResultReq{.id = "portrait_me.jpg", .nOK = 1});
    server.runCommand("review refuse");
    EXPECT_EQ(basic().nIconShenhe, 0);
    EXPECT_EQ(basic().stIcon, portrait);
    // The clock stands still at 1'700'000'000, and a day is 86'400 seconds, so a full day's ban
    // passes with 400 to spare.
    EXPECT_GT(basic().nStopUpIconTime, 1'700'000'000 + 86'000);

    // Read after the refusal, so the comparison concerns the second upload alone, whatever became
    // of the first one's price.
    const int64_t before = credits();
    ask(CSUploadIconResultReq{.id = "portrait_other.jpg", .nOK = 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u);
    EXPECT_EQ(credits(), before);
}

} // namespace
} // namespace brim::server
