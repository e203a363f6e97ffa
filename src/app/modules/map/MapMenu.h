#pragma once

#include "app/config/mapMenus.h"
#include "app/modules/map/Drawers.h"

namespace brim {

class Sprite;

namespace worldMap {

/// The tile menu: a ring of round, captioned buttons over a blinking marker, with the tile's coordinates, the amount
/// left at a point and the holder's name. A fleet's menu follows its ship. Its buttons run the map's actions.
class MapMenu final : public MapComponent {
public:
    MapMenu(WorldMap& map, LineDrawer& lines);
    ~MapMenu() override;

    void enter() override;
    void exit() override { closeMenu(); }
    void show() override;
    void tick() override;

    /// Opens the menu of the tile, or of the fleet whose ship stands at `ship`.
    void popMenu(Tile tile, bool closing, std::optional<Vec2> ship = {}, int moveState = -1, int lineId = -1);
    void closeMenu();
    void closeMenuTmp();
    /// Opens the menu of a drawn march on its ship; nothing when the line is not drawn.
    void openFleetMenu(int lineId);
    void cancelChoice();
    void updateRes(int tileId);

    /// What a button does with the tile it was pressed for; false when it refused and the menu stays open.
    std::function<bool(mapConfig::TileButton, int tileId)> runAction;

    std::optional<int> nPos() const { return _nPos; }
    int lineId() const { return _lineId; }
    bool isOpen() const { return _openFlag; }

private:
    struct Count {
        double left = 0;
        double rate = 0;
        double last = 0;
        int shown = -1;
    };

    void onLineDetail(const proto::SCLineDetailResp& answer);
    void fillButtons(const std::vector<mapConfig::TileButton>& buttons);
    void showPanels(const mapConfig::TileMenu::Panels& panels);
    void fillCoordinates(Tile tile, bool isDestination);
    void fillAmount(int anchor, const HitEntry& hit);
    /// Follows the refill of the chosen super mine in its countdown, or stops following.
    void updateSuperMineRes();
    void showReload();
    /// One frame of the amount's fall, `elapsed` long.
    void countDown(Seconds elapsed);
    /// The end of the closing: hidden, and no tile chosen.
    void finishClosing();
    void showMarker(Vec2 at, double scale);
    /// What the ring and its panels cover on the screen.
    Rect reachOnScreen() const;
    /// Moves the map so that the ring and its panels stand clear of the screen's edges and bars.
    void revealMenu();
    void hideMarker();
    void press(mapConfig::TileButton button);
    void bookmark();
    /// The default title of a bookmark of the tile.
    std::string bookmarkTitle(int tileId) const;
    void setLabelsHidden(int anchor, bool isHidden);
    void setLandmarkPlateShown(int anchor, bool isShown);
    /// Raises the coordinates and the name above the plates that stand over the tapped object where they are, the
    /// throne's winner and its countdown.
    void keepPanelsClear(int anchor);

    LineDrawer& _lines;
    Node& _menu;
    Sprite& _marker;
    std::optional<int> _nPos;
    int _lineId = -1;
    bool _isFollow = false;
    /// From the middle of the screen to where a followed fleet stands, so that its menu clears the display's bars and
    /// columns on a short screen.
    Vec2 _followShift;
    bool _openFlag = false;
    std::optional<Count> _count;
    /// When the chosen super mine is full again, while it refills, and the whole seconds shown last.
    std::optional<int> _reloadEnd;
    int _reloadShown = -1;
    /// The latest line detail for a line that is not drawn yet; a touch on the map drops it.
    std::optional<int> _heldLine;
    std::array<mapConfig::TileButton, 5> _slots{};
    /// Where the layout puts the name and the coordinates, and how far above that they stand now, in the ring's points.
    std::array<Vec2, 3> _panelHomes{};
    double _panelLift = 0;
};

/// What stands on the tile, by name: a point and its level, a base's commander, an alliance's castle or flag; the
/// empty text for anything else.
std::string getTileName(const mapObjectLayer& objects, int tileId);
/// A name with its alliance's tag before it, "[TAG]Name"; the name alone when there is no tag.
std::string tagged(std::string_view tag, std::string_view name);

} // namespace worldMap
} // namespace brim
