#include "app/modules/map/MapPlacement.h"

#include "app/config/GlobalVar.h"
#include "app/config/buildingIds.h"
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/config/ui/map.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/core.h"
#include "app/routes/mapJump.h"
#include "app/routes/store.h"
#include "app/routes/territory.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/portraits.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "tables/alliance_building_index.h"
#include "tables/base_appearance_base_appearance.h"
#include "tables/baseskin_baseskin.h"
#include "tables/items_Item.h"

namespace brim::worldMap {
namespace {

using table::items_Item;

constexpr std::string_view kFreeLook = "wm_movebj01.png";
constexpr std::string_view kTakenLook = "wm_movebj02.png";
constexpr Seconds kPulse = 1s;
constexpr int kPulseTag = 8110;
/// The ghost's buttons stand above it, and keep their size on the screen whatever the zoom.
constexpr Vec2 kControlsOffset{0, 150};
/// The least room that the ghost's buttons keep from the screen's edges.
constexpr double kScreenMargin = 8;
constexpr int kMarkerZ = -1;
constexpr int kCastle = 102;
constexpr Size kFlagGrip{256, 128};
/// A castle keeps this many tiles from the map's edge.
constexpr int kCastleEdge = 2;
constexpr int kControlsZ = 10000;
constexpr int kBadgeZ = 5;
constexpr Seconds kControlsFold = 0.15s;
constexpr std::string_view kRingFrame = "wm_bjtx_03.png";
constexpr double kRingOpacity = 175;
constexpr Seconds kRingTime = 1.5s;
constexpr double kCastleRingScale = 12;
constexpr double kFlagRingScale = 5;
constexpr double kAreaOpaque = 255;
constexpr double kAreaFaint = 25;
constexpr Seconds kAreaPulse = 0.75s;
/// The skin that every base starts with, which shows the command centre's level.
constexpr int kDefaultSkin = 100;
/// A skin row without a picture of its own.
constexpr std::string_view kNoPicture = "-1";
constexpr std::string_view kOpenSound = "sound/map_placement_open.mp3";
constexpr std::string_view kConfirmSound = "sound/map_placement_confirm.mp3";

/// The own base's look: its skin in use, or the default skin's look at its command centre's level.
std::pair<std::string_view, std::string_view> ghostLook() {
    if (const auto* skin = table::baseskin_baseskin::find(skinMgr().curSkinId());
        skin && skinMgr().curSkinId() != kDefaultSkin && !skin->base_ani().empty() && skin->base_ani() != kNoPicture)
        return {"baseskin", skin->base_ani()};
    const int level = std::max(1, playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter));
    const auto* row = table::base_appearance_base_appearance::find(level);
    return {"worldmap_city", row ? row->Base_ani() : std::string_view("map_city_lv1")};
}

/// A marker at rest fades away and back.
ActionPtr pulse() {
    return act::forever(act::sequence(act::fadeTo(kPulse, 0), act::fadeTo(kPulse, kOpaque)));
}

/// A marker stays solid while the ghost moves, and pulses once it rests.
void holdThenPulse(Sprite& marker) {
    marker.stopAction(kPulseTag);
    marker.setOpacity(kOpaque);
    marker.runAction(act::sequence(act::delay(mapConfig::cityBG_anim_apear_delay), pulse()), kPulseTag);
}

/// A building's markers come up out of nothing as its placement opens.
void riseAndPulse(Sprite& marker) {
    marker.stopAction(kPulseTag);
    marker.setOpacity(0);
    marker.runAction(act::forever(act::sequence(act::fadeTo(kPulse, kOpaque), act::fadeTo(kPulse, 0))), kPulseTag);
}

} // namespace

