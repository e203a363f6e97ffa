// The kingdom's court: who holds which post, who may seat whom, and the kingdom's own name and flag. The king and the
// eight officers are the bases that the map marks with their posts, so that map and court agree; the warriors are
// other commanders of the kingdom.

#include <algorithm>
#include <array>

#include "app/rules/throne.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/alliance.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "devserver/features/throne.h"
#include "protocol/throne.h"
#include "tables/throne_position_kingpack.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// How long the leader of the throne's alliance has to name a king, once the seat is empty.
constexpr int kNamingTime = 2 * 3600;
constexpr size_t kNameBytesMost = 20;

/// The phases of the throne war in their order, each with how long it lasts.
struct PhaseStep {
    int state;
    std::string_view name;
    int seconds;
};
/// The seeded kingdom is between two wars: its king reigns, and the next war is announced in three days.
constexpr std::array kPhases{PhaseStep{WangzuoTipState_NotShow, "NotShow", 3 * 86'400},
                             PhaseStep{WangzuoTipState_B1, "B1", 5400}, PhaseStep{WangzuoTipState_B2, "B2", 1800},
                             PhaseStep{WangzuoTipState_P1, "P1", 3600}, PhaseStep{WangzuoTipState_P2, "P2", 1800}};

struct ThroneWar {
    bool isSeeded = false;
    ThroneWarPhase phase;
};

ThroneWarPhase& phaseOf(World& world) {
    ThroneWar& war = world.shared<ThroneWar>();
    if (!war.isSeeded) {
        // The alliance that holds the throne on the seeded map.
        war.phase = {.state = kPhases.front().state,
                     .endsAt = serverTime() + kPhases.front().seconds,
                     .allianceTag = kingdomMap::kAlliances[0].tag};
        war.isSeeded = true;
    }
    return war.phase;
}

WangzuoTip tipOf(const ThroneWarPhase& phase) {
    return {.nState = phase.state, .nToTime = static_cast<int>(phase.endsAt), .sGangShortName = phase.allianceTag};
}

/// Every player hears of the new phase, and the throne on the map shows it.
void announcePhase(World& world) {
    const WangzuoTip tip = tipOf(phaseOf(world));
    for (auto& [pid, account] : world.accounts())
        world.act(account, [&](Player& player) {
            player.data().stLInfo.stWangzuoTip = tip;
            player.send(SCUpdateThroneWarTipInfoResp{
                .nState = tip.nState, .nToTime = tip.nToTime, .sGangShortName = tip.sGangShortName});
        });
    showThronePhase(world);
}

void crownWinner(World& world, const ThroneWarPhase& ended);

/// Moves the war to the next state; a war whose P2 is over names the alliance that held the throne as its winner.
void enterPhase(World& world, int state) {
    ThroneWarPhase& phase = phaseOf(world);
    const bool isOver = phase.state == WangzuoTipState_P2 && state == WangzuoTipState_NotShow;
    phase.state = state;
    if (isOver && phase.takenBy > 0) {
        crownWinner(world, phase);
        phase.takenBy = 0;
    }
}

void setPhase(World& world, int state, int64_t endsAt) {
    enterPhase(world, state);
    phaseOf(world).endsAt = endsAt;
    announcePhase(world);
}

/// A phase that has ended gives way to the next, which begins where it ended.
void moveWarOn(World& world) {
    const int64_t now = serverTime();
    if (isKingdomStill(world) || phaseOf(world).endsAt > now)
        return;
    ThroneWarPhase& phase = phaseOf(world);
    while (phase.endsAt <= now) {
        const auto at = std::ranges::find(kPhases, phase.state, &PhaseStep::state);
        const PhaseStep& next = at == kPhases.end() || at + 1 == kPhases.end() ? kPhases.front() : *(at + 1);
        enterPhase(world, next.state);
        phase.endsAt += next.seconds;
    }
    announcePhase(world);
}

void tellPhaseAtLogin(Player& player) {
    player.data().stLInfo.stWangzuoTip = tipOf(phaseOf(player.world()));
}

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

/// The power that the map's bases stand for, which the map does not tell.
constexpr int kPowerPerLevel = 40'000;

PlayerSearchInfo searchInfoOf(const RMap_Ship& base) {
    return {.pid = base.nID,
            .nFP = base.nLevel * kPowerPerLevel + base.nID % 9'973,
            .stIcon = portraitOf(base.nID),
            .strName = base.sName,
            .sShortName = base.sGangName,
            .nR = base.nGangID > 0 ? 1 + base.nID % 4 : 0};
}

/// Anyone whom a search can find: a base's owner on the map, or a commander without an alliance.
std::optional<PlayerSearchInfo> personOf(Player& player, int pid) {
    if (pid == player.basic().pid)
        return PlayerSearchInfo{.pid = pid,
                                .nFP = player.basic().nFP,
                                .stIcon = player.data().stLInfo.stLeaderIcon,
                                .strName = player.basic().strName,
                                .sShortName = ownAllianceTag(player),
                                .nR = player.basic().nGangRLevel};
    if (const RMap_Ship* base = baseOwnedBy(player, pid))
        return searchInfoOf(*base);
    return lonerById(pid);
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

/// The war is over: every commander learns which alliance won it, and the court is emptied for the king whom that
/// alliance's leader names within the naming time.
void crownWinner(World& world, const ThroneWarPhase& ended) {
    bool isCourtEmptied = false;
    for (auto& [pid, account] : world.accounts())
        world.act(account, [&](Player& player) {
            player.data().stLInfo.nThroneWarWinGangID = ended.takenBy;
            if (!isCourtEmptied) {
                SOfficerInfo& court = courtOf(player);
                for (OfficerItem* seat : allSeats(court))
                    vacate(player, *seat);
                court.nGiveKingTime = player.now() + kNamingTime;
                isCourtEmptied = true;
            }
            tellCourt(player);
        });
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
    else if (auto someone = personOf(player, request.nPid))
        chosen = {.nExlID = request.nPos,
                  .nPid = someone->pid,
                  .stIcon = someone->stIcon,
                  .strName = someone->strName,
                  .sShortName = someone->sShortName};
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

// The king's gift packs: how many of each level are left, who has had one, and the log of those given, newest first.
// A new king starts with full packs and an empty log.

struct Packs {
    int king = -1;
    std::vector<int> left;
    std::vector<int> given;
    std::vector<LBHisItem> log;
};

LBHisItem logLine(const OfficerItem& king, int level, const PlayerSearchInfo& receiver) {
    const auto* row = table::throne_position_kingpack::find(level);
    std::vector<StringColumn> paras{{.s = rules::courtName(king.sShortName, king.strName)},
                                    {.s = "$" + std::string(row ? row->NameKey() : "")},
                                    {.s = rules::courtName(receiver.sShortName, receiver.strName)}};
    return {.paras = std::move(paras)};
}

void give(Player& player, Packs& packs, int level, const PlayerSearchInfo& receiver) {
    --packs.left[level - 1];
    packs.given.push_back(receiver.pid);
    packs.log.insert(packs.log.begin(), logLine(courtOf(player).stKing, level, receiver));
}

Packs& packsOf(Player& player) {
    Packs& packs = player.world().shared<Packs>();
    const OfficerItem& king = courtOf(player).stKing;
    if (packs.king == king.nPid)
        return packs;
    packs = {.king = king.nPid};
    for (const auto& row : table::throne_position_kingpack::rows())
        packs.left.push_back(row.kingpack_num());
    // The seeded king has given two packs already, to his first officer and to his first warrior.
    if (king.nPid != 0 && king.nPid != player.basic().pid) {
        const SOfficerInfo& court = courtOf(player);
        for (const auto& [level, seat] : {std::pair{3, &court.vBrave[0]}, std::pair{1, &court.vOfficer[0]}})
            if (seat->nPid != 0)
                if (auto receiver = personOf(player, seat->nPid))
                    give(player, packs, level, *receiver);
    }
    return packs;
}

void tellPacks(Player& player, const Packs& packs) {
    player.send(SCGovenorPackInfoResp{.stInfo = {.vLeftCnt = packs.left, .vGivenPids = packs.given}});
}

/// (0, 0) only asks. A gift needs the king, a pack left at its level, and a receiver who has had none yet.
void packInfo(Player& player, const CSGovenorPackInfoReq& request) {
    Packs& packs = packsOf(player);
    if (request.nLevel == 0 && request.nToPid == 0)
        return tellPacks(player, packs);
    require(courtOf(player).stKing.nPid == player.basic().pid, ErrorCode::NotPossibleNow);
    require(request.nLevel >= 1 && request.nLevel <= std::ssize(packs.left), ErrorCode::InvalidRequest);
    require(packs.left[request.nLevel - 1] > 0, ErrorCode::NotPossibleNow);
    require(std::ranges::find(packs.given, request.nToPid) == packs.given.end(), ErrorCode::NotPossibleNow);
    const auto receiver = personOf(player, request.nToPid);
    require(receiver.has_value(), ErrorCode::InvalidRequest);
    give(player, packs, request.nLevel, *receiver);
    tellPacks(player, packs);
}

void packLog(Player& player, const CSKingLibaoHisReq&) {
    const Packs& packs = packsOf(player);
    player.send(SCKingLibaoHisResp{.stInfo = {.vHisInfo = packs.log}});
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
    features.onRequest(packInfo);
    features.onRequest(packLog);
    features.track(trackPost);
    features.onLogin(tellPhaseAtLogin);
    features.onTick(moveWarOn);

    // The war in that phase, which ends after its own length or after the seconds given.
    features.command("throne-phase B1|B2|P1|P2|NotShow [SECONDS]", [](Player& player, Arguments& args) {
        const std::string name = args.word();
        const auto step = std::ranges::find(kPhases, std::string_view(name), &PhaseStep::name);
        require(step != kPhases.end(), ErrorCode::InvalidRequest);
        const int seconds = args.isEmpty() ? step->seconds : static_cast<int>(args.number());
        setPhase(player.world(), step->state, player.now() + seconds);
    });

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
        phaseOf(player.world()).allianceTag = ownAllianceTag(player);
    });
}
REGISTER_FEATURE(throne);

} // namespace

