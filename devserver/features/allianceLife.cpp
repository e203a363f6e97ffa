// A member's life in an alliance: help requests and technology. The requests of the other members are drawn for each
// alliance and kept, with those of the player, in the account's notes.

#include "app/rules/allianceLife.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/allianceLife.h"
#include "devserver/features/allianceMembers.h"
#include "devserver/features/base.h"
#include "devserver/features/daily.h"
#include "devserver/features/marches.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "protocol/march.h"
#include "tables/alliance_technology_data.h"
#include "tables/alliance_technology_group.h"
#include "tables/alliance_technology_index.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// The number of helps that fills a request, the same for drawn requests and the player's own.
constexpr int kHelpsPerRequest = 10;
/// What one help takes off the timer that it was asked for.
constexpr int64_t kSecondsPerHelp = 60;
// Drawn requests count their ids from here, while the player's own use the id of their countdown.
// Both stand in one list and are found, marked and removed by id, so the two ranges have to stay
// apart.
constexpr int kFirstDrawnRequest = 900'001;

const std::string kHelpNote = "allianceHelp";
// One object for each alliance: "items" holds level, points and stars by technology id, "research"
// the technology under research and "researchCD" its countdown, both 0 when there is none.
const std::string kTechNote = "allianceTech";
const std::string kResearchJob = "allianceResearch";
// Names the countdown's job and also the account note that holds the countdown's id.
const std::string kDonationJob = "allianceDonation";
/// Each donation adds this much to the member's cooldown, which blocks donating once past the threshold.
constexpr int64_t kDonationWait = 3600;
// Only a wait above this blocks. Three donations in a row bring it to 3600, 7200 and 10800
// seconds: the third is still accepted, and the fourth must wait until the rest is back at 7200.
constexpr int64_t kBlockingWait = 7200;
constexpr int kCreditsType = 4;
// A technology's group is its id divided by this, so 305 belongs to group 3.
constexpr int kTechnologiesPerGroup = 100;
// Marks by request id, not by alliance. A mark outlasts its request, which is how doHelp
// recognises a late second tap.
const std::string kHelpedNote = "allianceHelped";

/// The requests that the other members have open when the player first looks: a building, a research and a batch of
/// ships.
std::vector<GangCDListItem> drawnRequests(int gangID) {
    // The three cover the cases of a help: one under way, one untouched, and one at 9 of 10 that
    // the next help fills and removes. The last id depends on the alliance: 900003 for an even id,
    // 900004 for an odd one.
    return {
        {.cdid = kFirstDrawnRequest,
         .nCDType = CDFUN_TYPE_BLDLVUP,
         .nPos = 6013,
         .stIcon = {.nType = ICON_TYPE_System, .nIconID = 3},
         .nHelpNum = 4,
         .nHelpMax = kHelpsPerRequest,
         .strName = "Juno Ashby"},
        {.cdid = kFirstDrawnRequest + 1,
         .nCDType = CDFUN_TYPE_TRAIN,
         .nPos = 90000021,
         .stIcon = {.nType = ICON_TYPE_System, .nIconID = 5},
         .nHelpNum = 0,
         .nHelpMax = kHelpsPerRequest,
         .strName = "Rhee Calder"},
        {.cdid = kFirstDrawnRequest + 2 + gangID % 2,
         .nCDType = CDFUN_TYPE_REPAIR,
         .nPos = 0,
         .stIcon = {.nType = ICON_TYPE_System, .nIconID = 6},
         .nHelpNum = 9,
         .nHelpMax = kHelpsPerRequest,
         .strName = "Noor Vance"},
    };
}

