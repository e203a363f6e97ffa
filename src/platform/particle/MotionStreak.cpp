/*
 * Records where the node has been and draws that way as a strip of quads. A tick ages the points,
 * adds one at the node's place if it has moved far enough, and drops the expired; drawing joins
 * neighbours.
 */
#include "platform/particle/MotionStreak.h"

#include "platform/render/FrameCache.h"
#include "platform/render/Renderer.h"

namespace brim {
namespace {

constexpr double kShortestSegment = 2;

} // namespace

MotionStreak::MotionStreak(std::string_view frameName, double width, Seconds fadeTime)
    : _frame(frameCache().load(frameName)), _width(width), _fadeTime(fadeTime) {
    setTicking(true);
}

void MotionStreak::onTick(Seconds elapsed) {
    for (Point& point : _points)
        point.age += elapsed;
    if (_points.empty() || _points.back().position.distanceTo(position()) >= kShortestSegment)
        _points.push_back({position(), 0s});
    std::erase_if(_points, [this](const Point& point) { return point.age >= _fadeTime; });
}

void MotionStreak::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame || _points.size() < 2)
        return;
    const size_t last = _points.size() - 1;
    const auto edge = [&](size_t i, double side) {
        const Vec2 way = (_points[std::min(i + 1, last)].position - _points[i - (i > 0)].position).normalized();
        // The tick has dropped points that reached `_fadeTime`, so this stays above 0. With a
        // width of 10, a point at half its time gets corners 2.5 to either side and an alpha of
        // 127.
        const double strength = 1 - _points[i].age / _fadeTime;
        return Corner{_points[i].position + Vec2(-way.y, way.x) * (side * _width * strength),
                      _frame->area.at({static_cast<double>(i) / last, 0.5 + side}),
                      kWhite.withAlpha(static_cast<uint8_t>(strength * 255))};
    };
    // The points are in the parent's space, so the node's own transform is undone.
    const DrawState inParent = state.moved(toParentTransform().inverse());
    for (size_t i = 0; i < last; ++i)
        renderer.drawCorners(_frame->texture.get(), {edge(i, -0.5), edge(i + 1, -0.5), edge(i + 1, 0.5), edge(i, 0.5)},
                             inParent);
}

} // namespace brim
