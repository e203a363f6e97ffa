#include "devserver/features/kingdomSeed.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <set>

#include <fmt/core.h>

#include "protocol/ProtocolConst.h"
#include "tables/alliance_badges_badges.h"
#include "tables/nation_flags.h"

namespace brim::server::kingdomMap {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// Tiles of the map per block, in which the seeding places objects.
constexpr int kBlock = 8;

constexpr std::array kNames{"Astra", "Brand", "Corvin", "Dax",   "Elara", "Fenn", "Garrick", "Hale",
                            "Ines",  "Jory",  "Kade",   "Lyra",  "Mira",  "Nox",  "Orrin",   "Pike",
                            "Quin",  "Rook",  "Sol",    "Thane", "Ursa",  "Vale", "Wren",    "Xan",
                            "Yara",  "Zed",   "Arlo",   "Bex",   "Cass",  "Dune", "Ember",   "Flint"};

constexpr std::array kSignatures{"Peace through power.", "Trade welcome, raids are not.", "Recruiting pilots!",
                                 "Back in five minutes.", "Shields up, always."};

/// Tile ids, marked in a bit for each tile of the map and of a margin round it, which the seeding's rings and squares
/// reach past the edge; a search of a tree for each of its many thousand looks cost more than the whole seeding else.
class TileMarks {
public:
    void insert(int tile) {
        if (const auto bit = bitOf(tile))
            _bits[*bit] = true;
        else
            _beyond.insert(tile);
    }
    bool contains(int tile) const {
        const auto bit = bitOf(tile);
        return bit ? _bits[*bit] : _beyond.contains(tile);
    }

private:
    static constexpr int kMargin = 16;
    static constexpr int kLowest = Tile{-kMargin, -kMargin}.id();
    static constexpr int kHighest = Tile{Tile::kPerSide + kMargin, Tile::kPerSide + kMargin}.id();

    static std::optional<size_t> bitOf(int tile) {
        if (tile < kLowest || tile > kHighest)
            return std::nullopt;
        return static_cast<size_t>(tile - kLowest);
    }

    std::vector<bool> _bits = std::vector<bool>(kHighest - kLowest + 1);
    std::set<int> _beyond;
};

template <class T>
const auto& pick(std::mt19937& rng, const T& choices) {
    return choices[std::uniform_int_distribution<size_t>(0, std::size(choices) - 1)(rng)];
}

class Seeder {
public:
    Seeder(int kingdom, Tile player, int64_t now, bool isNewcomer)
        : _rng(static_cast<unsigned>(kingdom * 7919)), _player(player), _now(now), _isNewcomer(isNewcomer) {
        for (const auto& row : table::nation_flags::rows())
            _countries.emplace_back(row.id());
    }

    std::map<int, Site> seed() {
        // The player's own ground stays clear, with room for its name; the game draws the base from the account.
        claim(square(_player, -3, 2));
        landmarks();
        for (int bx = 0; bx < Tile::kPerSide; bx += kBlock)
            for (int by = 0; by < Tile::kPerSide; by += kBlock)
                block(bx, by);
        superMines();
        court();
        firstPrey();
        clearPlates();
        return std::move(_sites);
    }

private:
    static std::vector<int> square(Tile anchor, int from, int to) {
        std::vector<int> tiles;
        for (int dx = from; dx <= to; ++dx)
            for (int dy = from; dy <= to; ++dy)
                tiles.push_back(Tile{anchor.x + dx, anchor.y + dy}.id());
        return tiles;
    }

    bool isFree(const std::vector<int>& tiles) const {
        return std::ranges::none_of(tiles, [this](int tile) { return _taken.contains(tile); });
    }

    bool isFree(Tile anchor, int side) const {
        for (const int tile : footprint(anchor, side))
            if (_taken.contains(tile) || !utils::getPos(tile).isOnMap())
                return false;
        return true;
    }

    void claim(const std::vector<int>& tiles) {
        for (const int tile : tiles)
            _taken.insert(tile);
    }

    void add(Tile anchor, int side, Site site) {
        claim(footprint(anchor, side));
        site.side = side;
        site.next = _now + between(_rng, 120, 1500);
        _sites.emplace(anchor.id(), std::move(site));
    }

