/*
 * Measures two long lists on an offline player: a leaderboard of a thousand rows and a ranking of
 * three hundred alliances. The answers are made up here and dispatched through the network
 * manager, so the screens receive them as messages. The leaderboard is opened, warmed by a first
 * scroll and measured over a second. The ranking is left to fill over many frames and measured at
 * rest.
 */
#include <cmath>

#include "app/net/NetworkManager.h"
#include "app/routes/rankings.h"
#include "app/routes/territory.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/rank.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kBoardRows = 1000;
constexpr int kSalutedAlliances = 300;
/// A row of the leaderboards with its margins.
constexpr double kRowHeight = 110;
constexpr int kFramesAtRest = 120;

const route::RankDetailLayer kBoard{
    .rankType = ProtocolConst::COMMANDER_POWER_RANKINGS, .title = "Commander Power", .key = "Power"};

proto::SCGetRanksInfoResp thousandRows() {
    constexpr const char* kCountries[] = {"DE", "US", "", "JP", "ZZ", "BR"};
    proto::SCGetRanksInfoResp answer{.rankinfo = {.nMyRankIndex = 412}};
    // Values fall by 61,117 a row and stay positive: the last row, n = 999, has 90,000,000 -
    // 61,055,883 = 28,944,117. Every fourth row has an empty bottom line, and the others share 97
    // alliance names.
    for (int n = 0; n < kBoardRows; ++n)
        answer.rankinfo.vItem.push_back({.id = 700'000 + n,
                                         .stIcon = {.nIconID = 1 + n % 10, .pid = 700'000 + n},
                                         .country = kCountries[n % std::size(kCountries)],
                                         .nViewValue = 90'000'000 - n * 61'117,
                                         .sBaseDes = fmt::format("Commander_{}", n),
                                         .sBottomDes = n % 4 == 0 ? "" : fmt::format("Alliance_{}", n % 97)});
    return answer;
}

proto::SCGAlianInfoResp salutedAlliances() {
    proto::SCGAlianInfoResp message;
    // The ids 20,000 to 20,299 and both salute counts follow the same formulas as in
    // `saluteRanking`, and the two must be changed together to keep agreeing. At n = 299 the sum
    // is 9,000 - 8,671 = 329, still above zero.
    for (int n = 0; n < kSalutedAlliances; ++n)
        message.galianceInfo.vAliances.push_back({._id = 20'000 + n,
                                                  .nMemMax = 60,
                                                  .nMemNum = 40,
                                                  .nFP = 5'000'000 - n * 9'000,
                                                  .nIcon = 1 + n % 11,
                                                  .strName = fmt::format("Saluted_Alliance_{}", n),
                                                  .sShortName = "SAL",
                                                  .strLeader = fmt::format("Leader{}", n),
                                                  .nLeardPid = 600'000 + n,
                                                  .nMobaiToday = static_cast<int16_t>(n % 40),
                                                  .nMobaiSum = 9'000 - n * 29});
    return message;
}

proto::SCMobaiPhbResp saluteRanking() {
    proto::SCMobaiPhbResp answer;
    for (int n = 0; n < kSalutedAlliances; ++n)
        answer.stPhb.vItems.push_back({.nGangID = 20'000 + n, .nMobaiToday = n % 40, .nMobaiSum = 9'000 - n * 29});
    return answer;
}

} // namespace

FIGURES(rankings) {
    OfflinePlayer player;
    player.logIn(presetLogin("rankings-bench", "veteran"));

    // Built ahead of the timing, and used again for the scrolled view below.
    const proto::Message board(thousandRows());
    atMost("opening a leaderboard of 1,000 rows, with its answer: the client's own work", ownOpeningMs(kBoard, board),
           16, "ms");
    {
        const Handle<Node> view = UIMgr().pushView(kBoard);
        networkManager().dispatchEvent(board);
        settle(2);
        auto& list = view->get<BaseScrollView>("scrollView");
        // A pooled row's text makes room for a longer line the first time it holds one. The rows are scrolled once
        // to warm them, and measured over the next hundred rows, which they have not shown yet.
        constexpr double kStep = 97;
        // This pass starts at the top, and its figures are dropped on purpose.
        scrollFrames(list, kStep);
        // The third argument is the distance that the warm-up covered, so this pass goes on from
        // there.
        const FrameFigures moving = scrollFrames(list, kStep, kStep * kScrollFrames);
        // Rows of two kinds take turns, and each kind puts a row aside as the list is first filled.
        atMost("a leaderboard of 1,000 rows: its row nodes, against one screenful, one more and a spare",
               static_cast<double>(list.rowNodeCount()), std::ceil(list.size().height / kRowHeight) + 2, "rows");
        atMost("allocations in a frame while a leaderboard of 1,000 rows scrolls", moving.allocations, 0);
        UIMgr().popView();
        settle(2);
    }

    // The alliances go out before the screen is pushed, and the ranking that refers to them by id
    // after it, when the screen is there to receive it.
    networkManager().dispatchEvent(proto::Message(salutedAlliances()));
    const Handle<Node> salutes = UIMgr().pushView(route::MoBaiRankLayer{});
    networkManager().dispatchEvent(proto::Message(saluteRanking()));
    // Ten rows each 0.3 s: all of them after 9 s.
    settle(60 * 10);
    auto& ranking = salutes->get<BaseScrollView>("listView");
    // A list that is still filling would give figures for fewer rows or for frames that add some,
    // so the bench stops here instead of reporting them.
    if (ranking.cells().size() != static_cast<size_t>(kSalutedAlliances))
        throw std::runtime_error("the salute ranking did not take all its rows");
    reportFrames("the salute ranking of 300 alliances at rest",
                 measureFrames(kFramesAtRest, [] { director().update(kFrame); }));
    UIMgr().popView();
    settle(2);
}

} // namespace brim::bench