MapPlacement::MapPlacement(WorldMap& map) : MapComponent(map), _layer(map.objects.layers.placement) {
    map.placement = {
        .isShown = [this] { return isShown(); },
        .grabs = [this](Vec2 screenPoint) { return grabs(screenPoint); },
        .move = [this](Vec2 offset) { return MoveMC(offset); },
        .hide = [this] { hideMC(); },
        .bounds = [this] { return bounds(); },
    };
}

MapPlacement::~MapPlacement() {
    map.placement = {};
}

void MapPlacement::exit() {
    hideMC();
}

void MapPlacement::tick() {
    const double scale = 1 / std::max(map.camera.scale(), 0.01);
    if (_controls && isShown()) {
        _controls->setScale(scale);
        keepOnScreen(*_controls);
    }
    if (_buildingControls && isShown()) {
        _buildingControls->setScale(scale);
        keepOnScreen(*_buildingControls);
    }
}

void MapPlacement::keepOnScreen(Node& controls) {
    controls.setPosition(kControlsOffset);
    const Rect box = controls.worldBox();
    const Size screen = screenSize();
    const auto push = [](double low, double high, double limit) {
        if (low < kScreenMargin)
            return kScreenMargin - low;
        return std::min(0.0, limit - kScreenMargin - high);
    };
    const Vec2 shift{push(box.x, box.right(), screen.width), push(box.y, box.top(), screen.height)};
    if (shift != Vec2())
        controls.setWorldPosition(controls.worldPosition() + shift);
}

Vec2 MapPlacement::ghostAt(rules::PlacementKind kind, Tile anchor) {
    if (kind == rules::PlacementKind::Flag)
        return tileCentre(anchor);
    const Tile stored{anchor.x, anchor.y + 1};
    return tileToPosition(stored) + mapConfig::resMainCityPngPos;
}

Tile MapPlacement::anchorUnder(rules::PlacementKind kind, Vec2 ghost) {
    if (kind == rules::PlacementKind::Flag)
        return tileUnder(ghost);
    const Tile stored = tileUnder(ghost - mapConfig::resMainCityPngPos + Vec2(kTileWidth / 2, kTileHeight / 2));
    return {stored.x, stored.y - 1};
}

rules::Wallet MapPlacement::wallet() const {
    const auto* territoryItem = items_Item::find(rules::kTerritoryRelocationItem);
    return {.hasRelocation = itemMgr().hasMoveCityTool(),
            .hasTerritoryRelocation = itemMgr().hasTerritoryMoveTool(),
            .credits = playerinfoMgr().basic().nRMB,
            .movePrice = utils::getParaValue(rules::kMovePriceParameter),
            .territoryMovePrice = territoryItem ? territoryItem->item_baseprice() : 0};
}

rules::Ground MapPlacement::ground() const {
    return {.isOccupied = [this](int tileId) { return map.objects.grid.find(tileId) != nullptr; },
            .territory = &_territory,
            .leaderReach = static_cast<double>(utils::getParaValue(rules::kLeaderReachParameter))};
}

