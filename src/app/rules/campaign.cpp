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

int shownChapter(int curDunID, int chapters) {
    return std::clamp(curDunID / 100 % 100, 1, std::max(1, chapters));
}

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
    return {.percent = (1 - stacked / inner) * 100, .glides = true};
}

double scrollPercent(double innerOffset, double inner, double visible) {
    if (inner <= visible)
        return 100;
    return std::clamp(innerOffset * -100 / (inner - visible), 0.0, 100.0);
}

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

double reachPastCaptions(Vec2 centre, Vec2 other, double reach, std::span<const Rect> captions) {
    const Vec2 along = other - centre;
    const double distance = std::hypot(along.x, along.y);
    if (distance <= 0)
        return reach;
    // Where the line, as a ray from the centre, enters and leaves each box, in points from the centre.
    const auto slab = [distance](double start, double step, double low, double high, double& in, double& out) {
        if (std::abs(step) < 1e-9)
            return start >= low && start <= high;
        double near = (low - start) / step * distance, far = (high - start) / step * distance;
        if (near > far)
            std::swap(near, far);
        in = std::max(in, near);
        out = std::min(out, far);
        return in <= out;
    };
    for (const Rect& box : captions) {
        double in = 0, out = distance;
        if (slab(centre.x, along.x, box.x, box.right(), in, out) && slab(centre.y, along.y, box.y, box.top(), in, out))
            reach = std::max(reach, out);
    }
    return reach;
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
    if (_centre == otherEnd)
        _isCanMove = true;
    if (!_isCanMove)
        return std::nullopt;
    _isCanMove = false;
    if (_centre == end)
        return std::nullopt;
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

Carousel::Slots Carousel::slots() const {
    const auto card = [this](int chapter) {
        return chapter >= 1 && chapter <= _chapters ? std::optional(chapter) : std::nullopt;
    };
    return {card(_centre - 1), card(_centre), card(_centre + 1)};
}

} // namespace brim::rules