    void landmarks() {
        RMap_Obj throne{.nPos = kThrone.id(), .nID = 11, .nType = RMAP_ITEM_TYPE_Throne};
        throne.throne = RMap_Throne{.nToTime = static_cast<int>(_now + 5400),
                                    .nTipState = WangzuoTipState_B1,
                                    .stInfo = {.nGangID = kAlliances[0].id,
                                               .nState = THRONEWAR_BUILDINGSTATE_CANNOT,
                                               .sGangShortName = kAlliances[0].tag,
                                               .sLeaderName = kAlliances[0].leader}};
        add(kThrone, 3, {.kind = Kind::Landmark, .landmark = throne});
        for (const Tile turret : {Tile{496, 500}, Tile{504, 500}, Tile{500, 496}, Tile{500, 504}}) {
            RMap_Obj gun{.nPos = turret.id(), .nID = 16, .nType = RMAP_ITEM_TYPE_Turret};
            gun.turret = RMap_Turret{.stInfo = {.nGangID = kAlliances[1].id,
                                                .sGangShortName = kAlliances[1].tag,
                                                .sLeaderName = turret.x == 504 ? kAlliances[1].leader : ""}};
            add(turret, 1, {.kind = Kind::Landmark, .landmark = gun});
        }
        // A tile apart, with their neighbours kept clear, so that the tall statues and their plates cover nothing.
        for (int rank = 1; rank <= 3; ++rank) {
            const Tile tile{504 - 2 * rank, 507};
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    claim({Tile{tile.x + dx, tile.y + dy}.id()});
            RMap_Obj statue{.nPos = tile.id(), .nID = rank, .nType = RMAP_ITEM_TYPE_Mobai};
            statue.mobai = RMap_Mobai{.nGangID = rank == 3 ? 0 : kAlliances[rank - 1].id, .nRank = rank};
            if (statue.mobai->nGangID != 0)
                statue.mobai->leaderIcon = {.nType = ICON_TYPE_System, .nIconID = 2 + rank};
            add(tile, 1, {.kind = Kind::Landmark, .landmark = statue});
        }
        // Each alliance holds a castle out from the throne, with flags on its territory's edge.
        for (size_t i = 0; i < kAlliances.size(); ++i) {
            const double angle = i * 2 * std::numbers::pi / kAlliances.size() + 0.4;
            const Tile castle{static_cast<int>(500 + 38 * std::cos(angle)),
                              static_cast<int>(500 + 38 * std::sin(angle))};
            RMap_Obj building{.nPos = castle.id(), .nID = 4, .nType = RMAP_ITEM_TYPE_Castle};
            const int worn = i % 3 == 1 ? between(_rng, 4000, 9000) : 10000;
            building.castle = RMap_GangCastle{.nGangID = kAlliances[i].id,
                                              .nState = i == 2 ? 1 : 0,
                                              .nMaxDur = 10000,
                                              .nCurDur = worn,
                                              .nCrown = static_cast<int8_t>(i == 0 ? 1 : 0)};
            add(castle, 2, {.kind = Kind::Landmark, .landmark = building});
            for (int k = 0; k < 2; ++k) {
                const Tile flag{castle.x + (k == 0 ? 8 : -9), castle.y + (k == 0 ? 2 : -3)};
                if (!isFree(flag, 1))
                    continue;
                RMap_Obj outpost{.nPos = flag.id(), .nID = 5, .nType = RMAP_ITEM_TYPE_Flag};
                outpost.flag =
                    RMap_GangFlag{.nGangID = kAlliances[i].id, .nMaxDur = 5000, .nCurDur = k == 1 ? 2600 : 5000};
                add(flag, 1, {.kind = Kind::Landmark, .landmark = outpost});
            }
        }
    }

    /// Each alliance's territory holds a super mine of its own beside its castle, where the ground is free. It draws
    /// nothing at random, so the rest of the kingdom stays where it was.
    void superMines() {
        constexpr std::array<Tile, 4> kBeside{Tile{-4, 3}, Tile{3, 3}, Tile{-4, -4}, Tile{3, -4}};
        for (size_t i = 0; i < kAlliances.size(); ++i) {
            const auto castle = std::ranges::find_if(_sites, [&](const auto& each) {
                const Site& site = each.second;
                return site.kind == Kind::Landmark && site.landmark.castle &&
                       site.landmark.castle->nGangID == kAlliances[i].id;
            });
            if (castle == _sites.end())
                continue;
            const Tile middle = utils::getPos(castle->first);
            for (const Tile offset : kBeside) {
                const Tile anchor{middle.x + offset.x, middle.y + offset.y};
                if (!isFree(anchor, 3))
                    continue;
                // The rows of the crystal, electricity, gas and antimatter mines, their first level, in turn.
                RMap_Res mine{
                    .nPos = anchor.id(), .nID = 51 + static_cast<int>(i % 4) * 10, .nState = RESOUCE_STATE_IDEL};
                mine.eliteInfo = ResElite{};
                claim(footprint(anchor, 3));
                _sites.emplace(anchor.id(), Site{.kind = Kind::Point, .point = mine, .next = _now + 900, .side = 3});
                break;
            }
        }
    }

