// The kingdoms of the server list, visits to their maps, and the moves of a base from one kingdom to another.

#include "devserver/features/kingdoms.h"

#include <map>

#include "app/rules/immigration.h"
#include "app/rules/placement.h"
#include "app/util/parameters.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/login.h"
#include "protocol/ProtocolConst.h"
#include "protocol/connection.h"
#include "protocol/mail.h"
#include "protocol/map.h"
#include "protocol/player.h"
#include "tables/alliance_badges_badges.h"
#include "tables/nation_flags.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Derives each kingdom's looks and rules from its id by remainders, so nothing about a kingdom is
// stored, and it keeps two facts for a player. The home kingdom and the number of kingdoms lie in
// the account's notes, while the kingdom being visited lies in a map shared by the whole world. A
// visit wins over the home in viewedKingdom, which decides what the map answers show. moveAbroad
// makes its checks first, then takes payment, then rewrites the home and ends the visit, before
// the client is told to log in again.
constexpr int kMostKingdoms = 441;
// Members of this rank or above can't move abroad, while lower ranks can and lose their membership
// by it.
constexpr int kLeaderRank = 5;
/// How long, at most, a kingdom stays closed to immigrants after the list was asked for.
constexpr int kLongestProtection = 3 * 86400;

constexpr std::array kKingdomNames{"Aurel",   "Brightmoor", "Corona",  "Duskfall", "Ebonreach", "Farhold",
                                   "Glimmer", "Hollowstar", "Ivory",   "Jadeveil", "Kestrel",   "Lumen",
                                   "Mistral", "Nadir",      "Obsidia", "Pyre",     "Quasar",    "Riven"};
constexpr std::array kGivenNames{"Starhaven", "Iron Crown", "New Dawn", "Red Tide", "The Spire"};
constexpr std::array kKings{"Orion", "Calla", "Varek", "Sunniva", "Theron", "Ysolde", "Brann", "Maelis"};
struct ForeignAlliance {
    const char* tag;
    const char* name;
};
constexpr std::array kForeignAlliances{ForeignAlliance{"LUX", "Lux Aeterna"},   ForeignAlliance{"ASH", "Ashen Wings"},
                                       ForeignAlliance{"ZEN", "Zenith"},        ForeignAlliance{"ORE", "Ore Barons"},
                                       ForeignAlliance{"HEX", "Hexgate"},       ForeignAlliance{"SKY", "Skyforge"},
                                       ForeignAlliance{"WLF", "Wolves of Vega"}};
/// The ids under which the kingdom's map seeds its alliances.
constexpr int kFirstAllianceId = 1101;
// Must not exceed the seven entries of kForeignAlliances, or kingdomMark would list an alliance
// twice.
constexpr int kSeededAlliances = 6;

// Ends the request by throwing, so a check made with it has to stand before the first payment or
// write.
void refuseUnless(bool isMet, const char* textKey) {
    if (!isMet)
        throw Refusal(textKey);
}

/// Which kingdom each player has entered, by pid, until he leaves the map or logs in again.
struct Visits {
    // An entry may also name the player's own kingdom, so its presence alone doesn't mean that he
    // is abroad.
    std::map<int, int> byPid;
};

// Hands out the world's map itself, not a copy, which is how endVisit can change it with only a
// const player.
std::map<int, int>& visits(const Player& player) {
    return player.world().shared<Visits>().byPid;
}

// Falls back on the length of kKingdoms, which is 3, until the command `kingdoms` has written a
// number for this account.
int kingdomCount(const Player& player) {
    return player.account().notes["kingdoms"].asInt(static_cast<int>(kKingdoms.size()));
}

// Has to be checked for any id that comes from a request: describe indexes kKingdoms with id - 1,
// which an id of 0 would wrap around.
bool isKingdom(const Player& player, int id) {
    return id >= 1 && id <= kingdomCount(player);
}

