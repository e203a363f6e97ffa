// Photos that players upload as their portraits: the phone sends the picture to the picture store and reports it here;
// the upload costs credits and waits for a review, which a journey gives with `review accept|refuse`.

#include "devserver/DevServer.h"
#include "devserver/core/Feature.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/commander.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr int kUploadPrice = 200;
constexpr std::string_view kUnderReviewNote = "portraitUnderReview";
/// After a refusal, no photo for a day.
constexpr int kRefusalPause = 86400;

void reportUpload(Player& player, const CSUploadIconResultReq& report) {
    // The phone tells of failed and cancelled uploads too; they cost nothing.
    if (report.nOK != 1 || report.id.empty())
        return player.send(SCUploadIconResultResp{.nOk = 0});
    PlayerBasicInfo& basic = player.basic();
    require(basic.nIconShenhe != 1 && basic.nStopUpIconTime <= player.now(), ErrorCode::NotPossibleNow);
    require(DevServer::isPictureKey(report.id), ErrorCode::InvalidRequest);
    player.payCredits(kUploadPrice);
    basic.nIconShenhe = 1;
    player.account().notes.set(kUnderReviewNote, report.id);
    player.send(SCUploadIconResultResp{.nOk = 1});
}

void review(DevServer& server, Arguments& args) {
    const std::string verdict = args.word();
    if (verdict != "accept" && verdict != "refuse")
        failWith("a review is accept or refuse");
    const std::string pictures = server.webAddress() + std::string(DevServer::kPicturePath);
    server.world().actOnCurrent([&](Player& player) {
        PlayerBasicInfo& basic = player.basic();
        const std::string key = player.account().notes[kUnderReviewNote].asString();
        if (basic.nIconShenhe != 1 || key.empty())
            failWith("no photo waits for a review");
        basic.nIconShenhe = 0;
        player.account().notes.erase(kUnderReviewNote);
        if (verdict == "refuse") {
            basic.nStopUpIconTime = player.now() + kRefusalPause;
            return;
        }
        basic.stIcon.nType = ICON_TYPE_UserUpload;
        basic.stIcon.strIcon = pictures + key;
        player.send(
            SCPlayerInfoChange{.vStrs = {{.nType = PlayInfoChange_strIcon, .sChangeTo = basic.stIcon.strIcon}}});
    });
}

void trackReview(Changes& changes) {
    changes.online(PlayInfoChange_nIconShenhe,
                   changes.of([](const PlayerData& data) { return static_cast<int>(data.stBasic.nIconShenhe); }));
    changes.online(PlayInfoChange_nStopUpIconTime,
                   changes.of([](const PlayerData& data) { return data.stBasic.nStopUpIconTime; }));
}

void portraitUploads(Features& features) {
    features.onRequest(reportUpload);
    features.track(trackReview);
    features.command("review accept|refuse", review);
}
REGISTER_FEATURE(portraitUploads);

} // namespace
} // namespace brim::server