    /// The throne's holder crowns the nearest of its own bases, and the eight bases nearest the throne after it hold
    /// the court's offices; none so near that its mark would stand on a turret's or a statue's plate. It draws nothing
    /// at random, so the rest of the kingdom stays where it was.
    void court() {
        constexpr double kCourtNearest = 9;
        std::vector<RMap_Ship*> near;
        for (auto& [anchor, site] : _sites)
            if (const double away = distance(utils::getPos(anchor), kThrone);
                site.kind == Kind::Base && away >= kCourtNearest && away < 40)
                near.push_back(&site.base);
        std::ranges::stable_sort(near, {},
                                 [](const RMap_Ship* base) { return distance(utils::getPos(base->nPos), kThrone); });
        const auto king = std::ranges::find(near, kAlliances[0].id, &RMap_Ship::nGangID);
        if (king != near.end())
            std::rotate(near.begin(), king, std::next(king));
        constexpr std::array kPosts{1, 11, 12, 13, 14, 15, 16, 17, 18};
        for (size_t i = 0; i < std::min(near.size(), kPosts.size()); ++i)
            near[i]->nOfficer = kPosts[i];
    }

    /// Names and plates keep their size on the screen while the map zooms out, so in the busiest views a castle's
    /// plate would lie over the point at its foot, and a signature over whatever stands just above its base. Points
    /// and aliens go from a castle's foot and from under the throne, whose picture is wider than its ground, and a base
    /// so crowded keeps its words to itself. A name stands at the foot of its tile, where the flag of a point just
    /// below would rise over it, so the ring around a base and the tile under a point's or an alien's name stay
    /// clear. Nothing here is drawn at random either.
    void clearPlates() {
        constexpr int kCastleReach = 2, kThroneReach = 3;
        const auto isSmall = [](const Site& site) { return site.kind == Kind::Point || site.kind == Kind::Alien; };
        std::vector<std::pair<Tile, int>> keepClear{{kThrone, kThroneReach}};
        TileMarks underNames;
        for (const auto& [anchor, site] : _sites) {
            const Tile tile = utils::getPos(anchor);
            if (site.kind == Kind::Landmark && site.landmark.nType == RMAP_ITEM_TYPE_Castle)
                keepClear.emplace_back(tile, kCastleReach);
            else if (site.kind == Kind::Base)
                for (const int ring : baseRing(tile))
                    underNames.insert(ring);
            else if (isSmall(site) && site.side == 1)
                underNames.insert(Tile{tile.x + 1, tile.y + 1}.id());
        }
        std::erase_if(_sites, [&](const auto& other) {
            const Tile tile = utils::getPos(other.first);
            return isSmall(other.second) &&
                   (underNames.contains(other.first) || std::ranges::any_of(keepClear, [tile](const auto& clear) {
                        const auto& [middle, reach] = clear;
                        return std::abs(tile.x - middle.x) <= reach && std::abs(tile.y - middle.y) <= reach;
                    }));
        });
        for (auto& [anchor, site] : _sites) {
            if (site.kind != Kind::Base || site.base.strSignature.empty())
                continue;
            if (isCrowded(utils::getPos(anchor)))
                site.base.strSignature.clear();
        }
    }

    /// Whether anything stands 3 to 6 rows above the base on the screen, at most 2 columns to either side of it.
    bool isCrowded(Tile base) const {
        for (int up = 3; up <= 6; ++up)
            for (int across = -2; across <= 2; ++across) {
                // A tile's row on the screen is the sum of its coordinates, and its column their difference.
                const int row = base.x + base.y - up, column = base.x - base.y + across;
                if ((row + column) % 2 != 0)
                    continue;
                const Tile tile{(row + column) / 2, (row - column) / 2};
                if (tile.x >= 0 && tile.y >= 0 && tile.y < Tile::kIdsPerX && _sites.contains(tile.id()))
                    return true;
            }
        return false;
    }