void MapPlacement::displayMoveMC(int tileId, bool isTerritoryMove) {
    hideMC();
    SharedFields& fields = shared();
    rules::Placement placement{.anchor = utils::getPos(tileId), .isTerritoryMove = isTerritoryMove};
    // The leader's offer is this placement's, and ends with it.
    if (std::exchange(fields.isUnionMoveCity, false) && fields.UnionCommanderPos)
        placement.leaderPos = *fields.UnionCommanderPos;
    fields.UnionCommanderPos.reset();
    placement.isAbroad = utils::isInOtherServer();
    placement.canToolMove = playerDataMgr().isCanToolImmigrant();
    if (isTerritoryMove)
        _territory = unionMgr().territory().getTerrioyInfo().tiles;
    _record = placement;
    _payment = rules::paymentState(placement, wallet());

    const auto [armature, movement] = ghostLook();
    _ghost = make<Armature>(armature);
    _ghost->play(movement);
    _ghost->setDisplayBlend(Blend::Additive);
    _ghost->setDisplayMaterial(shaderMgr().getShaderGL(ShaderMgr::move_city));
    _layer.addChild(_ghost);
    _ghostPos = ghostAt(placement.kind, placement.anchor);
    _ghost->setPosition(_ghostPos);

    _controls = layouts().load("ui/Node/node_teleport_base_ui");
    _ghost->addChild(_controls, 1);
    _controls->setPosition(kControlsOffset);
    WidgetsOf controls(*_controls);
    controls.setOnTap("Button_cancle", _ghost->bind([this] { hideMC(); }));
    controls.setOnTap("Button_teleport", _ghost->bind([this] { confirm(); }));
    controls.setOnTap("Button_immigrate", _ghost->bind([this] { confirm(); }));
    const bool isImmigration = rules::isImmigration(placement);
    controls.setShown("Button_immigrate", isImmigration);
    controls.setShown("Button_teleport", !isImmigration);
    showPrice();
    tick();

    audio().playSound(kOpenSound);
    reveal();
    const bool isFree = setMoveMCTile(true);
    actionMCUI(isFree);
    // With nothing to pay with, the buttons look greyed, and a tap offers credits.
    if (_payment == rules::kCannotPay)
        for (const char* name : {"Button_teleport", "Button_immigrate"}) {
            Button& button = controls.button(name);
            button.setGrey(true);
            button.setEnabled(true);
        }
}

void MapPlacement::showPrice() {
    WidgetsOf controls(*_controls);
    const bool byItem = _payment == rules::kPaysWithItem;
    controls.setShown("Image_teleport", byItem);
    controls.setShown("num_teleport_item", byItem);
    controls.setShown("Image_gold", !byItem);
    controls.setShown("num_gold", !byItem);
    const int item = rules::moveItem(*_record);
    if (const auto* row = items_Item::find(item)) {
        controls.setImage("Image_teleport", std::string(row->item_icon()) + ".png");
        controls.setText("num_gold",
                         utils::thousands(_record->isTerritoryMove ? row->item_baseprice()
                                                                   : utils::getParaValue(rules::kMovePriceParameter)));
    }
}

bool MapPlacement::setMoveMCTile(bool atEntry) {
    const rules::Placement& placement = *_record;
    const std::vector<Tile> tiles = rules::footprintTiles(placement.kind, placement.anchor);
    const rules::Ground rules = ground();
    while (_markers.size() < tiles.size()) {
        Ref<Sprite> marker = make<Sprite>(kFreeLook);
        _markers.push_back(marker);
    }
    bool isFree = true;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Sprite& marker = *_markers[i];
        if (marker.parent() != &_layer)
            _layer.addChild(_markers[i], kMarkerZ);
        marker.setVisible(true);
        marker.setPosition(tileCentre(tiles[i]));
        const rules::TileVerdict verdict = rules::judgeTile(placement, tiles[i], rules);
        const bool isTaken = verdict.isTaken || (atEntry && rules::isThroneSquare(tiles[i]));
        marker.setFrame(verdict.looksTaken || isTaken ? kTakenLook : kFreeLook);
        isFree = isFree && !isTaken;
        if (atEntry && placement.kind != rules::PlacementKind::Base)
            riseAndPulse(marker);
        else
            holdThenPulse(marker);
    }
    _isFree = isFree;
    return isFree;
}

void MapPlacement::actionMCUI(bool isFree) {
    WidgetsOf controls(*_controls);
    for (const char* name : {"Button_teleport", "Button_immigrate"}) {
        Button& button = controls.button(name);
        if (!isFree) {
            button.setGrey(true);
            button.setEnabled(false);
        } else if (_payment != rules::kCannotPay) {
            button.setGrey(false);
            button.setEnabled(true);
        } else {
            // Nothing to pay with: greyed, and a tap offers credits.
            button.setGrey(true);
            button.setEnabled(true);
        }
    }
}

