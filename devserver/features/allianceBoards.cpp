// The alliances' boards: the posts drawn for every alliance, some hours apart over several days, and those the player
// has written, newest first.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The board that has a long history, for the board's pages.
constexpr int kBusyBoard = 1101;
// Twice the 50 posts that one page may bring, so this board needs at least two requests to be read
// to its end.
constexpr int kBusyBoardPosts = 100;
// An array of the player's posts under each alliance's id, in the order of writing; boardPage
// turns it round.
const std::string kPostsNote = "boardPosts";
const std::string kBoardSizesNote = "boardSizes";

constexpr const char* kPosts[] = {
    "Rally on the north ridge at 20:00, bring gatherers home first.",
    "Thanks for the help with the research, everyone!",
    "<color=255,214,102,255>Store restocked:</color> speed-ups and shields are in.",
    "Who is online for the alien siege tonight?",
    "Please donate to the economy technology before the reset.",
    "Looking for a strong alliance, we are 12 active players from the south sector.",
    "<img=battle_result_star.png> Congratulations to our new Commodore!",
    "Shield up before you log off, raiders were seen near the throne.",
    "Good morning, commanders. Crystal field at X:512 Y:498 is free.",
    "<color=125,240,138,255>Welcome to all new members!</color>",
    "Can we trade a peace for a week? We only want the mines.",
    "<size=22>War declared on the Void Reavers.</size>",
};
constexpr const char* kPosters[] = {"Kestrel", "Oren Vale", "Mira Sollen", "Dax Hollin", "Lyra42", "Tamsin Hale"};

// How many drawn posts a board has. A number kept by the command wins, even 0, which is why the
// key is looked up rather than its value tested. Otherwise the id decides, from 2 to 8: 1107 % 7
// is 1, so that board has 3.
int boardSize(Player& player, int gangID) {
    const Json& sizes = allianceNote(player, kBoardSizesNote);
    if (const std::string key = std::to_string(gangID); sizes.contains(key))
        return sizes[key].asInt();
    return gangID == kBusyBoard ? kBusyBoardPosts : gangID % 7 + 2;
}

/// The drawn posts, newest first, some hours apart over several days.
GangLeaveTextItem drawnPost(Player& player, int gangID, int index, int badge) {
    // Indexes 3, 7, 11 and so on are posts from outside the alliance; they wear the badge passed
    // in, and every second one of them (3, 11, 19) has icon type 2.
    const bool isVisitor = index % 4 == 3;
    // The index alone does not give the order of time: post 4 is 16 hours old and post 5 only 15,
    // so boardPage has to sort.
    const int hoursAgo = index * 3 + index % 5;
    // The id shifts the texts, so boards differ: on 1101 post 0 takes text 9 of the 12. The age is
    // fixed and counted back from now, so drawn posts move along with the clock.
    return {.text = kPosts[(index + gangID) % std::size(kPosts)],
            .nTime = player.now() - hoursAgo * 3600 - index * 137 % 3600,
            .stIcon = {.nType = ICON_TYPE_System, .nIconID = isVisitor ? badge : index % 8 + 1},
            .nIconType = isVisitor && index % 8 == 3 ? 2 : 1,
            .nGangMember = isVisitor ? 0 : 1,
            .sname = kPosters[index % std::size(kPosters)]};
}

void boardPage(Player& player, const CSGetGangLeavContentReq& request) {
    const auto alliance = allianceSummary(player, request.nGangId);
    require(alliance.has_value(), ErrorCode::InvalidRequest);
    std::vector<GangLeaveTextItem> posts;
    for (const Json& post : allianceNote(player, kPostsNote)[std::to_string(request.nGangId)].items())
        posts.push_back(fromJson<GangLeaveTextItem>(post));
    // Posts written within the same second have equal times. The stable sort below leaves those as
    // they stand, so this reversal puts the later one first.
    std::ranges::reverse(posts);
    // The whole board is built for each page, since the player's posts and the drawn ones must be
    // sorted together before a page can be cut from them.
    for (int index = 0; index < boardSize(player, request.nGangId); ++index)
        posts.push_back(drawnPost(player, request.nGangId, index, alliance->nIcon));
    std::ranges::stable_sort(posts, std::greater(), &GangLeaveTextItem::nTime);

    SCGetGangLeavContentResp answer;
    // A negative skip starts at the top, and a skip past the end gives an empty page. With 100
    // posts, skip 95 and count 20 bring the last five. The size is tested first, so the sum is
    // worked out only for an index within the posts.
    const int from = std::max(request.nSkip, 0);
    for (int index = from; index < std::ssize(posts) && index < from + std::clamp(request.nCnt, 0, 50); ++index)
        answer.textInfo.vInfo.push_back(posts[static_cast<size_t>(index)]);
    player.send(std::move(answer));
}

void post(Player& player, const CSSetGangLeavContentReq& request) {
    constexpr size_t kLongestPost = 800;
    // The limit counts bytes, so a text in letters of several bytes reaches it with fewer than 800
    // characters.
    require(!request.text.empty() && request.text.size() <= kLongestPost, ErrorCode::InvalidRequest);
    // The alliance has to exist, but the player need not belong to it; a visitor's post is kept
    // with nGangMember 0.
    require(allianceSummary(player, request.nGangId).has_value(), ErrorCode::InvalidRequest);
    const auto& basic = player.basic();
    const GangLeaveTextItem mine{.text = request.text,
                                 .nTime = player.now(),
                                 .stIcon = player.basic().stIcon,
                                 .nIconType = 1,
                                 .nGangMember = basic.nGangID == request.nGangId ? 1 : 0,
                                 .sname = basic.strName};
    Json& boards = allianceNote(player, kPostsNote);
    const std::string key = std::to_string(request.nGangId);
    // The first post on a board finds no array and starts one. Later posts go to the end, the
    // order that boardPage counts on.
    Json kept = boards[key].isArray() ? boards[key] : Json::array();
    kept.push(toJson(mine));
    boards.set(key, std::move(kept));
    player.send(SCSetGangLeavContentResp{.nOk = 1});
}

void allianceBoards(Features& features) {
    features.onRequest(boardPage);
    features.onRequest(post);
    features.command("board ID COUNT", [](Player& player, Arguments& args) {
        const int gangID = args.integer();
        // A negative count becomes 0, which leaves only the posts that the player wrote.
        allianceNote(player, kBoardSizesNote).set(std::to_string(gangID), std::max(0, args.integer()));
    });
}
REGISTER_FEATURE(allianceBoards);

} // namespace
} // namespace brim::server