std::vector<PlayerSearchInfo> throneCandidates(Player& player) {
    constexpr size_t kListed = 30;
    const int winner = player.data().stLInfo.nThroneWarWinGangID;
    std::vector<PlayerSearchInfo> ours, others;
    visitKingdom(player, {.base = [&](const RMap_Ship& base) {
                     if (base.nID != player.basic().pid)
                         (winner > 0 && base.nGangID == winner ? ours : others).push_back(searchInfoOf(base));
                 }});
    for (auto* list : {&ours, &others})
        std::ranges::sort(*list, std::greater(), &PlayerSearchInfo::nFP);
    // The winner's own leader heads the list whatever his power, so that he may always crown himself.
    if (winner > 0 && player.basic().nGangID == winner)
        ours.insert(ours.begin(), *personOf(player, player.basic().pid));
    ours.insert(ours.end(), others.begin(), others.end());
    ours.resize(std::min(ours.size(), kListed));
    return ours;
}

void takeThrone(Player& player) {
    World& world = player.world();
    const int state = phaseOf(world).state;
    const int gang = player.basic().nGangID;
    if ((state != WangzuoTipState_P1 && state != WangzuoTipState_P2) || gang <= 0)
        return;
    const std::string tag = ownAllianceTag(player);
    changeLandmark(player, kingdomMap::kThrone.id(), [&](RMap_Obj& object) {
        if (object.throne) {
            object.throne->stInfo.nGangID = gang;
            object.throne->stInfo.sGangShortName = tag;
            object.throne->stInfo.sLeaderName = player.basic().nGangRLevel == 5 ? player.basic().strName : "";
        }
    });
    ThroneWarPhase& phase = phaseOf(world);
    phase.allianceTag = tag;
    phase.takenBy = gang;
    const auto guard = std::ranges::find(kPhases, WangzuoTipState_P2, &PhaseStep::state);
    setPhase(world, WangzuoTipState_P2, player.now() + guard->seconds);
}

const ThroneWarPhase& throneWarPhase(World& world) {
    return phaseOf(world);
}
} // namespace brim::server
