// The kingdom's map: what stands on it and what a client sees of it. Its life on the server's clock is in
// kingdomLife.cpp.

#include <set>

#include "app/config/buildingIds.h"
#include "app/rules/monsters.h"
#include "app/rules/territory.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/activities.h"
#include "devserver/features/alliance.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "devserver/features/kingdomState.h"
#include "devserver/features/kingdoms.h"
#include "devserver/features/marches.h"
#include "devserver/features/throne.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/json.h"
#include "protocol/map.h"
#include "protocol/territory.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using namespace kingdomMap;

/// What a client sees around the tile it names: the view at its widest zoom, and a margin.
constexpr double kReachAcross = 1280;
// In tile steps dx and dy from the centre, the two reaches allow |dx - dy| up to 10 (1280 / 128)
// and |dx + dy| up to 30 (1920 / 64).
constexpr double kReachUp = 1920;
// The cap on sites and bases in one answer of loadArea; the marches are added after it and do not
// count.
constexpr size_t kMostItems = 128;

// Projects a tile onto the diamond-shaped map: one step in x moves the point by (+128, -64), one
// step in y by (-128, -64). Tile (0, 0) lies at (128000, 128000); isInView takes differences, so
// this offset cancels there.
Vec2 pointOf(int tileId) {
    const Tile tile = utils::getPos(tileId);
    return {128.0 * (1000 + tile.x - tile.y), 64.0 * (2000 - tile.x - tile.y)};
}

// Both bounds are inclusive. A tile 10 steps away along x alone is in view and one 11 steps away
// is not, while a tile 15 steps away in both x and y still is, since it lies straight up or down.
bool isInView(int centre, int tileId) {
    const Vec2 a = pointOf(centre), b = pointOf(tileId);
    return std::abs(a.x - b.x) <= kReachAcross && std::abs(a.y - b.y) <= kReachUp;
}

/// The kingdom that a march crosses while it is stepped, whichever the player looks at.
std::optional<int>& scopedKingdom() {
    // One slot for the whole process, not one for each player: while a KingdomScope has set it,
    // kingdomOf answers this kingdom for whichever player is asked about.
    static std::optional<int> kingdom;
    return kingdom;
}

// Every lookup through sitesOf takes its kingdom from here, so a KingdomScope redirects reads and
// changes alike without the callers passing a kingdom along.
int kingdomOf(const Player& player) {
    return scopedKingdom().value_or(viewedKingdom(player));
}

/// Whether the kingdom looked up is the one on the player's map, which alone hears of its changes.
bool isOnView(const Player& player) {
    // Without a scope both sides are the same and this is true. It turns false only while a scope
    // names another kingdom than the one viewed.
    return kingdomOf(player) == viewedKingdom(player);
}

/// Answers whether the kingdom has a throne, which then shows the war's phase.
bool markThrone(std::map<int, Site>& sites, const ThroneWarPhase& phase) {
    // The throne is looked up by its fixed anchor tile. After map-clear, or with something else
    // put on that tile, there is nothing to mark, and the false answer lets showThronePhase skip
    // the kingdom.
    const auto found = sites.find(kThrone.id());
    if (found == sites.end() || !found->second.landmark.throne)
        return false;
    RMap_Throne& throne = *found->second.landmark.throne;
    throne.nTipState = phase.state;
    throne.nToTime = static_cast<int>(phase.endsAt);
    // While the war runs, and while an alliance guards what it took, the throne may be attacked: held, or free for
    // the taking. Outside the war nobody may attack it.
    const bool isAtWar = phase.state == WangzuoTipState_P1 || phase.state == WangzuoTipState_P2;
    // A reference into the stored site, so the holder's other fields stay as they are. With phase
    // P1 and gang 12 holding it the state is TAKE, with gang 0 it is NULL, and in a phase other
    // than P1 or P2 it is CANNOT whoever holds it.
    MapThroneInfo& holder = throne.stInfo;
    holder.nState = !isAtWar             ? THRONEWAR_BUILDINGSTATE_CANNOT
                    : holder.nGangID > 0 ? THRONEWAR_BUILDINGSTATE_TAKE
                                         : THRONEWAR_BUILDINGSTATE_NULL;
    // The same value that changePoint gives a held point: no time is set for a next change.
    found->second.next = 0;
    return true;
}

