#pragma once

#include <span>

#include <functional>

#include "app/modules/map/MapComponent.h"
#include "app/modules/map/geometry.h"
#include "platform/base/Ref.h"
#include "platform/input/Touch.h"

namespace brim {

class TiledMap;

namespace worldMap {

/// The player's drag, fling and pinch over the kingdom, and the view's bookkeeping: the area asked for, the objects
/// kept, the coordinates, the distance home and the border. It keeps `shared().mapScale`.
class resouceMap final : public MapComponent {
public:
    resouceMap(WorldMap& map, Tile mainPos, bool clickPos);
    ~resouceMap() override;

    void enter() override;
    void exit() override;

    View view() const;
    double scale() const;

    /// Centres the tile at once; with `click` its menu opens as soon as it has data.
    void gotoTile(Tile tile, bool click);
    /// Glides to the tile, then calls `arrived`.
    void scroll2Pos(Tile tile, std::function<void()> arrived = {});
    /// Glides as little as brings a box of the screen into the room, passing beside or below the corners.
    void scrollForMenu(Rect box, Rect room, std::span<const Rect> corners = {});
    /// The parts of the HUD beside the map that a menu must not open under: the side columns and the offers.
    std::vector<Rect> coveredByHud() const;
    /// The screen between the bars, less a small margin, where a menu or a ghost's buttons may stand.
    Rect roomForMenus() const;
    /// Centres the kingdom's middle at once, as a visit opens, and moves as little as keeps the throne's dome and its
    /// countdown clear of the bars and of the columns at the sides.
    void showKingdomMiddle();
    /// The box around the fleet list's rows on the screen, which lie over the map; empty while none is shown.
    Rect troopRows() const;
    /// Centres the own base at once, at the present zoom.
    void centreOwnBase();
    /// The next frame asks for the area again.
    void clearTile();
    /// Zooms about a point of the screen.
    void setMapScale(Vec2 about, double scale);
    /// The own base has moved, or the kingdom changed.
    void setMapPosition();
    /// Adopts a zoom already set on the map node: the shared zoom, the own base's place and the names' size.
    void setMapScaleByTouch(double scale);
    /// The tile that the camera comes home to: the own base, or the throne in another kingdom.
    Tile getMapDefaultPos() const;

    /// What the camera tells as it moves: the tile under the middle, and the own base's direction and distance.
    std::function<void(Tile shown)> onCoordinates;
    std::function<void(Vec2 homeVector)> changeTips;
    std::function<void(int tiles)> changeText;
    std::function<void(Tile corner)> updateGoundline;

    /// The midpoint of the last pinch, or the one that a placement keeps. A touch that ends while scrolling is
    /// locked brings the zoom back within its resting bounds about it, and forgets it.
    std::optional<Vec2> pMid;

    /// The centre tile of the last change, which the mini-map opens on; (-1, -1) before the first frame.
    Tile preTileCenter() const { return _preCenter; }

private:
    void update(Seconds dt);
    void updateMap();
    void touchesBegan(std::span<const Touch> touches);
    void touchesMoved(std::span<const Touch> touches);
    void touchesEnded(std::span<const Touch> touches);
    void place(Vec2 position);
    /// A finger that rests near an edge while it holds the placement's ghost takes the map and the ghost that way.
    void edgeScroll(Seconds dt);
    /// Pans, at once, as little as brings the placement's ghost and its buttons onto the screen.
    void keepPlacementOnScreen();
    void fling();
    void zoomBack(Vec2 about);
    /// The mouse wheel pinches about the pointer, within the zoom that a pinch settles back to.
    bool wheelZoom(const Wheel& wheel);
    void glide(Vec2 by, std::function<void()> arrived);

    Ref<MultiTouchListener> _touches;
    Ref<TouchListener> _wheel;
    Tile _corner{-1, -1};
    Tile _culled{-1, -1};
    Tile _preCenter{-1, -1};
    Tile _shownCoordinates{-1, -1};
    /// The view origin that puts the own base in the middle at the present zoom, and its corner tile.
    Vec2 _mapPosition;
    Tile _mapTilePosition;

    // The gesture.
    int _touchCount = 0;
    bool _isMultiTouch = false;
    bool _isPinching = false;
    bool _hasMoved = false;
    bool _closeMenuFlag = true;
    Vec2 _step;
    Vec2 _lastDelta;
    Seconds _sinceMove{};
    Vec2 _pinchMiddle;
    Vec2 _pinchAnchor;
    double _pinchDistance = 0;
    /// A gesture while the placement's ghost is shown: it holds the ghost, or began beside it.
    enum class GhostGrip { None, Held, Missed } _ghostGrip = GhostGrip::None;
    Vec2 _ghostFinger;
};

} // namespace worldMap
} // namespace brim