/// A kingdom's own look, the same at every login: the numbers only decide which kingdoms differ how.
ServerItem describe(const Player& player, int id) {
    ServerItem item{.ID = static_cast<int16_t>(id)};
    // Ids 1 to 3 have names of their own. Later ones join a repeating name to the id, which keeps
    // them distinct: 20 % 18 is 2, so kingdom 20 is "Corona 20".
    item.sName = id <= std::ssize(kKingdoms)
                     ? kKingdoms[static_cast<size_t>(id - 1)]
                     : fmt::format("{} {}", kKingdomNames[static_cast<size_t>(id) % kKingdomNames.size()], id);
    // The first kingdom, where every account begins, keeps a plain look: no king, flag or given name.
    if (id == 1)
        return item;
    // Kingdoms 2, 6, 10 and so on get a given name; for 6 it is entry 6 % 5 = 1, "Iron Crown".
    if (id % 4 == 2)
        item.sUName = kGivenNames[static_cast<size_t>(id) % kGivenNames.size()];
    // Kingdoms 3, 8, 13 and so on have no king and no ruling alliance. For 9, the king is entry 9
    // % 8 = 1, Calla, and the alliance entry 9 % 7 = 2, ZEN.
    if (id % 5 != 3) {
        const ForeignAlliance& ruling = kForeignAlliances[static_cast<size_t>(id) % kForeignAlliances.size()];
        item.sKing = kKings[static_cast<size_t>(id) % kKings.size()];
        item.sGang = ruling.tag;
        // With seven alliances, the remainder 6 is also the index of the last one, so the kingdoms
        // ruled by WLF, such as 6, show its tag without a name.
        if (id % 7 != 6)
            item.sGangName = ruling.name;
    }
    const auto& flags = table::nation_flags::rows();
    // Kingdoms 5, 14, 23 and so on get "ZZ" and 7, 13, 19 and so on get no country. The others
    // take a row of the flag table, and the test for an empty table guards the remainder from a
    // division by zero.
    if (id % 9 == 5)
        item.country = "ZZ";
    else if (id % 6 != 1 && !flags.empty())
        item.country = std::string(flags[static_cast<size_t>(id * 5) % flags.size()].id());
    // For kingdom 3 this gives 3 * 7919 = 23757, plus 600, so 24357 seconds from now. The 600
    // keeps the wait at ten minutes or more, and the product stays far within int even for id 441.
    if (id != homeKingdom(player) && id % 3 == 0)
        item.nImmigrantTS = player.now() + (id * 7919) % kLongestProtection + 600;
    return item;
}

/// Some kingdoms are closed to newcomers.
bool mayMoveIn(const Player& player, int id) {
    // Closes 3, 7, 11 and so on. The list's states and the check in moveAbroad both ask here, so
    // what is shown and what is allowed agree.
    return id == homeKingdom(player) || id % 4 != 3;
}

// Sends the list first and then the states that refer to its entries by id. The player's own
// kingdom gets no state.
void listKingdoms(Player& player, const CSServerListReq&) {
    const int home = homeKingdom(player);
    ServerList list{.nMyID = home};
    for (int id = 1; id <= kingdomCount(player); ++id)
        list.vItem.push_back(describe(player, id));
    player.send(SCServerListResp{list});
    SCPlayerInfoChange states;
    for (int id = 1; id <= kingdomCount(player); ++id)
        if (id != home)
            states.vItems.push_back(
                {SERVERID_CANMOVEIN, static_cast<uint32_t>(id), static_cast<uint32_t>(mayMoveIn(player, id))});
    // Empty when the home is the only kingdom, as after `kingdoms 1`.
    if (!states.vItems.empty())
        player.send(states);
}

/// The client enters on the answer whatever it says, so an unknown kingdom gets only the error.
void enterKingdom(Player& player, const CSEnterServerReq& request) {
    require(isKingdom(player, request.nID), ErrorCode::NotPossibleNow);
    // Replaces an earlier visit. The check above runs first, so a bad id leaves that earlier visit
    // as it was.
    visits(player)[player.basic().pid] = request.nID;
    player.send(SCEnterServerResp{.nOk = 1});
}

/// What the viewed kingdom asks of an immigrant: permits by the base's level, and the most he may bring.
void tellImmigrationCost(Player& player, int kingdom) {
    // The kingdom only decides whether there is an answer; the cost itself hangs on the level of
    // building 6 alone.
    require(isKingdom(player, kingdom) && kingdom != homeKingdom(player), ErrorCode::NotPossibleNow);
    const rules::ImmigrationCost cost = rules::immigrationCost(player.buildingLevel(6));
    SCImmigrantCostResp answer{.nItemID = rules::kImmigrationItem, .nNeedCnt = cost.permits};
    answer.vResMaxReserve.assign(cost.caps.begin(), cost.caps.end());
    player.send(answer);
}

// Compares stock and caps by position and stops at the shorter list, so a resource without a cap
// is not limited. Holding exactly the cap is still allowed.
bool isOverCap(const Player& player, const rules::ImmigrationCost& cost) {
    const auto& stock = player.data().stResouce.vRes;
    for (size_t type = 0; type < cost.caps.size() && type < stock.size(); ++type)
        if (stock[type].nValue > cost.caps[type])
            return true;
    return false;
}

} // namespace