namespace {

/// The rectangle round the ghost that a finger takes hold of: the base's and the castle's, or the smaller flag's.
Rect gripAround(Vec2 ghost, rules::PlacementKind kind) {
    const Size grip = kind == rules::PlacementKind::Flag
                          ? kFlagGrip
                          : Size(mapConfig::city_camera_col_rect_width, mapConfig::city_camera_col_rect_height);
    return {ghost.x - grip.width / 2, ghost.y - grip.height / 2, grip.width, grip.height};
}

} // namespace

double MapPlacement::faintestMarker() const {
    double faintest = kOpaque;
    for (const Ref<Sprite>& marker : _markers)
        if (marker->isVisible())
            faintest = std::min(faintest, marker->opacity());
    return faintest;
}

Vec2 MapPlacement::ghostOnScreen() const {
    return _layer.toWorld(_ghostPos);
}

void MapPlacement::reveal() {
    const Rect box = bounds();
    const View view = map.camera.view();
    const Vec2 low = view.toScreen({box.x, box.y});
    const Vec2 high = view.toScreen({box.right(), box.top()});
    map.camera.bringIntoView(Rect(low.x, low.y, high.x - low.x, high.y - low.y), map.camera.roomForMenus());
}

bool MapPlacement::grabs(Vec2 screenPoint) const {
    if (!_record)
        return false;
    return gripAround(_ghostPos, _record->kind).contains(_layer.toLocal(screenPoint));
}

Rect MapPlacement::bounds() const {
    if (!_record)
        return {};
    const double zoom = std::max(map.camera.scale(), 0.01);
    const Rect ghost = gripAround(_ghostPos, _record->kind);
    const Node* shown = _record->kind == rules::PlacementKind::Base ? _controls.get() : _buildingControls.get();
    const Size controls = shown ? shown->size() : Size();
    const Rect buttons{_ghostPos.x - controls.width / 2 / zoom,
                       _ghostPos.y + (kControlsOffset.y - controls.height) / zoom, controls.width / zoom,
                       controls.height * 2 / zoom};
    return ghost.united(buttons);
}

bool MapPlacement::MoveMC(Vec2 offset) {
    if (!_record)
        return false;
    const Vec2 moved = _ghostPos + offset;
    const Tile anchor = anchorUnder(_record->kind, moved);
    if (!rules::isOnMap(_record->kind, anchor))
        return false;
    _ghostPos = moved;
    if (_record->kind == rules::PlacementKind::Base) {
        _ghost->setPosition(_ghostPos);
    } else {
        _building->setPosition(_ghostPos);
        _ring->setPosition(ghostAt(_record->kind, anchor));
    }
    tick();
    // The site is judged again only on a new tile.
    if (anchor == _record->anchor) {
        for (const Ref<Sprite>& marker : _markers)
            if (marker->isVisible())
                holdThenPulse(*marker);
        return true;
    }
    _record->anchor = anchor;
    const bool isFree = setMoveMCTile(false);
    if (_record->kind == rules::PlacementKind::Base)
        actionMCUI(isFree);
    else
        actionMCBuilding(isFree);
    return true;
}

void MapPlacement::hideMC() {
    for (const Ref<Sprite>& marker : _markers) {
        marker->stopAction(kPulseTag);
        marker->setOpacity(kOpaque);
        marker->setVisible(false);
        marker->setFrame(kFreeLook);
    }
    if (_ghost) {
        _ghost->removeFromParent();
        _ghost.reset();
        _controls.reset();
    }
    if (_building && _building->isVisible()) {
        // The buttons fold away, and the ghost goes with them.
        _buildingControls->stopAllActions();
        _buildingControls->runAction(act::sequence(
            act::fadeOut(kControlsFold), act::call(_building->bind([this] { _building->setVisible(false); }))));
    }
    if (_ring) {
        _ring->stopAllActions();
        _ring->setVisible(false);
    }
    map.territory.clear2Building();
    _lastTested.reset();
    _record.reset();
}

