/*
 * Times the radar and the rally screen against a crowded battle list, and counts what asking for
 * the attack alarm allocates. The largest account logs in from a preset, then one made-up response
 * with 32 hostile marches and one rally of the player's own gang goes through the network
 * manager's dispatcher. The login has to come first, because the gang number that sets the two
 * sides apart is read from it.
 */
#include <algorithm>
#include <chrono>

#include "app/data/battle/BattleDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/battle.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

using namespace ProtocolConst;

/// The most battles that the server lists.
constexpr int kBattles = 32;
constexpr int kRallyMembers = 30;
constexpr int kRallyId = 7'000;

proto::SCUserData largestLogin() {
    return presetLogin("marches-bench", "max");
}

/// A member with ships of five tiers.
proto::RallyIngUnit member(int number, int now) {
    // Odd members are still on their way and arrive 60 seconds from now; even ones are done, with
    // an end equal to their start.
    proto::RallyIngUnit unit{.nTpID = 100 + number,
                             .stIcon = {.nIconID = 1 + number % 10},
                             .nPid = 5'000 + number,
                             .strName = fmt::format("Member {}", number),
                             .state = number % 2 ? RALLYSTATE_MOVEING : RALLYSTATE_DONE,
                             .nMoveStartTime = now,
                             .nMoveEndTime = now + (number % 2) * 60};
    // Eight kinds of ship, with ids from 90,000,001 to 90,000,029 in steps of 4 and counts from
    // 100 to 800.
    for (int ship = 0; ship < 8; ++ship)
        unit.stShipInfo.vAttInfo.push_back({.nCnt = 100 * (ship + 1), .nID = 90'000'001 + ship * 4});
    return unit;
}

// More than one member makes the battle a rally. The id is also added to the end time, so no two
// battles end together: id 1 ends 601 seconds from now, id 2 after 602. The leader's pid is that
// of member 0, so the leader is among the units.
proto::BattleIngRallyItem battle(int id, int now, int members, int gang, bool isAttack) {
    proto::BattleIngRallyItem item{
        ._id = id,
        .stBasic = {.nType = members > 1 ? BATTLE_TYPE_Rally : BATTLE_TYPE_PLAYER,
                    .nState = RALLYSTATE_MOVEING,
                    .nStartTime = now,
                    .nEndTime = now + 600 + id,
                    .dpType = RMAP_ITEM_TYPE_Ship,
                    .bRedAlert = isAttack ? 1 : 0},
        .stAttk = {.nLeaderPid = 5'000, .strName = fmt::format("Raider {}", id), .nMaxCnt = members, .nGangID = gang},
        .stDef = {.nLeaderPid = 1, .strName = "Defender"}};
    for (int number = 0; number < members; ++number)
        item.stAttk.vUnit.push_back(member(number, now));
    item.stAttk.nMaxShipNum = 1'000'000;
    return item;
}

} // namespace

FIGURES(marches) {
    OfflinePlayer player;
    player.logIn(largestLogin());

    const int now = static_cast<int>(gameTime());
    const int gang = playerinfoMgr().basic().nGangID;
    proto::SCBatIngListResp list;
    // Sizes go round with the id: 1 gives two members, 2 gives three and 3 a lone attacker. The
    // gang after the player's own makes them strangers.
    for (int id = 1; id <= kBattles; ++id)
        list.stInfo.vRally.push_back(battle(id, now, 1 + id % 3, gang + 1, true));
    // Its id lies outside 1 to 32, so the rally screen opened below finds this battle and no
    // other.
    list.stInfo.vRally.push_back(battle(kRallyId, now, kRallyMembers, gang, false));
    networkManager().dispatchEvent(list);
    OfflinePlayer::frame();

    const auto under = [](std::string_view screen) { return fmt::format("opening {} on the largest account", screen); };
    atMost(under("the radar with 32 battles"), openingMs(route::BeAttackingListLayer{}), 16, "ms");
    atMost(under("a rally of 30 members"), openingMs(route::MassDetailLayer{kRallyId}), 16, "ms");
    bool isAttacked = false;
    const size_t allocations = countAllocations([&] {
        for (int frame = 0; frame < 600; ++frame)
            isAttacked |= battleDataMgr().isBeAttacking();
    });
    atMost("allocations of the alarm's question in 600 frames, with 33 battles held", static_cast<double>(allocations),
           0, "allocations");
    // Zero allocations would prove little if the question had been answered no in every frame.
    if (!isAttacked)
        throw std::runtime_error("the bench's battles raise no alarm");
}

} // namespace brim::bench