void moveAbroad(Player& player, const CSMoveCityReq& request) {
    const int kingdom = request.nToSrvID;
    refuseUnless(isKingdom(player, kingdom) && mayMoveIn(player, kingdom), "starzone_transfer_forbid");
    // The rank counts only for a member; without an alliance, whatever the rank field holds is
    // ignored.
    refuseUnless(player.basic().nGangID == 0 || player.basic().nGangRLevel < kLeaderRank,
                 "starzone_transfer_allianceleader");
    const rules::Placement placement{.anchor = rules::baseAnchor(request.nPos)};
    require(rules::isOnMap(placement.kind, placement.anchor) && !rules::isThroneSquare(placement.anchor),
            ErrorCode::NotPossibleNow);
    const ServerItem target = describe(player, kingdom);

    // Weighs the level of building 6 and the account's age in seconds. Only the move by item
    // depends on it; an immigrant may come at any age.
    const bool mayUseItem = rules::canToolMove(
        player.buildingLevel(6), player.now() - player.data().stLInfo.nCreateTimes,
        utils::getParaValue(rules::kToolMoveLevelParameter), utils::getParaValue(rules::kToolMoveMinutesParameter));
    if (request.nType == MOVECITYTYPE_Immigrant) {
        // The move is allowed from the very second the protection ends.
        refuseUnless(target.nImmigrantTS <= player.now(), "node_servermap_starzone6");
        const rules::ImmigrationCost cost = rules::immigrationCost(player.buildingLevel(6));
        require(!isOverCap(player, cost), ErrorCode::NotPossibleNow);
        player.pay(rules::kImmigrationItem, cost.permits);
    } else {
        // An unknown move type ends here too, with the same error as a normal move by an account
        // that no longer qualifies.
        require(request.nType == MOVECITYTYPE_NORMAL && mayUseItem, ErrorCode::NotPossibleNow);
        // An owned item is used up before credits are touched.
        if (player.countOf(rules::kRelocationItem) > 0)
            player.pay(rules::kRelocationItem, 1);
        else
            player.payCredits(utils::getParaValue(rules::kMovePriceParameter));
    }

    // From here on homeKingdom gives the new kingdom, so any check against the old home has to
    // come earlier.
    player.account().notes.set("kingdom", kingdom);
    player.basic().nGangID = 0;
    player.basic().nGangRLevel = 0;
    player.basic().nBasePos = request.nPos;
    // Without this, viewedKingdom would go on returning the kingdom visited before the move.
    visits(player).erase(player.basic().pid);
    player.send(SCMoveCityResp{.nOK = 1, .nPos = request.nPos});
    player.send(SCReLogin{.nType = RELOGINTYPE_MOVECITY2});
}

namespace {

void kingdomsFeature(Features& features) {
    features.onRequest(listKingdoms);
    features.onRequest(enterKingdom);
    features.onRequest<CSImmigrantCostReq>(
        [](Player& player, const CSImmigrantCostReq& request) { tellImmigrationCost(player, request.nSrvID); });
    // On the map menu's road to immigration the same conditions answer the unread-attachment query.
    features.onRequest<CSGetUnreadEmailWithAttachReq>([](Player& player, const CSGetUnreadEmailWithAttachReq&) {
        // While the player looks at his own map this passes his home, which tellImmigrationCost
        // refuses.
        tellImmigrationCost(player, viewedKingdom(player));
    });
    // The map of visits belongs to the world and not to a login, so an old visit has to be dropped
    // here.
    features.onLogin([](Player& player) { visits(player).erase(player.basic().pid); });
    features.command("kingdoms N", [](Player& player, Arguments& args) {
        const int count = args.integer();
        // At least 1, since describe and homeKingdom count on the first kingdom being there.
        require(count >= 1 && count <= kMostKingdoms, ErrorCode::NotPossibleNow);
        player.account().notes.set("kingdoms", count);
    });
}
REGISTER_FEATURE(kingdomsFeature);

} // namespace

int homeKingdom(const Player& player) {
    return player.account().notes["kingdom"].asInt(1);
}

void endVisit(const Player& player) {
    visits(player).erase(player.basic().pid);
}

int viewedKingdom(const Player& player) {
    const auto& visiting = visits(player);
    // Looks up with find, because the index operator would insert a 0 for a player without a
    // visit, and 0 is no kingdom.
    const auto found = visiting.find(player.basic().pid);
    return found != visiting.end() ? found->second : homeKingdom(player);
}

OtherSrvGangs kingdomMark(const Player& player) {
    const int kingdom = viewedKingdom(player);
    if (kingdom == homeKingdom(player))
        return {};
    GOtherAliance alliances;
    const auto& badges = table::alliance_badges_badges::rows();
    for (int i = 0; i < kSeededAlliances; ++i) {
        // Takes six neighbours of the seven, starting at kingdom % 7, which is also the ruling
        // alliance's index in describe. Kingdom 2 thus starts with ZEN under id 1101, wraps round
        // to LUX under 1106, and leaves out ASH.
        const ForeignAlliance& seed = kForeignAlliances[static_cast<size_t>(i + kingdom) % kForeignAlliances.size()];
        alliances.vAliances.push_back(
            {._id = kFirstAllianceId + i,
             .nIcon = badges.empty() ? 0 : badges[static_cast<size_t>(i + kingdom) % badges.size()].id(),
             .strName = seed.name,
             .sShortName = seed.tag});
    }
    return {.nSrvID = kingdom, .stGang = std::move(alliances)};
}

} // namespace brim::server
