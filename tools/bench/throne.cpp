/*
 * Measures the kingdom's court and its flag grid for an offline player whose pid holds the king's
 * seat. The login is built first, because the court takes the king's pid from it and the deadline
 * its time stamp. The one answer made from them serves both the timed opening and the frames at
 * rest.
 */
#include "app/routes/throne.h"
#include "app/net/NetworkManager.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/core/Player.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/throne.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesAtRest = 120;
constexpr int kSeats = 8;

// Look and name follow from the pid, so the seats differ yet stay the same from run to run:
// 500,001 gets icon 2 and, being divisible by three, no short name, while 500,003 gets icon 4 and
// a short name.
proto::OfficerItem holder(int post, int pid) {
    return {.nExlID = post,
            .nPid = pid,
            .stIcon = {.nType = ProtocolConst::ICON_TYPE_System, .nIconID = 1 + pid % 8, .pid = pid},
            .strName = fmt::format("Courtier{}", pid),
            .sShortName = pid % 3 == 0 ? "" : "NOVA"};
}

/// Every seat held, the kingdom named and flagged, and the naming's deadline still ahead, so that the king's
/// countdown runs.
proto::SCOfficerInfoResp fullCourt(int kingPid, int deadline) {
    proto::SCOfficerInfoResp court{
        .stInfo = {
            .stKing = holder(1, kingPid), .nGiveKingTime = deadline, .serverName = "Brimwold_Prime", .country = "DE"}};
    // Officers hold posts 11 to 18 and the brave 21 to 28, with pids from separate ranges, so
    // nobody sits twice.
    for (int i = 0; i < kSeats; ++i) {
        court.stInfo.vOfficer.push_back(holder(11 + i, 500'000 + i));
        court.stInfo.vBrave.push_back(holder(21 + i, 600'000 + i));
    }
    return court;
}

} // namespace

FIGURES(throne) {
    OfflinePlayer player;
    // The account's office is set to 1 before the login is made, the same post that fullCourt
    // gives the king.
    const proto::SCUserData login =
        presetLogin("throne-bench", "veteran",
                    [](server::World&, server::Account& account) { account.user.stData.stLInfo.nOfficer = 1; });
    player.logIn(login);
    const int deadline = login.stData.stBasic.nTimeStamp + 3600;
    const proto::Message court(fullCourt(login.stData.stBasic.pid, deadline));

    atMost("opening the kingdom's court, with its answer: the client's own work",
           ownOpeningMs(route::ThroneWarOfficer{}, court), 16, "ms");
    UIMgr().pushView(route::ThroneWarOfficer{});
    networkManager().dispatchEvent(court);
    settle(2);
    reportFrames("the kingdom's court, every seat held, at rest",
                 measureFrames(kFramesAtRest, [] { director().update(kFrame); }));
    UIMgr().popView();
    settle(2);

    atMost("opening the kingdom's flag grid of every flag: the client's own work",
           ownOpeningMs(route::ThroneWarSetFlag{}), 16, "ms");
    settle(2);
}

} // namespace brim::bench
