#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/modules/map/geometry.h"
#include "protocol/map.h"

// What the map has received and drawn, as plain data: the hit-test grid, footprints, the diff and relations.
namespace brim {
class Node;
}

namespace brim::worldMap {

/// The kinds of object, in the order in which the diff visits them and a delete looks for an id.
enum class MapKind { Res, MainCity, Monster, MoveLine, OtherObject };

/// What stands on a tile, as a tap finds it.
struct HitEntry {
    MapKind resType = MapKind::Res;
    /// The anchor of the object, its key.
    int nPos = 0;
    /// A resource point's kind, absent on a wormhole; 6 on the throne's seat before anything is known.
    std::optional<int> resPng;
    /// Who holds a resource point (see `relationOf`).
    int tileType = 0;
    /// An other object's side.
    int tiles = 0;
    /// The last detail answer for the tile.
    std::optional<proto::RMap_ResDetail> detail;
};

/// The throne's seat, which the grid answers for until something is drawn there.
inline constexpr int kSeatKind = 6;

class HitGrid {
public:
    /// Fills the throne's nine tiles with its seat.
    HitGrid();

    const HitEntry* find(int tileId) const;
    HitEntry* find(int tileId);
    void write(int tileId, HitEntry entry) { _entries[tileId] = std::move(entry); }
    /// Writes the same entry on each tile.
    void write(std::span<const int> tiles, const HitEntry& entry);
    /// Clears those of the tiles whose entry names this object, and leaves what another has written since.
    void clear(std::span<const int> tiles, MapKind kind, int anchor);
    size_t size() const { return _entries.size(); }

private:
    std::unordered_map<int, HitEntry> _entries;
};

/// The tiles of a square of this side: 3 is centred on the anchor, 1 and 2 reach up and left from it.
std::vector<int> footprint(Tile anchor, int side);
inline std::vector<int> footprint(int anchorId, int side) {
    return footprint(utils::getPos(anchorId), side);
}

/// What the diff knows of one received record.
struct ReceivedState {
    bool updateFlag = false;
    /// Whether the kind's rules let it be drawn yet.
    bool isAdmitted = true;
    /// The guide's monster, which is drawn anew at every diff.
    bool needRefresh = false;
};

struct DiffPlan {
    std::vector<int> removals;
    std::vector<int> adds;
    std::vector<int> updates;

    bool isEmpty() const { return removals.empty() && adds.empty() && updates.empty(); }
};

/// The received records, by ascending key.
using ReceivedStates = std::vector<std::pair<int, ReceivedState>>;

/// Turns the received records into removals, adds and updates of the drawn ones (ascending keys), into `plan`, which
/// keeps its room from one diff to the next. Keys come out in ascending order.
void planDiff(const ReceivedStates& received, const std::vector<int>& drawn, DiffPlan& plan);
inline DiffPlan planDiff(const ReceivedStates& received, const std::vector<int>& drawn) {
    DiffPlan plan;
    planDiff(received, drawn, plan);
    return plan;
}

/// Who holds a resource point, from the viewer's side.
struct Viewer {
    std::string name;
    int allianceId = 0;
    int playerId = 0;
};

enum class PointKind { Ordinary, SuperMine, Wormhole };

/// 0 free, 1 another's, 2 the alliance's, 3 the viewer's own. A wormhole once updated tells the alliance by 4 and no
/// longer tells anyone else's from free by 0, as the menu expects of it.
int relationOf(const proto::RMap_Res& point, PointKind kind, const Viewer& viewer, bool isUpdate = false);

/// The text of a durability, or nothing while it is whole. A maximum of 0 reads as whole.
std::optional<int> durabilityPercent(int current, int maximum);

/// A name under an object, as the view lays it out. Names keep their size on the screen as the map zooms out, and so
/// come to cover each other and the pictures around them.
struct NameBox {
    Rect box;
    /// Where two would cover each other, the higher rank stays.
    int rank = 0;
    /// The object that it names.
    uint64_t owner = 0;
    bool isShown = true;
    Node* node = nullptr;
};

/// The picture of an object, as far as it reads as the object.
struct PictureBox {
    Rect box;
    uint64_t owner = 0;
};

/// How names stand in a crowded view: a point's over a player's signature, an alien's over both, a super mine's or a
/// wormhole's over all three. Names of `kNameStays` or more always stay: a player's, an event monster's.
inline constexpr int kSignatureName = 1;
inline constexpr int kPointName = 2;
inline constexpr int kMonsterName = 3;
inline constexpr int kLargePointName = 4;
inline constexpr int kNameStays = 5;

/// In a crowded view each name below `kNameStays` that would cover a name kept before it, or another object's picture,
/// gives way. Higher ranks come first, and within a rank the names lower on the screen, whose objects stand in front.
/// Sorts the names.
void thinNames(std::span<NameBox> names, std::span<const PictureBox> pictures);

} // namespace brim::worldMap
