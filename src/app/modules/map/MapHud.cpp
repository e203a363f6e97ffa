#include "app/modules/map/MapHud.h"

#include <cmath>
#include <numbers>

#include "app/config/GlobalVar.h"
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/config/ui/map.h"
#include "app/data/guide/GuideManager.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "app/routes/map.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/stack/UIManager.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Placement.h"
#include "platform/scene/Director.h"
#include "platform/tilemap/TiledMap.h"
#include "platform/widget/Text.h"
#include "platform/widget/Widget.h"

namespace brim::worldMap {
namespace {

constexpr int kSlideTag = 9527;
/// The room that the arrow keeps from the screen's top and bottom, besides the bars' own margins.
constexpr double kArrowMargin = 150;
/// The arrow stands this far inside the edge that it points through.
constexpr double kArrowInset = 56;

constexpr std::array kTopGroup{"Panel_top", "Panel_coordinate", "Panel_progress", "Panel_offers",
                               "Panel_checkotherstar"};
constexpr std::array kBottomGroup{"Panel_bottom", "Panel_sides", "Panel_inviteLane"};
/// The bars above and below the view, between which the arrow stands.
constexpr const char* kTopBar = "Panel_coordinate";
constexpr const char* kBottomBar = "Panel_bottom";
/// The columns down the screen's sides, which the arrow passes rather than covers.
constexpr std::array kSideColumns{"Panel_progress", "Panel_offers", "Panel_sides", "Panel_inviteLane"};

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

int shownKingdom() {
    return shared().nowServerID.value_or(globalVar().ConnectServerID);
}

} // namespace

MapHud::MapHud(WorldMap& map)
    : MapComponent(map), _arrow(map.hud.get("starmap_poshint_1")), _distance(map.hud.get<Text>("distanceTxt")) {
    doLayout(map.hud);
    for (const char* name : kTopGroup)
        if (Node* node = map.hud.find<Node>(name))
            _sliders.push_back({node, Vec2(0, uiConfig::mapTopUIMovedY), Vec2()});
    for (const char* name : kBottomGroup)
        if (Node* node = map.hud.find<Node>(name))
            _sliders.push_back({node, Vec2(0, -uiConfig::mapBottomUIMovedY), Vec2()});
    map.actionUIAnim = [this](bool isMove) { actionUIAnim(isMove); };

    const Size screen = screenSize();
    _winHeight = screen.height - kArrowMargin - mapConfig::screen_arrow_Bottom_diff - mapConfig::screen_arrow_top_diff;
    _quietBox = {-screen.width / 2, -_winHeight / 2 + mapConfig::screen_arrow_Bottom_diff, screen.width, _winHeight};
    _cornerAngle = degrees(std::atan2(_winHeight / 2, screen.width / 2));
    _arrow.setVisible(false);
    _arrow.get<Widget>("Button_home").setOnClick(bind([this] { this->map.camera.centreOwnBase(); }));

    map.hud.get<Widget>("Button_coordinate").setOnClick(bind([this] {
        const Tile shown = _shownTile.value_or(_viewTile);
        UIMgr().pushView(route::MapPosInputLayer{std::to_string(shown.x), std::to_string(shown.y)});
    }));

    map.hud.get<Widget>("Button_favorite").setOnClick(bind([] {
        if (WorldMap::isOwnKingdom())
            UIMgr().pushView(route::BookMarkListView{});
    }));

    map.hud.get<Widget>("Panel_search").setOnClick(bind([] {
        if (WorldMap::isOwnKingdom())
            UIMgr().pushView(route::WorldMapSearchView{});
    }));
    map.hud.get<Widget>("Button_starmap").setOnClick(bind([this] {
        if (!WorldMap::isOwnKingdom())
            return;
        UIMgr().pushView(route::MiniMapView{
            .mapSize = this->map.kingdom.grid().size(),
            .callback = bind([this](Tile tile) { this->map.camera.gotoTile(tile, false); }),
            .centre = this->map.camera.preTileCenter(),
        });
    }));
    map.hud.get<Widget>("Button_serverlist").setOnClick(bind([] { UIMgr().pushView(route::WorldMapLayer{}); }));

    map.camera.onCoordinates = [this](Tile shown) {
        _viewTile = shown;
        showCoordinates();
    };
    map.camera.changeTips = [this](Vec2 homeVector) { changeTips(homeVector); };
    map.camera.changeText = [this](int tiles) { changeText(tiles); };
}

void MapHud::enter() {
    showKingdom();
    // The commander's skills wait for the end of the new-player guide on the map.
    WidgetsOf(map.hud).setShown("Button_skill", guideManager().GuideOver());
}

void MapHud::show() {
    showKingdom();
}

void MapHud::tick() {
    WidgetsOf(map.hud).setShown("Panel_search", WorldMap::isOwnKingdom());
    showCoordinates();
}

void MapHud::showCoordinates() {
    // While a base or a building is being placed, the coordinates are where it would go.
    const std::optional<Tile> placed = map.placement.tile ? map.placement.tile() : std::nullopt;
    const Tile shown = placed.value_or(_viewTile);
    if (shown == _shownTile)
        return;
    _shownTile = shown;
    WidgetsOf hud(map.hud);
    hud.setText("Text_x_num", std::to_string(shown.x));
    hud.setText("Text_y_num", std::to_string(shown.y));
}

void MapHud::showKingdom() {
    const bool isOwn = WorldMap::isOwnKingdom();
    WidgetsOf hud(map.hud);
    hud.setText("Text_k_num", std::to_string(shownKingdom()));
    hud.setShown("Button_favorite", isOwn);
    hud.setShown("Button_starmap", isOwn);
    hud.setShown("Panel_search", isOwn);
    hud.setShown("Button_serverlist", !isOwn);

    const auto& servers = shared().serverList;
    const auto viewed = std::ranges::find(servers, shownKingdom(), &proto::ServerItem::ID);
    hud.setShown("Panel_checkotherstar", !isOwn && guideManager().GuideOver());
    hud.setText("Text_title",
                getText("worldmap_immigrant_condition8", viewed != servers.end() ? viewed->sName : std::string()));
}

void MapHud::actionUIAnim(bool isMove) {
    for (Slider& slider : _sliders) {
        const Vec2 from = slider.shift, to = isMove ? slider.away : Vec2();
        const auto step = [&slider, from, to](double t) {
            const Vec2 shift = lerp(from, to, t);
            slider.node->setPosition(slider.node->position() + shift - slider.shift);
            slider.shift = shift;
        };
        slider.node->stopAction(kSlideTag);
        slider.node->runAction(act::tween(uiConfig::mapTopUITime, bind(step), ease::cubicOut), kSlideTag);
    }
}

void MapHud::showBars(bool isShown) {
    // The arrow home would stand over the screen that covers the bars; it comes back with the next frame's look.
    _isCovered = !isShown;
    if (_isCovered)
        _arrow.setVisible(false);
    if (isShown) {
        for (Node* bar : std::exchange(_hiddenBars, {}))
            bar->setVisible(true);
        return;
    }
    const auto hide = [this](const char* name) {
        if (Node* bar = map.hud.find<Node>(name); bar && bar->isVisible()) {
            bar->setVisible(false);
            _hiddenBars.push_back(bar);
        }
    };
    std::ranges::for_each(kTopGroup, hide);
    std::ranges::for_each(kBottomGroup, hide);
}

void MapHud::changeTips(Vec2 d) {
    // Over an open tile menu the arrow would take the taps meant for the menu's buttons.
    const bool isMenuOpen = map.objects.isMenuOpen && map.objects.isMenuOpen();
    if (_quietBox.contains(d) || inGuide || _isCovered || !WorldMap::isOwnKingdom() || isMenuOpen) {
        _arrow.setVisible(false);
        _arrow.setRotation(0);
        return;
    }
    const double length = std::hypot(d.x, d.y);
    const Vec2 n = d / length;
    const double angle = degrees(std::atan2(n.y, n.x));
    _arrow.setVisible(true);
    const Size screen = screenSize();
    const bool isOnSide = std::abs(angle) < _cornerAngle || std::abs(angle) > 180 - _cornerAngle;
    const double reach = isOnSide ? std::abs(screen.width / 2 / n.x) : std::abs(_winHeight / 2 / n.y);
    aim(-angle);
    _arrow.setPosition(screen.center() + n * (reach - kArrowInset));
    const bool isBetweenBars = keepBetweenBars();
    if (keepClearOfColumns(isOnSide) || isBetweenBars) {
        // Moved along its edge, it points at the base from where it stands.
        const Vec2 toBase = screen.center() + d - _arrow.position();
        aim(-degrees(std::atan2(toBase.y, toBase.x)));
    }
    // Over the ghost of a move the arrow would hide where the base would stand and take the drags meant for it; over
    // the base itself it would point at what is already in sight.
    if (coversGhost() || coversOwnBase())
        _arrow.setVisible(false);
}

Rect MapHud::arrowBox() const {
    return _arrow.get("Button_home").worldBox().united(_distance.parent()->worldBox());
}

bool MapHud::coversGhost() const {
    if (!map.placement.isShown || !map.placement.isShown() || !map.placement.drawn)
        return false;
    return arrowBox().intersects(map.placement.drawn());
}

bool MapHud::coversOwnBase() const {
    const auto* base = map.objects.bases.find(map.camera.getMapDefaultPos().id());
    const auto* armature = base ? base->sprite.as<Armature>() : nullptr;
    if (!armature || !armature->isShown())
        return false;
    // A base whose middle has gone under the bottom bar is out of sight, and the arrow over its top points the way.
    const Rect drawn = armature->toWorldTransform().bounds(armature->bounds());
    const Node* bottom = map.hud.find<Node>(kBottomBar);
    const bool isInSight = !bottom || !bottom->isShown() || drawn.center().y > bottom->worldBox().top();
    return isInSight && arrowBox().intersects(drawn);
}

void MapHud::aim(double rotation) {
    _arrow.setRotation(rotation);
    // The distance stays upright whichever way the arrow points.
    _distance.setRotation(std::abs(rotation) > 90 ? 180 : 0);
}

bool MapHud::keepBetweenBars() {
    constexpr double kGap = 8;
    const Rect box = arrowBox();
    double shift = 0;
    if (const Node* top = map.hud.find<Node>(kTopBar); top && top->isShown() && box.top() > top->worldBox().y - kGap)
        shift = top->worldBox().y - kGap - box.top();
    if (const Node* bottom = map.hud.find<Node>(kBottomBar);
        bottom && bottom->isShown() && box.y + shift < bottom->worldBox().top() + kGap)
        shift = bottom->worldBox().top() + kGap - box.y;
    if (shift == 0)
        return false;
    _arrow.setPosition(_arrow.position() + Vec2(0, shift));
    return true;
}

bool MapHud::keepClearOfColumns(bool isOnSide) {
    constexpr double kGap = 8;
    const auto drawn = [this] { return arrowBox(); };
    const Size screen = screenSize();
    bool isMoved = false;
    for (const char* name : kSideColumns) {
        const Node* column = map.hud.find<Node>(name);
        if (!column || !column->isShown() || column->size().width <= 0 || column->size().height <= 0)
            continue;
        const Rect box = drawn(), avoid = column->worldBox().expanded(kGap, kGap);
        if (!box.intersects(avoid))
            continue;
        // Along its edge, towards the middle of the screen, to just past the column.
        const Vec2 shift =
            isOnSide ? Vec2(0, avoid.center().y > screen.height / 2 ? avoid.y - box.top() : avoid.top() - box.y)
                     : Vec2(avoid.center().x < screen.width / 2 ? avoid.right() - box.x : avoid.x - box.right(), 0);
        _arrow.setPosition(_arrow.position() + shift);
        isMoved = true;
    }
    return isMoved;
}

void MapHud::changeText(int tiles) {
    if (_shownDistance == tiles)
        return;
    _shownDistance = tiles;
    _distance.setString(getText("WorldMapDistanceTips", tiles));
}

} // namespace brim::worldMap
