#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/config/mapConfig.h"
#include "app/util/tiles.h"
#include "protocol/records/RMap_Line.h"

// Marches on the world map: whose a line is, where its fleet stands at a time, and how its ships fly in formation.
// The map draws with them, and the stand-in plans its marches with them.
namespace brim::rules {

/// Whose march a line is, as its colour tells.
enum class LineRelation { Own, Ally, Enemy, Others };

/// Who looks at the line.
struct LineViewer {
    std::string name;
    int allianceId = 0;
    int basePos = 0;
};

/// The digit of a flag number at a place: floor(number / place) mod 10.
constexpr int digitAt(int number, int place) {
    return number / place % 10;
}

/// Whether the line goes out (1) or comes home (0).
int gotoFlagOf(const proto::RMap_Line& line);
/// Whether the march fights at its end.
bool fightsAtEnd(const proto::RMap_Line& line);

/// A line marked as an attack on the player (`attackMe`) is hostile whatever it says.
LineRelation lineRelation(const proto::RMap_Line& line, const LineViewer& viewer, bool attackMe = false);

/// The fraction of the way from the start to the end point at which the fleet stands after `elapsed` seconds, for a
/// fleet that takes `fadeOut` seconds to fade at its end. Not clamped, so a fading fleet flies on past its end; but a
/// total not above the fade-out, or a leg that leaves it no time, puts it at the end.
double marchFraction(const proto::RMap_Line& line, double elapsed, double fadeOut);

/// The place, `battleLength` short of the end, where a fighting fleet stops; the end itself for a march of one model.
double endFraction(double length, bool stopsShort);

/// The heading's index, 1 (down the screen) to 8, clockwise; a heading of `degrees` from +x, clockwise.
int headingIndex(double degrees);
int backIndex(int heading);

/// Where one ship of a fleet flies, out and home, in the fleet's own frame: x across, y behind the first row.
struct FormationPlace {
    int row = 0;
    mapConfig::LineKind kind = mapConfig::heroLine;
    Vec2 out;
    Vec2 home;
};

/// The class rows of a fleet, the lead first, at most three models a row (the lead row one), and the places of its
/// ships on the way out and on the way home, where the rows behind the lead come in reversed order.
std::vector<FormationPlace> formationPlaces(const std::array<int, mapConfig::kLineKinds>& counts);
/// How many models a class row draws for a count.
int modelsInRow(mapConfig::LineKind kind, int count);

/// The rows' opacities as a fleet fades in, one row after another, `interval` apart: the first `opaqueRows` are
/// whole, the next at `fadingOpacity`, and later ones keep theirs.
struct RowFade {
    int opaqueRows = 0;
    double fadingOpacity = 0;
};
RowFade rowFade(double elapsed, double interval, int rows);

/// The segments of the way home. A battle result that brought its own (`otherGotoFlag` set and not 1) keeps their
/// order; otherwise they are reversed. Unless `keepTimes`, the last segment as it stood loses the battle's time.
void reverseMoveData(proto::TroopMoveInfo& move, std::optional<int> otherGotoFlag, bool keepTimes);

/// The tile that a fleet's menu names as its destination: the end for a march that goes out or fights, the start
/// for one that comes home from a battle replayed at its start.
int destinationOf(const proto::RMap_Line& line, bool isDrawn, bool firstBattle, int tileUnderShip);

} // namespace brim::rules
