/*
 * Measures the screens of an alliance at war: the list of running battles, both opening and at
 * rest while its countdowns change, the garrisons of a castle and of the throne, and a page of
 * battle history. The builders make the server's answers from the game time and the player's own
 * alliance id, so both must be read after the login. The battles are dispatched before their
 * screen opens, while the garrisons and the history are handed to ownOpeningMs as the answer to
 * the opening. Wrong contents or countdowns that stand still throw instead of giving a figure.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/allianceLife.h"
#include "app/routes/territory.h"
#include "app/routes/throne.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "protocol/territory.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

using namespace ProtocolConst;

constexpr int kBattles = 40;
constexpr int kGarrisonTroops = 30;
constexpr int kHistoryPage = 20;
/// Ten seconds of countdowns: ten frames with new text among them.
constexpr int kFramesAtRest = 600;
// Each tile goes both into the route and into the answer's nPos, so that the garrison belongs to
// the place the screen was opened for.
constexpr int kCastleTile = 4'920'525;
constexpr int kThroneTile = 5'000'500;

// Unit ids are number * 10 + member, so they stay distinct as long as a side has at most ten
// members. The callers pass five at most: side 12 with three members gets 120, 121 and 122.
proto::BattleRallySide side(int number, int gang, int members) {
    proto::BattleRallySide side{.stIcon = {.nIconID = 1 + number % 10, .pid = 6'000 + number},
                                .nPos = 4'800'000 + number * 10'003,
                                .strName = fmt::format("Commander {}", number),
                                .nCurShipNum = 1'000 * number,
                                .nMaxCnt = 5,
                                .nGangID = gang};
    for (int member = 0; member < members; ++member)
        side.vUnit.push_back({.nTpID = number * 10 + member, .stIcon = {.nIconID = 1 + member}});
    return side;
}

/// Attacks on the castle, rallies and single attacks, by turns, each counting down from its own minute.
proto::SCBatIngListResp fortyBattles(int now, int gang) {
    proto::SCBatIngListResp list{.bPlayer = 1};
    for (int id = 1; id <= kBattles; ++id) {
        // Kind 1 is a rally, kind 0 a single attack on a castle and kind 2 a single attack on a
        // ship. Odd ids are attacks by a foreign alliance (gang + 1) on the player's own, with the
        // red alert set; even ids are the reverse. Battle 3 is thus a foreign attack on a castle.
        // The first battle ends 67 seconds after now and the last 2'407, so none runs out during
        // the ten seconds at rest.
        const int kind = id % 3;
        // Attackers are numbered 1 to 40 and defenders 101 to 140, which keeps their pids and unit
        // ids apart. A defender has id % 3 units, so each battle of kind 0 has a defending side
        // without any.
        proto::BattleIngRallyItem battle{._id = id,
                                         .stBasic = {.nType = kind == 1 ? BATTLE_TYPE_Rally : BATTLE_TYPE_PLAYER,
                                                     .nState = id % 2 ? RALLYSTATE_MOVEING : RALLYSTATE_GOOUT,
                                                     .nStartTime = now,
                                                     .nEndTime = now + 60 * id + 7,
                                                     .dpType = kind == 0 ? RMAP_ITEM_TYPE_Castle : RMAP_ITEM_TYPE_Ship,
                                                     .bRedAlert = id % 2},
                                         .stAttk = side(id, id % 2 ? gang + 1 : gang, 1 + id % 5),
                                         .stDef = side(id + 100, id % 2 ? gang : gang + 1, id % 3)};
        if (kind == 0)
            battle.stDef.stIcon.nType = RMAP_ITEM_TYPE_Castle;
        list.stInfo.vRally.push_back(std::move(battle));
    }
    return list;
}

// nFP falls from 90'000 to 39'801 over the 30 troops. nDefCur grows by 1'200 a troop to 36'000,
// well below the nDefMax of 300'000.
proto::SCGangBuDefInfoResp garrison(int tileId, int gang) {
    proto::SCGangBuDefInfoResp answer{.stInfo = {.nPos = tileId, .nGangID = gang, .nDefMax = 300'000}};
    for (int troop = 0; troop < kGarrisonTroops; ++troop) {
        proto::DefTroop stationed{.nTpID = 100 + troop,
                                  .nPid = 7'000 + troop,
                                  .nFP = 90'000 - troop * 1'731,
                                  .strName = fmt::format("Member {}", troop),
                                  .stIcon = {.nIconID = 1 + troop % 10}};
        for (int ship = 0; ship < 6; ++ship)
            stationed.vForce.push_back({.nExlID = 90'000'001 + ship * 4, .nCount = 200 + troop * ship});
        answer.stInfo.nDefCur += 200 * 6;
        answer.stInfo.vForce.push_back(std::move(stationed));
    }
    return answer;
}

// Rows lie 75 minutes apart, the newest first, with the winner alternating. Every third raider,
// from row 0 on, has an empty alliance name, so the page holds rows both with and without one.
proto::SCGetGBattleHistoryInfoResp historyPage(int now) {
    proto::SCGetGBattleHistoryInfoResp page;
    for (int row = 0; row < kHistoryPage; ++row)
        page.retInfo.historyInfo.push_back(
            {.bAttackWin = row % 2,
             .nTime = now - row * 4'500,
             .defInfo = {.strGangNickName = "ADM", .strPName = fmt::format("Ally {}", row)},
             .attckInfo = {.strGangNickName = row % 3 ? "VX" : "", .strPName = fmt::format("Raider {}", row)}});
    return page;
}

} // namespace

FIGURES(allianceBattles) {
    OfflinePlayer player;
    player.logIn(presetLogin("alliance-battles-bench", "max"));
    const int now = static_cast<int>(gameTime());
    const int gang = playerinfoMgr().basic().nGangID;

    networkManager().dispatchEvent(fortyBattles(now, gang));
    settle(1);
    atMost("opening the alliance's battles with 40 rows: the client's own work", ownOpeningMs(route::UnionBattle{}), 16,
           "ms");
    {
        const Handle<Node> view = UIMgr().pushView(route::UnionBattle{});
        settle(2);
        // A list that took in fewer battles would be cheaper to draw, and its figures would pass
        // for those of 40 rows.
        if (view->get<BaseScrollView>("ScrollView").cells().size() != static_cast<size_t>(kBattles))
            throw std::runtime_error("the alliance's battles did not list the bench's 40");
        const std::vector<std::string> before = textsOnStage();
        // The frames come back to back, faster than the clock by which the game's time runs, so each moves that time
        // on by a frame, as a phone's frame would.
        const FrameFigures frames = measureFrames(kFramesAtRest, [] {
            // The time moves on before the director's update, so that the frame works with the new
            // time.
            playerinfoMgr().update(kFrame);
            director().update(kFrame);
        });
        // The first test compares the texts before and after all the frames; the second demands at
        // least one frame with new text among them. Without such a frame, the figures would
        // describe a still screen.
        if (textsOnStage() == before || frames.quietFrames == frames.frames)
            throw std::runtime_error("the alliance's battles did not count down in the bench");
        reportFrames("the alliance's battles with 40 rows counting down", frames);
        fmt::print("  ({} of its {} frames showed no new text)\n", frames.quietFrames, frames.frames);
        UIMgr().popView();
        settle(2);
    }
    atMost("opening a castle's garrison of 30 troops, with its answer: the client's own work",
           ownOpeningMs(route::UnionCheckDefenseLayer{.pos = kCastleTile}, garrison(kCastleTile, gang)), 16, "ms");
    atMost("opening the throne's garrison of 30 troops, with its answer: the client's own work",
           ownOpeningMs(route::CheckThroneWarDefense{.pos = kThroneTile, .nType = RMAP_ITEM_TYPE_Throne},
                        garrison(kThroneTile, gang)),
           16, "ms");
    atMost("opening the battle history with a page of 20, with its answer: the client's own work",
           ownOpeningMs(route::UnionBattleHistory{}, historyPage(now)), 16, "ms");
}

} // namespace brim::bench