// Gives the open requests of the player's present alliance as a list of its own; a change to it
// lasts only after keepRequests. The key is whatever nGangID holds, so membership is to be checked
// before the call.
std::vector<GangCDListItem> requestsOf(Player& player) {
    const int gangID = player.basic().nGangID;
    const std::string key = std::to_string(gangID);
    Json& kept = allianceNote(player, kHelpNote);
    // Only a missing list is drawn. One that has been emptied by helps is still an array and stays
    // empty.
    if (!kept[key].isArray()) {
        Json drawn = Json::array();
        for (const GangCDListItem& request : drawnRequests(gangID))
            drawn.push(toJson(request));
        kept.set(key, std::move(drawn));
    }
    std::vector<GangCDListItem> requests;
    for (const Json& request : kept[key].items())
        requests.push_back(fromJson<GangCDListItem>(request));
    return requests;
}

// Replaces the alliance's whole list, so pass every request that is to stay, not just the changed
// ones.
void keepRequests(Player& player, const std::vector<GangCDListItem>& requests) {
    Json all = Json::array();
    for (const GangCDListItem& request : requests)
        all.push(toJson(request));
    allianceNote(player, kHelpNote).set(std::to_string(player.basic().nGangID), std::move(all));
}

// A request carries a name and no player id, so the name decides. One made by the alliance-ask
// command under the player's own name therefore counts as the player's.
bool isOwn(Player& player, const GangCDListItem& request) {
    return request.strName == player.basic().strName;
}

bool hasHelped(Player& player, int cdid) {
    return allianceNote(player, kHelpedNote)[std::to_string(cdid)].asBool();
}

/// The requests that the player can still help.
void sendNeedHelp(Player& player) {
    // Reads the kept list again, so changed requests and help marks must be stored before this is
    // called. The count goes both into the player's record and to the client, to keep the two
    // equal.
    int count = 0;
    for (const GangCDListItem& request : requestsOf(player))
        count += !isOwn(player, request) && !hasHelped(player, request.cdid);
    player.basic().nNeedGangHelp = count;
    player.send(SCPlayerInfoChange{.vOnlines = {{CHANGE_nNeedGangHelp, count}}});
}

/// The client says that it has closed an alliance screen; nothing follows.
void leftScreen(Player&, const CSLevelUI&) {}

void helpList(Player& player, const CSPushGangCDListReq&) {
    requireAlliance(player);
    sendHelpList(player);
}

/// A member comes with the count of the requests that may be helped.
void countHelpsAtLogin(Player& player) {
    // Without an alliance the count is cleared and requestsOf is not called, as it would draw and
    // keep a list for an id that is no alliance.
    if (player.basic().nGangID <= 0) {
        player.basic().nNeedGangHelp = 0;
        return;
    }
    int count = 0;
    for (const GangCDListItem& request : requestsOf(player))
        count += !isOwn(player, request) && !hasHelped(player, request.cdid);
    player.basic().nNeedGangHelp = count;
}

void askHelp(Player& player, const CSGangCDAddHelpReq& request) {
    requireAlliance(player);
    // The id must be that of one of the player's running countdowns, and each countdown can be
    // asked for once: the flag is cleared here.
    Countdown& countdown = required(player.findCountdown(request.nCDID), ErrorCode::NotPossibleNow);
    require(countdown.mayAskHelp, ErrorCode::NotPossibleNow);
    countdown.mayAskHelp = false;
    int pos = countdown.position;
    // For a building the request names the row of the level being built instead of the position.
    // If there is no such row, the position stays.
    if (countdown.kind == CDFUN_TYPE_BLDLVUP)
        if (const auto* next = levelRow(player, countdown.position, 1))
            pos = next->id();
    const GangCDListItem added{.cdid = countdown.id,
                               .nCDType = countdown.kind,
                               .nPos = pos,
                               .stIcon = player.basic().stIcon,
                               .nHelpNum = 0,
                               .nHelpMax = kHelpsPerRequest,
                               .strName = player.basic().strName};
    auto requests = requestsOf(player);
    // The list holds one request per id; an older one with this countdown's id gives way to the
    // new one, which starts at 0 helps.
    std::erase_if(requests, [&](const GangCDListItem& old) { return old.cdid == added.cdid; });
    requests.push_back(added);
    keepRequests(player, requests);
    player.send(SCGangCDAddHelpResp{.nOK = 1});
    // The count of needed helps is not sent, because the player's own requests are not part of it.
    player.send(SCGangCDListChange{.vAdds = {added}});
}