// An id without a table row counts as an ordinary alien, so it stays out of the event slots.
bool isEventMonster(const RMap_Monster& alien) {
    const auto* row = table::map_monster_map_monster::find(alien.nID);
    return row && row->map_monster_type() == rules::kEventMonsterType;
}

/// The running phase's families stand where the seed put its event monsters, each at its own level and hit points,
/// until the phase ends; without a phase none stands. Answers the tiles that changed and those emptied.
std::pair<std::vector<int>, std::vector<int>> placeEventMonsters(World& world, int kingdom) {
    // The kingdom must be seeded already, because `at` throws otherwise. sitesOf calls this after
    // storing the seed, and showEventMonsters goes through stored kingdoms only.
    Kingdoms& all = kingdoms(world);
    std::map<int, Site>& sites = all.sites.at(kingdom);
    const auto phase = runningMonsterPhase(world);
    std::vector<int> changed, deleted;
    const auto& slots = all.eventMonsterSlots[kingdom];
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const RMap_Monster& seeded = slots[slot];
        const auto found = sites.find(seeded.nPos);
        // Tells an event monster from anything else that has taken the slot's tile since the seed,
        // such as a base or an ordinary alien; only the former may be replaced or taken away here.
        const bool isEventHere =
            found != sites.end() && found->second.kind == Kind::Alien && isEventMonster(found->second.alien);
        if (!phase || phase->families.empty()) {
            if (isEventHere) {
                // `seeded` refers to the slot list and not to the erased site, so its position can
                // still be read on the next line. The slot itself stays for a later phase.
                sites.erase(found);
                deleted.push_back(seeded.nPos);
            }
            continue;
        }
        // Something else stands on the slot's tile and keeps it; the slot is left out for this
        // call. An empty tile goes on and gets its monster.
        if (found != sites.end() && !isEventHere)
            continue;
        RMap_Monster monster = seeded;
        // Families take turns over the slots, and the last digit of the seeded id is kept. With
        // families {7, 9}, slot 3 takes index 3 % 2 = 1, so a seeded id of 123 becomes 9 * 10 + 3
        // = 93.
        monster.nID = phase->families[slot % phase->families.size()] * 10 + seeded.nID % 10;
        // From this second on isGone hides the monster from lookups and loads, even before a later
        // call takes it out of the sites.
        monster.nRmTime = phase->endsAt;
        // The right monster stands here already. Putting it again would restore the seeded hit
        // points and undo what changeAlien took from it, and would report a change where there is
        // none.
        if (isEventHere && found->second.alien.nID == monster.nID)
            continue;
        sites.insert_or_assign(seeded.nPos, Site{.kind = Kind::Alien, .alien = monster});
        changed.push_back(seeded.nPos);
    }
    return {changed, deleted};
}

/// A commander in his first hours: his command center is low, and he has beaten no alien yet.
bool isNewcomer(Player& player) {
    constexpr int kNewcomersCenter = 5;
    // Both must hold: one beaten alien ends it even with a low command center, and so does a
    // center of level 6 without any battle.
    return player.basic().nMaxLevelMonsterKilled == 0 &&
           player.buildingLevel(buildingType::kCommandCenter) <= kNewcomersCenter;
}

// The sites of the kingdom in question, seeded on first use. Whoever asks first supplies the base
// tile, the time and the newcomer's state for the seed; later players find the same sites. The
// reference stays good while other kingdoms are added, since a std::map does not move its entries.
std::map<int, Site>& sitesOf(Player& player) {
    Kingdoms& all = kingdoms(player.world());
    const int id = kingdomOf(player);
    auto found = all.sites.find(id);
    if (found == all.sites.end()) {
        const Tile base = utils::getPos(player.basic().nBasePos);
        found = all.sites.emplace(id, seedKingdom(id, base, player.now(), isNewcomer(player))).first;
        // The kingdom's clock starts at the moment of its seeding.
        all.clock[id] = player.now();
        // A kingdom seeded in the middle of a war must show the present phase at once, as
        // showThronePhase reaches only kingdoms that exist when it runs.
        markThrone(found->second, throneWarPhase(player.world()));
        // The seed's event monsters of any time make way for those of the running phase.
        std::map<int, Site>& sites = found->second;
        for (auto it = sites.begin(); it != sites.end();) {
            const bool isEvent = it->second.kind == Kind::Alien && isEventMonster(it->second.alien);
            // The monster is copied to the slots before the erase below destroys it. The walk goes
            // by ascending tile id, which fixes each slot's index and with it the family it gets
            // in placeEventMonsters.
            if (isEvent)
                all.eventMonsterSlots[id].push_back(it->second.alien);
            // Erasing invalidates the iterator, so the walk continues from the one that erase
            // returns.
            it = isEvent ? sites.erase(it) : std::next(it);
        }
        // Has to follow the loop: it needs the slots filled, and the seed's own event monsters
        // would otherwise be taken for those of the phase.
        placeEventMonsters(player.world(), id);
    }
    return found->second;
}

