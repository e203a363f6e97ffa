/*
 * Reveals the frame as a fan of triangles around the centre, swept from the top through the angle
 * that the percentage gives.
 */
#include "platform/scene/RadialProgress.h"

#include "platform/render/Renderer.h"

namespace brim {

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    if (!frame())
        return;
    const auto corner = [&](Vec2 fractions) { return Corner{size().at(fractions), frame()->area.at(fractions)}; };
    const auto onEdge = [&](double degrees) {
        const Vec2 ray(std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
        // Dividing by the longer side puts the point on the box's edge: at 45 degrees both offsets
        // become 0.5, a corner of the box.
        return corner(kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // A fan of triangles, none of which reaches round a corner of the box.
    constexpr double kWedge = 45;
    const double end = _percent / 100 * 360;
    // At 30 percent the end is 108 degrees, so the wedges run 0 to 45, 45 to 90 and 90 to 108.
    for (double from = 0; from < end; from += kWedge) {
        const Corner last = onEdge(std::min(from + kWedge, end));
        renderer.drawCorners(frame()->texture.get(), {corner(kCenter), onEdge(from), last, last}, state);
    }
}

} // namespace brim
