// The kingdom's court: who holds which post, who may seat whom, and the kingdom's own name and flag. The king and the
// eight officers are the bases that the map marks with their posts, so that map and court agree; the warriors are
// other commanders of the kingdom.

#include <algorithm>

#include "app/rules/throne.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/alliance.h"
#include "devserver/features/kingdom.h"
#include "protocol/throne.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// How long the leader of the throne's alliance has to name a king, once the seat is empty.
constexpr int kNamingTime = 2 * 3600;
constexpr size_t kNameBytesMost = 20;

struct Court {
    bool isSeeded = false;
    SOfficerInfo info;
};

SIcon portraitOf(int pid) {
    return {.nType = ICON_TYPE_System, .nIconID = pid % 8 + 1, .pid = pid};
}

OfficerItem seatOf(int post, const RMap_Ship& base) {
    return {.nExlID = post,
            .nPid = base.nID,
            .stIcon = portraitOf(base.nID),
            .strName = base.sName,
            .sShortName = base.sGangName};
}

OfficerItem seatOf(int post, Player& player) {
    return {.nExlID = post,
            .nPid = player.basic().pid,
            .stIcon = player.data().stLInfo.stLeaderIcon,
            .strName = player.basic().strName,
            .sShortName = ownAllianceTag(player)};
}

std::vector<OfficerItem*> allSeats(SOfficerInfo& court) {
    std::vector<OfficerItem*> seats{&court.stKing};
    for (auto* list : {&court.vOfficer, &court.vBrave})
        for (auto& seat : *list)
            seats.push_back(&seat);
    return seats;
}

SOfficerInfo emptyCourt(int deadline) {
    SOfficerInfo court{.stKing = {.nExlID = rules::kKingPost}, .nGiveKingTime = deadline};
    for (int i = 0; i < rules::kCourtSeats; ++i) {
        court.vOfficer.push_back({.nExlID = rules::kFirstOfficerPost + i});
        court.vBrave.push_back({.nExlID = rules::kFirstWarriorPost + i});
    }
    return court;
}

