/*
 * Works out what a map needs to show a march: whose it is, how far it has flown, which way its
 * ships face, where each one stands and which tile it heads for. The direction digit read by
 * gotoFlagOf steers both lineRelation and destinationOf, and modelsInRow sets the width of the
 * rows that formationPlaces lays out. Nothing is remembered between calls, and only
 * reverseMoveData changes its argument.
 */
#include "app/rules/marches.h"

#include <algorithm>
#include <cmath>

#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace mapConfig;

// nProportion counts in hundred-thousandths of the way: a segment of 25000 covers a quarter of it.
constexpr double kWholeShare = 100000;
constexpr int kSides = 8;
constexpr int kMostInRow = 3;

} // namespace

// The result is one decimal digit, so values other than 0 and 1 can come back; destinationOf
// checks for them.
int gotoFlagOf(const proto::RMap_Line& line) {
    return digitAt(line.nTpFlag, ProtocolConst::LINE_TROOPFLAG_WAYOUT);
}

bool fightsAtEnd(const proto::RMap_Line& line) {
    return digitAt(line.nTpFlag, ProtocolConst::LINE_TROOPFLAG_FIGHT) != 0;
}

LineRelation lineRelation(const proto::RMap_Line& line, const LineViewer& viewer, bool attackMe) {
    bool isFriendly = false, isHostile = false;
    if (attackMe) {
        isHostile = true;
    } else if (viewer.allianceId == 0) {
        // Without an alliance only the base's tile tells whose line it is. The sender's end is
        // nPos1 on the way out and nPos2 on the way home.
        const bool isOut = gotoFlagOf(line) == 1;
        isHostile = (isOut ? line.nPos2 : line.nPos1) == viewer.basePos;
        isFriendly = (isOut ? line.nPos1 : line.nPos2) == viewer.basePos;
    } else {
        isHostile = line.nDestGang != 0 && line.nDestGang == viewer.allianceId;
        isFriendly = line.nSrcGang != 0 && line.nSrcGang == viewer.allianceId;
    }
    // Friendly is tested before hostile, so a march between two members of the viewer's alliance
    // is Own or Ally, not Enemy.
    if (isFriendly)
        return line.sName == viewer.name ? LineRelation::Own : LineRelation::Ally;
    return isHostile ? LineRelation::Enemy : LineRelation::Others;
}

// Adds the shares of the legs already flown to a part of the current one. With two legs of 50000
// lasting 10 and 20 seconds and a fade-out of 2, second 15 gives 0.5 + 5 / 18 * 0.5, about 0.64.
double marchFraction(const proto::RMap_Line& line, double elapsed, double fadeOut) {
    const auto& segments = line.moveLineInfo.vTroopMoveInfo;
    if (segments.empty()) {
        const double total = line.nAllTime - fadeOut;
        return total > 0 ? elapsed / total : 1;
    }
    double before = 0, fraction = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto& segment = segments[i];
        const double share = segment.nProportion / kWholeShare;
        if (elapsed > before + segment.nNeedTime) {
            fraction += share;
            before += segment.nNeedTime;
            continue;
        }
        // Only the last leg gives up time to the fade-out, so the fleet reaches its end just as
        // the fade begins.
        const double flying = segment.nNeedTime - (i + 1 == segments.size() ? fadeOut : 0);
        // A leg that the fade-out or the battle leaves no time for is flown at once.
        fraction += flying > 0 ? (elapsed - before) / flying * share : share;
        break;
    }
    return fraction;
}

double endFraction(double length, bool stopsShort) {
    if (!stopsShort || length <= 0)
        return 1;
    // A target nearer than the battle's distance is fought from the start.
    return std::max(0.0, (length - battleLength) / length);
}

