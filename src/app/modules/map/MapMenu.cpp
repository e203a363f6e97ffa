/*
 * Turns a tapped tile or a drawn march into a set of facts, has rules::chooseMenu pick buttons and
 * panels for them, and lays these out on a ring that opens with a clip. Taps enter through the
 * popMenu hook of the object layer, while a line detail from the server passes through
 * onLineDetail and openFleetMenu into the same popMenu method. `_nPos` holds the chosen anchor
 * tile and `_openFlag` tells whether the menu counts as open; they part while the ring closes and
 * while a monster's card is up. A pressed button hands its action and the chosen tile to
 * runAction, and the menu closes unless that refuses.
 */
#include "app/modules/map/MapMenu.h"

#include "app/config/guide/guideConfig.h"
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/city/framing.h"
#include "app/modules/map/MapActions.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/guide.h"
#include "app/routes/map.h"
#include "app/rules/marches.h"
#include "app/rules/tileMenus.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/host.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/tilemap/TiledMap.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "tables/map_otherObject_data.h"
#include "tables/map_resource_data.h"

namespace brim::worldMap {
namespace {

using mapConfig::TileButton;
using rules::TileKind;

constexpr int kMenuOrder = 100;
// Lets showMarker and hideMarker stop the running blink by its tag.
constexpr int kBlinkTag = 9601;
// The length of one fade, so a whole blink, in and out, takes two seconds.
constexpr Seconds kBlink = 1s;
// From a tile's position to the point where the menu and the marker stand for most objects.
constexpr Vec2 kLowOffset{kTileWidth / 2, kTileHeight / 2};
/// A ring button's disc and the caption below it, in the button's own space.
constexpr Rect kButtonWithCaption{-22, -18, 128, 102};
/// What the ring's slots, their captions and the panels above them cover around the menu's origin, at scale 1.
constexpr Rect kMenuReach{-260, -240, 520, 428};
// The same for bases, castles and wormholes, which stand higher: the vertical part is half the
// tile's width here, not half its height.
constexpr Vec2 kTallOffset{kTileWidth / 2, kTileWidth / 2};
/// The panels that stand above the ring.
constexpr std::array<const char*, 3> kPanels = {"Panel_playerid", "Panel_pos", "Panel_pos_res"};
/// The room left between a raised panel and the plate below it, in points of the screen.
constexpr double kPanelGap = 6;

constexpr std::string_view kCitySound = "sound/map_selectcity.mp3";
constexpr std::string_view kOtherSound = "sound/map_selectother.mp3";
constexpr std::string_view kMonsterSound = "sound/map_selectmonster.wav";

// The first part present decides the kind. An object with none of the four counts as a statue, so
// a further kind has to be tested before the last return.
TileKind landmarkKind(const proto::RMap_Obj& object) {
    if (object.castle)
        return TileKind::Castle;
    if (object.flag)
        return TileKind::Flag;
    if (object.throne)
        return TileKind::Throne;
    if (object.turret)
        return TileKind::Turret;
    return TileKind::Statue;
}

/// Where a plate of the ring stands in the menu's parent once the ring has opened: the ring's own scale, which its
/// clips play, left out.
Rect plateBox(const Node& plate, const Node& ring, const Node& menu) {
    Rect box = plate.boundingBox();
    // The climb stops below the ring and leaves out its whole transform, so a box measured while
    // the opening clip scales the ring equals the one measured after it.
    for (const Node* above = plate.parent(); above && above != &ring; above = above->parent())
        box = above->toParentTransform().bounds(box);
    return menu.toParentTransform().bounds(box);
}

/// What a node draws, its shown children included, in the coordinates of `space`; nothing for a node that draws
/// nothing.
std::optional<Rect> drawnBoxIn(const Node& node, const Node& space) {
    std::optional<Rect> box;
    if (node.size().width > 0 && node.size().height > 0) {
        // Two opposite corners are enough to carry the box over, provided that `space` is not
        // rotated against the world.
        const Rect world = node.worldBox();
        const Vec2 low = space.toLocal(world.origin());
        const Vec2 high = space.toLocal({world.right(), world.top()});
        box = Rect(low, Size(high.x - low.x, high.y - low.y));
    }
    // A hidden child drops out with everything below it. A node without a size of its own still
    // passes on the boxes of its children.
    for (const Node* child : node.children())
        if (child->isVisible())
            if (const std::optional<Rect> inner = drawnBoxIn(*child, space))
                box = box ? box->united(*inner) : *inner;
    return box;
}

} // namespace

MapMenu::MapMenu(WorldMap& map, LineDrawer& lines)
    : MapComponent(map), _lines(lines),
      _menu(map.objects.layers.root.addChild(loadLayout("ui/Node/starmap_actor_select"), kMenuOrder)),
      _marker(map.objects.layers.tips.addChild(make<Sprite>("wm_tileselect.png"))) {
    _menu.setVisible(false);
    _marker.setVisible(false);
    WidgetsOf menu(_menu);
    // The layout counts its buttons from 1 and `_slots` counts from 0. The handler reads the slot
    // at the tap, so this one binding serves whatever action fillButtons puts there later.
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string name = fmt::format("Button_{}", slot);
        menu.setOnTap(name, bind([this, slot] { press(_slots[slot - 1]); }));
        // A tap on a button's caption, which hangs below its disc, presses it rather than closing the menu.
        _menu.get<Button>(name).setHitRect(kButtonWithCaption);
    }
    for (const char* panel : {"Panel_pos", "Panel_pos_res"}) {
        WidgetsOf coordinates(_menu.get(panel));
        coordinates.setOnTap("Button_favorite", bind([this] { bookmark(); }));
        coordinates.setOnTap("Button_favorite1", bind([this] { bookmark(); }));
        _menu.get<Widget>(panel).setOnClick(bind([this] { bookmark(); }));
    }
    // Has to run before keepPanelsClear first moves a panel, because these positions are what each
    // later lift starts from.
    for (size_t i = 0; i < kPanels.size(); ++i)
        _panelHomes[i] = _menu.get("Panel_actor_select").get(kPanels[i]).position();
    mapObjectLayer& objects = map.objects;
    // A touch drops the held line first; otherwise a line drawn late would replace the menu that
    // the player has just opened.
    objects.popMenu = [this](Tile tile, bool closing) {
        _heldLine.reset();
        popMenu(tile, closing);
    };
    objects.isMenuOpen = [this] { return _openFlag; };
    // Adds the boxes of the visible plates, in the coordinates of the menu's parent, and returns
    // the anchor they belong to. With no open menu the list stays as it was and the answer is
    // empty.
    objects.menuPlates = [this](std::vector<Rect>& plates) -> std::optional<int> {
        if (!_openFlag || !_nPos)
            return std::nullopt;
        const Node& ring = _menu.get("Panel_actor_select");
        // The name's node is a point; its plate is the row inside it.
        if (const Node& name = ring.get("Panel_playerid"); name.isVisible())
            plates.push_back(plateBox(name.get("Panel_plate"), ring, _menu));
        for (const char* coordinates : {"Panel_pos", "Panel_pos_res"})
            if (const Node& panel = ring.get(coordinates); panel.isVisible())
                plates.push_back(plateBox(panel, ring, _menu));
        return _nPos;
    };
    objects.closeMenu = [this] { closeMenu(); };
    objects.closeMenuTmp = [this] { closeMenuTmp(); };
    objects.updateRes = [this](int tileId) { updateRes(tileId); };
    objects.followMenu = [this](Vec2 at) {
        // The followed fleet stays in the middle of the screen, or as near it as its menu stands clear of the display.
        _menu.setPosition(at);
        WorldMap& world = this->map;
        world.objects.menuMoved();
        // Read after the menu has moved and before the kingdom does, since the difference to the
        // wanted point is what the kingdom moves by. With the centre at (480, 320), a shift of (0,
        // -40) and the ship at (500, 300), the kingdom moves by (-20, -20), which takes the ship
        // to (480, 280) if the kingdom's parent is unscaled.
        const Vec2 onScreen = world.objects.layers.root.toWorld(at);
        world.kingdom.setPosition(world.kingdom.position() + world.camera.view().screen.center() + _followShift -
                                  onScreen);
    };
    lines.followed = [this]() -> std::optional<int> {
        return _isFollow && _openFlag ? std::optional(_lineId) : std::nullopt;
    };
    // The second half of onLineDetail: a line that was held because it was not drawn opens its
    // menu as soon as it is.
    lines.onDrawn = [this](int lineId) {
        if (_heldLine == lineId)
            openFleetMenu(lineId);
    };
}

