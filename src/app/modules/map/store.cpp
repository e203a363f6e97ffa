/*
 * Decides, on plain data, what a tap finds on a tile, what a new set of records changes among the
 * drawn objects, whose a point is and which names give way. HitGrid keeps its entries between
 * calls, while the free functions work on their arguments alone. planDiff relies on both its
 * inputs being in ascending order of key.
 */
#include "app/modules/map/store.h"

#include <algorithm>

namespace brim::worldMap {

HitGrid::HitGrid() {
    const HitEntry seat{.resType = MapKind::Res, .nPos = kThroneTile.id(), .resPng = kSeatKind};
    write(footprint(kThroneTile, 3), seat);
}

const HitEntry* HitGrid::find(int tileId) const {
    const auto found = _entries.find(tileId);
    return found != _entries.end() ? &found->second : nullptr;
}

HitEntry* HitGrid::find(int tileId) {
    const auto found = _entries.find(tileId);
    return found != _entries.end() ? &found->second : nullptr;
}

// Replaces whole entries, so a stored detail goes unless the new entry brings one.
void HitGrid::write(std::span<const int> tiles, const HitEntry& entry) {
    for (const int tile : tiles)
        _entries[tile] = entry;
}

void HitGrid::clear(std::span<const int> tiles, MapKind kind, int anchor) {
    for (const int tile : tiles)
        if (const auto found = _entries.find(tile);
            found != _entries.end() && found->second.resType == kind && found->second.nPos == anchor)
            _entries.erase(found);
}

std::vector<int> footprint(Tile anchor, int side) {
    // Around (10, 10), side 3 gives 9 to 11 on both axes, side 2 gives 9 to 10 and side 1 the
    // anchor alone. Tiles beyond the map's edge are not left out.
    const int low = side == 3 ? -1 : -(side - 1), high = side == 3 ? 1 : 0;
    std::vector<int> tiles;
    for (int dx = low; dx <= high; ++dx)
        for (int dy = low; dy <= high; ++dy)
            tiles.push_back(Tile{anchor.x + dx, anchor.y + dy}.id());
    return tiles;
}

void planDiff(const ReceivedStates& received, const std::vector<int>& drawn, DiffPlan& plan) {
    plan.removals.clear();
    plan.adds.clear();
    plan.updates.clear();
    const auto isDrawn = [&](int key) { return std::binary_search(drawn.begin(), drawn.end(), key); };
    for (const auto& [key, state] : received) {
        // Admission is asked of a new key alone: one already drawn stays even when isAdmitted is
        // false.
        if (isDrawn(key)) {
            if (state.updateFlag)
                plan.updates.push_back(key);
            else if (state.needRefresh) {
                // The key stands in both lists, so removals have to be carried out before adds.
                plan.removals.push_back(key);
                plan.adds.push_back(key);
            }
        } else if (state.isAdmitted) {
            plan.adds.push_back(key);
        }
    }
    const auto isReceived = [&](int key) {
        const auto found = std::ranges::lower_bound(received, key, {}, &ReceivedStates::value_type::first);
        return found != received.end() && found->first == key;
    };
    for (const int key : drawn)
        if (!isReceived(key))
            plan.removals.push_back(key);
    // Refreshed keys went in before the vanished ones, so 7 may stand before 4 until this sort.
    std::ranges::sort(plan.removals);
}

int relationOf(const proto::RMap_Res& point, PointKind kind, const Viewer& viewer, bool isUpdate) {
    // Id 0 means no alliance; without this test a viewer and a point that both have none would
    // count as allied.
    const bool isAllied = point.nGangID != 0 && point.nGangID == viewer.allianceId;
    switch (kind) {
    case PointKind::SuperMine: {
        if (!point.eliteInfo || point.eliteInfo->vPid.empty())
            return 0;
        if (std::ranges::find(point.eliteInfo->vPid, viewer.playerId) != point.eliteInfo->vPid.end())
            return 3;
        return isAllied ? 2 : 1;
    }
    case PointKind::Wormhole:
        if (point.sName.empty())
            return 0;
        if (point.sName == viewer.name)
            return 3;
        if (isAllied)
            return isUpdate ? 4 : 2;
        return isUpdate ? 1 : 0;
    case PointKind::Ordinary:
        break;
    }
    if (point.sName.empty())
        return 0;
    if (point.sName == viewer.name)
        return 3;
    return isAllied ? 2 : 1;
}

std::optional<int> durabilityPercent(int current, int maximum) {
    if (maximum <= 0)
        return std::nullopt;
    // Works in 64 bits, as current * 100 passes the range of a 32-bit int above 21,474,836. The
    // division rounds down, so 999 of 1000 reads 99, and a negative current reads 0.
    const int percent = static_cast<int>(int64_t{std::max(current, 0)} * 100 / maximum);
    return percent >= 100 ? std::nullopt : std::optional(percent);
}

void thinNames(std::span<NameBox> names, std::span<const PictureBox> pictures) {
    std::ranges::sort(names, [](const NameBox& a, const NameBox& b) {
        return a.rank != b.rank ? a.rank > b.rank : a.box.y < b.box.y;
    });
    for (size_t i = 0; i < names.size(); ++i) {
        NameBox& name = names[i];
        name.isShown = true;
        if (name.rank >= kNameStays)
            continue;
        // Names before this one are already decided, and hidden ones do not count: if A hides B, a
        // C that overlaps B alone is shown.
        const bool coversName = std::ranges::any_of(
            names.first(i), [&](const NameBox& kept) { return kept.isShown && name.box.intersects(kept.box); });
        const bool coversPicture = std::ranges::any_of(pictures, [&](const PictureBox& picture) {
            return picture.owner != name.owner && name.box.intersects(picture.box);
        });
        name.isShown = !coversName && !coversPicture;
    }
}

} // namespace brim::worldMap
