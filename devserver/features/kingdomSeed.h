#pragma once

// What a kingdom's map is made of, and how a kingdom that nobody has looked at yet is first filled.

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/util/tiles.h"
#include "protocol/records/RMap_Monster.h"
#include "protocol/records/RMap_Obj.h"
#include "protocol/records/RMap_Res.h"
#include "protocol/records/RMap_Ship.h"

namespace brim::server::kingdomMap {

inline constexpr Tile kThrone{500, 500};
/// The wormhole's row of the map's points.
inline constexpr int kWormholePoint = 41;

enum class Kind { Base, Point, Alien, Landmark };

/// One object of the kingdom, under its anchor tile.
struct Site {
    Kind kind = Kind::Base;
    proto::RMap_Ship base;
    proto::RMap_Res point;
    proto::RMap_Monster alien;
    proto::RMap_Obj landmark;
    /// Seconds of the server's clock at which it next changes; 0 for never.
    int64_t next = 0;
    /// The side of the square of tiles that it covers (see `footprint`).
    int side = 1;
};

/// The alliances that hold the kingdom's castles, flags and many of its bases.
struct AllianceSeed {
    int id;
    const char* name;
    const char* tag;
    const char* leader;
};

inline constexpr std::array kAlliances{
    AllianceSeed{1101, "Nova Vanguard", "NOVA", "Kestrel"}, AllianceSeed{1102, "Void Reavers", "VOID", "Marrow"},
    AllianceSeed{1103, "Orbital Cartel", "ORBX", "Sable"},  AllianceSeed{1104, "Kraken Fleet", "KRAK", "Tallis"},
    AllianceSeed{1105, "Starforged", "STAR", "Quill"},      AllianceSeed{1106, "Iron Halo", "IRON", "Vesper"}};

/// The kingdom's objects by anchor tile: the throne with its turrets, statues and court, each alliance's castle and
/// flags, and bases, points and aliens, busiest near the throne and the player. The player's own ground stays clear.
/// The same kingdom is always seeded alike. A new commander finds a few aliens of the lowest levels, which he may
/// attack, a little way from his base.
std::map<int, Site> seedKingdom(int kingdom, Tile player, int64_t now, bool isNewcomer = false);

/// The tiles that an object of that side covers about its anchor.
std::vector<int> footprint(Tile anchor, int side);
/// A base's ground and the tile of room around it, where its name and marks stand: no point or alien stands there.
std::vector<int> baseRing(Tile anchor);
/// The badge that the seeded alliance of that index wears.
int allianceBadge(size_t alliance);
/// A neighbour's name, such as "Lyra42".
std::string neighbourName(std::mt19937& rng);

double distance(Tile a, Tile b);
/// The same between two tiles' ids.
double distance(int fromTile, int toTile);
int between(std::mt19937& rng, int least, int most);
bool chance(std::mt19937& rng, double p);

} // namespace brim::server::kingdomMap
