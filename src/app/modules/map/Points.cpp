/*
 * Draws the map's resource points and keeps their pictures, labels, icons and tap tiles in step
 * with the data. admits turns away points without a table row; add and update then fetch the row
 * with no check of their own. add fixes the positions and builds the parts, update refreshes what
 * depends on the occupant and state, and onTroopState adjusts the ship icon when one of the
 * player's troops changes. All of them work on the shared mapObjectLayer, where the constructor
 * registers the drawer.
 */
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/ui/overlays.h"
#include "app/util/host.h"
#include "platform/animation/Armature.h"
#include "platform/base/strings.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"
#include "protocol/ProtocolConst.h"
#include "tables/map_resource_data.h"

namespace brim::worldMap {
namespace {

using table::map_resource_data;

constexpr int kWormhole = 5;

// The wormhole type is tested first, so a row of that type is a Wormhole even if its if_supermine
// is above 0.
PointKind kindOf(const map_resource_data& row) {
    if (row.mapres_type() == kWormhole)
        return PointKind::Wormhole;
    return row.if_supermine() > 0 ? PointKind::SuperMine : PointKind::Ordinary;
}

std::string superMineMovement(const map_resource_data& row, proto::RMap_Res& point) {
    // The clamp writes back into the caller's point: a state of 7 becomes 2 there too, not just in
    // the animation's name.
    point.nState = std::clamp(point.nState, 0, 2);
    const auto suffix = mapConfig::AllianceTerritoryAnimName.find(point.nState);
    return fmt::format("{}{}", row.mapres_anim(), suffix ? *suffix : "");
}

/// Whether one of the player's troops gathers at the wormhole, or explores it.
bool isExploring(int tileId, int state, bool isFirstDrawing) {
    const OwnTroop* troop = playerinfoMgr().findTroopByPos(tileId);
    // State 1 counts on the first drawing only. Later a troop has to be in TROOP_STATE_MINE for
    // the icon to show.
    return troop && (troop->nState == ProtocolConst::TROOP_STATE_MINE || (isFirstDrawing && state == 1));
}

} // namespace

// A pooled part added to PointEntry has to join this list, or releasing the entry would leave it
// behind.
void PointEntry::release() {
    MapEntry::release();
    for (PooledPart* part : {&shipSprite, &minerCount, &lvBG, &lvBGFNT})
        part->release();
}

// Both registrations keep a bare pointer to this drawer, so it must stay at its address for as
// long as objects may call it.
PointDrawer::PointDrawer(mapObjectLayer& objects) : _objects(objects) {
    objects.resources.drawer = this;
    objects.onTroopChanged = [this](int troopId) { onTroopState(troopId); };
}

bool PointDrawer::admits(int key, const Received<proto::RMap_Res>& received) {
    if (map_resource_data::find(received.data.nID))
        return true;
    // Reported once, drawn never: it has no picture, and answers no tap.
    if (_reported.insert(key).second)
        utils::reportException(formatText("map res is error pos = %d id = %d", key, received.data.nID));
    return false;
}

std::unique_ptr<Drawn<proto::RMap_Res>> PointDrawer::add(int key, Received<proto::RMap_Res>& received) {
    const auto& row = map_resource_data::get(received.data.nID);
    auto entry = newEntry<PointEntry>(key, received);
    proto::RMap_Res& point = received.data;
    entry->resType = row.mapres_type();
    entry->isSupermine = row.if_supermine() > 0;
    entry->nameRank = entry->isSupermine || entry->resType == kWormhole ? kLargePointName : kPointName;
    // Names, level plates and the icons of ordinary points and super mines hang on corner, so the
    // row's offset moves the picture alone. A wormhole's icon is placed from the shifted position
    // instead.
    const Vec2 corner = tileToPosition(entry->coord);
    const Vec2 at = corner + offsetOf(row.mapres_offset());
    ObjectLayers& layers = _objects.layers;

    if (entry->isSupermine) {
        Armature& mine =
            takeArmature(entry->sprite, "alliance_buildings", superMineMovement(row, point), layers.animated, at, 2);
        utils::fadeInMap(mine);
    } else {
        utils::fadeInMap(takeSprite(entry->sprite, frameName(row.mapres_appearance()), layers.resources, at));
    }
    // Taken after superMineMovement has run, so that a super mine's entry holds the clamped state.
    entry->data = point;
    entry->posLocal = at;
    received.posLocal = at;

    const PointKind kind = kindOf(row);
    const int relation = relationOf(point, kind, mapObjectLayer::viewer());
    if (kind == PointKind::Wormhole) {
        takeLabel(entry->label, layers.labels, row.res_name(), mapConfig::nameColor::warmHoleColor,
                  corner + Vec2(mapConfig::mainCityNameOffX, mapConfig::mainCityNameOffY));
        entry->posIcon = at + mapConfig::res_icon_worm_offset;
        // 3 picks the same frame that update and onTroopState use for the player's own troop. A
        // wormhole then returns early and gets no level plate.
        if (isExploring(key, point.nState, true))
            drawOccupant(*entry, 3);
        writeEntries(*entry, relation, true);
        return entry;
    }

    const std::string name = point.sName.empty() ? row.res_name() : formatText("%s\n %s", row.res_name(), point.sName);
    takeLabel(entry->label, layers.labels, name, mapConfig::nameColor::resColor,
              corner + Vec2(mapConfig::resNameOffX, mapConfig::resNameOffY));
    if (entry->isSupermine) {
        entry->posIcon = corner + mapConfig::supermine_icon_offset;
        entry->posIconTxt = entry->posIcon + mapConfig::supermine_txt_icon_offset;
    } else {
        entry->posIcon = corner + mapConfig::res_icon_offset;
    }
    // Needs posIcon, and for a super mine posIconTxt, so it can't move above the block that sets
    // them.
    drawOccupant(*entry, relation);
    writeEntries(*entry, relation, true);

    const auto& plate = entry->isSupermine ? mapConfig::resSuperMineLv : mapConfig::resLv;
    Sprite& background = takeSprite(entry->lvBG, "worldmap_baselvbg.png", layers.animated, corner + plate.offset, 2);
    background.setSkew({0, plate.skew});
    background.setScale(plate.scale);
    // The digits repeat the plate's offset, skew and scale; change them together or the number
    // slides off its plate.
    Label& digits = static_cast<Label&>(
        entry->lvBGFNT.set(poolManager().bitmapFont(layers.levels, std::to_string(row.mapres_lv()))));
    digits.setAnchor({0.5, 0.5});
    digits.setPosition(corner + plate.offset);
    digits.setSkew({0, plate.skew});
    digits.setScale(plate.scale);
    return entry;
}

void PointDrawer::drawOccupant(PointEntry& entry, int relation) const {
    // Releasing first lets the same call clear a point that has become free, and keeps repeated
    // calls from stacking icons.
    entry.shipSprite.release();
    entry.minerCount.release();
    if (relation <= 0)
        return;
    if (const auto frame = mapConfig::resGetIcon.find(relation))
        takeSprite(entry.shipSprite, *frame, _objects.layers.occupants, entry.posIcon);
    const size_t miners = entry.data.eliteInfo ? entry.data.eliteInfo->vPid.size() : 0;
    // A lone miner gets no number: three ids in vPid show "3", while one id or a missing eliteInfo
    // shows nothing.
    if (entry.isSupermine && miners > 1) {
        Label& count = static_cast<Label&>(
            entry.minerCount.set(poolManager().vipNumFont(_objects.layers.minerCounts, std::to_string(miners))));
        count.setPosition(entry.posIconTxt);
    }
}

void PointDrawer::writeEntries(PointEntry& entry, int relation, bool isFirstDrawing) const {
    const int key = entry.coord.id();
    HitGrid& grid = _objects.grid;
    if (entry.resType == kWormhole) {
        entry.tiles = footprint(entry.coord, 2);
        // A positive relation goes on all the tiles, any other on the anchor alone: 2 is written
        // everywhere, but -1 leaves the remaining tiles at 0. Each tile carries the anchor's id in
        // nPos, so a tap on any of them leads to the same point.
        for (const int tile : entry.tiles)
            grid.write(tile,
                       {.resType = MapKind::Res, .nPos = key, .tileType = tile == key || relation > 0 ? relation : 0});
        return;
    }
    const HitEntry hit{.resType = MapKind::Res, .nPos = key, .resPng = entry.resType, .tileType = relation};
    entry.tiles = entry.isSupermine ? footprint(entry.coord, 3) : footprint(entry.coord, 1);
    grid.write(entry.tiles, hit);
    (void)isFirstDrawing;
}

void PointDrawer::update(Drawn<proto::RMap_Res>& drawn) {
    auto& entry = static_cast<PointEntry&>(drawn);
    const auto& row = map_resource_data::get(entry.data.nID);
    const int key = entry.coord.id();
    HitEntry* anchor = _objects.grid.find(key);
    // Another object drawn since over the anchor owns that tile now.
    const bool isStillOurs = anchor && anchor->resType == MapKind::Res && anchor->nPos == key;
    if (entry.resType == kWormhole) {
        entry.shipSprite.release();
        if (isExploring(key, entry.data.nState, false))
            takeSprite(entry.shipSprite, *mapConfig::resGetIcon.find(3), _objects.layers.occupants, entry.posIcon);
        if (isStillOurs)
            writeEntries(entry, relationOf(entry.data, PointKind::Wormhole, mapObjectLayer::viewer(), true), false);
        return;
    }
    // The occupant stands on a second line, as when the point was first drawn; a free point has one line.
    if (auto* label = entry.label.as<Label>())
        renameLabel(*label, trim(getText("WorldMapResLvTips", std::to_string(row.mapres_lv()), row.res_name(),
                                         entry.data.sName)));
    const int relation = relationOf(entry.data, kindOf(row), mapObjectLayer::viewer());
    drawOccupant(entry, relation);
    if (isStillOurs)
        writeEntries(entry, relation, false);
    // Comes after relationOf has read the state, since superMineMovement may clamp it in
    // entry.data.
    if (entry.isSupermine)
        if (auto* mine = entry.sprite.as<Armature>())
            mine->play(superMineMovement(row, entry.data));
}

void PointDrawer::onTroopState(int troopId) {
    const OwnTroop* troop = playerinfoMgr().findTroop(troopId);
    if (!troop)
        return;
    auto* entry = static_cast<PointEntry*>(_objects.resources.find(troop->nTargetPos));
    // Limits the change to points whose occupant bears the player's name, so a troop heading for
    // someone else's point doesn't touch the icon there.
    if (!entry || entry->data.sName != playerinfoMgr().basic().strName)
        return;
    if (troop->nState == ProtocolConst::TROOP_STATE_MINE) {
        // An icon already on show is kept. The dereference relies on resGetIcon holding a frame
        // for 3.
        if (!entry->shipSprite)
            takeSprite(entry->shipSprite, *mapConfig::resGetIcon.find(3), _objects.layers.occupants, entry->posIcon);
    } else {
        entry->shipSprite.release();
    }
}

} // namespace brim::worldMap