// Each kind travels in a list of its own. The site's `next` and `side` are not sent.
void put(RMap_LoadInfo& info, const Site& site) {
    switch (site.kind) {
    case Kind::Base:
        info.vShip.push_back(site.base);
        break;
    case Kind::Point:
        info.vRes.push_back(site.point);
        break;
    case Kind::Alien:
        info.vMons.push_back(site.alien);
        break;
    case Kind::Landmark:
        info.vObj.push_back(site.landmark);
        break;
    }
}

// Only aliens expire. A removal time of 0 means that none is set, and one equal to `now` counts as
// passed. An expired alien may still be among the sites, so readers have to ask this themselves.
bool isGone(const Site& site, int64_t now) {
    return site.kind == Kind::Alien && site.alien.nRmTime > 0 && site.alien.nRmTime <= now;
}

void loadArea(Player& player, const CSLoadRMapReq& request) {
    // Comes first, so that a tile off the map neither seeds a kingdom nor becomes the centre of an
    // open map.
    require(utils::getPos(request.nPos).isOnMap(), ErrorCode::NotPossibleNow);
    std::map<int, Site>& sites = sitesOf(player);
    // From now on `tell` sends this player the changes around this tile, until he loads another
    // area or leaves the map.
    kingdoms(player.world()).openMaps[player.basic().pid] = request.nPos;

    std::vector<std::pair<double, const Site*>> seen;
    const Tile centre = utils::getPos(request.nPos);
    // The view allows |dx| and |dy| up to (10 + 30) / 2 = 20, so a square of 30 steps each way
    // holds all of it, and 61 * 61 lookups replace a walk over the whole kingdom. isInView then
    // cuts the square down to the diamond.
    for (int x = centre.x - 30; x <= centre.x + 30; ++x)
        for (int y = centre.y - 30; y <= centre.y + 30; ++y) {
            const auto found = sites.find(Tile{x, y}.id());
            if (found != sites.end() && !isGone(found->second, player.now()) && isInView(request.nPos, found->first))
                seen.emplace_back(distance(centre, {x, y}), &found->second);
        }
    // Nearest first, so that the cap below drops the farthest. Sorting by the distance alone keeps
    // the pointers out of the comparison.
    std::ranges::sort(seen, {}, &std::pair<double, const Site*>::first);
    RMap_LoadInfo info;
    const bool isHome = kingdomOf(player) == homeKingdom(player);
    // The player's own base is built on demand and added before the others, so the cap cannot
    // crowd it out; on a visit to another kingdom it is not shown.
    if (isHome && isInView(request.nPos, player.basic().nBasePos))
        info.vShip.push_back(ownBase(player));
    for (size_t i = 0;
         i < seen.size() && info.vShip.size() + info.vRes.size() + info.vMons.size() + info.vObj.size() < kMostItems;
         ++i)
        put(info, *seen[i].second);
    addMarchesInView(player, request.nPos, isInView, info);
    // Data type 0 answers a load; updates of what is on the map go out as 1, arrivals as 3.
    player.send(SCLoadRMapResp{.nDataType = 0, .stInfo = std::move(info), .stSrv = kingdomMark(player)});
}

