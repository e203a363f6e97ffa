/*
 * Works out the geometry and scrolling of a campaign's level path, and which chapter cards a
 * carousel shows. `stackLevels` turns node heights into running totals, from which `innerHeight`
 * sizes the scrolled area and `jumpToLevel` finds a scroll position. The line and box functions
 * join nodes, trim lines at boxes and find free places. These functions keep nothing between
 * calls; `Carousel` does, and needs `arrive` after each move that it starts.
 */
#include "app/rules/campaign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brim::rules {
namespace {

/// The design's width, which the table's x offsets are in.
constexpr double kDesignWidth = 640;
/// A jump to the last node stops short of the very top.
constexpr double kTopPercent = 1;

} // namespace

// The chapter is the hundreds and thousands digits: 10203 gives 102, then 2. The upper bound is at
// least 1 because `std::clamp` needs ordered bounds.
int shownChapter(int curDunID, int chapters) {
    return std::clamp(curDunID / 100 % 100, 1, std::max(1, chapters));
}

// `isBoss` needs an entry for each height. With gaps of 10 and 30 beside a boss, heights 50 and
// 80, the second a boss, stack to 60 and 170. The first level takes the normal gap even if it is a
// boss.
std::vector<double> stackLevels(const std::vector<double>& heights, const std::vector<bool>& isBoss, PathGaps gaps) {
    std::vector<double> stacked;
    double height = 0;
    for (size_t i = 0; i < heights.size(); ++i) {
        const bool nearBoss = i > 0 && (isBoss[i] || isBoss[i - 1]);
        height += (nearBoss ? gaps.boss : gaps.normal) + heights[i];
        stacked.push_back(height);
    }
    return stacked;
}

double innerHeight(const std::vector<double>& stacked, double topMargin, double bottomMargin, double visibleHeight) {
    return std::max((stacked.empty() ? 0 : stacked.back()) + topMargin + bottomMargin, visibleHeight);
}

double nodeX(double xoffset, double displayWidth) {
    return xoffset + (displayWidth - kDesignWidth) / 2;
}

PathJump jumpToLevel(std::optional<size_t> index, size_t count, double stacked, double inner) {
    if (!index || *index == 0 || count == 0)
        return {};
    if (*index + 1 == count)
        return {.percent = kTopPercent};
    // The percentage runs from the top while `stacked` is measured from the bottom: 600 of 2400
    // gives 75.
    return {.percent = (1 - stacked / inner) * 100, .glides = true};
}

// The offset is negative while scrolled: -300 with 1000 inside and 400 visible gives 50. The early
// return also avoids dividing by zero when both heights are equal.
double scrollPercent(double innerOffset, double inner, double visible) {
    if (inner <= visible)
        return 100;
    return std::clamp(innerOffset * -100 / (inner - visible), 0.0, 100.0);
}

// From (0, 0) to (30, 40) with reaches 10 and 20, the ends move to (6, 8) and (18, 24), so the
// middle is (12, 16) and the length 20. Reaches that overlap give length 0, and coinciding points
// return early because they have no direction.
PathLine lineBetween(Vec2 from, Vec2 to, double fromReach, double toReach) {
    const Vec2 along = to - from;
    const double distance = std::hypot(along.x, along.y);
    if (distance <= 0)
        return {.middle = from};
    const Vec2 unit{along.x / distance, along.y / distance};
    const Vec2 start = from + Vec2{unit.x * fromReach, unit.y * fromReach};
    const Vec2 end = to - Vec2{unit.x * toReach, unit.y * toReach};
    return {.middle = Vec2{(start.x + end.x) / 2, (start.y + end.y) / 2},
            .length = std::max(0.0, distance - fromReach - toReach),
            // The screen's y grows upwards, and a node's rotation turns clockwise.
            .angle = -std::atan2(along.y, along.x) * 180 / std::numbers::pi};
}