/// One help moves the count; a full request leaves the list. The list keeps a row's button after its help, so a second
/// tap on a request that the player has helped, even one that has filled since, changes nothing and is no error.
void doHelp(Player& player, const CSGangCDDoHelpReq& request) {
    requireAlliance(player);
    auto requests = requestsOf(player);
    SCGangCDListChange change;
    for (GangCDListItem& open : requests) {
        // Id 0 asks for all requests at once. The player's own and those already helped are passed
        // over in either case.
        const bool isAsked = request.nCDID == 0 || request.nCDID == open.cdid;
        if (!isAsked || isOwn(player, open) || hasHelped(player, open.cdid))
            continue;
        // The mark is set in the same step as the count, so one player adds at most one help to a
        // request.
        allianceNote(player, kHelpedNote).set(std::to_string(open.cdid), true);
        ++open.nHelpNum;
        countDaily(player, dailyKind::kAllianceHelp);
        // A request at 9 becomes 10 and goes into vDels; one at 4 becomes 5 and is only reported
        // as changed.
        if (open.nHelpNum >= open.nHelpMax)
            change.vDels.push_back(open.cdid);
        else
            change.vChange.push_back({.cdid = open.cdid, .nHelpNum = open.nHelpNum});
    }
    // This comes after the loop, so it is also true for a help given just now. What remains to be
    // refused is a named request that is the player's own, or one that is not in the list and was
    // never helped. Helping all is never refused, even when nothing was open.
    const bool helpedBefore = request.nCDID != 0 && hasHelped(player, request.nCDID);
    require(request.nCDID == 0 || helpedBefore || !change.vDels.empty() || !change.vChange.empty(),
            ErrorCode::NotPossibleNow);
    // Full requests are taken out only now, since removing them inside the loop would upset its
    // walk through the same vector.
    std::erase_if(requests, [&](const GangCDListItem& open) {
        return std::ranges::find(change.vDels, open.cdid) != change.vDels.end();
    });
    keepRequests(player, requests);
    player.send(SCGangCDDoHelpResp{.nOK = 1});
    // A repeated tap gets its answer without a list change, while a request to help all gets one
    // even if it is empty.
    if (!change.vDels.empty() || !change.vChange.empty() || request.nCDID == 0)
        player.send(std::move(change));
    sendNeedHelp(player);
}

// Technology. Each alliance's technologies are kept under its id: their levels, points and stars, and what is under
// research. A member's donation cooldown is a countdown of the player's own.

Json techOf(Player& player) {
    const Json& all = allianceNote(player, kTechNote)[std::to_string(player.basic().nGangID)];
    return all.isObject() ? all : Json::object();
}

void keepTech(Player& player, Json tech) {
    allianceNote(player, kTechNote).set(std::to_string(player.basic().nGangID), std::move(tech));
}

// A technology that was never touched has no entry and comes out at level 0, without points or
// stars.
GangTechItem techState(const Json& tech, int id) {
    const Json& kept = tech["items"][std::to_string(id)];
    return {.UnitID = id,
            .nLevel = kept["level"].asInt(),
            .nCurGongxian = kept["points"].asInt(),
            .nStar = kept["stars"].asInt()};
}

// Puts one technology's state into the record and leaves the other technologies and the research
// fields as they are. Nothing is stored until the result goes to keepTech.
Json withState(Json tech, const GangTechItem& state) {
    Json items = tech["items"].isObject() ? tech["items"] : Json::object();
    Json kept = Json::object();
    kept.set("level", state.nLevel);
    kept.set("points", state.nCurGongxian);
    kept.set("stars", state.nStar);
    items.set(std::to_string(state.UnitID), std::move(kept));
    tech.set("items", std::move(items));
    return tech;
}

