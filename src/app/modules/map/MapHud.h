#pragma once

#include "app/modules/map/MapComponent.h"
#include "app/util/tiles.h"
#include "platform/base/Geometry.h"

namespace brim {

class Node;
class Text;

namespace worldMap {

/// The map's own parts of the display: the coordinates, the buttons that only the own kingdom has, the banner of
/// another kingdom, the arrow home, and the slide of the bars while the map glides. The bars themselves and the
/// buttons that come and go are the city's components (see app/ui/hud).
class MapHud final : public MapComponent {
public:
    explicit MapHud(WorldMap& map);

    void enter() override;
    void show() override;
    void tick() override;

    /// Hides the bars at the top and the bottom, and the arrow home, for a screen over the map with a title bar and a
    /// panel of its own; showing them again brings back only those that it hid.
    void showBars(bool isShown);

    /// The arrow hides while the guide plays a step of its own.
    bool inGuide = false;

private:
    /// A bar that slides away while the map moves. It moves by its shift alone, so that wherever the layout puts it
    /// meanwhile (a column that grows with a new fleet's row) is where it comes back to.
    struct Slider {
        Node* node;
        Vec2 away;
        /// How far it stands from its place now.
        Vec2 shift;
    };

    void actionUIAnim(bool isMove);
    void showKingdom();
    void showCoordinates();
    void changeTips(Vec2 homeVector);
    void aim(double rotation);
    /// Moves the arrow along its edge past the columns at the screen's sides; true when it moved.
    bool keepBetweenBars();
    bool keepClearOfColumns(bool isOnSide);
    bool coversGhost() const;
    /// Where the base stands partly in view under a bar, the arrow pushed clear of the bar would stand on it.
    bool coversOwnBase() const;
    Rect arrowBox() const;
    void changeText(int tiles);

    std::vector<Slider> _sliders;
    std::vector<Node*> _hiddenBars;
    Node& _arrow;
    Text& _distance;
    std::optional<int> _shownDistance;
    /// The tile under the middle of the screen, and the one whose coordinates the display shows, for the box that
    /// takes typed ones.
    Tile _viewTile;
    std::optional<Tile> _shownTile;
    double _winHeight = 0;
    Rect _quietBox;
    double _cornerAngle = 0;
    /// A screen over the map has hidden its bars.
    bool _isCovered = false;
};

} // namespace worldMap
} // namespace brim