// The hooks capture this menu, so they must not outlive it.
MapMenu::~MapMenu() {
    mapObjectLayer& objects = map.objects;
    objects.popMenu = nullptr;
    objects.isMenuOpen = nullptr;
    objects.menuPlates = nullptr;
    objects.closeMenu = nullptr;
    objects.closeMenuTmp = nullptr;
    objects.updateRes = nullptr;
    objects.followMenu = nullptr;
    // The line drawer goes first, and its hooks with it.
}

void MapMenu::enter() {
    visit.listen<proto::SCLineDetailResp>([this](const proto::SCLineDetailResp& answer) { onLineDetail(answer); });
}

void MapMenu::onLineDetail(const proto::SCLineDetailResp& answer) {
    // An answer for a line not drawn yet waits for it: the line may be on its way in a later answer.
    if (!map.objects.lines.find(answer.nLnID)) {
        _heldLine = answer.nLnID;
        return;
    }
    openFleetMenu(answer.nLnID);
}

void MapMenu::openFleetMenu(int lineId) {
    // Cleared before the lookup, so that the next drawing of the same line does not open the menu
    // again.
    _heldLine.reset();
    const auto* entry = static_cast<const LineEntry*>(map.objects.lines.find(lineId));
    if (!entry)
        return;
    const Vec2 ship = LineDrawer::shipPosition(*entry);
    // Stays null for a march that is not the player's own; the menu then gets -1 as its state.
    const OwnTroop* troop = nullptr;
    for (const auto& [id, own] : playerinfoMgr().nTroopdata)
        if (own.nLineID == lineId)
            troop = &own;
    // The earlier choice has to be dropped while `_nPos` still names it: a landmark's plate comes
    // back only for the anchor given to setLabelsHidden, and popMenu overwrites that anchor.
    if (_openFlag)
        closeMenuTmp();
    popMenu(tileUnder(ship), false, ship, troop ? troop->nState : -1, lineId);
    _lineId = lineId;
    const Rect reach = reachOnScreen();
    // The way from where the menu is now to the middle of the screen. A menu at (700, 400) with
    // the centre at (480, 320) gives (-220, -80); its reach, moved by that, shows what it would
    // cover with the ship in the middle. shiftForMenu turns this into the offset that followMenu
    // keeps.
    const Vec2 centred = map.camera.view().screen.center() - _menu.parent()->toWorld(_menu.position());
    _followShift = shiftForMenu(Rect(reach.origin() + centred, reach.size()), map.camera.roomForMenus(),
                                map.camera.coveredByHud());
}

