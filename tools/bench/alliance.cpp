/*
 * Measures how the client copes with a thousand alliances: taking in their summaries, opening and
 * scrolling the search, finding names, and then opening a message board with a page of posts. Two
 * builders make up the server's answers, and atMost holds each result against its limit. The order
 * matters: the player logs in first, and the summaries are dispatched before the search figures
 * that work on them. Screens are popped and followed by a frame, so that one figure does not run
 * over the screen of another.
 */
#include <cmath>

#include "app/data/alliance/UnionMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/alliance.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kAlliances = 1000;
constexpr int kPosts = 20;

// The product under the modulo stays below 8'000'000 (999 * 7'919 is 7'911'081), so nFP falls from
// 9'000'000 to 1'088'919 without a tie. Every seventh alliance is full at 60 members; the others
// hold n % 59, so 0 to 58.
proto::SCGAlianInfoResp thousandAlliances() {
    constexpr const char* kLanguages[] = {"en", "de", "ar", "th", "cn", "ru", "ja", "ko"};
    proto::SCGAlianInfoResp message;
    for (int n = 0; n < kAlliances; ++n)
        message.galianceInfo.vAliances.push_back({._id = 10'000 + n,
                                                  .nMemMax = 60,
                                                  .nMemNum = static_cast<int16_t>(n % 7 == 0 ? 60 : n % 59),
                                                  .nFP = 9'000'000 - n * 7'919 % 8'000'000,
                                                  .sLanguage = kLanguages[n % std::size(kLanguages)],
                                                  .country = n % 3 == 0 ? "DE" : "US",
                                                  .stGangName = {{{"R1"}, {"R2"}, {"R3"}, {"R4"}, {"R5"}}},
                                                  .nIcon = 1 + n % 11,
                                                  .strName = fmt::format("Bench_Alliance_{}", n),
                                                  .sShortName = "BEN",
                                                  .strDeclare = "Rallies every evening, help answered at once.",
                                                  .strLeader = fmt::format("Leader{}", n),
                                                  .nLeardPid = 500'000 + n});
    return message;
}

// Posts lie an hour apart, the newest first. Every third text carries colour markup, and n = 3, 7,
// 11 and so on take the other nIconType with nGangMember 0, so that one page mixes the kinds.
proto::SCGetGangLeavContentResp page() {
    proto::SCGetGangLeavContentResp answer;
    for (int n = 0; n < kPosts; ++n)
        answer.textInfo.vInfo.push_back(
            {.text = n % 3 == 0 ? "<color=255,214,102,255>Store restocked:</color> speed-ups and shields are in."
                                : "Rally on the north ridge at 20:00, bring the gatherers home first, everyone.",
             .nTime = 1'700'000'000 - n * 3'600,
             .stIcon = {.nIconID = 1 + n % 8},
             .nIconType = n % 4 == 3 ? 2 : 1,
             .nGangMember = n % 4 == 3 ? 0 : 1,
             .sname = fmt::format("Poster{}", n)});
    return answer;
}

} // namespace

FIGURES(alliance) {
    OfflinePlayer player;
    proto::SCUserData login = presetLogin("alliance-bench", "veteran");
    // Past a first alliance, so that its reward does not open over the search.
    login.stData.stBasic.nJoinedGang = 1;
    player.logIn(login);

    const proto::SCGAlianInfoResp summaries = thousandAlliances();
    // The message is built inside the measured function, so its construction counts towards the
    // figure.
    const auto takeIn = medianMs({[&] { networkManager().dispatchEvent(proto::Message(summaries)); }});
    atMost("taking in the summaries of 1,000 alliances", takeIn[0], 16, "ms");

    atMost("opening the search over 1,000 alliances: the client's own work", ownOpeningMs(route::SearchUnionLayer{}),
           16, "ms");
    {
        const Handle<Node> view = UIMgr().pushView(route::SearchUnionLayer{});
        OfflinePlayer::frame();
        auto& list = *view->find<BaseScrollView>("List_alliance");
        // A list 1'000 high gives ceil(7.25) + 1 = 9 rows, and the limit below then lets a tenth
        // row have a widget. The rows are counted after the scrolling, so widgets added on the way
        // are included.
        const double screenful = std::ceil(list.height() / 138) + 1;
        const FrameFigures moving = scrollFrames(list, 97);
        atMost("rows of the search over 1,000 alliances with a widget, beyond a screenful",
               list.rowNodeCount() - screenful, 1, "rows");
        atMost("allocations in a frame while the search over 1,000 alliances scrolls", moving.allocations, 0);
        UIMgr().popView();
        OfflinePlayer::frame();
    }

    // The text occurs in eleven of the names: Bench_Alliance_99 and Bench_Alliance_990 to 999.
    const auto search = medianMs({[&] { (void)unionMgr().searchUnion("Alliance_99"); }});
    atMost("searching 1,000 alliances by name", search[0], 1, "ms");

    const proto::SCGetGangLeavContentResp posts = page();
    // Popping the board and the frame after it belong to the measured function, so a repeated run
    // does not open a second board over the first. The id 10'001 is that of the second alliance
    // made above.
    const auto board = medianMs({[&] {
        const Handle<Node> view = UIMgr().pushView(route::UnionBBSLayer{.gangID = 10'001});
        networkManager().dispatchEvent(proto::Message(posts));
        director().update(kFrame);
        UIMgr().popView();
        OfflinePlayer::frame();
    }});
    atMost("opening a board and laying out a page of 20 posts, with a frame", board[0], 16, "ms");
}

} // namespace brim::bench