void MapPlacement::displayAlicanceBuilding(int tileId, int buildType) {
    hideMC();
    const bool isCastle = buildType == kCastle;
    rules::Placement placement{.kind = isCastle ? rules::PlacementKind::Castle : rules::PlacementKind::Flag,
                               .anchor = utils::getPos(tileId)};
    if (isCastle)
        placement.anchor = {std::clamp(placement.anchor.x, kCastleEdge, Tile::kPerSide - 1 - kCastleEdge),
                            std::clamp(placement.anchor.y, kCastleEdge, Tile::kPerSide - 1 - kCastleEdge)};
    if (!_building) {
        _building = make<Armature>("alliance_buildings");
        _building->setDisplayBlend(Blend::Additive);
        _building->setDisplayMaterial(shaderMgr().getShaderGL(ShaderMgr::move_city));
        _layer.addChild(_building);
        _buildingControls = layouts().load("ui/Node/node_plant_building_ui");
        _building->addChild(_buildingControls, kControlsZ);
        WidgetsOf controls(*_buildingControls);
        controls.setOnTap("Button_confirm", _building->bind([this] { confirmBuilding(); }));
        controls.setOnTap("Button_cancle", _building->bind([this] { hideMC(); }));
        controls.setOnTap("Button_info", _building->bind([] {
            UIMgr().pushView(
                route::SimpleLayer{.layerResFile = "ui/Layer/info_box_buildingoutpost", .closeBtnName = "Panel_info"});
        }));
        _ring = make<Sprite>(kRingFrame);
        map.objects.layers.tips.addChild(_ring);
    }
    _buildType = buildType;
    _record = placement;
    _payment = rules::kPaysWithItem;
    _lastTested.reset();
    if (isCastle) {
        if (_badge)
            _badge->setVisible(false);
    } else {
        showBadge();
    }

    // The camera settles a little out, and the bars come back.
    map.camera.setMapScale(screenSize().center(), mapConfig::AllianceTerritoryReturnScale);
    if (map.actionUIAnim)
        map.actionUIAnim(false);
    audio().playSound(kOpenSound);

    _ghostPos = ghostAt(placement.kind, placement.anchor);
    _building->setPosition(_ghostPos);
    _building->setVisible(true);
    if (const auto* row = table::alliance_building_index::find(buildType))
        _building->play(row->mapres_appearance());
    _buildingControls->setAnchor({0.5, 0.5});
    _buildingControls->setPosition(kControlsOffset);
    _buildingControls->stopAllActions();
    _buildingControls->setOpacity(0);
    _buildingControls->runAction(act::fadeIn(kControlsFold));
    tick();
    reveal();

    const bool isFree = setMoveMCTile(true);
    actionMCBuilding(isFree);

    // The ring widens from the ghost and fades, over and over.
    const double ringScale = isCastle ? kCastleRingScale : kFlagRingScale;
    _ring->setVisible(true);
    _ring->setPosition(_ghostPos);
    _ring->stopAllActions();
    _ring->setScale(0);
    _ring->setOpacity(kRingOpacity);
    _ring->runAction(act::forever(act::sequence(
        act::spawn(act::fadeTo(kRingTime, 0), act::scaleTo(kRingTime, ringScale)), act::call(_ring->bind([this] {
            _ring->setScale(0);
            _ring->setOpacity(kRingOpacity);
        })))));
}