// Works in steps: settle the anchor, handle a repeated tap, gather the facts, then choose and lay
// out the ring. `closing` keeps a tap on empty ground from opening anything. A tile off the map
// leaves the present choice as it is, while the returns after the reset below leave no tile
// chosen.
void MapMenu::popMenu(Tile tile, bool closing, std::optional<Vec2> ship, int moveState, int lineId) {
    if (!tile.isOnMap())
        return;
    mapObjectLayer& objects = map.objects;
    const HitEntry* hit = objects.grid.find(tile.id());
    // A tap on any tile that the grid gives to an object chooses that object by its anchor, so two
    // taps on different parts of it count as the same choice.
    const int anchor = hit ? hit->nPos : tile.id();
    const Tile anchorTile = utils::getPos(anchor);

    if (hit && hit->resType == MapKind::Res && !hit->resPng) {
        // A wormhole that the player's fleet explores opens its exploration.
        const OwnTroop* troop = playerinfoMgr().findTroopByPos(anchor);
        // A fleet's own menu passes this by, since its ship may stand over the wormhole without
        // the player having tapped it.
        if (troop && troop->nState == ProtocolConst::TROOP_STATE_MINE && !ship) {
            UIMgr().pushView(route::WormholeExploreLayer{.troopId = troop->nID});
            return;
        }
    }
    // A second tap on the chosen object only forgets it. closeMenu keeps `_nPos` until its clip
    // ends, so a tap on the same object during the clip does not open the menu again.
    if (!ship && _nPos == anchor) {
        _nPos.reset();
        return;
    }
    _nPos.reset();
    if (closing && !hit && !ship)
        return;

    rules::TileFacts facts{.isOtherKingdom = objects.isOtherKing(),
                           .hasAlliance = playerinfoMgr().basic().nGangID > 0,
                           .isKing = playerDataMgr().isKingOrThroneWinner(),
                           .isLowLevelBase = playerDataMgr().getBuildingLevelByType(6) <= 5};
    Vec2 place = tileToPosition(anchorTile) + kLowOffset;
    double markerScale = 1;
    std::string_view sound = kOtherSound;
    std::string name;
    const int allianceId = playerinfoMgr().basic().nGangID;

    if (ship) {
        facts.kind = TileKind::Fleet;
        facts.moveState = moveState;
        place = *ship;
        // If the line is not drawn, the name stays empty and its plate is hidden further down.
        if (const auto* line = static_cast<const LineEntry*>(objects.lines.find(lineId))) {
            facts.isScout = line->tpFlagA[mapConfig::dectLine] == 1;
            name = tagged(line->data.sGangShortName, line->data.sName);
        }
        sound = {};
    } else if (!hit) {
        facts.kind = TileKind::Empty;
    } else if (hit->resType == MapKind::MainCity) {
        // The grid may name an object that has no drawn entry. Nothing opens then, and the
        // branches below keep the same rule.
        const auto* base = objects.bases.find(anchor);
        if (!base)
            return;
        facts.kind = TileKind::Base;
        facts.isOwnBase = anchor == playerinfoMgr().basic().nBasePos;
        // An alliance id of 0 means none, so two commanders without an alliance, 0 and 0, do not
        // count as allies. The own base is left out, which keeps the two flags from being set
        // together.
        facts.isOwnAlliance = !facts.isOwnBase && base->data.nGangID != 0 && base->data.nGangID == allianceId;
        name = tagged(base->data.sGangName, base->data.sName);
        place = tileToPosition(anchorTile) + kTallOffset;
        markerScale = 2;
        sound = kCitySound;
    } else if (hit->resType == MapKind::Monster) {
        const auto* monster = static_cast<const MonsterEntry*>(objects.monsters.find(anchor));
        if (!monster || objects.isOtherKing())
            return;
        // A monster opens a card in place of the ring: `_openFlag` stays false and the function
        // returns before any button is filled.
        audio().playSound(kMonsterSound);
        showMarker(place, 1);
        _nPos = anchor;
        if (monster->isEventMonster) {
            UIMgr().pushView(route::EventMonsterSelection{.pos = anchor, .monster = monster->data});
            // This card is given no close callback that could forget the tile, so it is forgotten
            // at once. The other card keeps it until cancelChoice, or until show() finds no open
            // menu.
            _nPos.reset();
        } else {
            UIMgr().pushView(route::MonsterInfoLayer{.pos = anchor,
                                                     .monster = monster->data,
                                                     .attack = bind([](int pos, const route::TroopSelection& ships) {
                                                         chuZhengReq(pos, ships, ProtocolConst::TroopOutType_Mon);
                                                     }),
                                                     .close = bind([this] { cancelChoice(); })});
        }
        return;
    } else if (hit->resType == MapKind::OtherObject) {
        const auto* object = static_cast<const LandmarkEntry*>(objects.others.find(anchor));
        if (!object)
            return;
        facts.kind = landmarkKind(object->data);
        const proto::RMap_Obj& data = object->data;
        // Taken from whichever part is present. A statue has none of them and gets 0, which the
        // test below refuses as an owner.
        const int owner = data.castle   ? data.castle->nGangID
                          : data.flag   ? data.flag->nGangID
                          : data.throne ? data.throne->stInfo.nGangID
                          : data.turret ? data.turret->stInfo.nGangID
                                        : 0;
        facts.isOwnAlliance = owner != 0 && owner == allianceId;
        facts.throneState = data.throne ? data.throne->stInfo.nState : data.turret ? data.turret->stInfo.nState : 0;
        facts.hasOwnTroop = playerinfoMgr().findTroopByPos(anchor) != nullptr;
        const auto* row = table::map_otherObject_data::find(data.nID);
        // An alliance's castle or flag is named by the alliance's short name; without alliance
        // data both fall back to the name in the table, and the name stays empty when there is no
        // row either.
        if (object->unionData && facts.kind == TileKind::Castle)
            name = getText("CastleBaiRankName", object->unionData->shortName);
        else if (object->unionData && facts.kind == TileKind::Flag)
            name = getText("FlagBaiRankName", object->unionData->shortName);
        else if (facts.kind == TileKind::Statue)
            name = getText("AllianceMonument");
        else if (row)
            name = row->res_name();
        const bool isTall = facts.kind == TileKind::Castle;
        place = tileToPosition(anchorTile) + (isTall ? kTallOffset : kLowOffset);
        markerScale = facts.kind == TileKind::Throne ? 3 : isTall ? 2 : 1;
        const bool isThroneWar = facts.kind == TileKind::Throne || facts.kind == TileKind::Turret;
        sound = isThroneWar ? std::string_view() : kCitySound;
        if (facts.kind == TileKind::Statue && objects.isOtherKing())
            return;
    } else if (hit->resPng == kSeatKind) {
        facts.kind = TileKind::KingSeat;
        facts.isSeatDrawn = objects.resources.find(anchor) != nullptr;
        if (!facts.isSeatDrawn)
            return;
        markerScale = 3;
    } else {
        const auto* point = static_cast<const PointEntry*>(objects.resources.find(anchor));
        if (!point)
            return;
        // The same test as at the top: a resource without `resPng` is a wormhole, one with it is a
        // point.
        facts.kind = hit->resPng ? TileKind::Point : TileKind::Wormhole;
        facts.holder = hit->tileType;
        facts.isSuperMine = point->isSupermine;
        if (const auto* row = table::map_resource_data::find(point->data.nID))
            name = row->res_name();
        // The holder's name replaces the one from the table, so an occupied point shows who holds
        // it and a free one what it is.
        if (!point->data.sName.empty())
            name = tagged(point->data.sGangShortName, point->data.sName);
        markerScale = point->isSupermine ? 3 : facts.kind == TileKind::Wormhole ? 2 : 1;
        if (facts.kind == TileKind::Wormhole)
            place = tileToPosition(anchorTile) + kTallOffset;
    }

    // From here on the choice stands. Every path that opens nothing has already returned.
    _nPos = anchor;
    _isFollow = ship.has_value();
    _lineId = ship ? lineId : -1;
    // Fleets, the throne and its turrets leave the sound empty and open silently.
    if (!sound.empty())
        audio().playSound(sound);
    WidgetsOf menu(_menu);
    menu.setText("Text_name", name);

    const rules::ChosenMenu chosen = rules::chooseMenu(facts);
    if (ship) {
        hideMarker();
        const auto* line = static_cast<const LineEntry*>(objects.lines.find(lineId));
        // The panel shows where the march is heading, not the tile under the ship; that tile
        // serves only when the line is not drawn.
        const int destination = line ? rules::destinationOf(line->data, true, line->firstBattle, tile.id()) : tile.id();
        fillCoordinates(utils::getPos(destination), true);
    } else {
        showMarker(place, markerScale);
        fillCoordinates(facts.kind == TileKind::Empty ? tile : anchorTile, facts.kind == TileKind::Empty);
    }
    if (hit && (facts.kind == TileKind::Point || facts.kind == TileKind::Wormhole))
        fillAmount(anchor, *hit);
    setLabelsHidden(anchor, true);

    // Set before the test for a layout, so a choice that gets no ring still counts as open and
    // closeMenu takes its marker down.
    _openFlag = true;
    Node& ring = _menu.get("Panel_actor_select");
    // Clears what the previous menu showed, the background circle excepted. fillButtons and
    // showPanels then bring back just what this menu needs.
    for (Node* child : ring.children())
        child->setVisible(child->name() == "bg_circle");
    if (!chosen.layout)
        return;
    fillButtons(chosen.buttons);
    showPanels(chosen.layout->panels());
    // An empty name line would show an empty plate.
    menu.setShown("Panel_playerid", chosen.layout->panels().Panel_playerid && !name.empty());
    // Position, scale and the panels' visibility must be settled before keepPanelsClear, which
    // measures the visible panels through the menu's transform. revealMenu has to come after it,
    // because the lift makes the menu's reach taller.
    _menu.setPosition(place);
    _menu.setScale(labelScale());
    keepPanelsClear(anchor);
    _menu.setVisible(true);
    map.objects.menuMoved();
    // Opening drops the callback of a close clip that may still be running; otherwise
    // finishClosing would hide the ring that has just opened.
    Timeline::of(_menu).play("open").onLastFrame(nullptr);
    // A fleet's menu does not scroll the map here: followMenu keeps it in place with
    // `_followShift`.
    if (!ship)
        revealMenu();
}