/// What is left at a point: a full one holds its capacity; one that somebody gathers loses a tenth of it over the
/// next ten minutes.
void tellPointDetail(Player& player, const CSRMapResDetailReq& request) {
    const auto& sites = sitesOf(player);
    const auto found = sites.find(request.nPos);
    // An empty tile and one with something other than a point are refused alike.
    require(found != sites.end() && found->second.kind == Kind::Point, ErrorCode::NotPossibleNow);
    const RMap_Res& point = found->second.point;
    // The player's own fleet at the point has real figures, which go before the estimate below.
    if (auto own = ownGathering(player, request.nPos))
        return player.send(SCRMapResDetailResp{.stInfo = *own});
    const auto* row = table::map_resource_data::find(point.nID);
    // A point without a table row has capacity 0, and the clamp keeps the rest from falling below
    // zero when more was gathered than the row holds.
    const int capacity = std::max(0, (row ? row->mapres_capacity() : 0) - gatheredFrom(player, request.nPos));
    RMap_ResDetail detail{.nPos = request.nPos, .nResBegin = capacity, .nResLeft = capacity, .nAllLeft = capacity};
    // A name on the point marks it as held by somebody. With 1000 left, 50 are shown as mined, 950
    // as left now and 900 as left at the end, 600 seconds from now.
    if (!point.sName.empty()) {
        constexpr int kGathering = 600;
        detail.nResMined = capacity / 20;
        detail.nResLeft = capacity - detail.nResMined;
        detail.nAllLeft = capacity - capacity / 10;
        detail.nTimeLeft = kGathering;
    }
    // A wormhole tells how long it stays open: until its next change, or two hours for one put there by hand.
    constexpr int kWormholeKind = 5, kWormholeOpen = 2 * 3600;
    if (row && row->mapres_type() == kWormholeKind) {
        // A `next` that is 0 or has passed gives no time to count down to, so the two hours stand
        // in. One 90 seconds ahead is told as 90.
        const int64_t next = found->second.next;
        detail.nYijiLeft = next > player.now() ? static_cast<int>(next - player.now()) : kWormholeOpen;
    }
    player.send(SCRMapResDetailResp{.stInfo = detail});
}

void leaveMap(Player& player, const CSLeaveRMap&) {
    // Stops `tell` for this player, who would otherwise keep getting updates for a map he has
    // closed.
    kingdoms(player.world()).openMaps.erase(player.basic().pid);
    // The client says nothing when it comes home from a visit; it leaves the map for its base.
    endVisit(player);
}

/// What the map says of the alliances, and where their buildings stand.
void greet(Player& player) {
    sendAllianceSummaries(player);
    GangBuildInfo buildings;
    std::map<int, GangBuildItem> byAlliance;
    // This may be the first use of the kingdom, in which case the login seeds it.
    for (const auto& [pos, site] : sitesOf(player)) {
        if (site.kind != Kind::Landmark)
            continue;
        // An alliance with flags alone says that it has no castle.
        const auto entry = [&](int gangID) -> GangBuildItem& {
            // An entry that exists is kept, so castle and flags may come in either order of tiles:
            // a castle found after its flags just overwrites the -1.
            return byAlliance.try_emplace(gangID, GangBuildItem{.nGangID = gangID, .nCastlePos = -1}).first->second;
        };
        if (site.landmark.castle)
            entry(site.landmark.castle->nGangID).nCastlePos = pos;
        else if (site.landmark.flag)
            entry(site.landmark.flag->nGangID).vFlagPos.push_back(pos);
    }
    // Alliances go out in ascending id, as the map orders them. Moving is fine because byAlliance
    // is not read again.
    for (auto& [id, item] : byAlliance)
        buildings.vGang.push_back(std::move(item));
    player.send(SCPushGangMapObj{.stInfo = std::move(buildings)});
}

// Takes the next word of the command as the tile, so it has to be called before the rest of the
// arguments is read. The reference ends with the site: erasing the tile leaves it dangling.
Site& siteAt(Player& player, Arguments& args) {
    auto& sites = sitesOf(player);
    const auto found = sites.find(tileNamed(args.word()));
    require(found != sites.end(), ErrorCode::NotPossibleNow);
    return found->second;
}

// The site's kind picks the record that the JSON is read into, so the kind has to be set
// beforehand.
void merge(Site& site, const Json& changes) {
    switch (site.kind) {
    case Kind::Base:
        return readJson(RMap_Ship::kType, &site.base, changes);
    case Kind::Point:
        return readJson(RMap_Res::kType, &site.point, changes);
    case Kind::Alien:
        return readJson(RMap_Monster::kType, &site.alien, changes);
    case Kind::Landmark:
        return readJson(RMap_Obj::kType, &site.landmark, changes);
    }
}

// Tells this one player, whereas `tell` reaches every open map. While a KingdomScope names a
// kingdom he is not looking at, the change is stored but not sent, as his client would draw it on
// the wrong map.
void sendOne(Player& player, const Site& site, int dataType) {
    if (!isOnView(player))
        return;
    RMap_LoadInfo info;
    put(info, site);
    // Every answer says which kingdom it is of, so that an update keeps a visit a visit.
    player.send(SCLoadRMapResp{.nDataType = dataType, .stInfo = std::move(info), .stSrv = kingdomMark(player)});
}