void MapPlacement::showBadge() {
    const proto::PlayerBasicInfo& basic = playerinfoMgr().basic();
    int badgeId = 0;
    if (map.objects.isOtherKing()) {
        if (const auto* alliance = map.objects.otherAlliance(basic.nGangID))
            badgeId = alliance->nIcon;
    } else if (const auto* mine = unionMgr().getUnionBasicData(basic.nGangID)) {
        badgeId = mine->nIcon;
    }
    if (!_badge || badgeId != _badgeId) {
        if (_badge)
            _badge->removeFromParent();
        Ref<Image> badge = make<Image>();
        utils::doUnionIcon(*badge, badgeId);
        badge->setScale(uiConfig::buildFlagIconScale);
        badge->setPosition({0, uiConfig::buildFlagIconposY});
        _building->addChild(badge, kBadgeZ);
        _badge = badge;
        _badgeId = badgeId;
    }
    _badge->setVisible(true);
}

void MapPlacement::actionMCBuilding(bool isFree) {
    // Another kingdom's territory is not known here: its sites are not judged.
    if (map.objects.isOtherKing() || !_record)
        return;
    const Tile anchor = _record->anchor;
    if (_lastTested == anchor)
        return;
    const bool isCastle = _record->kind == rules::PlacementKind::Castle;
    map.territory.try2Building(rules::serverPos(_record->kind, anchor), isCastle ? 1 : 2,
                               playerinfoMgr().basic().nGangID);
    const bool isAllowed = isFree && map.territory.CanBuild();
    WidgetsOf controls(*_buildingControls);
    Button& confirm = controls.button("Button_confirm");
    confirm.setGrey(!isAllowed);
    confirm.setEnabled(isAllowed);
    controls.setShown("Button_info", !isAllowed);
    map.territory.setTileCanBuild(isAllowed);
    // The area that the building would claim breathes under it.
    if (Node* area = map.territory.getBuildSprite()) {
        area->stopAllActions();
        area->setOpacity(kAreaOpaque);
        area->runAction(
            act::forever(act::sequence(act::fadeTo(kAreaPulse, kAreaFaint), act::fadeTo(kAreaPulse, kAreaOpaque))));
    }
    _lastTested = anchor;
}

void MapPlacement::confirmBuilding() {
    const rules::Placement placement = *_record;
    hideMC();
    audio().playSound(kConfirmSound);
    if (placement.kind == rules::PlacementKind::Castle)
        unionMgr().createUnionBaoLei(rules::serverPos(placement.kind, placement.anchor));
    else
        UIMgr().pushView(route::AllianceBuildingFlagView{.tile = placement.anchor});
}

void MapPlacement::confirm() {
    const rules::Placement placement = *_record;
    hideMC();
    if (placement.isAbroad && unionMgr().isCommander()) {
        UIMgr().toast(getText("starzone_transfer_allianceleader"));
        return;
    }
    if (rules::paymentState(placement, wallet()) == rules::kCannotPay) {
        UIMgr().showMessageBox(
            getText("notEnoughGold"), [] { UIMgr().pushView(route::EarnCreditLayer{}); }, [] {});
        return;
    }
    audio().playSound(kConfirmSound);
    if (rules::isImmigration(placement)) {
        // The conditions' screen sends the move once the player has what it takes.
        shared().immgrantMoveCallBack = unowned([placement] { sendMove(placement); });
        networkManager().send2Socket(proto::CSImmigrantCostReq{.nSrvID = shared().nowServerID.value_or(0)});
        return;
    }
    sendMove(placement);
}

void MapPlacement::sendMove(const rules::Placement& placement) {
    const proto::CSMoveCityReq request{
        .nPos = rules::serverPos(placement.kind, placement.anchor),
        .nType = rules::moveType(placement),
        .nToSrvID = placement.isAbroad ? shared().nowServerID.value_or(0) : 0,
    };
    if (!placement.isAbroad)
        return networkManager().send2Socket(request);
    UIMgr().showMessageBox(
        MessageBoxInfo{.content = getText("starzone_transfer_confirm", std::to_string(request.nToSrvID)),
                       .textConfirm = getText("build_speedup_menu_4")},
        unowned([request] { networkManager().send2Socket(request); }), unowned([] {}));
}

} // namespace brim::worldMap