void MapMenu::keepPanelsClear(int anchor) {
    Node& ring = _menu.get("Panel_actor_select");
    // Each opening starts from the layout's places, so lifts from earlier menus do not add up, and
    // a tile without a landmark gets its panels back where they belong.
    for (size_t i = 0; i < kPanels.size(); ++i)
        ring.get(kPanels[i]).setPosition(_panelHomes[i]);
    _panelLift = 0;
    const auto* landmark = static_cast<const LandmarkEntry*>(map.objects.others.find(anchor));
    if (!landmark)
        return;
    // Plates and panels are both measured in the space of the menu's parent, so their boxes can be
    // compared directly.
    const Node& layer = *_menu.parent();
    std::vector<Rect> plates;
    for (const Handle<Node>* plate : {&landmark->winnerBadge, &landmark->battleTime})
        if (const Node* node = plate->get(); node && node->isVisible())
            if (const std::optional<Rect> box = drawnBoxIn(*node, layer))
                plates.push_back(*box);
    std::optional<Rect> panels;
    for (const char* name : kPanels)
        if (const Node& panel = ring.get(name); panel.isVisible()) {
            const Rect box =
                plateBox(name == std::string_view("Panel_playerid") ? panel.get("Panel_plate") : panel, ring, _menu);
            panels = panels ? panels->united(box) : box;
        }
    // With no visible panel or no plate over the object there is nothing to clear, and the lift
    // stays 0.
    if (!panels || plates.empty())
        return;
    // Each plate that the panels would cover lifts them above it, and may lift them onto the next one.
    const double scale = _menu.scale().y;
    // Take panels from 100 to 150, plates at 90 to 120 and 140 to 170, and scale 1. The first
    // plate gives a lift of 120 + 6 - 100 = 26, so the panels stand at 126 to 176 and meet the
    // second, which gives 170 + 6 - 100 = 76. At 176 to 226 they are clear, and one more pass
    // without a hit ends the loop. It does end, as each hit puts the panels above the plate they
    // met and the lift only grows.
    double lift = 0;
    for (bool isLifted = true; isLifted;) {
        isLifted = false;
        for (const Rect& plate : plates) {
            const Rect moved(panels->origin() + Vec2(0, lift), panels->size());
            if (moved.intersects(plate)) {
                lift = plate.top() + kPanelGap * scale - panels->y;
                isLifted = true;
            }
        }
    }
    // The lift was measured outside the menu, while the panels move in the ring's points: at scale
    // 0.5 a lift of 40 becomes 80.
    _panelLift = lift / scale;
    for (size_t i = 0; i < kPanels.size(); ++i)
        ring.get(kPanels[i]).setPosition(_panelHomes[i] + Vec2(0, _panelLift));
}