    /// Busiest near the throne and the player; a few objects anywhere else.
    void block(int bx, int by) {
        const Tile middle{bx + kBlock / 2, by + kBlock / 2};
        const double fromThrone = distance(middle, kThrone), fromPlayer = distance(middle, _player);
        const double crowd = fromThrone < 40 ? 5 : fromPlayer < 24 ? 5 : fromThrone < 120 ? 2.5 : 0.8;
        int count = static_cast<int>(crowd) + (chance(_rng, crowd - static_cast<int>(crowd)) ? 1 : 0);
        for (int tries = 0; count > 0 && tries < 12; ++tries) {
            const Tile anchor{bx + between(_rng, 1, kBlock - 1), by + between(_rng, 1, kBlock - 1)};
            const int roll = between(_rng, 0, 99);
            const int level = std::clamp(30 - static_cast<int>(std::min(fromThrone, fromPlayer * 3) / 14), 1, 30);
            bool placed = false;
            if (roll < 42)
                placed = base(anchor, level);
            else if (roll < 78)
                placed = point(anchor, level, fromThrone);
            else
                placed = alien(anchor, level);
            count -= placed ? 1 : 0;
        }
    }

    bool base(Tile anchor, int level) {
        // A base keeps a tile of room around it, where its name and marks stand.
        if (!isFree(anchor, 2) || !isFree(baseRing(anchor)))
            return false;
        RMap_Ship base{.nPos = anchor.id(),
                       .nID = 200000 + static_cast<int>(_sites.size()),
                       .nLevel = static_cast<int8_t>(between(_rng, std::max(1, level - 6), level)),
                       .sName = neighbourName(_rng)};
        base.nWaiguan = chance(_rng, 0.2) ? between(_rng, 101, 105) : base.nLevel;
        base.nStatus = (chance(_rng, 0.12) ? 1 : 0) + (chance(_rng, 0.2) ? 10 : 0);
        if (chance(_rng, 0.65)) {
            const size_t alliance = between(_rng, 0, kAlliances.size() - 1);
            base.nGangID = kAlliances[alliance].id;
            base.sGangName = kAlliances[alliance].tag;
            base.nIcon = allianceBadge(alliance);
        }
        if (!_countries.empty())
            base.country = pick(_rng, _countries);
        if (chance(_rng, 0.1))
            base.strSignature = pick(_rng, kSignatures);
        add(anchor, 2, {.kind = Kind::Base, .base = base});
        return true;
    }

    bool point(Tile anchor, int level, double fromThrone) {
        const int grade = std::clamp((level + 3) / 4, 1, 8);
        const int roll = between(_rng, 0, 99);
        if (roll < 3 && fromThrone > 20 && isFree(anchor, 3)) {
            const int id = pick(_rng, std::array{51, 61, 71, 81}) + between(_rng, 0, 3);
            RMap_Res mine{.nPos = anchor.id(), .nID = id, .nState = between(_rng, 0, 2)};
            mine.eliteInfo = ResElite{};
            if (mine.nState == RESOUCE_STATE_TAKE) {
                const size_t alliance = between(_rng, 0, kAlliances.size() - 1);
                mine.nGangID = kAlliances[alliance].id;
                mine.sGangShortName = kAlliances[alliance].tag;
                for (int k = between(_rng, 1, 4); k > 0; --k)
                    mine.eliteInfo->vPid.push_back(300000 + between(_rng, 0, 9999));
            }
            add(anchor, 3, {.kind = Kind::Point, .point = mine});
            return true;
        }
        if (roll < 6 && isFree(anchor, 2)) {
            add(anchor, 2, {.kind = Kind::Point, .point = {.nPos = anchor.id(), .nID = 41}});
            return true;
        }
        if (!isFree(anchor, 1))
            return false;
        const int kind = pick(_rng, std::array{0, 0, 0, 1, 1, 2, 3, 4});
        RMap_Res res{.nPos = anchor.id(), .nID = kind * 8 + grade};
        if (chance(_rng, 0.3)) {
            res.sName = neighbourName(_rng);
            if (chance(_rng, 0.6)) {
                const size_t alliance = between(_rng, 0, kAlliances.size() - 1);
                res.nGangID = kAlliances[alliance].id;
                res.sGangShortName = kAlliances[alliance].tag;
            }
            res.nState = RESOUCE_STATE_TAKE;
        }
        add(anchor, 1, {.kind = Kind::Point, .point = res});
        return true;
    }

