// Looking things up on the kingdom's map: the search for a point or an alien, the nearest point for the guide, an
// alliance's members and their bases, and the VIP time that the search needs.

#include <algorithm>
#include <limits>

#include "app/rules/search.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/allianceMembers.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/map.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using kingdomMap::distance;

constexpr int kRoamingAlien = 1;

/// The best of what fits: the highest level, and of those the nearest.
template <class Record>
struct Best {
    int from;
    std::optional<Record> found;
    int level = 0;
    double away = std::numeric_limits<double>::max();

    void offer(const Record& record, int recordLevel) {
        const double d = distance(from, record.nPos);
        if (recordLevel > level || (recordLevel == level && d < away)) {
            found = record;
            level = recordLevel;
            away = d;
        }
    }
};

/// A point that nobody gathers and no alliance holds.
bool isFree(const RMap_Res& point) {
    return point.sName.empty() && point.nGangID == 0 && point.nState != RESOUCE_STATE_TAKE;
}

/// Of the kind, up to the level: a point that is free, or a roaming alien.
void find(Player& player, const CSSearchResReq& request) {
    require(request.nResType >= 0 && request.nResType < rules::kSearchKinds && request.nMaxLvl >= 1,
            ErrorCode::NotPossibleNow);
    const int from = player.basic().nBasePos;
    if (request.nResType == GAME_SEARCH_TYPE_ALIEN) {
        Best<RMap_Monster> best{.from = from};
        visitKingdom(player, {.alien = [&](const RMap_Monster& alien) {
                         const auto* row = table::map_monster_map_monster::find(alien.nID);
                         if (row && row->map_monster_type() == kRoamingAlien && row->map_monsterlv() <= request.nMaxLvl)
                             best.offer(alien, row->map_monsterlv());
                     }});
        if (best.found)
            return player.send(
                SCSearchResResp{.nResType = request.nResType, .nLevel = best.level, .stMon = *best.found});
    } else {
        Best<RMap_Res> best{.from = from};
        visitKingdom(player, {.point = [&](const RMap_Res& point) {
                         const auto* row = table::map_resource_data::find(point.nID);
                         if (row && row->if_supermine() != 1 && row->mapres_type() == request.nResType &&
                             row->mapres_lv() >= 1 && row->mapres_lv() <= request.nMaxLvl && isFree(point))
                             best.offer(point, row->mapres_lv());
                     }});
        if (best.found)
            return player.send(
                SCSearchResResp{.nResType = request.nResType, .nLevel = best.level, .stRes = *best.found});
    }
    player.send(SCSearchResResp{.nResType = GAME_SEARCH_TYPE_NULL});
}

/// The guide's first gathering: the nearest point of any kind, or -1.
void nearest(Player& player, const CSNearMapItemReq& request) {
    int found = -1;
    if (request.nMapType == RMAP_ITEM_TYPE_Resource) {
        const int from = player.basic().nBasePos;
        double away = std::numeric_limits<double>::max();
        visitKingdom(player, {.point = [&](const RMap_Res& point) {
                         const auto* row = table::map_resource_data::find(point.nID);
                         if (row && row->mapres_lv() >= 1 && row->if_supermine() != 1 && isFree(point) &&
                             distance(from, point.nPos) < away) {
                             away = distance(from, point.nPos);
                             found = point.nPos;
                         }
                     }});
    }
    player.send(SCNearMapItemResp{.nMapType = request.nMapType, .nPos = found});
}

/// Any alliance's members: for the member list, and for the mini-map, which marks the bases of the player's allies.
void members(Player& player, const CSGetGangMemReq& request) {
    require(request.nGangID > 0 && allianceSummary(player, request.nGangID).has_value(), ErrorCode::NotPossibleNow);
    GangMemberInfo list;
    list.vMem = allianceMembers(player, request.nGangID);
    player.send(SCGetGangMemResp{.list = std::move(list)});
}

/// How long the VIP status of a `max` account lasts, which lets it search the map.
/// A `max` account's VIP status starts at its first login, after the countdowns that the preset runs.

/// New players may search as far as the guide's record allows; others further for aliens.
void fillCaps(Player& player, const Preset& preset) {
    const int alienCap = preset.isNewcomer() ? 10 : preset.name == "veteran" ? 20 : 30;
    player.basic().stSearchInfo.vLevelMax = {8, 8, 8, 8, 8, alienCap};
}

void search(Features& features) {
    features.onRequest(find);
    features.onRequest(nearest);
    features.onRequest(members);
    features.onNewAccount(fillCaps);
    // The caps of the search by kind, in the order of the kinds.
    features.command("search-caps CAP...", [](Player& player, Arguments& args) {
        std::vector<int> caps;
        while (!args.isEmpty())
            caps.push_back(args.integer());
        player.basic().stSearchInfo.vLevelMax = std::move(caps);
    });
}
REGISTER_FEATURE(search);

} // namespace
} // namespace brim::server