// The shift puts 90 degrees in the middle of the first 45-degree sector: 90 gives 22.5 / 45,
// rounded up to 1, and 0 gives 292.5 / 45, rounded up to 7. Only one full turn is ever added, so
// the input must lie between -292.5 and 427.5.
int headingIndex(double degrees) {
    double b = degrees - 90 + 22.5;
    if (b < 0)
        b += 360;
    const int index = static_cast<int>(std::ceil(b / (360.0 / kSides)));
    // The heading of exactly 67.5 degrees rounds to 0, which is the eighth.
    return index <= 0 ? kSides : index;
}

// Half a turn is four of the eight steps: 1 becomes 5 and 7 becomes 3.
int backIndex(int heading) {
    return heading > 4 ? heading - 4 : heading + 4;
}

int modelsInRow(LineKind kind, int count) {
    return std::clamp(count, 0, kind == heroLine ? 1 : kMostInRow);
}

std::vector<FormationPlace> formationPlaces(const std::array<int, kLineKinds>& counts) {
    struct Row {
        LineKind kind;
        int models;
        double height;
    };
    std::vector<Row> rows;
    // Kinds without models get no row, so a place's row is a position among the rows present, not
    // its kind. The loop needs the kinds from heroLine to laserLine to be consecutive indices of
    // counts.
    for (int kind = heroLine; kind <= laserLine; ++kind) {
        const auto lineKind = static_cast<LineKind>(kind);
        if (const int models = modelsInRow(lineKind, counts[kind]); models > 0)
            rows.push_back({lineKind, models, lineKind == heroLine ? mapBigShipHeight : mapsmallShipHeight});
    }
    std::vector<FormationPlace> places;
    const int n = static_cast<int>(rows.size());
    double behind = 0;
    for (int r = 0; r < n; ++r) {
        const Row& row = rows[r];
        // Centres the row on x = 0: three models stand at minus one ship width, 0 and plus one.
        const double half = (row.models - 1) * mapShipWidth / 2;
        // On the way home the first row stays in front and the others come behind it in reversed order.
        const double homeBehind = r == 0 ? 0 : rows[0].height + (n - 1 - r) * mapsmallShipHeight;
        for (int j = 0; j < row.models; ++j) {
            const double across = j * mapShipWidth - half;
            // Swaps left and right for the flight home: the first model moves from -half to +half.
            const double mirrored = (row.models - 1 - j) * mapShipWidth - half;
            places.push_back({.row = r,
                              .kind = row.kind,
                              .out = {across, behind},
                              .home = row.kind == heroLine ? Vec2(across, 0) : Vec2(mirrored, -homeBehind)});
        }
        behind += row.height;
    }
    return places;
}

// With an interval of 0.5 and three rows, 1.2 seconds give two opaque rows and a third at 255 *
// 0.2 / 0.5 = 102. An interval of 0 or less shows every row at once and avoids the division.
RowFade rowFade(double elapsed, double interval, int rows) {
    if (interval <= 0)
        return {.opaqueRows = rows};
    const int whole = std::clamp(static_cast<int>(std::floor(elapsed / interval)), 0, rows);
    return {.opaqueRows = whole, .fadingOpacity = whole < rows ? 255 * (elapsed - whole * interval) / interval : 0};
}

void reverseMoveData(proto::TroopMoveInfo& move, std::optional<int> otherGotoFlag, bool keepTimes) {
    auto& segments = move.vTroopMoveInfo;
    if (segments.empty())
        return;
    // This must come before the reversal, while back() is still the segment that ended in the
    // battle.
    if (!keepTimes)
        segments.back().nNeedTime -= static_cast<int>(battleCostTime.count());
    if (!otherGotoFlag || *otherGotoFlag == 1)
        std::ranges::reverse(segments);
}

int destinationOf(const proto::RMap_Line& line, bool isDrawn, bool firstBattle, int tileUnderShip) {
    const int way = gotoFlagOf(line);
    if (!isDrawn || (way != 0 && way != 1))
        return tileUnderShip;
    // Every leg runs from nPos1 to nPos2; only a line that its outward battle has turned round runs back to nPos1.
    return firstBattle ? line.nPos1 : line.nPos2;
}

} // namespace brim::rules