/// What stands on the tile if it is of that kind, gone or not.
Site* siteOf(Player& player, int tileId, Kind kind) {
    auto& sites = sitesOf(player);
    const auto found = sites.find(tileId);
    return found != sites.end() && found->second.kind == kind ? &found->second : nullptr;
}

} // namespace

Kingdoms& kingdomMap::kingdoms(World& world) {
    return world.shared<Kingdoms>();
}

void kingdomMap::tell(World& world, int kingdom, const std::vector<int>& changed, const std::vector<int>& deleted,
                      const std::vector<int>& arrived) {
    Kingdoms& all = kingdoms(world);
    // Throws for a kingdom that is not seeded.
    const auto& sites = all.sites.at(kingdom);
    for (auto& [pid, account] : world.accounts()) {
        const auto open = all.openMaps.find(pid);
        if (open == all.openMaps.end())
            continue;
        const int centre = open->second;
        RMap_LoadInfo updates, arrivals;
        SCRMapDelete deletes;
        // What is sent is the site as it stands now, not as it was when the list was made; a tile
        // emptied meanwhile is skipped.
        for (const int pos : changed)
            if (isInView(centre, pos) && sites.contains(pos))
                put(updates, sites.at(pos));
        for (const int pos : deleted)
            if (isInView(centre, pos))
                deletes.vMon.push_back({.nDelID = pos});
        for (const int pos : arrived)
            if (isInView(centre, pos) && sites.contains(pos))
                put(arrivals, sites.at(pos));
        // Nothing in this player's view changed, so he is not acted for at all.
        if (updates == RMap_LoadInfo{} && deletes.vMon.empty() && arrivals == RMap_LoadInfo{})
            continue;
        // openMaps holds a tile but no kingdom, and finding the kingdom needs a Player, so that
        // check has to wait until here.
        world.act(account, [&](Player& player) {
            // Only those who look at this kingdom see its life.
            if (kingdomOf(player) != kingdom)
                return;
            // Deletes go first because they name just a tile: sent last, they would also remove
            // something new that was put on the same tile.
            if (!deletes.vMon.empty())
                player.send(deletes);
            if (updates != RMap_LoadInfo{})
                player.send(SCLoadRMapResp{.nDataType = 1, .stInfo = updates, .stSrv = kingdomMark(player)});
            if (arrivals != RMap_LoadInfo{})
                player.send(SCLoadRMapResp{.nDataType = 3, .stInfo = arrivals, .stSrv = kingdomMark(player)});
        });
    }
}

void visitKingdom(Player& player, const KingdomVisit& visit) {
    // The callbacks run in the middle of the walk over the live sites, so they must not remove the
    // site they are given. A callback that is left empty is tested first, since calling an empty
    // std::function throws.
    for (const auto& [anchor, site] : sitesOf(player)) {
        if (isGone(site, player.now()))
            continue;
        if (site.kind == Kind::Base && visit.base)
            visit.base(site.base);
        else if (site.kind == Kind::Point && visit.point)
            visit.point(site.point);
        else if (site.kind == Kind::Alien && visit.alien)
            visit.alien(site.alien);
        else if (site.kind == Kind::Landmark && visit.landmark)
            visit.landmark(site.landmark);
    }
}

void showEventMonsters(World& world) {
    // Covers the kingdoms seeded so far; one seeded later gets its event monsters in sitesOf.
    for (auto& [id, sites] : kingdoms(world).sites) {
        const auto [changed, deleted] = placeEventMonsters(world, id);
        tell(world, id, changed, deleted, {});
    }
}

void changeAlien(Player& player, int tileId, const std::function<void(RMap_Monster&)>& change) {
    // Without an alien on the tile nothing happens and `change` is not called. Otherwise it edits
    // the stored record in place, and the client gets the whole record.
    if (Site* site = siteOf(player, tileId, Kind::Alien)) {
        change(site->alien);
        sendOne(player, *site, 1);
    }
}

void changeBase(Player& player, int tileId, const std::function<void(RMap_Ship&)>& change) {
    if (Site* site = siteOf(player, tileId, Kind::Base)) {
        change(site->base);
        sendOne(player, *site, 1);
    }
}

