/*
 * Measures the screens that list an alliance's people and past: members grouped by rank, a
 * member's actions, the ranks' rights, the donation ranking and the event log. The builders share
 * names and pids, so that members, office holders, donors and log entries speak of the same
 * hundred people. The login is placed in that alliance before the screens open. Besides opening
 * times, the long lists are checked for how many widgets they keep, which should follow from the
 * height of the view and not from the number of entries.
 */
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "platform/widget/Widget.h"
#include "protocol/alliance.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kAlliance = 1101;
constexpr int kMembers = 100;
constexpr int kLogEntries = 500;
constexpr int kLogPage = 20;

// Member0 leads and Member1 to Member4 hold the four posts, the same names that hundredMembers
// gives its first five members.
proto::SCGAlianInfoResp alliance() {
    proto::AlianceCareerInfo posts;
    for (int post = 1; post <= 4; ++post)
        posts.vCareers.push_back({.nCareerType = post, .strName = fmt::format("Member{}", post)});
    return {.galianceInfo = {.vAliances = {{._id = kAlliance,
                                            .nMemMax = kMembers,
                                            .nMemNum = kMembers,
                                            .stGangName = {{{"R1"}, {"R2"}, {"R3"}, {"R4"}, {"R5"}}},
                                            .strName = "Bench_Alliance",
                                            .sShortName = "BEN",
                                            .strLeader = "Member0",
                                            .careerInfos = posts}}}};
}

// The ranks hold 1, 8, 21, 30 and 40 members, from 5 down to 1, so all five groups have someone in
// them. nFP falls down to n = 95, where it is 1'022'985; at 96 the modulo wraps and it jumps to
// 3'991'648, so the list does not arrive fully sorted by it.
proto::SCGetGangMemResp hundredMembers() {
    proto::SCGetGangMemResp answer;
    for (int n = 0; n < kMembers; ++n)
        answer.list.vMem.push_back({.pid = 700'000 + n,
                                    .nPos = 5'000'500 + n,
                                    .nFP = 4'000'000 - n * 31'337 % 3'000'000,
                                    .stIcon = {.nIconID = 1 + n % 8},
                                    .nR = n == 0   ? 5
                                          : n < 9  ? 4
                                          : n < 30 ? 3
                                          : n < 60 ? 2
                                                   : 1,
                                    .nOnlineTime = n % 3 == 0 ? 0 : 1'700'000'000 - n * 600,
                                    .strName = fmt::format("Member{}", n)});
    return answer;
}

proto::SCGetGangOptLogResp logPage(int page) {
    proto::SCGetGangOptLogResp answer;
    for (int n = 0; n < kLogPage; ++n) {
        // Entries are numbered across the pages, so the times go on falling by ten minutes from
        // one page to the next: page 1 starts at entry 20.
        const int entry = page * kLogPage + n;
        // Every fourth entry is plain text and the others are JSON with a key and its values. The
        // text and bJson test the same condition and must change together. Entry 95 names Member95
        // and Member2, as both numbers wrap at 100; the doubled braces come out of fmt as single
        // ones.
        answer.log.vInfo.push_back(
            {.text = entry % 4 == 0
                         ? "Donations to technology rose by 15% this week."
                         : fmt::format(R"({{"key": "alliance_log_promote", "values": ["Member{}", "Member{}", 3]}})",
                                       entry % 100, (entry + 7) % 100),
             .nType = 2,
             .nTime = 1'700'000'000 - entry * 600,
             .bJson = entry % 4 == 0 ? 0 : 1});
    }
    return answer;
}