void sendTech(Player& player, const GangTechItem& state) {
    const auto id = static_cast<uint32_t>(state.UnitID);
    player.send(SCPlayerInfoChange{.vItems = {{GANGTEDCH_LEVELUP, id, static_cast<uint32_t>(state.nLevel)},
                                              {GANGTECH_CURPOINT, id, static_cast<uint32_t>(state.nCurGongxian)},
                                              {GANGTECH_STAR, id, static_cast<uint32_t>(state.nStar)}}});
}

// For values that belong to the alliance as a whole: the entry carries the alliance's id where
// sendTech puts the technology's. A value of 0 clears a countdown or a mark.
void sendDetail(Player& player, int code, int value) {
    player.send(SCPlayerInfoChange{
        .vItems = {{code, static_cast<uint32_t>(player.basic().nGangID), static_cast<uint32_t>(value)}}});
}

int donationCooldown(Player& player) {
    return player.account().notes[kDonationJob].asInt();
}

// Exactly two hours left do not block yet. An id of 0, or one whose countdown is gone, finds
// nothing and does not block either.
bool isBlocking(Player& player) {
    const Countdown* wait = player.findCountdown(donationCooldown(player));
    return wait && wait->end() - player.now() > kBlockingWait;
}

/// Three options from the technology's row, the last in credits, and the gains of its group.
GangTechDetailItem optionsOf(const table::alliance_technology_index& row) {
    const auto& group = table::alliance_technology_group::get(row.id() / kTechnologiesPerGroup);
    // The order is fixed: donate takes nPos 1 to 3 as the place in this list. The second option
    // asks five times its column, so a Cost2 of 200 is a price of 1000.
    return {.xlsid = row.id(),
            .vGongxianRes = {{.nResType = row.Res1(),
                              .nValue = row.Cost1(),
                              .nPlayerGet = group.PointsGet1(),
                              .nGangGet = group.HonorGet1()},
                             {.nResType = row.Res2(),
                              .nValue = row.Cost2() * 5,
                              .nPlayerGet = group.PointsGet2(),
                              .nGangGet = group.HonorGet2()},
                             {.nResType = kCreditsType,
                              .nValue = row.Gems3(),
                              .nPlayerGet = group.PointsGet3(),
                              .nGangGet = group.HonorGet3()}}};
}

void techDetail(Player& player, const CSGangTechDetailReq& request) {
    requireAlliance(player);
    player.send(
        SCGangTechDetailResp{.stInfo = optionsOf(required(table::alliance_technology_index::find(request.UnitID)))});
}

