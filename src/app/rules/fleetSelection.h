#pragma once

#include <map>
#include <optional>
#include <vector>

namespace brim::rules {

/// What a fleet is sent out for. It decides the fill, the panels, the forecast's move and how many types may go.
enum class DispatchKind { gather, battle, mass, reInforce, massSelf, other };

/// The most ship types that one fleet of the kind may hold.
int mostShipTypes(DispatchKind kind);

/// The load that one unit of a map resource takes: 0 antimatter, 1 crystal, 2 electricity, 3 gas, 4 credits. 1 for
/// none or another.
double resourceWeight(std::optional<int> resourceKind);

/// What one ship carries: its table load scaled by the player's multiplier, in thousandths.
double shipLoad(int resWeight, int loadPerMille);

/// One ship type at home, and how many of it go.
struct FleetRow {
    int shipId = 0;
    int tier = 0;
    /// At home.
    int maxNum = 0;
    /// Of one ship.
    double load = 0;
    int moveSpeed = 0;
    int count = 0;
};

/// The list's order: by tier from the highest, then by type from the highest.
void sortFleetRows(std::vector<FleetRow>& rows);

/// The first `mostTypes` rows as full as the cap allows, in list order; the rest empty. With `isAuto` off, all empty.
void battleFill(std::vector<FleetRow>& rows, int cap, int mostTypes, bool isAuto);
/// Just enough ships, in list order, to carry what is left at the point, where one unit weighs `unitWeight`. Ships
/// that carry nothing go as the cap allows. Without an amount left, the battle fill.
void gatherFill(std::vector<FleetRow>& rows, int cap, int mostTypes, std::optional<int64_t> resourceLeft,
                double unitWeight, bool isAuto);

/// The ships chosen over all rows, and how many types they are of.
struct ChosenShips {
    int total = 0;
    int kinds = 0;
};
ChosenShips getTotalCountAndMaxKind(const std::vector<FleetRow>& rows);
/// What the cap leaves for one row, given the others.
int freeCount(const std::vector<FleetRow>& rows, size_t index, int cap);
/// The speed of the slowest type chosen; 0 for none.
int slowestSpeed(const std::vector<FleetRow>& rows);

/// A new count for one row, held by its free count, its ships at home and the limit on types.
int heldCount(const std::vector<FleetRow>& rows, size_t index, int cap, int mostTypes, int64_t wanted);

/// The load the fleet carries as the panel shows it: halved on a base, and again for a rally join.
int64_t shownLoad(const std::vector<FleetRow>& rows, double unitWeight, DispatchKind kind, bool isBase);

/// The distance between two tiles, in the units of a ship's speed.
int marchDistance(int fromTile, int toTile);

/// Seconds to the target; none without a ship chosen. A battle march takes 9 s more to form up.
std::optional<double> travelSeconds(int distance, int moveSpeed, DispatchKind kind);

/// Ship type to count, of the rows with ships chosen.
std::map<int, int> selectionOf(const std::vector<FleetRow>& rows);

} // namespace brim::rules