// Points fall from 90'000 to 10'800 and honour from 22'000 to 2'200, so both orders are free of
// ties and agree with each other.
proto::SCGetGangPointAndHonorRankResp hundredDonors() {
    proto::SCGetGangPointAndHonorRankResp answer{.nNextRefreshTime = 1'700'050'000};
    for (int n = 0; n < kMembers; ++n)
        answer.vRankDisplayArray.push_back({.nPid = 700'000 + n,
                                            .strName = fmt::format("Member{}", n),
                                            .stIcon = {.nIconID = 1 + n % 8},
                                            .nGangPoint = 90'000 - n * 800,
                                            .nHonor = 22'000 - n * 200});
    return answer;
}

/// Opens every rank's group, as taps on their headers do, from the last so that the others keep their places.
void openGroups(BaseScrollView& list) {
    // The decrement in the condition ends the loop at index 0 without wrapping the unsigned index,
    // and an empty list is never entered. With five closed headers at 0 to 4, opening 4 adds rows
    // behind it and header 3 is still at 3. Rows that findRow does not return are passed over, and
    // so are those not named Panel_R.
    for (size_t index = list.itemCount(); index-- > 0;)
        if (Node* row = list.findRow(index))
            if (auto* header = dynamic_cast<Widget*>(row); header && row->name() == "Panel_R") {
                header->click();
                list.refresh();
            }
}

} // namespace

FIGURES(allianceMembers) {
    OfflinePlayer player;
    proto::SCUserData login = presetLogin("members-bench", "veteran");
    // The same id is used by the alliance dispatched below and by the routes, so the player looks
    // at the list of their own alliance.
    login.stData.stBasic.nGangID = kAlliance;
    login.stData.stBasic.nGangRLevel = 4;
    login.stData.stBasic.nJoinedGang = 1;
    player.logIn(login);
    networkManager().dispatchEvent(proto::Message(alliance()));

    const proto::SCGetGangMemResp members = hundredMembers();
    const double opening = ownOpeningMs(route::UnionMemberLayer{.gangID = kAlliance}, members);
    atMost("opening the member list with 100 members: the client's own work", opening, 16, "ms");
    {
        const Handle<Node> view = UIMgr().pushView(route::UnionMemberLayer{.gangID = kAlliance});
        networkManager().dispatchEvent(proto::Message(members));
        OfflinePlayer::frame();
        auto& list = *view->find<BaseScrollView>("ScrollView_menu");
        openGroups(list);
        OfflinePlayer::frame();
        // A row counts as in view when findRow returns a node for it. With 17 row nodes of which
        // 14 are found, three are spare, which is within the limit of 5.
        size_t inView = 0;
        for (size_t index = 0; index < list.itemCount(); ++index)
            inView += list.findRow(index) != nullptr;
        // The widgets out of view wait in the pool for the next scroll: as many as an earlier view held more of a kind
        // (headers, members) than this one does, however many members there are.
        atMost("the member list with every group open: widgets kept free beside those in view",
               static_cast<double>(list.rowNodeCount()) - static_cast<double>(inView), 5, "widgets");
        atMost("the member list with every group open: cells in view, of 100 members and 5 headers",
               static_cast<double>(inView), 20, "cells");
        UIMgr().popView();
        OfflinePlayer::frame();
    }

    // Index 4 is Member4, of rank 4 and holder of the fourth post. The reference points into
    // members, which must outlive its use.
    const proto::GangMember& officer = members.list.vMem[4];
    atMost("opening a member's actions: the client's own work",
           ownOpeningMs(route::UnionMemberManagLayer{.member = officer, .gangID = kAlliance}), 16, "ms");
    atMost("opening the ranks' rights: the client's own work", ownOpeningMs(route::UnionMemberRankInfoLayer{}), 16,
           "ms");
    const proto::SCGetGangPointAndHonorRankResp donors = hundredDonors();
    atMost("opening the donation ranking with 100 members: the client's own work",
           ownOpeningMs(route::UnionDonateRankLayer{}, donors), 16, "ms");

    const proto::SCGetGangOptLogResp first = logPage(0);
    atMost("opening the event log and laying out its first page: the client's own work",
           ownOpeningMs(route::UnionEventLog{}, first), 16, "ms");
    {
        const Handle<Node> view = UIMgr().pushView(route::UnionEventLog{});
        // Pages 0 to 23 go in first, 480 entries in all, each with a frame of its own so that
        // their layout is not left to the measurement. Page 24, with entries 480 to 499, is kept
        // for the measured function.
        for (int page = 0; page < kLogEntries / kLogPage - 1; ++page) {
            networkManager().dispatchEvent(proto::Message(logPage(page)));
            OfflinePlayer::frame();
        }
        const proto::SCGetGangOptLogResp last = logPage(kLogEntries / kLogPage - 1);
        const auto adding = medianMs({[&] {
                                         networkManager().dispatchEvent(proto::Message(last));
                                         director().update(kFrame);
                                     }},
                                     5);
        auto& list = *view->find<BaseScrollView>("ListView_log");
        atMost("the event log past 500 entries: taking in a page of 20 and its frame", adding[0], 16, "ms");
        // Counted after all the pages are in, so a log that kept a widget for every entry would
        // far exceed the 30.
        atMost("the event log past 500 entries: rows with a widget", static_cast<double>(list.rowNodeCount()), 30,
               "rows");
        UIMgr().popView();
        OfflinePlayer::frame();
    }
}

} // namespace brim::bench
