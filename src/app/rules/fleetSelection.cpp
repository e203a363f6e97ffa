/*
 * Decides how many ships of each type go on a march and works out the march's figures from those
 * counts. Both fills walk the rows in the order given and spend the cap as they go, so
 * sortFleetRows has to run before them for the highest tiers to go first. The counts in the rows
 * are the shared state: totals, free room, load, speed and the final selection are read from them
 * afresh at each call.
 */
#include "app/rules/fleetSelection.h"

#include <algorithm>
#include <cmath>

#include "app/util/tiles.h"

namespace brim::rules {
namespace {

/// A monster or a level takes no more than this many types; any other march as many as the player has.
constexpr int kMostTypesInAFight = 6;
constexpr int kMostTypes = 9999;
/// A battle march forms up before it sets out.
constexpr double kFormingUpSeconds = 9;
/// So that a ship of speed 10 crosses a tile in 6 s.
constexpr double kUnitsPerTile = 60;

void clear(std::vector<FleetRow>& rows) {
    for (FleetRow& row : rows)
        row.count = 0;
}

} // namespace

int mostShipTypes(DispatchKind kind) {
    return kind == DispatchKind::other ? kMostTypesInAFight : kMostTypes;
}

double resourceWeight(std::optional<int> resourceKind) {
    // Antimatter, crystal, electricity, gas, credits.
    constexpr double kWeights[] = {20, 1, 1, 5, 800};
    // The kind indexes the table, so a negative one or one past its end falls back to 1. The
    // result is never 0, which matters because loads are divided by it.
    if (!resourceKind || *resourceKind < 0 || *resourceKind >= static_cast<int>(std::size(kWeights)))
        return 1;
    return kWeights[*resourceKind];
}

double shipLoad(int resWeight, int loadPerMille) {
    return resWeight * static_cast<double>(loadPerMille) / 1000;
}

void sortFleetRows(std::vector<FleetRow>& rows) {
    // The ship id breaks ties within a tier, so rows with different ids have one fixed order
    // although the sort is not stable.
    std::ranges::sort(rows, [](const FleetRow& a, const FleetRow& b) {
        return a.tier != b.tier ? a.tier > b.tier : a.shipId > b.shipId;
    });
}

void battleFill(std::vector<FleetRow>& rows, int cap, int mostTypes, bool isAuto) {
    int left = std::max(0, cap);
    for (size_t i = 0; i < rows.size(); ++i) {
        FleetRow& row = rows[i];
        // With a cap of 100 and rows of 80, 50 and 30 ships, the counts become 80, 20 and 0. The
        // limit goes by position, so a row with no ships at home still uses up one of the types.
        row.count = i < static_cast<size_t>(std::max(0, mostTypes)) ? std::min(left, row.maxNum) : 0;
        left -= row.count;
    }
    if (!isAuto)
        clear(rows);
}

// Each row takes what the cap and the remaining resource leave to it. Unlike in battleFill, only a
// row that gets ships counts towards the limit on types.
void gatherFill(std::vector<FleetRow>& rows, int cap, int mostTypes, std::optional<int64_t> resourceLeft,
                double unitWeight, bool isAuto) {
    if (!resourceLeft || *resourceLeft <= 0)
        return battleFill(rows, cap, mostTypes, isAuto);
    double resource = static_cast<double>(*resourceLeft);
    int capacity = std::max(0, cap);
    int types = 0;
    for (FleetRow& row : rows) {
        int count = 0;
        if (types >= mostTypes) {
        } else if (row.load <= 0) {
            count = std::min(row.maxNum, capacity);
        } else if (resource > 0) {
            // With 100 units left of weight 5 and a load of 30, ceil(100 * 5 / 30) = 17 ships go,
            // if there are more than that at home. The comparison with the whole row comes first,
            // so the quotient cast to int is below maxNum.
            count = row.maxNum * row.load / unitWeight <= resource
                        ? row.maxNum
                        : static_cast<int>(std::ceil(resource * unitWeight / row.load));
            count = std::min(count, capacity);
            // Rounding up can carry more than is left (17 ships carry 102 of 100), so the
            // subtraction stops at zero.
            resource -= std::min(count * row.load / unitWeight, resource);
        }
        row.count = count;
        capacity -= count;
        types += count > 0 ? 1 : 0;
    }
    if (!isAuto)
        clear(rows);
}

ChosenShips getTotalCountAndMaxKind(const std::vector<FleetRow>& rows) {
    ChosenShips chosen;
    for (const FleetRow& row : rows) {
        chosen.total += row.count;
        chosen.kinds += row.count > 0 ? 1 : 0;
    }
    return chosen;
}

int freeCount(const std::vector<FleetRow>& rows, size_t index, int cap) {
    // The row's own count is given back first: with a cap of 100, 90 chosen and 30 of them here,
    // this row may hold 40.
    return std::max(0, cap - (getTotalCountAndMaxKind(rows).total - rows[index].count));
}

int slowestSpeed(const std::vector<FleetRow>& rows) {
    int slowest = 0;
    for (const FleetRow& row : rows)
        if (row.count > 0 && (slowest == 0 || row.moveSpeed < slowest))
            slowest = row.moveSpeed;
    return slowest;
}

int heldCount(const std::vector<FleetRow>& rows, size_t index, int cap, int mostTypes, int64_t wanted) {
    const FleetRow& row = rows[index];
    // Only a row that is still empty would add a type, so one already chosen can change even when
    // the limit is reached.
    if (row.count == 0 && getTotalCountAndMaxKind(rows).kinds >= mostTypes)
        return 0;
    const int64_t most = std::min<int64_t>(freeCount(rows, index, cap), row.maxNum);
    // The wanted number is clamped while still 64 bits wide, so a huge entry cannot overflow the
    // int.
    return static_cast<int>(std::clamp<int64_t>(wanted, 0, std::max<int64_t>(0, most)));
}

int64_t shownLoad(const std::vector<FleetRow>& rows, double unitWeight, DispatchKind kind, bool isBase) {
    double load = 0;
    for (const FleetRow& row : rows)
        load += row.count * row.load / unitWeight;
    // A load of 103 on a base shows 51, and 25 for a rally join there.
    if (isBase)
        load = std::floor(load / 2);
    if (kind == DispatchKind::mass)
        load /= 2;
    return static_cast<int64_t>(std::floor(load));
}

int marchDistance(int fromTile, int toTile) {
    const Tile a = utils::getPos(fromTile), b = utils::getPos(toTile);
    // Tiles 3 across and 4 up from each other are 5 apart, which makes 300 units.
    return static_cast<int>(std::lround(std::hypot(a.x - b.x, a.y - b.y) * kUnitsPerTile));
}

std::optional<double> travelSeconds(int distance, int moveSpeed, DispatchKind kind) {
    // slowestSpeed gives 0 when no ship is chosen; this also keeps the division below from
    // dividing by zero.
    if (moveSpeed <= 0)
        return std::nullopt;
    return static_cast<double>(distance) / moveSpeed + (kind == DispatchKind::battle ? kFormingUpSeconds : 0);
}

std::map<int, int> selectionOf(const std::vector<FleetRow>& rows) {
    std::map<int, int> selection;
    for (const FleetRow& row : rows)
        if (row.count > 0)
            selection[row.shipId] += row.count;
    return selection;
}

} // namespace brim::rules
