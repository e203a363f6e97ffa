/*
 * Stages the placing of one alliance building, from the ghost's first showing to its confirmation.
 * displayAlicanceBuilding records the kind and anchor, shows the ghost with its buttons and ring,
 * then passes the tile's state to actionMCBuilding, which adds the territory's verdict and sets
 * the buttons from both. _record is what is being placed, and _lastTested is the anchor last
 * judged, which spares a second judgement of the same tile. The ghost, its buttons and the ring
 * are built on first use and kept for later placements.
 */
#include "app/modules/map/MapPlacement.h"

#include "app/config/mapConfig.h"
#include "app/config/ui/map.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "app/routes/core.h"
#include "app/routes/territory.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/portraits.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "protocol/map.h"
#include "tables/alliance_building_index.h"

// The placing of an alliance's castle or flag: its ghost and badge, the ring that widens from it, and the site judged
// on every new tile with the territory it would claim.
namespace brim::worldMap {
namespace {

// The build type that selects a castle; displayAlicanceBuilding treats any other value as a flag.
constexpr int kCastle = 102;
/// A castle keeps this many tiles from the map's edge.
constexpr int kCastleEdge = 2;
constexpr int kControlsZ = 10000;
constexpr int kBadgeZ = 5;
constexpr std::string_view kRingFrame = "wm_bjtx_03.png";
constexpr double kRingOpacity = 175;
constexpr Seconds kRingTime = 1.5s;
constexpr double kCastleRingScale = 12;
constexpr double kFlagRingScale = 5;
constexpr double kAreaOpaque = 255;
constexpr double kAreaFaint = 25;
constexpr Seconds kAreaPulse = 0.75s;

} // namespace

void MapPlacement::displayAlicanceBuilding(int tileId, int buildType) {
    hideMC();
    const bool isCastle = buildType == kCastle;
    rules::Placement placement{.kind = isCastle ? rules::PlacementKind::Castle : rules::PlacementKind::Flag,
                               .anchor = utils::getPos(tileId)};
    // Only a castle is pulled in from the edge; a flag keeps the tile it was given.
    if (isCastle)
        placement.anchor = initBuildingBaoLei(placement.anchor);
    if (!_building)
        initAllianceBuilding();
    _buildType = buildType;
    _record = placement;
    _payment = rules::kPaysWithItem;
    // Forgets the last judged tile, so that a new placement on that same tile is judged again and
    // not skipped.
    _lastTested.reset();
    // Castle and flag share one armature, so a badge left by an earlier flag has to be hidden for
    // a castle.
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

    setBuildingMCP(ghostAt(placement.kind, placement.anchor), placement.anchor);
    _building->setVisible(true);
    if (const auto* row = table::alliance_building_index::find(buildType))
        _building->play(row->mapres_appearance());
    _buildingControls->setAnchor({0.5, 0.5});
    _buildingControls->setPosition(kControlsOffset);
    // Passing no handler clears one that an earlier play may have left, which would otherwise run
    // when the opening ends.
    Timeline::of(*_buildingControls).play("open").onLastFrame(nullptr);
    tick();

    const bool isFree = setMoveCityTile();
    actionMCBuilding(isFree);
    // The buttons that the tile's state shows, arranged at once, decide how wide a room the view must give them.
    doLayout(*_buildingControls);
    reveal();

    // The ring widens from the ghost and fades, over and over.
    const double ringScale = isCastle ? kCastleRingScale : kFlagRingScale;
    _ring->setVisible(true);
    // The ring outlives a placement, so its former endless loop must stop before a new one starts,
    // or both would drive its scale and opacity.
    _ring->stopAllActions();
    _ring->setScale(0);
    _ring->setOpacity(kRingOpacity);
    // One round lasts 1.5 seconds: a castle's ring grows from 0 to 12 while its opacity falls from
    // 175 to 0, then the call sets both back for the next round. A flag's ring reaches 5 in the
    // same time.
    _ring->runAction(act::forever(act::sequence(
        act::spawn(act::fadeTo(kRingTime, 0), act::scaleTo(kRingTime, ringScale)), act::call(_ring->bind([this] {
            _ring->setScale(0);
            _ring->setOpacity(kRingOpacity);
        })))));
}

// Clamps each axis on its own to the range from 2 to kPerSide - 3, as the last tile is kPerSide -
// 1. An anchor of (0, 7) becomes (2, 7), and one already inside is returned unchanged.
Tile MapPlacement::initBuildingBaoLei(Tile anchor) {
    return {std::clamp(anchor.x, kCastleEdge, Tile::kPerSide - 1 - kCastleEdge),
            std::clamp(anchor.y, kCastleEdge, Tile::kPerSide - 1 - kCastleEdge)};
}

void MapPlacement::initAllianceBuilding() {
    _building = make<Armature>("alliance_buildings");
    canMove_actor(*_building);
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
    // The ring hangs on the map's tips layer and not on the ghost, so it does not inherit the
    // ghost's visibility and is shown separately.
    map.objects.layers.tips.addChild(_ring);
}

// Finds the player's alliance icon in the list of the kingdom shown, and falls back to 0 when
// there is no record. The badge is made anew only when that number changes; otherwise the old one
// is simply shown again.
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

// Joins the caller's isFree with the territory's answer and shows the result on the buttons and
// the claimed area. An anchor equal to _lastTested returns early, so the earlier verdict stands
// until the anchor changes or _lastTested is reset.
void MapPlacement::actionMCBuilding(bool isFree) {
    // Another kingdom's territory is not known here: its sites are not judged.
    if (map.objects.isOtherKing() || !_record)
        return;
    const Tile anchor = _record->anchor;
    if (_lastTested == anchor)
        return;
    const bool isCastle = _record->kind == rules::PlacementKind::Castle;
    // This must come before canBuildAliiainceBuilding, which only reads the answer that the
    // territory holds. The second argument is 1 for a castle and 2 for a flag.
    map.territory.try2Building(rules::serverPos(_record->kind, anchor), isCastle ? 1 : 2,
                               playerinfoMgr().basic().nGangID);
    const bool isAllowed = isFree && canBuildAliiainceBuilding() == 0;
    WidgetsOf controls(*_buildingControls);
    Button& confirm = controls.button("Button_confirm");
    // Confirm and info are opposites: a site that is refused greys and disables the one and shows
    // the other.
    confirm.setGrey(!isAllowed);
    confirm.setEnabled(isAllowed);
    controls.setShown("Button_info", !isAllowed);
    map.territory.setTileCanBuild(isAllowed);
    doAnimBuildArea();
    _lastTested = anchor;
}

// Gives 0 when the site may be built on and 1 when not, so callers compare with 0 and must not
// read the result as a yes.
int MapPlacement::canBuildAliiainceBuilding() const {
    return map.territory.CanBuild() ? 0 : 1;
}

// Pulses the claimed area from opacity 255 down to 25 and back, 1.5 seconds a round. The old pulse
// is stopped first so that loops do not pile up, and nothing happens when the territory has no
// area sprite.
void MapPlacement::doAnimBuildArea() {
    if (Node* area = map.territory.getBuildSprite()) {
        area->stopAllActions();
        area->setOpacity(kAreaOpaque);
        area->runAction(
            act::forever(act::sequence(act::fadeTo(kAreaPulse, kAreaFaint), act::fadeTo(kAreaPulse, kAreaOpaque))));
    }
}

// Needs a placement in _record, which it reads unchecked. It takes a copy before hideMC, so the
// kind and anchor stay usable whatever hiding does to the member. A castle is requested at once by
// its server position, while a flag opens a view that receives the plain anchor tile.
void MapPlacement::confirmBuilding() {
    const rules::Placement placement = *_record;
    hideMC();
    audio().playSound(kConfirmSound);
    if (placement.kind == rules::PlacementKind::Castle)
        unionMgr().createUnionBaoLei(rules::serverPos(placement.kind, placement.anchor));
    else
        UIMgr().pushView(route::AllianceBuildingFlagView{.tile = placement.anchor});
}

} // namespace brim::worldMap