void showThronePhase(World& world) {
    // The phase is read once and is the same for all kingdoms.
    const ThroneWarPhase& phase = throneWarPhase(world);
    for (auto& [id, sites] : kingdoms(world).sites)
        if (markThrone(sites, phase))
            tell(world, id, {kThrone.id()}, {}, {});
}

void putBase(Player& player, const proto::RMap_Ship& base) {
    std::map<int, Site>& sites = sitesOf(player);
    // As on a seeded map, the points and aliens in its ring make room for it.
    SCRMapDelete cleared;
    // Only points and aliens give way in the ring; another base or a landmark there stays. The
    // base's own anchor tile is settled by insert_or_assign below, which replaces whatever stands
    // on it.
    for (const int tile : baseRing(utils::getPos(base.nPos))) {
        const auto found = sites.find(tile);
        if (found == sites.end() || (found->second.kind != Kind::Point && found->second.kind != Kind::Alien))
            continue;
        sites.erase(found);
        cleared.vMon.push_back({.nDelID = tile});
    }
    // Sent before the base, so the client has the ground cleared when the base appears. This goes
    // straight to the player, so it needs the check that sendOne makes for itself.
    if (!cleared.vMon.empty() && isOnView(player))
        player.send(cleared);
    // The side goes into the footprint that takenTiles counts, so a base takes up more than its
    // anchor tile.
    Site site{.kind = Kind::Base, .base = base, .side = 2};
    sites.insert_or_assign(base.nPos, site);
    sendOne(player, site, 1);
}

RMap_Ship ownBase(Player& player) {
    const auto& basic = player.basic();
    // A building level of 0 is shown as 1. The record is made anew from the player's present state
    // on each call, so it needs no updating when he builds or moves.
    const int level = std::max(1, player.buildingLevel(6));
    return {.nPos = basic.nBasePos,
            .nID = basic.pid,
            .nLevel = static_cast<int8_t>(level),
            .nWaiguan = level,
            .nGangID = basic.nGangID,
            .sGangName = ownAllianceTag(player),
            .sName = basic.strName,
            .country = basic.country};
}

namespace {

void kingdom(Features& features) {
    features.onRequest(loadArea);
    features.onRequest(leaveMap);
    features.onRequest(tellPointDetail);
    features.onLogin(greet);

    // The kingdom's entry stays, only empty, so sitesOf does not seed it again. The event slots
    // stay too, and showEventMonsters can fill them later. The client is told nothing until it
    // loads the map again.
    features.command("map-clear", [](Player& player, Arguments&) { sitesOf(player).clear(); });
    features.command("map-put base|point|alien|landmark X,Y JSON", [](Player& player, Arguments& args) {
        const std::string kind = args.word();
        const int pos = tileNamed(args.word());
        // Any word other than base, point or alien makes a landmark.
        Site site{.kind = kind == "base"    ? Kind::Base
                          : kind == "point" ? Kind::Point
                          : kind == "alien" ? Kind::Alien
                                            : Kind::Landmark};
        // All four records get the position, which spares a choice by kind; only the record of the
        // site's kind is used afterwards.
        site.base.nPos = site.point.nPos = site.alien.nPos = site.landmark.nPos = pos;
        site.side = site.kind == Kind::Base ? 2 : 1;
        merge(site, args.object());
        // Points with ids above this bound are super mines and carry a list of their gatherers. An
        // empty one is added unless the JSON brought its own.
        if (site.kind == Kind::Point && site.point.nID > ELITEMINEEXCLEMINID && !site.point.eliteInfo)
            site.point.eliteInfo = ResElite{};
        sitesOf(player).insert_or_assign(pos, site);
        sendOne(player, site, 1);
    });
    features.command("map-change X,Y JSON", [](Player& player, Arguments& args) {
        // The tile is read here before the JSON, in the order in which the command names them.
        Site& site = siteAt(player, args);
        merge(site, args.object());
        sendOne(player, site, 1);
    });
    features.command("map-remove X,Y", [](Player& player, Arguments& args) {
        Site& site = siteAt(player, args);
        // Copied out before the erase, which destroys the site that the reference points to.
        const int pos = site.kind == Kind::Base    ? site.base.nPos
                        : site.kind == Kind::Point ? site.point.nPos
                        : site.kind == Kind::Alien ? site.alien.nPos
                                                   : site.landmark.nPos;
        sitesOf(player).erase(pos);
        player.send(SCRMapDelete{.vMon = {{.nDelID = pos}}});
    });
    features.command("map-move X,Y X,Y", [](Player& player, Arguments& args) {
        // A copy, unlike in the other commands: the site at the old tile is erased before this one
        // is stored at the new tile.
        Site site = siteAt(player, args);
        require(site.kind == Kind::Base, ErrorCode::NotPossibleNow);
        const int to = tileNamed(args.word());
        const int from = site.base.nPos;
        sitesOf(player).erase(from);
        player.send(SCRMapDelete{.vMon = {{.nDelID = from}}});
        site.base.nPos = to;
        sitesOf(player).insert_or_assign(site.base.nPos, site);
        // Type 3 announces an arrival, as `tell` does for the tiles in `arrived`.
        sendOne(player, site, 3);
    });
}

REGISTER_FEATURE(kingdom);

/// What stands on the tile if it is of that kind and has not left the map.
const Site* siteOfKind(Player& player, int tileId, Kind kind) {
    const Site* site = siteOf(player, tileId, kind);
    return site && !isGone(*site, player.now()) ? site : nullptr;
}

} // namespace

