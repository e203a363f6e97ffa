/*
 * Decodes a march's troop flag, picks the picture for a heading, and builds the curves of
 * fighters, missiles and collected resources. Headings are brought into one turn and then cut into
 * equal sectors. Curves are returned as legs whose end and control points are offsets from the
 * start.
 */
#include "app/util/flight.h"

#include "app/config/ui/resources.h"
#include "platform/base/Random.h"

namespace brim::utils {
namespace {

using namespace mapConfig;

constexpr double kTurn = 360;

// Corrects by a single turn, so it suits input from -360 to 720. Exactly 360 stays 360.
double wrappedOnce(double degrees) {
    return degrees < 0 ? degrees + kTurn : degrees > kTurn ? degrees - kTurn : degrees;
}

// Rounding up puts a border into the lower sector: with 8 sectors, 45 gives 1 and 46 gives 2. Only
// 0 gives 0.
int sector(double degrees, int sectors) {
    return static_cast<int>(std::ceil(degrees / (kTurn / sectors)));
}

Vec2 jitter(int x, int y) {
    return {rng().between(-x, x), rng().between(-y, y)};
}

Vec2 scaled(Vec2 point, double byX, double byY) {
    return {point.x * byX, point.y * byY};
}

BezierLeg randomLeg(Vec2 from, Vec2 way, const uiConfig::BezierRanges& ranges, bool flip, double up) {
    const auto draw = [&](uiConfig::IntRange x, uiConfig::IntRange y) {
        return scaled({rng().between(x.low, x.high), rng().between(y.low, y.high)}, flip ? -1 : 1, up);
    };
    return {from, way, draw(ranges.firstX, ranges.firstY), draw(ranges.secondX, ranges.secondY)};
}

} // namespace

std::array<int, kLineKinds> jiexiMoveLineTroop(int troopFlag) {
    std::array<int, kLineKinds> digits{};
    const int flag = std::max(troopFlag, 0);
    // The ones digit belongs to `modelLine`, the tens to the next kind, and so on: 23 gives 3 and
    // 2. A negative flag counts as 0, so all digits are 0.
    for (int kind = modelLine, place = 1; kind <= laserLine; ++kind, place *= 10)
        digits[kind] = flag / place % 10;
    // This digit does not follow on from the others; its place comes from the protocol's constant.
    digits[dectLine] = flag / ProtocolConst::LINE_TROOPFLAG_1 % 10;
    return digits;
}

std::string_view mapShipAnim(double degrees, LineKind shipType) {
    constexpr int kSides = 8;
    // Named once, since ships turn in every frame of a fight.
    static const auto kNames = [] {
        constexpr std::array<std::string_view, 4> kStems{"mapship_gunship_", "mapship_tropedoship_",
                                                         "mapship_missileship_", "mapship_lasership_"};
        std::array<std::array<std::string, kSides>, kStems.size()> names;
        for (size_t stem = 0; stem < kStems.size(); ++stem)
            for (int side = 1; side <= kSides; ++side)
                names[stem][side - 1] = fmt::format("{}{}", kStems[stem], side);
        return names;
    }();
    // Kinds other than these three are shown as a gunship.
    const size_t stem = shipType == tropedoLine ? 1 : shipType == missileLine ? 2 : shipType == laserLine ? 3 : 0;
    // The one heading that rounds to 0 is the eighth.
    const int side = sector(wrappedOnce(degrees - 90 + kTurn / kSides / 2), kSides);
    // Half a sector is added so that each side is centred on its heading: 90 becomes 22.5 and
    // gives side 1, which reaches from just above 67.5 to 112.5. The view points into the static
    // table and stays valid.
    return kNames[stem][static_cast<size_t>(side <= 0 ? kSides : side) - 1];
}

int getRobotShipAnim(double degrees) {
    const double heading = 180 - degrees;
    // `fmod` removes whole turns from a negative heading: 1000 degrees give -820, then 260, then
    // sector 3. Only 180 degrees give 0.
    return sector(heading < 0 ? kTurn + std::fmod(heading, kTurn) : wrappedOnce(heading), 4);
}

std::array<BezierLeg, 4> computeBeizer(Vec2 from, Vec2 to, bool flip) {
    const Vec2 way = to - from, through = to + jitter(ship_target_x, ship_target_y);
    const double side = flip ? -1 : 1;
    const auto leg = [](Vec2 start, Vec2 end, double right, double up) {
        return BezierLeg{start, end, scaled(battleBerizer[0], right, up), scaled(battleBerizer[1], right, up)};
    };
    // Out to the target, as far again beyond it, back to it and home: for 0 to 100 without jitter,
    // 0-100, 100-200, 200-100, 100-0. The second and fourth legs share one jittered start, and the
    // side changes with each leg.
    return {leg(from, way, side, -1), leg(through, way, -side, -1), leg(to + way, -way, side, 1),
            leg(through, -way, -side, 1)};
}

BezierLeg computeBeizerMissle(Vec2 from, Vec2 to, bool flip) {
    // The jitter moves the end point, so missiles at one target land spread around it.
    const Vec2 way = to - from + jitter(bullet_attack_range_x, bullet_attack_range_y);
    return randomLeg(from, way, MapBattleMissleBerizer, flip, -1);
}

BezierLeg computeRes(Vec2 from, Vec2 to, bool flip) {
    return randomLeg(from, to - from, uiConfig::MapResBerizer, flip, 1);
}

} // namespace brim::utils
