#include "app/modules/city/framing.h"

#include "app/config/ui/buildingMenus.h"

namespace brim {

Framing keptOnScreen(Framing framing, Size screen, double apron) {
    const auto [origin, zoom] = framing;
    return {{std::max(std::min(origin.x, 0.0), screen.width - kCityMapSize.width * zoom),
             std::max(std::min(origin.y, apron * zoom), screen.height - kCityMapSize.height * zoom)},
            zoom};
}

Framing framingOf(Vec2 mapPoint, Vec2 screenPoint, double zoom, Size screen, double apron) {
    return keptOnScreen({screenPoint - mapPoint * zoom, zoom}, screen, apron);
}

Vec2 shiftForMenu(Vec2 screenPoint, int buttonCount, double zoom, Size screen) {
    const Vec2 margin = uiConfig::menuMoveDisTance(buttonCount) * zoom;
    const double x = screenPoint.x < margin.x ? margin.x : std::min(screenPoint.x, screen.width - margin.x);
    return Vec2(x, std::max(screenPoint.y, margin.y)) - screenPoint;
}

} // namespace brim