/// The map's marked bases take their posts; the warriors are the commanders of the highest bases after them.
SOfficerInfo seededCourt(Player& player) {
    SOfficerInfo court = emptyCourt(player.now() - 86'400);
    std::vector<RMap_Ship> others;
    visitKingdom(player, {.base = [&](const RMap_Ship& base) {
                     if (OfficerItem* seat = const_cast<OfficerItem*>(rules::courtSeat(court, base.nOfficer)))
                         *seat = seatOf(base.nOfficer, base);
                     else if (base.nID != player.basic().pid)
                         others.push_back(base);
                 }});
    std::ranges::sort(others, [](const RMap_Ship& a, const RMap_Ship& b) {
        return a.nLevel != b.nLevel ? a.nLevel > b.nLevel : a.nID < b.nID;
    });
    for (size_t i = 0; i < std::min<size_t>(others.size(), rules::kCourtSeats); ++i)
        court.vBrave[i] = seatOf(rules::kFirstWarriorPost + static_cast<int>(i), others[i]);
    return court;
}

SOfficerInfo& courtOf(Player& player) {
    Court& court = player.world().shared<Court>();
    if (!court.isSeeded) {
        court.info = seededCourt(player);
        court.isSeeded = true;
    }
    return court.info;
}

/// The post's mark follows its holder on the map; the player's own post is his record's.
void markPost(Player& player, int pid, int post) {
    if (pid == player.basic().pid) {
        player.data().stLInfo.nOfficer = static_cast<int8_t>(post);
        return;
    }
    if (const RMap_Ship* base = baseOwnedBy(player, pid); base && base->nOfficer != post) {
        RMap_Ship marked = *base;
        marked.nOfficer = post;
        putBase(player, marked);
    }
}

void vacate(Player& player, OfficerItem& seat) {
    if (seat.nPid != 0)
        markPost(player, seat.nPid, 0);
    seat = {.nExlID = seat.nExlID};
}

void tellCourt(Player& player) {
    player.send(SCOfficerInfoResp{.stInfo = courtOf(player)});
}

void sendCourt(Player& player, const CSOfficerInfoReq&) {
    tellCourt(player);
}

bool leadsThroneAlliance(Player& player) {
    const int winner = player.data().stLInfo.nThroneWarWinGangID;
    return winner > 0 && winner == player.basic().nGangID && player.basic().nGangRLevel == 5;
}

/// Only the leader of the throne's alliance names a king, while none is seated; only the king seats and discharges
/// officers; a player holds one seat at a time, so a holder named again leaves his old one.
void setOfficer(Player& player, const CSSetOfficerReq& request) {
    SOfficerInfo& court = courtOf(player);
    const bool isKing = court.stKing.nPid == player.basic().pid;
    auto* seat = const_cast<OfficerItem*>(rules::courtSeat(court, request.nPos));
    require(seat && (request.nPos == rules::kKingPost || rules::isOfficerPost(request.nPos)));
    if (request.nPos == rules::kKingPost && request.nPid != 0)
        require(court.stKing.nPid == 0 && leadsThroneAlliance(player), ErrorCode::NotPossibleNow);
    else
        require(isKing, ErrorCode::NotPossibleNow);

    if (request.nPid == 0) {
        vacate(player, *seat);
        if (request.nPos == rules::kKingPost)
            court.nGiveKingTime = player.now() + kNamingTime;
        return tellCourt(player);
    }
    OfficerItem chosen;
    if (request.nPid == player.basic().pid)
        chosen = seatOf(request.nPos, player);
    else if (const RMap_Ship* base = baseOwnedBy(player, request.nPid))
        chosen = seatOf(request.nPos, *base);
    else
        throw Refusal(ErrorCode::InvalidRequest);
    for (OfficerItem* held : allSeats(court))
        if (held->nPid == request.nPid)
            vacate(player, *held);
    vacate(player, *seat);
    *seat = chosen;
    markPost(player, chosen.nPid, request.nPos);
    tellCourt(player);
}

/// Each request changes one of the two; the court is pushed afresh, as the request has no answer of its own.
void setNameAndFlag(Player& player, const CSSetServerNameFlagReq& request) {
    SOfficerInfo& court = courtOf(player);
    require(court.stKing.nPid == player.basic().pid, ErrorCode::NotPossibleNow);
    require(request.serverName.size() <= kNameBytesMost);
    if (!request.serverName.empty())
        court.serverName = request.serverName;
    if (!request.country.empty())
        court.country = request.country;
    tellCourt(player);
}

void trackPost(Changes& changes) {
    const auto& before = changes.before.user.stData.stLInfo;
    const auto& after = changes.after.user.stData.stLInfo;
    changes.online(THRONEWAR_CHANGE_OFFICER, {before.nOfficer, after.nOfficer});
    changes.online(THRONEWAR_CHANGE_WIN_GANG, {before.nThroneWarWinGangID, after.nThroneWarWinGangID});
}

void throne(Features& features) {
    features.onRequest(sendCourt);
    features.onRequest(setOfficer);
    features.onRequest(setNameAndFlag);
    features.track(trackPost);

    // Every seat empty, the king's to be named within two hours.
    features.command("throne-court-empty", [](Player& player, Arguments&) {
        SOfficerInfo& court = courtOf(player);
        for (OfficerItem* seat : allSeats(court))
            vacate(player, *seat);
        court.nGiveKingTime = player.now() + kNamingTime;
        court.serverName.clear();
        court.country.clear();
        tellCourt(player);
    });
    // The court as the kingdom was first seeded.
    features.command("throne-court-full", [](Player& player, Arguments&) {
        SOfficerInfo& court = courtOf(player);
        for (OfficerItem* seat : allSeats(court))
            vacate(player, *seat);
        court = seededCourt(player);
        for (OfficerItem* seat : allSeats(court))
            markPost(player, seat->nPid, seat->nExlID);
        tellCourt(player);
    });
    // The player on the throne, in place of whoever sat there.
    features.command("throne-king", [](Player& player, Arguments&) {
        SOfficerInfo& court = courtOf(player);
        for (OfficerItem* held : allSeats(court))
            if (held->nPid == player.basic().pid)
                vacate(player, *held);
        vacate(player, court.stKing);
        court.stKing = seatOf(rules::kKingPost, player);
        markPost(player, player.basic().pid, rules::kKingPost);
        tellCourt(player);
    });
    // The player's alliance holds the throne, with the player as its leader.
    features.command("throne-winner", [](Player& player, Arguments&) {
        if (player.basic().nGangID == 0)
            enterAlliance(player, kMaxAlliance, 5);
        else if (player.basic().nGangRLevel != 5)
            enterAlliance(player, player.basic().nGangID, 5);
        player.data().stLInfo.nThroneWarWinGangID = player.basic().nGangID;
    });
}
REGISTER_FEATURE(throne);

} // namespace
} // namespace brim::server
