#pragma once

#include "app/modules/city/CityComponent.h"
#include "app/modules/city/framing.h"
#include "platform/action/Ease.h"
#include "platform/base/Ref.h"
#include "platform/input/Touch.h"

namespace brim {

class ZoomView;

/// The player's drag and pinch, and every move that the game makes. It keeps `shared().scale`. A new move ends the one
/// under way, whose callback is dropped. A drag or a pinch cancels the touch of whatever it began on, so a widget of
/// the map needs nothing but `setOnClick`; one that does not swallow its touch also closes the building menu.
class CityCamera final : public CityComponent {
public:
    explicit CityCamera(City& city);

    Framing framing() const;
    Vec2 toScreen(Vec2 mapPoint) const { return framing().toScreen(mapPoint); }
    /// Whether the player may drag and pinch.
    void setCanTouch(bool canTouch);
    /// The fingers that are down will not move the map.
    void letGo();

    /// Glides until the point stands at `moveCityPos`. False if it stood there already; `arrived` runs in any case.
    bool scroll2Pos(Vec2 mapPoint, Callback<void()> arrived = {});
    /// Brings a menu that covers `reach` around this point, in map points, clear of the display.
    void scrollForMenu(Vec2 mapPoint, Rect reach);
    /// Zooms in for a building's screen, with the point at `cityPos`, and then the map `raise` points higher, even
    /// where that shows the ground below the map; and back to where it was before.
    void scaleBigBuilding(Vec2 mapPoint, double raise = 0);
    void scaleSmallBuilding();
    /// Zooms until the point stands at `cityPos`.
    void scaleAnim(double zoom, Seconds duration, Vec2 mapPoint, Callback<void()> arrived = {});
    /// One step of a following camera, at once: `fraction` of the way from an earlier `framing().origin` to the same.
    void scaleAnimByTime(double zoom, Vec2 from, Vec2 mapPoint, double fraction);

    void enter() override;
    void exit() override;
    void show() override;
    void hide() override;

private:
    struct Move {
        Framing to;
        Seconds duration;
        Ease travel;
        Ease zooming;
        /// Screen points by which the map stands above where the edges keep it, once the move is over.
        double raise = 0;
    };

    void place(Framing framing);
    void start(const Move& move, Callback<void()> arrived = {});
    void centreOn(Vec2 mapPoint, double zoom);
    bool goToRequestedBuilding();
    /// The part of the screen that the display leaves free for a building's menu.
    Rect roomForMenus() const;

    ZoomView& _view;
    Ref<TouchListener> _groundTouches;
    std::optional<Framing> _beforeZoomIn;
    /// How far the map stands above where the edges keep it.
    double _raise = 0;
    /// The zoom with which the city was left.
    std::optional<double> _mapScale;
};

} // namespace brim