const RMap_Res* pointAt(Player& player, int tileId) {
    // The pointer leads into the stored site and is good until that site is removed or replaced,
    // so it should not be kept across changes to the map.
    const Site* site = siteOfKind(player, tileId, Kind::Point);
    return site ? &site->point : nullptr;
}

const RMap_Monster* alienAt(Player& player, int tileId) {
    const Site* site = siteOfKind(player, tileId, Kind::Alien);
    return site ? &site->alien : nullptr;
}

const RMap_Ship* baseAt(Player& player, int tileId) {
    const Site* site = siteOfKind(player, tileId, Kind::Base);
    return site ? &site->base : nullptr;
}

const RMap_Ship* baseOwnedBy(Player& player, int pid) {
    // Walks all sites in the order of their tiles and answers the first match. The player's own
    // base is made by ownBase and has to be asked for there.
    for (const auto& [pos, site] : sitesOf(player))
        if (site.kind == Kind::Base && site.base.nID == pid)
            return &site.base;
    return nullptr;
}

int objectKindAt(Player& player, int tileId) {
    // The own base is tested apart because it is built on demand and need not be among the sites.
    if (tileId == player.basic().nBasePos)
        return RMAP_ITEM_TYPE_Ship;
    const auto& sites = sitesOf(player);
    // Objects are stored by their anchor tile, so the other tiles of a large object are not found
    // here; takenTiles knows those.
    const auto found = sites.find(tileId);
    if (found == sites.end() || isGone(found->second, player.now()))
        return 0;
    switch (found->second.kind) {
    case Kind::Base:
        return RMAP_ITEM_TYPE_Ship;
    case Kind::Point:
        return RMAP_ITEM_TYPE_Resource;
    case Kind::Alien:
        return RMAP_ITEM_TYPE_Monster;
    case Kind::Landmark:
        // Landmarks differ among themselves and carry their own type.
        return found->second.landmark.nType;
    }
    return 0;
}

void changePoint(Player& player, int tileId, PointLife life, const std::function<void(RMap_Res&)>& change) {
    Site* site = siteOf(player, tileId, Kind::Point);
    if (!site)
        return;
    // Runs before the life is set, and before the client is told, so the update shows the finished
    // change.
    change(site->point);
    // Held, it waits for its gatherer; let go, it lives on after a while.
    if (life == PointLife::Held)
        site->next = 0;
    else if (life == PointLife::LetGo)
        site->next = player.now() + 600;
    sendOne(player, *site, 1);
}

bool pointStands(World& world, int kingdom, int tileId) {
    // Works from the world without a player and does not seed: a kingdom nobody has opened yet has
    // no points, and the answer is false.
    const Kingdoms& all = kingdoms(world);
    const auto sites = all.sites.find(kingdom);
    if (sites == all.sites.end())
        return false;
    const auto found = sites->second.find(tileId);
    return found != sites->second.end() && found->second.kind == Kind::Point;
}

void removeAlien(Player& player, int tileId) {
    // Checks the kind first, so that something else which has taken the tile since the battle is
    // left alone. An alien whose time has run out is still removed.
    if (!siteOf(player, tileId, Kind::Alien))
        return;
    sitesOf(player).erase(tileId);
    if (isOnView(player))
        player.send(SCRMapDelete{.vMon = {{.nDelID = tileId}}});
}

