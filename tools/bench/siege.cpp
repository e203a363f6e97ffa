#include "app/routes/siege.h"
#include "app/net/NetworkManager.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/activity.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"
#include "tools/bench/eventScreens.h"

namespace brim::bench {
namespace {

constexpr int kSieges = 3, kEntries = 100;
constexpr double kRankRowHeight = 96;
/// An item line of the tier tab, its smallest row.
constexpr double kRewardLineHeight = 76;

/// Three past sieges of a hundred commanders each, as the stand-in could rank them.
proto::SCAliensInvadeRankListResp threeSieges() {
    proto::SCAliensInvadeRankListResp answer;
    for (int siege = 0; siege < kSieges; ++siege) {
        proto::SActivityRankList list{.nEndTimeStamp = 1'772'000'000 - siege * 172'800, .nSendRewards = 1};
        for (int rank = 1; rank <= kEntries; ++rank)
            list.vRankList.push_back({.nValue = 2'000'000 / rank,
                                      .strName = fmt::format("Commander {} of siege {}", rank, siege + 1),
                                      .nPid = 9000 + siege * kEntries + rank,
                                      .nIconID = 1 + rank % 8,
                                      .country = rank % 2 ? "US" : "DE"});
        answer.vList.push_back(std::move(list));
    }
    return answer;
}

} // namespace

FIGURES(siege) {
    OfflinePlayer player;
    player.logIn(presetLogin("siege-bench", "max"));
    const proto::GActivtyItem running{.nExcelId = 100, .nEndTime = 1'772'517'600, .nState = 1};
    // Damage that meets half of the tiers.
    const route::ActivityCenterAlienSiegeRewardLayer tiers{
        .activity = running, .damage = {.nOpened = 1, .nPlayerDmg = 190'000, .nGangDmg = 66'000'000}};
    atMost("opening the siege's tier tab on the largest account: the client's own work", ownOpeningMs(tiers), 16, "ms");
    const Handle<Node> tierTab = UIMgr().pushView(tiers);
    measureRest("the siege's tier tab");
    measureScrolling("the siege's tier tab", tierTab->get<BaseScrollView>("ScrollView_list"), kRewardLineHeight);
    UIMgr().popView();
    OfflinePlayer::frame();

    // The commanders' ranking of three sieges, from its push to the frame that shows the answer's rows.
    const proto::Message answer(threeSieges());
    const auto openRanking = [&] {
        UIMgr().pushView(route::AlienSiegeIndierRankView{});
        networkManager().dispatchEvent(answer);
    };
    atMost("opening a ranking of three sieges of 100 entries: the client's own work",
           medianOpeningMs(openRanking, [] { director().update(kFrame); }), 16, "ms");
    const Handle<Node> view = UIMgr().pushView(route::AlienSiegeIndierRankView{});
    networkManager().dispatchEvent(answer);
    measureRest("the ranking of three sieges");
    // Its rows and the dates between the sieges are two kinds of row.
    measureScrolling("the ranking of three sieges", view->get<BaseScrollView>("ScrollView_list"), kRankRowHeight, 2);
    UIMgr().popView();
    OfflinePlayer::frame();
}

} // namespace brim::bench
