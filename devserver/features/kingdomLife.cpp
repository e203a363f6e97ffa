// The kingdom's life on the server's clock: while a map is open on it, bases come and go and change their state,
// points are gathered and let go, super mines turn, wormholes close and open elsewhere, aliens respawn and castles
// wear down. `map-still` holds it still.

#include <random>

#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/kingdomSeed.h"
#include "devserver/features/kingdomState.h"
#include "protocol/ProtocolConst.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using namespace kingdomMap;

/// One step of an object's life. Answers what the clients are to be told of it.
enum class Told { Nothing, Update, Delete };

Told live(Site& site, std::mt19937& rng) {
    switch (site.kind) {
    case Kind::Base: {
        RMap_Ship& base = site.base;
        const int roll = between(rng, 0, 9);
        if (roll < 4)
            base.nStatus = (base.nStatus % 10 ? 0 : 1) + base.nStatus / 10 * 10;
        else if (roll < 7)
            base.nStatus = base.nStatus % 10 + (base.nStatus / 10 ? 0 : 10);
        else
            return Told::Delete;
        return Told::Update;
    }
    case Kind::Point: {
        RMap_Res& point = site.point;
        if (point.nID > ELITEMINEEXCLEMINID) {
            point.nState = (point.nState + 1) % 3;
            return Told::Update;
        }
        // A wormhole closes when its time is up, and opens again a while later.
        if (point.nID == kWormholePoint)
            return Told::Delete;
        if (point.sName.empty()) {
            point.sName = neighbourName(rng);
            point.nState = RESOUCE_STATE_TAKE;
        } else {
            point.sName.clear();
            point.nGangID = 0;
            point.sGangShortName.clear();
            point.nState = RESOUCE_STATE_IDEL;
        }
        return Told::Update;
    }
    case Kind::Alien:
        return Told::Delete;
    case Kind::Landmark: {
        RMap_Obj& object = site.landmark;
        if (object.castle) {
            object.castle->nCurDur = std::max(500, object.castle->nCurDur - between(rng, 300, 900));
            object.castle->nState = object.castle->nCurDur < 6000 ? 1 : 0;
            return Told::Update;
        }
        // The throne follows the war's phases, which move on by themselves.
        return Told::Nothing;
    }
    }
    return Told::Nothing;
}

/// Neighbours come back: a monster respawns, and a base arrives, on its old tiles or near them.
std::optional<std::pair<int, Site>> successor(const Site& site, std::mt19937& rng, const std::map<int, Site>& sites,
                                              int64_t now) {
    if (site.kind == Kind::Alien) {
        Site next = site;
        next.alien.nHpPct = 10000;
        next.alien.nRmTime = site.alien.nRmTime > 0 ? static_cast<int>(now + 3600) : 0;
        return std::pair(site.alien.nPos, next);
    }
    // A wormhole opens again some tiles away, so that nobody is inside the new one.
    if (site.kind == Kind::Point && site.point.nID == kWormholePoint) {
        const Tile tile = utils::getPos(site.point.nPos);
        const Tile moved{tile.x + between(rng, 3, 8) * (chance(rng, 0.5) ? 1 : -1),
                         tile.y + between(rng, 3, 8) * (chance(rng, 0.5) ? 1 : -1)};
        bool isFree = moved.x > 1 && moved.y > 1 && moved.isOnMap();
        for (int dx = -2; dx <= 1 && isFree; ++dx)
            for (int dy = -2; dy <= 1 && isFree; ++dy)
                isFree = !sites.contains(Tile{moved.x + dx, moved.y + dy}.id());
        if (!isFree)
            return std::nullopt;
        Site next = site;
        next.point = {.nPos = moved.id(), .nID = site.point.nID};
        return std::pair(moved.id(), next);
    }
    if (site.kind != Kind::Base)
        return std::nullopt;
    Site next = site;
    next.base.sName = neighbourName(rng);
    next.base.nStatus = 10;
    Tile tile = utils::getPos(site.base.nPos);
    if (chance(rng, 0.5)) {
        const Tile moved{tile.x + between(rng, -4, 4), tile.y + between(rng, -4, 4)};
        bool isFree = moved.x > 0 && moved.y > 0 && moved.isOnMap();
        for (int dx = -2; dx <= 1 && isFree; ++dx)
            for (int dy = -2; dy <= 1 && isFree; ++dy)
                isFree = !sites.contains(Tile{moved.x + dx, moved.y + dy}.id());
        if (isFree)
            tile = moved;
    }
    next.base.nPos = tile.id();
    return std::pair(tile.id(), next);
}

void tick(World& world) {
    Kingdoms& all = kingdoms(world);
    if (all.isStill || all.openMaps.empty())
        return;
    const int64_t now = serverTime();
    for (auto& [id, sites] : all.sites) {
        int64_t& clock = all.clock[id];
        if (now <= clock)
            continue;
        clock = now;
        std::mt19937 rng(static_cast<unsigned>(now * 31 + id));
        std::vector<int> changed, deleted, arrived;
        std::vector<std::pair<int, Site>> arrivals;
        for (auto it = sites.begin(); it != sites.end();) {
            Site& site = it->second;
            if (site.next == 0 || site.next > now) {
                ++it;
                continue;
            }
            site.next = std::max(site.next, now) + between(rng, 300, 1800);
            const Told told = live(site, rng);
            if (told == Told::Update)
                changed.push_back(it->first);
            if (told != Told::Delete) {
                ++it;
                continue;
            }
            deleted.push_back(it->first);
            if (auto next = successor(site, rng, sites, now)) {
                next->second.next = now + between(rng, 30, 120);
                arrivals.push_back(std::move(*next));
            }
            it = sites.erase(it);
        }
        for (auto& [pos, site] : arrivals) {
            const Kind kind = site.kind;
            site.next += between(rng, 300, 1800);
            sites.insert_or_assign(pos, std::move(site));
            (kind == Kind::Base ? arrived : changed).push_back(pos);
        }
        tell(world, id, changed, deleted, arrived);
    }
}

void kingdomLife(Features& features) {
    features.onTick(tick);
    features.command("map-still", [](Player& player, Arguments&) { kingdoms(player.world()).isStill = true; });
    features.command("map-live", [](Player& player, Arguments&) { kingdoms(player.world()).isStill = false; });
}

REGISTER_FEATURE(kingdomLife);

} // namespace

bool isKingdomStill(World& world) {
    return kingdoms(world).isStill;
}

} // namespace brim::server