std::set<int> takenTiles(Player& player) {
    std::set<int> tiles;
    for (const auto& [anchor, site] : sitesOf(player))
        if (!isGone(site, player.now()))
            for (const int tile : footprint(utils::getPos(anchor), site.side))
                tiles.insert(tile);
    return tiles;
}

rules::TileOwners allianceTerritory(Player& player) {
    // Worked out anew from the present sites on each call, so a castle or flag that is put or
    // removed counts from the next call on. Other landmarks hold no territory.
    rules::TileOwners castles, flags;
    for (const auto& [pos, site] : sitesOf(player)) {
        if (site.kind != Kind::Landmark)
            continue;
        if (site.landmark.castle)
            castles[pos] = site.landmark.castle->nGangID;
        else if (site.landmark.flag)
            flags[pos] = site.landmark.flag->nGangID;
    }
    return rules::territoryOwners(castles, flags);
}

std::vector<EliteMineItem> superMinesOf(Player& player) {
    std::vector<EliteMineItem> mines;
    const int gang = player.basic().nGangID;
    // A player without an alliance has no territory and gets an empty list, before the walk over
    // the kingdom is made.
    if (gang <= 0)
        return mines;
    // Taken once before the loop, as it walks all the sites itself.
    const rules::TileOwners territory = allianceTerritory(player);
    for (const auto& [pos, site] : sitesOf(player)) {
        if (site.kind != Kind::Point || site.point.nID <= ELITEMINEEXCLEMINID)
            continue;
        // A mine belongs to whoever owns its anchor tile; ground without an owner counts for
        // nobody.
        const auto owner = territory.find(pos);
        if (owner == territory.end() || owner->second != gang)
            continue;
        const auto* row = table::map_resource_data::find(site.point.nID);
        // A mine without a table row is listed with 0 of 0. With a capacity of 5000 and 1200
        // gathered, it shows 3800 of 5000.
        const int capacity = row ? row->mapres_capacity() : 0;
        mines.push_back({.nPos = pos,
                         .nExlIID = site.point.nID,
                         .nState = site.point.nState,
                         .nCurRes = std::max(0, capacity - gatheredFrom(player, pos)),
                         .nMaxRes = capacity,
                         .nPlayerCnt = site.point.eliteInfo ? static_cast<int>(site.point.eliteInfo->vPid.size()) : 0});
    }
    return mines;
}

const RMap_Obj* landmarkAt(Player& player, int tileId) {
    const Site* site = siteOfKind(player, tileId, Kind::Landmark);
    return site ? &site->landmark : nullptr;
}

void putLandmark(Player& player, const RMap_Obj& landmark, int side) {
    // The caller gives the side, because landmarks differ in size; takenTiles relies on it for the
    // tiles they cover.
    const Site site{.kind = Kind::Landmark, .landmark = landmark, .side = side};
    sitesOf(player).insert_or_assign(landmark.nPos, site);
    sendOne(player, site, 1);
}

void changeLandmark(Player& player, int tileId, const std::function<void(RMap_Obj&)>& change) {
    if (Site* site = siteOf(player, tileId, Kind::Landmark)) {
        change(site->landmark);
        sendOne(player, *site, 1);
    }
}

void removeLandmark(Player& player, int tileId) {
    // `erase` answers how many entries it took out, so a tile that was empty already sends
    // nothing.
    if (sitesOf(player).erase(tileId) > 0 && isOnView(player))
        player.send(SCRMapDelete{.vMon = {{.nDelID = tileId}}});
}

void putPoint(Player& player, const RMap_Res& point) {
    Site site{.kind = Kind::Point, .point = point};
    // Keeps the same rule as map-put: a super mine has its gatherers' record from the start, even
    // when nobody is there.
    if (point.nID > ELITEMINEEXCLEMINID && !site.point.eliteInfo)
        site.point.eliteInfo = ResElite{};
    sitesOf(player).insert_or_assign(point.nPos, site);
    sendOne(player, site, 1);
}

// Sets the new kingdom and keeps the one before it, which may be none. Scopes can therefore be
// nested: with 3 opened inside 2, closing the inner one brings back 2, and closing the outer one
// brings back the player's own view. They must end in the reverse order of their start, as local
// variables do.
KingdomScope::KingdomScope(int kingdom) : _outer(std::exchange(scopedKingdom(), kingdom)) {}

KingdomScope::~KingdomScope() {
    scopedKingdom() = _outer;
}

} // namespace brim::server
