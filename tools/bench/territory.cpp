/*
 * Feeds an offline player a made-up territory and measures the views that show it. The builders
 * make the push, its later changes and a mine's answer, and the figures dispatch these through the
 * network manager as received messages. The push has to come before the first opening, and the
 * changes are built from that same push, so they name mines that it already delivered. Views
 * pushed by hand are popped before the next opening is timed.
 */
#include "app/routes/territory.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/allianceLife.h"
#include "app/rules/territory.h"
#include "app/ui/components/Accordion.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "platform/widget/Text.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/territory.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kBurning = 30;
constexpr int kSuperMines = 16;
constexpr int kMineChanges = 50;
constexpr int kFramesAtRest = 180;
// Indexed by the mine's number, so it needs at least kSuperMines entries.
constexpr int kMineRows[] = {51, 61, 71, 81, 52, 62, 72, 82, 53, 63, 73, 83, 54, 64, 74, 84};

/// Thirty buildings on fire, each with its own end, and sixteen super mines with room left for gatherers.
proto::SCPushGangBd territory(int now) {
    proto::SCPushGangBd push;
    proto::GangBuilding& all = push.stBd;
    // The castle's detail is opened further down with this same building id and position, so the
    // two places have to agree.
    all.stList.vBd = {
        {.nExlID = rules::kCastleBuilding,
         .stBasic = {.nPos = 4'920'525, .nMaxDur = 250'000, .nCurDur = 180'000, .nState = 1}},
        {.nExlID = rules::kFlagBuilding, .stBasic = {.nPos = 0, .nMaxDur = 100'000}},
    };
    all.stPhb = {.nCur = 6, .nMax = 6};
    for (int n = 0; n < 6; ++n)
        all.stPhb.stPhb.vFlag.push_back({.nCnt = 6 - n, .strName = fmt::format("Member_{}", n)});
    // Positions are one coordinate times 10,000 plus the other: fire 8 lies at 488 and 521, which
    // gives 4,880,521. The ends are 97 apart, from now + 3,600 to now + 6,413, so no two
    // countdowns show the same time. Durability falls by 2,900 a building and is still 15,900 at
    // the last, so more than 34 fires would take it below zero.
    for (int n = 0; n < kBurning; ++n)
        all.stStatus.vStatus.push_back(
            {.nPos = (480 + n) * 10'000 + 520 + n % 7,
             .nState = ProtocolConst::SHIP_STATUES_FIREING,
             .nType = n == 0 ? ProtocolConst::RMAP_ITEM_TYPE_Castle : ProtocolConst::RMAP_ITEM_TYPE_Flag,
             .nFireLfTime = now + 3'600 + n * 97,
             .nMaxDur = 100'000,
             .nCurDur = 100'000 - n * 2'900});
    // Mine 10 gets position 5,000,540, row 73, a reserve of 1,390,000 and no gatherers. The
    // smallest reserve, at mine 15, is 1,085,000, which leaves room for the amounts that
    // mineChanges takes off.
    for (int n = 0; n < kSuperMines; ++n)
        all.stMine.vMines.push_back({.nPos = (470 + n * 3) * 10'000 + 540,
                                     .nExlIID = kMineRows[n],
                                     .nState = ProtocolConst::RESOUCE_STATE_TAKE,
                                     .nCurRes = 2'000'000 - n * 61'000,
                                     .nMaxRes = 2'800'000,
                                     .nPlayerCnt = n % 5});
    return push;
}

/// Fifty changes to the super mines' reserves and gatherers, as one message.
proto::SCPlayerInfoChange mineChanges(const proto::SCPushGangBd& push, int round) {
    proto::SCPlayerInfoChange changes;
    const auto& mines = push.stBd.stMine.vMines;
    for (int n = 0; n < kMineChanges; ++n) {
        // Fifty changes go round sixteen mines, so a mine is changed three or four times in one
        // message, and the same field of a mine can come twice: changes 5 and 37 both set the
        // reserve of mine 5.
        const auto& mine = mines[static_cast<size_t>(n) % mines.size()];
        // Every third change sets the gatherers and the others the reserve: 17 and 33 of the
        // fifty.
        const bool isReserve = n % 3 != 0;
        // An item is a field, the position of its mine and the new value. The round is part of the
        // value, so a later round does not repeat the one before: in round 2, change 5 sets
        // 1,695,000 - 2,000 - 5 = 1,692,995.
        changes.vItems.push_back(
            {isReserve ? ProtocolConst::GB_GangMine_CurRes : ProtocolConst::GB_GangMine_PlayerCnt,
             static_cast<uint32_t>(mine.nPos),
             static_cast<uint32_t>(isReserve ? mine.nCurRes - round * 1'000 - n : (round + n) % 5)});
    }
    return changes;
}

/// A mine being gathered by five, the player's own fleet among them.
proto::SCEliteMineDetailResp mineDetail(int now, int ownPid) {
    proto::SCEliteMineDetailResp answer{
        .stInfo = {.nReserve = 1'200'000,
                   .nBaseSpeed = 9'000,
                   .nGangID = 1107,
                   .nTax = 1250,
                   .nState = ProtocolConst::RESOUCE_STATE_TAKE,
                   .nFinTime = now + 40'000,
                   .nCurTime = now,
                   .stOwner = {.vOwner = {{.nGangID = 1107}, {.nGangID = 1190}}},
                   .stSelfInfo = {.nGot = 3'000, .nBonusSpeed = 900, .nFinTime = now + 20'000}}};
    // The first gatherer takes the player's own pid, which ties the list to the fleet described in
    // stSelfInfo; the others are 800,001 to 800,004.
    for (int n = 0; n < 5; ++n)
        answer.stInfo.stMiner.vOwner.push_back({.pid = n == 0 ? ownPid : 800'000 + n,
                                                .strName = fmt::format("Gatherer_{}", n),
                                                .nFP = 900'000 + n * 10'000,
                                                .nWeight = 60'000 - n * 5'000,
                                                .stIcon = {.nIconID = 1 + n}});
    return answer;
}

} // namespace

FIGURES(territory) {
    OfflinePlayer player;
    player.logIn(presetLogin("territory-bench", "max"));
    // Kept for the whole run, because the rounds of changes below take their positions and
    // reserves from it.
    const proto::SCPushGangBd push = territory(static_cast<int>(gameTime()));
    networkManager().dispatchEvent(proto::Message(push));

    atMost("opening the territory with 30 burning buildings and 16 super mines: the client's own work",
           ownOpeningMs(route::UnionTerritoryLayer{}), 16, "ms");

    const Handle<Node> view = UIMgr().pushView(route::UnionTerritoryLayer{});
    auto& accordion = view->get<Accordion>("ScrollView_menu");
    for (size_t section = 0; section < accordion.sectionCount(); ++section)
        accordion.setOpen(section, true);
    accordion.layoutNow();
    settle(3);
    // Guards the figures that follow: a territory that ignored the push would be quick to draw and
    // pass for the wrong reason. The texts repeat kBurning and kSuperMines, so a change to either
    // constant has to be made here too.
    if (accordion.header(2).get<Text>("text_num").string() != "30" ||
        accordion.header(3).get<Text>("text_num").string() != "16")
        throw std::runtime_error("the territory did not take its burning buildings and super mines");
    reportFrames("the territory with 30 burning buildings and 16 super mines, every section open, at rest",
                 measureFrames(kFramesAtRest, [] { director().update(kFrame); }));

    int mostLayouts = 0;
    for (int round = 0; round < 5; ++round) {
        // The counter runs on from earlier layouts, so a round is judged by its difference: from
        // 12 to 13 is one layout. The worst of the five rounds is reported.
        const int before = accordion.layoutCount();
        networkManager().dispatchEvent(proto::Message(mineChanges(push, round)));
        settle(2);
        mostLayouts = std::max(mostLayouts, accordion.layoutCount() - before);
    }
    atMost("layouts of the territory after 50 super-mine changes in one frame", mostLayouts, 1);
    UIMgr().popView();
    settle(2);

    atMost("opening a castle's detail: the client's own work",
           ownOpeningMs(route::AllianceBuildingInfoView{.buildingId = rules::kCastleBuilding, .pos = 4'920'525}), 16,
           "ms");
    atMost("opening the flag placement: the client's own work",
           ownOpeningMs(route::AllianceBuildingFlagView{{498, 525}}), 16, "ms");
    // Built once and used twice, for the timed opening and again for the frames at rest.
    const proto::Message detail(mineDetail(static_cast<int>(gameTime()), playerDataMgr().getPID()));
    const route::AllianceSupermineView mine{.pos = 4'700'540, .point = {.nPos = 4'700'540, .nID = 54}};
    atMost("opening a super mine's detail with five gatherers, with its answer: the client's own work",
           ownOpeningMs(mine, detail), 16, "ms");
    {
        // The view is pushed before the answer is dispatched, so it already stands when its data
        // arrives.
        UIMgr().pushView(mine);
        networkManager().dispatchEvent(detail);
        settle(3);
        reportFrames("a super mine's detail with five gatherers, its reserves falling",
                     measureFrames(kFramesAtRest, [] { director().update(kFrame); }));
        UIMgr().popView();
        settle(2);
    }
}

} // namespace brim::bench
