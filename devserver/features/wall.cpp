// The wall: repairs and fires.

#include "devserver/features/wall.h"

#include "app/rules/wall.h"
#include "devserver/core/Feature.h"
#include "protocol/city.h"

namespace brim::server {
namespace {

using namespace proto;

// The job name ties the countdown that setBaseOnFire starts to the end handler registered in wall,
// so both must use the same one.
constexpr const char* kFire = "fire";
constexpr int kFireSeconds = 1800;

CWallStatusInfo& wallOf(Player& player) {
    return player.data().stWallStatusInfo;
}

void repair(Player& player, const CSRepairWallDefenceReq&) {
    CWallStatusInfo& wall = wallOf(player);
    require(rules::wallStatus(wall, player.now()).canRepair, ErrorCode::NotPossibleNow);
    // The last step may add less than a full one, as the value stops at the wall's maximum.
    wall.nDefValue = std::min(wall.nDefValue + rules::wallRepairStep(), wall.nMaxDefValue);
    wall.nPreRepairTimes = player.now();
    player.send(SCRepairWallDefenceResp{.nOk = 1});
}

void putOutFire(Player& player, const CSWallOutFireReq&) {
    // Checked before the payment, so a request with no fire burning costs nothing.
    require(wallOf(player).nCDID > 0, ErrorCode::NotPossibleNow);
    player.payCredits(rules::fireFightingPrice());
    player.removeCountdown(wallOf(player).nCDID);
    player.send(SCWallOutFireResp{.nOk = 1});
}

void wall(Features& features) {
    features.onRequest(repair);
    features.onRequest(putOutFire);
    features.onCountdownEnd(kFire,
                            [](Player& player, const Countdown&) { player.removeCountdown(wallOf(player).nCDID); });

    // The share is taken off the maximum, not the present value, so repeats don't add up: 30 on a
    // maximum of 1000 leaves 700 each time.
    features.command("damage-wall PERCENT", [](Player& player, Arguments& args) {
        wallOf(player).nDefValue = wallOf(player).nMaxDefValue * std::clamp(100 - args.integer(), 0, 100) / 100;
    });
    features.command("burn-wall", [](Player& player, Arguments&) { setBaseOnFire(player); });
}

REGISTER_FEATURE(wall);

} // namespace

// Returns the seconds the fire has left. A wall already burning keeps its countdown: a call 600
// seconds into a fire returns 1200.
int setBaseOnFire(Player& player) {
    int& fire = wallOf(player).nCDID;
    if (fire == 0)
        fire = player.startCountdown(kFire, kFireSeconds);
    const Countdown* burning = player.findCountdown(fire);
    return burning ? static_cast<int>(std::max<int64_t>(0, burning->end() - player.now())) : kFireSeconds;
}

} // namespace brim::server