bool crosses(Vec2 from, Vec2 to, const Rect& box) {
    // Clips the piece to the box one pair of sides at a time; whatever is left lies inside it.
    double in = 0, out = 1;
    const auto slab = [&](double start, double step, double low, double high) {
        // A piece parallel to these sides would divide by almost zero; it passes only if it
        // already lies between them.
        if (std::abs(step) < 1e-9)
            return start >= low && start <= high;
        double near = (low - start) / step, far = (high - start) / step;
        if (near > far)
            std::swap(near, far);
        in = std::max(in, near);
        out = std::min(out, far);
        // `in` and `out` carry over to the second pair of sides, so both axes must overlap in the
        // same stretch of the piece. Touching an edge counts as crossing.
        return in <= out;
    };
    return slab(from.x, to.x - from.x, box.x, box.right()) && slab(from.y, to.y - from.y, box.y, box.top());
}

// Boxes are handled in order, each against the line as the earlier ones left it. A box spanning
// shares 0.7 to 0.9 moves `to` back to 0.7; one spanning 0.1 to 0.3 moves `from` up to 0.3. A box
// that holds the whole line leaves it with no length.
Segment trimmedPast(Segment line, std::span<const Rect> boxes) {
    for (const Rect& box : boxes) {
        const Vec2 span = line.to - line.from;
        // Where the line enters and leaves the box, as shares of its length.
        double in = 0, out = 1;
        bool isCrossed = true;
        for (const auto [start, step, low, high] :
             {std::array{line.from.x, span.x, box.x, box.right()}, std::array{line.from.y, span.y, box.y, box.top()}}) {
            if (std::abs(step) < 1e-9) {
                isCrossed = isCrossed && start >= low && start <= high;
                continue;
            }
            const double a = (low - start) / step, b = (high - start) / step;
            in = std::max(in, std::min(a, b));
            out = std::min(out, std::max(a, b));
        }
        if (!isCrossed || in > out)
            continue;
        // The line gives up the part beyond the box on the box's side of its middle.
        if (in + out > 1)
            line.to = line.from + span * std::max(in, 0.0);
        else
            line.from = line.from + span * std::min(out, 1.0);
    }
    return line;
}

std::optional<size_t> clearPlace(std::span<const Rect> places, std::span<const Segment> lines,
                                 std::span<const Rect> taken, double left, double right) {
    // The order of `places` is their priority, since the first clear one wins.
    for (size_t i = 0; i < places.size(); ++i) {
        const Rect& place = places[i];
        const bool isClear =
            place.x >= left && place.right() <= right &&
            std::ranges::none_of(lines, [&](const Segment& line) { return crosses(line.from, line.to, place); }) &&
            std::ranges::none_of(taken, [&](const Rect& box) { return box.intersects(place); });
        if (isClear)
            return i;
    }
    return std::nullopt;
}

std::optional<int> Carousel::moveUp() {
    return startMove(+1, _chapters, 1);
}

std::optional<int> Carousel::moveDown() {
    return startMove(-1, 1, _chapters);
}

std::optional<int> Carousel::startMove(int step, int end, int otherEnd) {
    // A swipe while a card is on its way changes nothing, not even the hold at an end.
    if (isMoving())
        return std::nullopt;
    // This must come before the hold is tested: a swipe against an end sets the hold, and only a
    // swipe the other way, which sees that end as `otherEnd`, lifts it.
    if (_centre == otherEnd)
        _isCanMove = true;
    if (!_isCanMove)
        return std::nullopt;
    _isCanMove = false;
    if (_centre == end)
        return std::nullopt;
    // The centre stays where it is until `arrive`, so `slots` keeps answering with the old cards
    // during the move.
    _target = _centre + step;
    return _target;
}

void Carousel::arrive() {
    if (!_target)
        return;
    _centre = *_target;
    _target.reset();
    _isCanMove = true;
}

// A neighbour beyond either end is empty: at chapter 1 of 5 the slots are nothing, 1 and 2.
Carousel::Slots Carousel::slots() const {
    const auto card = [this](int chapter) {
        return chapter >= 1 && chapter <= _chapters ? std::optional(chapter) : std::nullopt;
    };
    return {card(_centre - 1), card(_centre), card(_centre + 1)};
}

} // namespace brim::rules