// Scales the fixed reach around the menu's origin. At scale 0.5 without a lift it runs from (-130,
// -120) to (130, 94) before the layer's own transform. A lift raises just the upper edge, as the
// buttons below stay where they are.
Rect MapMenu::reachOnScreen() const {
    const Node& layer = *_menu.parent();
    const Vec2 origin = _menu.position();
    const double scale = _menu.scale().x;
    const Vec2 low = layer.toWorld(origin + kMenuReach.origin() * scale);
    const Vec2 high =
        layer.toWorld(origin + (kMenuReach.origin() + Vec2(kMenuReach.width, kMenuReach.height + _panelLift)) * scale);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void MapMenu::revealMenu() {
    map.camera.scrollForMenu(reachOnScreen(), map.camera.roomForMenus(), map.camera.coveredByHud());
}

void MapMenu::show() {
    // A tile chosen while the map was covered, by a menu that closed or by a card that left without its close, is
    // forgotten: the first tap on it opens it again.
    if (!_openFlag)
        finishClosing();
}

// Also removes the callback, so that the end of a later clip does not hide the menu.
void MapMenu::finishClosing() {
    _menu.setVisible(false);
    _nPos.reset();
    Timeline::of(_menu).onLastFrame(nullptr);
}

void MapMenu::fillButtons(const std::vector<TileButton>& buttons) {
    const std::vector<int> slots = rules::buttonSlots(buttons.size());
    // The slot numbers count from 1, as the button names do. There must be no more of them than
    // buttons passed in, and none above 5, the size of `_slots`.
    for (size_t i = 0; i < slots.size(); ++i) {
        const mapConfig::ButtonModel& model = mapConfig::buttonModelMap(buttons[i]);
        _slots[slots[i] - 1] = buttons[i];
        auto& button = _menu.get<Button>(fmt::format("Button_{}", slots[i]));
        button.setVisible(true);
        button.setFrame(model.bgImg());
        // Pressed and disabled use the same disc, so a frame from an earlier menu cannot show
        // through in those states.
        button.setPressedFrame(model.bgImg());
        button.setDisabledFrame(model.bgImg());
        WidgetsOf(button).setImage("icon", model.icon);
        WidgetsOf(button).setText("Text_button", getText(model.textKey));
    }
}

void MapMenu::showPanels(const mapConfig::TileMenu::Panels& panels) {
    WidgetsOf menu(_menu);
    menu.setShown("Panel_pos", panels.Panel_pos);
    menu.setShown("Panel_pos_res", panels.Panel_pos_res);
    menu.setShown("Panel_playerid", panels.Panel_playerid);
}

void MapMenu::showMarker(Vec2 at, double scale) {
    // cancelChoice hides this whole layer, so showing the marker alone would not be enough after a
    // card was closed.
    map.objects.layers.tips.setVisible(true);
    // Stops the earlier blink, so that two of them do not drive the opacity at once when the
    // marker jumps to another tile.
    _marker.stopAction(kBlinkTag);
    _marker.setPosition(at);
    _marker.setScale(scale);
    _marker.setVisible(true);
    // The blink begins with a fade in and so has to start from nothing.
    _marker.setOpacity(0);
    _marker.runAction(act::forever(act::sequence(act::fadeIn(kBlink), act::fadeOut(kBlink))), kBlinkTag);
}

void MapMenu::hideMarker() {
    _marker.stopAction(kBlinkTag);
    _marker.setVisible(false);
}

// Hiding and showing are not mirror images: hiding touches the one base at the anchor, showing
// brings back the labels of all drawn bases. Landmark plates depend on the anchor both ways.
void MapMenu::setLabelsHidden(int anchor, bool isHidden) {
    mapObjectLayer& objects = map.objects;
    if (isHidden) {
        if (auto* base = static_cast<BaseEntry*>(objects.bases.find(anchor))) {
            if (base->label)
                base->label->setVisible(false);
            if (base->myBaseBottom)
                base->myBaseBottom->setVisible(false);
        }
        setLandmarkPlateShown(anchor, false);
        return;
    }
    // Going through all of them needs no memory of which base was hidden, so callers may pass -1
    // when no tile is chosen.
    for (auto& [key, drawn] : objects.bases.drawn) {
        auto& base = static_cast<BaseEntry&>(*drawn);
        if (base.label)
            base.label->setVisible(true);
        if (base.myBaseBottom)
            base.myBaseBottom->setVisible(true);
    }
    setLandmarkPlateShown(anchor, true);
}

void MapMenu::setLandmarkPlateShown(int anchor, bool isShown) {
    // A castle's, a flag's or a statue's plate would show through the ring.
    auto* landmark = static_cast<LandmarkEntry*>(map.objects.others.find(anchor));
    // Any anchor may be passed: one without a landmark, -1 included, changes nothing.
    if (!landmark)
        return;
    if (landmark->label)
        landmark->label->setVisible(isShown);
    if (landmark->plate)
        landmark->plate->setVisible(isShown);
}

// Closes with a clip. The tile stays chosen until finishClosing runs at the last frame.
void MapMenu::closeMenu() {
    _count.reset();
    _reloadEnd.reset();
    const std::optional<int> closing = _nPos;
    setLabelsHidden(closing.value_or(-1), false);
    map.objects.menuMoved();
    // The countdowns and labels above are reset even for a menu that is not open; this return
    // keeps a second call from playing the clip again.
    if (!_openFlag)
        return;
    _openFlag = false;
    _isFollow = false;
    _lineId = -1;
    hideMarker();
    Timeline::of(_menu).play("close").onLastFrame(bind([this] { finishClosing(); }));
}

// Drops the choice at once, without a clip, as openFleetMenu needs before it opens the next menu.
// The ring itself is not hidden here.
void MapMenu::closeMenuTmp() {
    _count.reset();
    _reloadEnd.reset();
    hideMarker();
    _lineId = -1;
    _isFollow = false;
    _openFlag = false;
    // Needs the anchor, so it has to come before `_nPos` is reset.
    setLabelsHidden(_nPos.value_or(-1), false);
    map.objects.menuMoved();
    _nPos.reset();
}

// Runs when a monster's card closes. No ring was opened for it, so just the marker and the choice
// have to go.
void MapMenu::cancelChoice() {
    map.objects.layers.tips.setVisible(false);
    hideMarker();
    _nPos.reset();
}

void MapMenu::press(TileButton button) {
    if (!_nPos)
        return;
    // Copied before the guide's message and the action run, since either may lead to a close that
    // resets `_nPos`.
    const int target = *_nPos;
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickMapMenuEnd);
    // Without an action set, a press just closes the menu.
    if (!runAction || runAction(button, target))
        closeMenu();
}

} // namespace brim::worldMap