    /// The ground near the player is the kingdom's hardest, and an alien may be attacked only a level above the highest
    /// beaten. So a new commander, who has beaten none, finds the first levels a few tiles out from his base, where the
    /// ground is free. It comes after every draw, so the rest of the kingdom stays where it was.
    void firstPrey() {
        if (!_isNewcomer)
            return;
        constexpr int kLevels[] = {1, 1, 2, 3};
        // Nearest first, those on the screen that opens on the base before the others.
        constexpr Tile kOut[] = {{3, 1},  {-4, -1}, {1, -4}, {-1, 3},  {-5, 1},
                                 {2, -5}, {4, 3},   {-2, 5}, {-6, -3}, {5, -2}};
        size_t next = 0;
        for (const Tile out : kOut) {
            if (next == std::size(kLevels))
                break;
            const Tile anchor{_player.x + out.x, _player.y + out.y};
            // Its name, at the foot of its tile, covers nothing, and no name above covers it.
            if (!isFree(anchor, 1) || _sites.contains(Tile{anchor.x + 1, anchor.y + 1}.id()) ||
                _sites.contains(Tile{anchor.x - 1, anchor.y - 1}.id()))
                continue;
            add(anchor, 1,
                {.kind = Kind::Alien, .alien = {.nPos = anchor.id(), .nID = 10000 + kLevels[next++], .nHpPct = 10000}});
        }
    }

    bool alien(Tile anchor, int level) {
        if (!isFree(anchor, 1))
            return false;
        RMap_Monster monster{
            .nPos = anchor.id(), .nID = 10000 + std::clamp(level - between(_rng, 0, 4), 1, 30), .nHpPct = 10000};
        if (chance(_rng, 0.08)) {
            monster.nID = pick(_rng, std::array{30001, 30011, 30021}) + between(_rng, 0, 4);
            monster.nRmTime = static_cast<int>(_now + between(_rng, 1800, 7200));
            monster.nHpPct = static_cast<int16_t>(between(_rng, 2500, 10000));
        }
        add(anchor, 1, {.kind = Kind::Alien, .alien = monster});
        return true;
    }

    std::mt19937 _rng;
    Tile _player;
    int64_t _now;
    bool _isNewcomer;
    std::vector<std::string> _countries;
    TileMarks _taken;
    std::map<int, Site> _sites;
};

} // namespace

std::map<int, Site> seedKingdom(int kingdom, Tile player, int64_t now, bool isNewcomer) {
    return Seeder(kingdom, player, now, isNewcomer).seed();
}

std::vector<int> footprint(Tile anchor, int side) {
    std::vector<int> tiles;
    const int low = side == 3 ? -1 : -(side - 1), high = side == 3 ? 1 : 0;
    for (int dx = low; dx <= high; ++dx)
        for (int dy = low; dy <= high; ++dy)
            tiles.push_back(Tile{anchor.x + dx, anchor.y + dy}.id());
    return tiles;
}

std::vector<int> baseRing(Tile anchor) {
    std::vector<int> tiles;
    for (int dx = -2; dx <= 1; ++dx)
        for (int dy = -2; dy <= 1; ++dy)
            tiles.push_back(Tile{anchor.x + dx, anchor.y + dy}.id());
    return tiles;
}

int allianceBadge(size_t alliance) {
    const auto badges = table::alliance_badges_badges::rows();
    return badges.empty() ? 0 : badges[alliance % badges.size()].id();
}

std::string neighbourName(std::mt19937& rng) {
    return fmt::format("{}{}", pick(rng, kNames), between(rng, 1, 99));
}

double distance(Tile a, Tile b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distance(int fromTile, int toTile) {
    return distance(utils::getPos(fromTile), utils::getPos(toTile));
}

int between(std::mt19937& rng, int least, int most) {
    return std::uniform_int_distribution(least, most)(rng);
}

bool chance(std::mt19937& rng, double p) {
    return std::uniform_real_distribution(0.0, 1.0)(rng) < p;
}

} // namespace brim::server::kingdomMap