void donate(Player& player, const CSTechGongxianReq& request) {
    // The range of nPos is checked here because it later serves, less one, as an index into the
    // three options.
    require(player.basic().nGangID > 0 && request.nPos >= 1 && request.nPos <= 3, ErrorCode::NotPossibleNow);
    require(!isBlocking(player), ErrorCode::NotPossibleNow);
    const auto& row = required(table::alliance_technology_index::find(request.UnitID));
    Json tech = techOf(player);
    GangTechItem state = techState(tech, row.id());
    // The row of the level being worked for holds the points to reach. There is none past the last
    // level, and then no donation is accepted.
    const auto* next = rules::allianceTechLevel(row.id(), state.nLevel + 1);
    // A technology under research takes no donations, since finishResearch will set its points and
    // stars to 0.
    require(next && tech["research"].asInt() != row.id(), ErrorCode::NotPossibleNow);
    // Donations end when both points and stars are full, which is also what research asks for.
    require(state.nCurGongxian < next->Points() || state.nStar < row.Star(), ErrorCode::NotPossibleNow);
    const GangTechDetailItem options = optionsOf(row);
    const GangTechGongXianItem& chosen = options.vGongxianRes[static_cast<size_t>(request.nPos - 1)];
    if (chosen.nResType == kCreditsType) {
        player.payCredits(chosen.nValue);
    } else {
        Resources cost;
        const int64_t amount = chosen.nValue;
        switch (chosen.nResType) {
        case GAME_RESOURCE_TYPE_CRYSTAL:
            cost.crystal = amount;
            break;
        case GAME_RESOURCE_TYPE_ELEC:
            cost.electricity = amount;
            break;
        case GAME_RESOURCE_TYPE_GAS:
            cost.gas = amount;
            break;
        // Any resource type other than the three above is paid in antimatter.
        default:
            cost.antimatter = amount;
            break;
        }
        player.pay(cost);
    }
    // Points up to the level's, and the stars in equal steps of them.
    state.nCurGongxian = std::min(state.nCurGongxian + chosen.nPlayerGet, next->Points());
    // Rounded down: with 5 stars and 1000 points to reach, 450 points make 2 stars, and the fifth
    // comes only at 1000. The product is taken in 64 bits so that it cannot overflow an int.
    state.nStar = static_cast<int>(int64_t{state.nCurGongxian} * row.Star() / next->Points());
    keepTech(player, withState(std::move(tech), state));
    player.basic().nGangHonor += chosen.nGangGet;
    countDaily(player, dailyKind::kDonation);
    sendTech(player, state);

    // The wait grows by replacing the countdown. What is left must be read before the removal, as
    // the pointer is of no use afterwards; a countdown already past its end counts as 0.
    Countdown* old = player.findCountdown(donationCooldown(player));
    const int64_t left = old ? std::max<int64_t>(old->end() - player.now(), 0) : 0;
    int id = donationCooldown(player);
    if (old)
        player.removeCountdown(id);
    id = player.startCountdown(kDonationJob, left + kDonationWait);
    // isBlocking and fillAllianceDetails find the countdown through this note, so it must follow
    // each new id.
    player.account().notes.set(kDonationJob, id);
    sendDetail(player, GANGTECHGONGXIAN_CDID, id);
    // The same test as in isBlocking, made on the new length: after a first donation 3600 gives 0,
    // after a third in a row 10800 gives 1.
    sendDetail(player, GANGTECHGONGXIAN_RED, left + kDonationWait > kBlockingWait ? 1 : 0);
    player.send(SCTechGongxianResp{.stInfo = options});
}

void research(Player& player, const CSGangTechLevelUpReq& request) {
    requireAlliance(player);
    const auto& row = required(table::alliance_technology_index::find(request.UnitID));
    Json tech = techOf(player);
    // An alliance researches one technology at a time; finishResearch sets this back to 0.
    require(tech["research"].asInt() == 0, ErrorCode::NotPossibleNow);
    const GangTechItem state = techState(tech, row.id());
    const auto* next = rules::allianceTechLevel(row.id(), state.nLevel + 1);
    // Both values must be exactly full for the next level, as the capped sum in donate leaves
    // them. At the last level there is no next row and the request is refused.
    require(next && state.nStar == row.Star() && state.nCurGongxian == next->Points(), ErrorCode::NotPossibleNow);
    // A level whose time is 0 still runs for one second, so every research ends through
    // finishResearch.
    const int id = player.startCountdown(kResearchJob, std::max(next->Time(), 1), 0, row.id());
    tech.set("research", row.id());
    tech.set("researchCD", id);
    keepTech(player, std::move(tech));
    sendDetail(player, GANGTECHLEVUP_CDID, id);
    sendDetail(player, GANGTECHLEVUP_DATAID, row.id());
    player.send(SCGangTechLevelUpResp{.nOK = 1});
}

