#include <random>

#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/rules/marches.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/overlays.h"
#include "app/util/battleMath.h"
#include "app/util/host.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"
#include "platform/text/TextBlock.h"
#include "protocol/ProtocolConst.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"

namespace brim::worldMap {
namespace {

using table::map_monster_map_monster;
using table::map_resource_data;

constexpr int kWormhole = 5;
/// How their names stand in a crowded view: an alien's over a point's, a super mine's or a wormhole's over both.
constexpr int kPointName = 1;
constexpr int kMonsterName = 2;
constexpr int kLargePointName = 3;
constexpr int kEventMonster = 3;
constexpr int kFullHealth = 10000;
constexpr Seconds kBarTick = 0.1s;
constexpr Seconds kTextStands = 3s;
constexpr Seconds kTextFades = 0.8s;
constexpr int kTextCycleTag = 9528;
constexpr Seconds kFlyInTime = 20s;
/// How far out the guide's monster starts, as a share of its tile's distance from the player's base.
constexpr double kFlyInReach = 1.2;

PointKind kindOf(const map_resource_data& row) {
    if (row.mapres_type() == kWormhole)
        return PointKind::Wormhole;
    return row.if_supermine() > 0 ? PointKind::SuperMine : PointKind::Ordinary;
}

std::string superMineMovement(const map_resource_data& row, proto::RMap_Res& point) {
    point.nState = std::clamp(point.nState, 0, 2);
    const auto suffix = mapConfig::AllianceTerritoryAnimName.find(point.nState);
    return fmt::format("{}{}", row.mapres_anim(), suffix ? *suffix : "");
}

/// Whether one of the player's troops gathers at the wormhole, or explores it.
bool isExploring(int tileId, int state, bool isFirstDrawing) {
    const OwnTroop* troop = playerinfoMgr().findTroopByPos(tileId);
    return troop && (troop->nState == ProtocolConst::TROOP_STATE_MINE || (isFirstDrawing && state == 1));
}

std::string percentText(int percent) {
    return fmt::format("{:.2f}%", percent / 100.0);
}

} // namespace

void PointEntry::release() {
    MapEntry::release();
    for (PooledPart* part : {&shipSprite, &minerCount, &lvBG, &lvBGFNT})
        part->release();
}

PointDrawer::PointDrawer(MapObjects& objects) : _objects(objects) {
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
    entry->data = point;
    entry->posLocal = at;
    received.posLocal = at;

    const PointKind kind = kindOf(row);
    const int relation = relationOf(point, kind, MapObjects::viewer());
    if (kind == PointKind::Wormhole) {
        takeLabel(entry->label, layers.labels, row.res_name(), mapConfig::nameColor::warmHoleColor,
                  corner + Vec2(mapConfig::mainCityNameOffX, mapConfig::mainCityNameOffY));
        entry->posIcon = at + mapConfig::res_icon_worm_offset;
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
    drawOccupant(*entry, relation);
    writeEntries(*entry, relation, true);

    const auto& plate = entry->isSupermine ? mapConfig::resSuperMineLv : mapConfig::resLv;
    Sprite& background = takeSprite(entry->lvBG, "worldmap_baselvbg.png", layers.animated, corner + plate.offset, 2);
    background.setSkew({0, plate.skew});
    background.setScale(plate.scale);
    Label& digits = static_cast<Label&>(
        entry->lvBGFNT.set(poolManager().bitmapFont(layers.levels, std::to_string(row.mapres_lv()))));
    digits.setAnchor({0.5, 0.5});
    digits.setPosition(corner + plate.offset);
    digits.setSkew({0, plate.skew});
    digits.setScale(plate.scale);
    return entry;
}

void PointDrawer::drawOccupant(PointEntry& entry, int relation) const {
    entry.shipSprite.release();
    entry.minerCount.release();
    if (relation <= 0)
        return;
    if (const auto frame = mapConfig::resGetIcon.find(relation))
        takeSprite(entry.shipSprite, *frame, _objects.layers.occupants, entry.posIcon);
    const size_t miners = entry.data.eliteInfo ? entry.data.eliteInfo->vPid.size() : 0;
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
            writeEntries(entry, relationOf(entry.data, PointKind::Wormhole, MapObjects::viewer(), true), false);
        return;
    }
    if (auto* label = entry.label.as<Label>())
        label->setString(
            getText("WorldMapResLvTips", std::to_string(row.mapres_lv()), row.res_name(), entry.data.sName));
    const int relation = relationOf(entry.data, kindOf(row), MapObjects::viewer());
    drawOccupant(entry, relation);
    if (isStillOurs)
        writeEntries(entry, relation, false);
    if (entry.isSupermine)
        if (auto* mine = entry.sprite.as<Armature>())
            mine->play(superMineMovement(row, entry.data));
}

void PointDrawer::onTroopState(int troopId) {
    const OwnTroop* troop = playerinfoMgr().findTroop(troopId);
    if (!troop)
        return;
    auto* entry = static_cast<PointEntry*>(_objects.resources.find(troop->nTargetPos));
    if (!entry || entry->data.sName != playerinfoMgr().basic().strName)
        return;
    if (troop->nState == ProtocolConst::TROOP_STATE_MINE) {
        if (!entry->shipSprite)
            takeSprite(entry->shipSprite, *mapConfig::resGetIcon.find(3), _objects.layers.occupants, entry->posIcon);
    } else {
        entry->shipSprite.release();
    }
}

void MonsterEntry::release() {
    // The bar keeps its timers while it waits in the pool; they end here.
    if (Node* bar = monsterHp.get())
        if (Node* number = bar->find<Node>("Text_hp_num")) {
            number->cancelTimers();
            number->stopAllActions();
        }
    MapEntry::release();
    monsterHp.release();
    monsterBottom.release();
}

MonsterDrawer::MonsterDrawer(MapObjects& objects) : _objects(objects) {
    objects.monsters.drawer = this;
}

bool MonsterDrawer::admits(int, const Received<proto::RMap_Monster>& received) {
    const auto* row = map_monster_map_monster::find(std::max(received.data.nID, 1));
    if (!row)
        return false;
    return row->map_monster_type() != kEventMonster || received.data.nRmTime - gameTime() > 0;
}

std::unique_ptr<Drawn<proto::RMap_Monster>> MonsterDrawer::add(int key, Received<proto::RMap_Monster>& received) {
    proto::RMap_Monster& monster = received.data;
    if (monster.nID <= 0)
        monster.nID = 1;
    const auto& row = map_monster_map_monster::get(monster.nID);
    auto entry = newEntry<MonsterEntry>(key, received);
    entry->data = monster;
    const Vec2 corner = tileToPosition(entry->coord);
    const Vec2 nameAt = corner + Vec2(mapConfig::resNameOffX, mapConfig::resNameOffY);
    const Vec2 at = corner + offsetOf(row.map_monsteroffset());
    entry->tiles = {key};
    _objects.grid.write(key, {.resType = MapKind::Monster, .nPos = key});

    if (received.needMove) {
        flyIn(*entry, row, at, nameAt);
        return entry;
    }
    Sprite& sprite = takeSprite(entry->sprite, frameName(row.map_monsterappearance()), _objects.layers.monsters, at);
    utils::fadeInMap(sprite);
    entry->isEventMonster = row.map_monster_type() == kEventMonster;
    entry->nameRank = entry->isEventMonster ? kNameStays : kMonsterName;
    // Each faces its own way, the same each time it is drawn.
    std::minstd_rand choice(static_cast<unsigned>(key));
    sprite.setScaleX(std::uniform_int_distribution(0, 100)(choice) > 50 ? -1 : 1);

    if (entry->isEventMonster) {
        takeLabel(entry->label, _objects.layers.labels, row.map_monstername(), mapConfig::nameColor::eventMonsterColor,
                  nameAt);
        Node& bar = takeLayout(entry->monsterHp, "ui/Node/starmap_event_monster_bar", _objects.layers.labels,
                               nameAt + Vec2(0, mapConfig::eventMonsterHPOffetY));
        utils::fadeInMap(bar);
        WidgetsOf(bar).setText("Text_lv", std::to_string(row.map_monsterlv()));
        Sprite& glow =
            takeSprite(entry->monsterBottom, "ddt_bjk03.png", _objects.layers.resources,
                       nameAt + Vec2(mapConfig::eventMonsterBottomOffsetX, mapConfig::eventMonsterBottomOffsetY), -2);
        glow.runAction(act::forever(act::sequence(
            act::fadeTo(mapConfig::eventMonsterBottomFadeToTime, mapConfig::eventMonsterBottomFadeToOpacity),
            act::fadeTo(mapConfig::eventMonsterBottomFadeToTime, kOpaque))));
        setPercent(*entry);
    } else {
        takeLabel(entry->label, _objects.layers.labels,
                  getText("WorldMapMonsterLvTips", row.map_monsterlv(), row.map_monstername()),
                  mapConfig::nameColor::monsterColor, nameAt);
    }
    entry->posLocal = at;
    received.posLocal = at;
    return entry;
}

void MonsterDrawer::flyIn(MonsterEntry& entry, const map_monster_map_monster& row, Vec2 at, Vec2 nameAt) {
    // It comes from beyond its tile, as seen from the player's base, and heads for the base as it lands.
    const Vec2 base = tileCentre({playerinfoMgr().maincityPosx, playerinfoMgr().maincityPosy});
    const Vec2 from = base + (at - base) * kFlyInReach;
    const int heading = rules::headingIndex(battleMath::getLineJiaodu(base, at));
    Armature& ship = takeArmature(entry.sprite, "map_ship", fmt::format("mapship_tutorial_alien_{}", heading),
                                  _objects.layers.fleets, from);
    ship.runAction(act::moveTo(kFlyInTime, at));
    Label& label = takeLabel(entry.label, _objects.layers.labels,
                             getText("WorldMapMonsterLvTips", row.map_monsterlv(), row.map_monstername()),
                             mapConfig::nameColor::monsterColor, nameAt + (from - at));
    label.runAction(act::moveTo(kFlyInTime, nameAt));
    // Its record gets no place while it flies, so the store never culls it.
    entry.posLocal = at;
}

void MonsterDrawer::update(Drawn<proto::RMap_Monster>& drawn) {
    auto& entry = static_cast<MonsterEntry&>(drawn);
    if (entry.isEventMonster)
        setPercent(entry);
}

void MonsterDrawer::setPercent(MonsterEntry& entry) {
    Node* bar = entry.monsterHp.get();
    if (!bar)
        return;
    const int percent = std::clamp<int>(entry.data.nHpPct, 0, kFullHealth);
    const double leaves = entry.data.nRmTime;
    WidgetsOf widgets(*bar);
    widgets.node("Image_hpbar").setScaleX(percent / static_cast<double>(kFullHealth));
    Node& number = widgets.node("Text_hp_num");
    widgets.setText("Text_hp_num", percentText(percent));
    number.stopAllActions();
    number.cancelTimers();
    number.setOpacity(kOpaque);

    // The text stands for three seconds, and turns between the health and the time left while it is faded out.
    auto showsTime = std::make_shared<bool>(false);
    number.runAction(act::forever(act::sequence(act::delay(kTextStands), act::fadeOut(kTextFades),
                                                act::call(_objects.bind([showsTime] { *showsTime = !*showsTime; })),
                                                act::fadeIn(kTextFades))),
                     kTextCycleTag);
    const int key = entry.coord.id();
    const uint64_t serial = entry.serial;
    auto lastShown = std::make_shared<std::string>();
    number.every(kBarTick, _objects.bind([this, key, serial, leaves, percent, showsTime, lastShown,
                                          handle = Handle<Node>(number)] {
        const double left = leaves - gameTime();
        if (left < 0) {
            const auto* drawn = _objects.monsters.find(key);
            if (drawn && drawn->serial == serial)
                _objects.delMonster(key);
            return;
        }
        std::string text = *showsTime ? utils::durationText(left) : percentText(percent);
        auto* label = dynamic_cast<TextBlock*>(handle.get());
        if (label && text != *lastShown) {
            label->setString(text);
            *lastShown = std::move(text);
        }
    }));
}

} // namespace brim::worldMap