/// The level goes up, and its points, stars and research start again from nothing.
void finishResearch(Player& player, const Countdown& countdown) {
    // The id is copied first, since the countdown passed in may be the very entry that is removed.
    int id = countdown.id;
    player.removeCountdown(id);
    Json tech = techOf(player);
    // Which technology rises is read from the alliance's record, not from the countdown, so it
    // must be read before the fields are cleared below.
    const int technology = tech["research"].asInt();
    GangTechItem state = techState(tech, technology);
    ++state.nLevel;
    state.nCurGongxian = 0;
    state.nStar = 0;
    tech = withState(std::move(tech), state);
    // With 0 here the next research can start, and donations to this technology are open again for
    // its new level.
    tech.set("research", 0);
    tech.set("researchCD", 0);
    keepTech(player, std::move(tech));
    sendTech(player, state);
    sendDetail(player, GANGTECHLEVUP_CDID, 0);
    sendDetail(player, GANGTECHLEVUP_DATAID, 0);
}

void endDonationWait(Player& player, const Countdown& countdown) {
    int id = countdown.id;
    player.removeCountdown(id);
    // The note is cleared along with the countdown, so the next donation starts again from a wait
    // of 3600.
    player.account().notes.set(kDonationJob, 0);
    sendDetail(player, GANGTECHGONGXIAN_CDID, 0);
    sendDetail(player, GANGTECHGONGXIAN_RED, 0);
}

} // namespace

// Sends the full list, with the player's own requests and those already helped, unlike the count
// in sendNeedHelp. It does not check for membership itself; helpList does so before calling it.
void sendHelpList(Player& player) {
    SCPushGangCDList list;
    list.list.vCD = requestsOf(player);
    player.send(std::move(list));
}

void fillAllianceDetails(Player& player, GangGroupInfo& details) {
    const Json tech = techOf(player);
    // The walk goes over the table, not the kept items, so a kept id without a row is left out.
    // Technologies with nothing gained are left out too.
    for (const auto& row : table::alliance_technology_index::rows())
        if (const GangTechItem state = techState(tech, row.id());
            state.nLevel > 0 || state.nCurGongxian > 0 || state.nStar > 0)
            details.stTech.vTech.push_back(state);
    details.nTechLeveupDataID = tech["research"].asInt();
    details.nTechLeveupCDID = tech["researchCD"].asInt();
    // Without a running cooldown both fields stay as the caller had them.
    if (player.findCountdown(donationCooldown(player))) {
        details.nTechGongxianCDID = donationCooldown(player);
        details.nTechGongxianCDRed = isBlocking(player) ? 1 : 0;
    }
}

namespace {

// Resource aid.

void memberInfo(Player& player, const CSGangMemSInfoReq& request) {
    requireAlliance(player);
    player.send(SCGangMemSInfoResp{.nMainCityLv = memberLevel(player, request.pid)});
}

/// Whole amounts from 0, within the stock and the cargo; what the tax leaves is the ally's.
void giveResources(Player& player, const CSTroopOutGiveResReq& request) {
    const auto& basic = player.basic();
    require(basic.nGangID > 0, ErrorCode::NotPossibleNow);
    // Each amount is checked by itself, as a negative one could hide behind the others in the sum
    // below.
    for (const int amount : {request.nANTIMASTER, request.nCRYSTAL, request.nELEC, request.nGAS})
        require(amount >= 0, ErrorCode::InvalidRequest);
    const Resources sent{.antimatter = request.nANTIMASTER,
                         .crystal = request.nCRYSTAL,
                         .electricity = request.nELEC,
                         .gas = request.nGAS};
    // Cargo room is weighted: 1000 crystal, 500 electricity, 100 gas and 10 antimatter load 1000 +
    // 500 + 500 + 200 = 2200. An empty shipment has load 0 and is refused.
    const int64_t load = sent.crystal + sent.electricity + sent.gas * 5 + sent.antimatter * 20;
    require(load > 0 && load <= basic.nResGiveMax, ErrorCode::InvalidRequest);
    // The whole amount is paid at departure, before the march starts.
    player.pay(sent);
    countDaily(player, dailyKind::kAid);
    // The cargo flies to the ally's base, whose line goes once it is handed over.
    startMarch(player, {.from = basic.nBasePos,
                        .to = request.nTargetPos,
                        .kind = MarchKind::Deliver,
                        .name = basic.strName,
                        .allianceFrom = basic.nGangID,
                        .allianceTo = basic.nGangID,
                        .fromKind = RMAP_ITEM_TYPE_Ship,
                        .toKind = RMAP_ITEM_TYPE_Ship});
    player.send(SCTroopOutGiveResResp{.nOk = 1});
}

void allianceLife(Features& features) {
    features.onRequest(leftScreen);
    features.onRequest(helpList);
    features.onRequest(askHelp);
    features.onRequest(doHelp);
    features.onLogin(countHelpsAtLogin);
    features.onRequest(memberInfo);
    features.onRequest(giveResources);
    features.onRequest(techDetail);
    features.onRequest(donate);
    features.onRequest(research);
    // The job names must be those given to startCountdown; they lead the end of a countdown to its
    // handler.
    features.onCountdownEnd(kResearchJob, finishResearch);
    features.onCountdownEnd(kDonationJob, endDonationWait);

    features.command("alliance-tech ID LEVEL POINTS STARS", [](Player& player, Arguments& args) {
        requireAlliance(player);
        // Braced initialisers run from left to right, so the arguments are read in the order of
        // the command. The values are kept as typed, without the limits that donate applies.
        const GangTechItem state{.UnitID = args.integer(),
                                 .nLevel = args.integer(),
                                 .nCurGongxian = args.integer(),
                                 .nStar = args.integer()};
        required(table::alliance_technology_index::find(state.UnitID));
        keepTech(player, withState(techOf(player), state));
        sendTech(player, state);
    });

    features.command("alliance-ask NAME KIND POS", [](Player& player, Arguments& args) {
        requireAlliance(player);
        auto requests = requestsOf(player);
        const int id = kFirstDrawnRequest + 100 + static_cast<int>(requests.size());
        const GangCDListItem added{.cdid = id,
                                   .nCDType = 0,
                                   .nPos = 0,
                                   .stIcon = {.nType = ICON_TYPE_System, .nIconID = 2},
                                   .nHelpNum = 0,
                                   .nHelpMax = kHelpsPerRequest,
                                   .strName = args.word()};
        // Arguments are read in order and the name comes first, whereas in the record the kind and
        // position stand before it. So they are filled in afterwards, in two steps.
        GangCDListItem asked = added;
        asked.nCDType = args.integer();
        asked.nPos = args.integer();
        requests.push_back(asked);
        keepRequests(player, requests);
        player.send(SCGangCDListChange{.vAdds = {asked}});
        sendNeedHelp(player);
    });
    features.command("alliance-helps-me NAME", [](Player& player, Arguments& args) {
        const std::string helper = args.word();
        auto requests = requestsOf(player);
        for (GangCDListItem& own : requests) {
            // Only the first of the player's own requests is helped; the command returns after it.
            if (!isOwn(player, own))
                continue;
            ++own.nHelpNum;
            // A request may outlast its timer; then the help still counts but there is nothing
            // left to shorten.
            if (player.findCountdown(own.cdid))
                player.speedUp(own.cdid, kSecondsPerHelp);
            SCGangCDListChange change;
            if (own.nHelpNum >= own.nHelpMax)
                change.vDels.push_back(own.cdid);
            else
                change.vChange.push_back({.cdid = own.cdid, .nHelpNum = own.nHelpNum});
            player.send(std::move(change));
            player.send(CSGangCDNotify{.info = {.nCDType = own.nCDType, .nPos = own.nPos, .strName = helper}});
            // This may remove the very request that `own` refers to and upset the loop, so it
            // comes after the last use of `own` and the return follows at once.
            std::erase_if(requests, [](const GangCDListItem& done) { return done.nHelpNum >= done.nHelpMax; });
            keepRequests(player, requests);
            return;
        }
        // Reached only when the player has no open request.
        require(false, ErrorCode::NotPossibleNow);
    });
}
REGISTER_FEATURE(allianceLife);

} // namespace
} // namespace brim::server
