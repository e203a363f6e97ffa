/*
 * Draws the map's landmarks (statues, alliance castles and flags, the throne and its turrets) and
 * keeps them in step with the server's messages. The drawer's add places the picture and then the
 * parts that the object's type calls for, while update refreshes the changing parts through the
 * same helpers, which take a part from the pool or release it as needed. The throne's phase is
 * kept on the drawer, because turrets have none of their own: drawing the throne stores it and
 * then redraws the turrets. The countdown and the winner's badge are held by the drawer too,
 * outside the pool. Blowing up an object plays its effect first and removes the entry after the
 * fade.
 */
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/config/ui/city.h"
#include "app/config/ui/map.h"
#include "app/config/ui/tunables.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/TerritoryLayer.h"
#include "app/modules/map/WorldMap.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/overlays.h"
#include "app/ui/portraits.h"
#include "app/util/host.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/Image.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_badges_badges.h"
#include "tables/map_otherObject_data.h"

namespace brim::worldMap {
namespace {

using namespace ProtocolConst;
using table::map_otherObject_data;

// A row with this animation name is drawn as a still picture; any other name is the armature to
// load.
constexpr std::string_view kStill = "-1";
/// The throne's row of the table of landmarks.
constexpr int kThroneRow = 11;
// The callback runs about ten times a second but rewrites the text only when the whole second
// changes, so the clock lags by about a tenth at most.
constexpr Seconds kCountdownTick = 0.1s;
// Higher than the 1 of the building's armature and the 2 of its banner and fire, which share the
// animated layer with the crown.
constexpr int kCrownOrder = 10;
constexpr int kBarOrder = -2;
constexpr std::string_view kCastleBanner = "map_castle_banner.png";
constexpr std::string_view kFlagBanner = "map_flag_banner.png";
constexpr std::string_view kFooting = "map_alliance_footing.png";
/// A flag's ground is smaller than a castle's.
constexpr double kFlagFooting = 0.45;

// While closed, the throne plays its inactive animation and its countdown is visible. Turrets are
// idle in one more state, so they make their own test.
bool isClosed(int tipState) {
    return tipState == WangzuoTipState_B1;
}

// Turns the row's tile count into the length of a side: 9 gives 3 and 4 gives 2. Counts in between
// round down, so 8 gives 2 and anything under 4 gives 1.
int sideOf(const map_otherObject_data& row) {
    return row.Tile() >= 9 ? 3 : row.Tile() >= 4 ? 2 : 1;
}

// Reads the alliance from whichever part the message carries. 0 means no alliance, and is also the
// answer for a throne or a turret, which have none of these three parts.
int allianceOf(const proto::RMap_Obj& object) {
    if (object.castle)
        return object.castle->nGangID;
    if (object.flag)
        return object.flag->nGangID;
    if (object.mobai)
        return object.mobai->nGangID;
    return 0;
}

// Returns null, with nothing taken from the pool, when the alliance has no badge or its badge is
// not in the table. The sprite belongs to the part passed in, so it goes back when the entry
// releases that part.
Sprite* badgeSprite(PooledPart& part, const AllianceLook& alliance, Node& parent, Vec2 at, double scale) {
    const auto* badge = alliance.badge > 0 ? table::alliance_badges_badges::find(alliance.badge) : nullptr;
    if (!badge)
        return nullptr;
    Sprite& sprite = takeSprite(part, pictureName(badge->icon_name()), parent, at);
    sprite.setScale(scale);
    return &sprite;
}

} // namespace

// The crest's rectangle in map coordinates. Its height depends on the zoom because the pill keeps
// its size on the screen: at a label scale of 1 the pill adds 24 above its middle, at 2 it adds
// 48. Without a table row the throne's bare tile position is used.
Rect throneCrest() {
    const auto* row = map_otherObject_data::find(kThroneRow);
    const Vec2 at = tileToPosition(kThroneTile) + (row ? offsetOf(row->mapres_offset()) : Vec2());
    // The dome stands on the throne's place and reaches this far either side; the countdown's pill, whose middle
    // stands above the place, this far above its middle.
    constexpr double kBelow = 60, kHalfWidth = 120, kPillAbove = 24;
    return {at + Vec2(-kHalfWidth, -kBelow),
            Size(2 * kHalfWidth, kBelow + mapConfig::KingClockOffY + kPillAbove * labelScale())};
}

void LandmarkEntry::release() {
    MapEntry::release();
    for (PooledPart* part : {&plate, &unionIcon, &hpBar, &fireSprite, &crown, &occupation, &banner, &footing})
        part->release();
    // The countdown is a layout loaded for the throne, not a pooled part, so it is taken off the
    // scene instead. The handle is emptied first, which makes a second release harmless.
    if (Node* countdown = std::exchange(battleTime, {}).get())
        countdown->removeFromParent();
}

LandmarkDrawer::LandmarkDrawer(mapObjectLayer& objects) : _objects(objects) {
    objects.others.drawer = this;
    objects.blowUp = [this](int key) { blowUp(key); };
}

LandmarkDrawer::~LandmarkDrawer() {
    // Both nodes hang on a layer of the map, not on this drawer, so they have to be taken off by
    // hand. Either may be absent: the countdown needs a drawn throne and the badge a winner.
    for (Handle<Node>* node : {&_countdown, &_winnerBadge})
        if (Node* kept = node->get())
            kept->removeFromParent();
}

std::unique_ptr<Drawn<proto::RMap_Obj>> LandmarkDrawer::add(int key, Received<proto::RMap_Obj>& received) {
    proto::RMap_Obj& object = received.data;
    // An id that is not in the table falls back to row 1. The write goes through the reference
    // into the received record, before the entry copies it, so both hold the corrected id.
    if (object.nID <= 0 || !map_otherObject_data::find(object.nID))
        object.nID = 1;
    const auto& row = map_otherObject_data::get(object.nID);
    auto entry = newEntry<LandmarkEntry>(key, received);
    entry->data = object;
    // The order matters: the footprint is worked out from the side, and the grid then records the
    // footprint under this object's key.
    entry->tileCount = sideOf(row);
    entry->tiles = footprint(entry->coord, entry->tileCount);
    _objects.grid.write(entry->tiles, {.resType = MapKind::OtherObject, .nPos = key, .tiles = entry->tileCount});

    // Two origins are in use. The picture, badges, bars and crowns are placed from the corner plus
    // the row's offset, but the name plate from the bare corner, so changing a row's offset does
    // not move its plate.
    const Vec2 corner = tileToPosition(entry->coord);
    const Vec2 at = corner + offsetOf(row.mapres_offset());
    const Vec2 plateAt = corner + Vec2(mapConfig::resNameOffX, mapConfig::resNameOffY);
    ObjectLayers& layers = _objects.layers;
    // The choice also decides later behaviour: the throne and turret code asks the sprite for an
    // armature, and skips its animations when the row gave a still picture.
    if (row.anim_name() != kStill) {
        Armature& look = takeArmature(entry->sprite, row.anim_name(), row.mapres_appearance(), layers.animated, at, 1);
        keepEmittersRelative(look);
        utils::fadeInMap(look);
    } else
        utils::fadeInMap(takeSprite(entry->sprite, row.mapres_appearance(), layers.resources, at));
    // Has to be set before the switch, since the fire, crown, occupation plate, badge and
    // countdown are placed from it.
    entry->posLocal = at;
    received.posLocal = at;

    switch (object.nType) {
    case RMAP_ITEM_TYPE_Mobai: {
        Node& plate = takeLayout(entry->plate, "ui/Node/node_worldmap_statueID", layers.kingdom, plateAt);
        WidgetsOf widgets(plate);
        widgets.setText("Text_rank", getText("MoBaiRankName", object.nID));
        const int alliance = allianceOf(object);
        entry->unionData = findAlliance(_objects, alliance);
        // Each branch writes the text, because the plate comes from the pool. The dash covers both
        // a statue without an alliance and one whose alliance could not be found.
        if (alliance == 0)
            widgets.setText("Text_allianceshort", "-");
        else if (entry->unionData)
            widgets.setText("Text_allianceshort", entry->unionData->shortName);
        else
            widgets.setText("Text_allianceshort", "-");
        if (entry->unionData)
            badgeSprite(entry->unionIcon, *entry->unionData, layers.badges,
                        at + Vec2(uiConfig::MoBaiunionIconOffsetX, uiConfig::MoBaiunionIconOffsetY),
                        uiConfig::MoBaiunionIconScale);
        break;
    }
    case RMAP_ITEM_TYPE_Castle:
    case RMAP_ITEM_TYPE_Flag: {
        const bool isCastle = object.nType == RMAP_ITEM_TYPE_Castle;
        // Tells update to keep the fire in step, which it does for castles and flags alone.
        entry->isAllicanceBuilding = true;
        entry->unionData = findAlliance(_objects, allianceOf(object));
        const int state = isCastle ? object.castle->nState : object.flag->nState;
        // The last decimal digit of the state decides: 20 leaves 0 and does not burn, 21 leaves 1
        // and does.
        entry->isFire = state % 10 >= 1;
        drawBurning(*entry);
        // The alliance's tint: a banner over the building and a glow on its ground.
        const Color tint = allianceTint(allianceOf(object), mapObjectLayer::viewer().allianceId);
        takeSprite(entry->banner, isCastle ? kCastleBanner : kFlagBanner, layers.animated, at, 2).setColor(tint);
        Sprite& footing = takeSprite(entry->footing, kFooting, layers.resources, at, -1);
        footing.setColor(tint);
        // The scale is written for a castle as well, so that it does not depend on what the pooled
        // sprite was used for before.
        footing.setScale(isCastle ? 1 : kFlagFooting);
        Node& plate = takeLayout(entry->plate,
                                 isCastle ? "ui/Node/node_worldmap_alliancebuilding_id"
                                          : "ui/Node/node_worldmap_allianceoutpost_id",
                                 layers.kingdom, plateAt);
        // A pooled plate must not keep the last building's alliance.
        const std::string shortName = entry->unionData ? entry->unionData->shortName : "-";
        WidgetsOf(plate).setText("Text_allianceshort", isCastle ? getText("CastleBaiRankName", shortName) : shortName);
        // The bar must be taken before setHp is called, which does nothing for an entry without
        // one.
        takeLayout(entry->hpBar, "ui/Node/starmap_alliancebuild_hpbar", layers.kingdom,
                   at + (isCastle ? Vec2(uiConfig::baoleiHPBarPosX, uiConfig::baoleiHPBarPosY)
                                  : Vec2(uiConfig::FlagHPBarPosX, uiConfig::FlagHPBarPosY)),
                   kBarOrder);
        if (isCastle) {
            setHp(*entry, object.castle->nCurDur, object.castle->nMaxDur);
            drawCrown(*entry, object.castle->nCrown, {mapConfig::crownOffX, mapConfig::crownOffY});
        } else {
            setHp(*entry, object.flag->nCurDur, object.flag->nMaxDur);
            if (entry->unionData)
                badgeSprite(entry->unionIcon, *entry->unionData, layers.badges,
                            at + Vec2(uiConfig::unionFlagIconOffsetX, uiConfig::unionFlagIconOffsetY),
                            uiConfig::unionFlagIconScale);
        }
        break;
    }
    case RMAP_ITEM_TYPE_Throne:
        drawThrone(*entry, true);
        break;
    case RMAP_ITEM_TYPE_Turret:
        drawTurretLook(*entry);
        // The occupation plate is taken only when somebody holds the turret; update adds or
        // releases it as the leader's name comes and goes.
        if (object.turret && !object.turret->stInfo.sLeaderName.empty())
            drawOccupation(*entry, object.turret->stInfo);
        break;
    default:
        break;
    }
    return entry;
}

// Works from the entry's own copy of the message, which must hold the new data by now. The kind is
// told by which part is present, so a statue passes through unchanged.
void LandmarkDrawer::update(Drawn<proto::RMap_Obj>& drawn) {
    auto& entry = static_cast<LandmarkEntry&>(drawn);
    const proto::RMap_Obj& object = entry.data;
    if (object.castle) {
        entry.isFire = object.castle->nState % 10 >= 1;
        setHp(entry, object.castle->nCurDur, object.castle->nMaxDur);
        drawCrown(entry, object.castle->nCrown, {mapConfig::crownOffX, mapConfig::crownOffY});
    } else if (object.flag) {
        entry.isFire = object.flag->nState % 10 >= 1;
        setHp(entry, object.flag->nCurDur, object.flag->nMaxDur);
    } else if (object.throne) {
        drawThrone(entry, false);
    } else if (object.turret) {
        drawTurretLook(entry);
        if (object.turret->stInfo.sLeaderName.empty())
            entry.occupation.release();
        else
            drawOccupation(entry, object.turret->stInfo);
    }
    // Comes last, because the branches above have just set the fire flag that it reads.
    if (entry.isAllicanceBuilding)
        drawBurning(entry);
}

// Can be called on each update: a fire that already burns is left alone, so its animation is not
// started again, and one that should not burn is released.
void LandmarkDrawer::drawBurning(LandmarkEntry& entry) {
    if (entry.isFire && !entry.fireSprite)
        keepEmittersRelative(takeArmature(entry.fireSprite, "worldmap_city", "map_city_fall_effect",
                                          _objects.layers.animated, entry.posLocal, 2));
    else if (!entry.isFire)
        entry.fireSprite.release();
}

// Only the value 1 shows a crown. As with the fire, a crown already on show is kept, and any other
// value releases it.
void LandmarkDrawer::drawCrown(LandmarkEntry& entry, int crown, Vec2 offset) {
    if (crown == 1 && !entry.crown)
        takeArmature(entry.crown, "throne", "throneball", _objects.layers.animated, entry.posLocal + offset,
                     kCrownOrder);
    else if (crown != 1)
        entry.crown.release();
}

// Takes the plate once and then only rewrites its title. Short name ABC and leader Kim give
// "[ABC]Kim".
void LandmarkDrawer::drawOccupation(LandmarkEntry& entry, const proto::MapThroneInfo& info) {
    if (!entry.occupation)
        takeLayout(entry.occupation, "ui/Node/node_thronewar_occupystatus", _objects.layers.kingdom, entry.posLocal);
    WidgetsOf(*entry.occupation).setText("Text_title", formatText("[%s]%s", info.sGangShortName, info.sLeaderName));
}

void LandmarkDrawer::setHp(LandmarkEntry& entry, int current, int maximum) const {
    Node* bar = entry.hpBar.get();
    if (!bar)
        return;
    // No percent means there is no durability to show: the bar is hidden and the division below is
    // not reached. Visibility is set both ways, so a hidden bar returns once there is a percent
    // again.
    const auto percent = durabilityPercent(current, maximum);
    bar->setVisible(percent.has_value());
    if (!percent)
        return;
    WidgetsOf widgets(*bar);
    // The cast keeps the division from being done in whole numbers: 50 of 200 fills 0.25, not 0. A
    // negative durability counts as 0.
    widgets.bar("Image_expbar").setFraction(static_cast<double>(std::max(current, 0)) / maximum);
    widgets.setText("Text_exp_num", fmt::format("{}%", *percent));
}

// Needs an entry whose data carries a throne. The first drawing also makes the countdown; later
// calls reuse it.
void LandmarkDrawer::drawThrone(LandmarkEntry& entry, bool isFirstDrawing) {
    const proto::RMap_Throne& throne = *entry.data.throne;
    // Read before the new phase overwrites the old one; the last step compares the two to decide
    // whether the turrets need redrawing.
    const bool wasClosed = isClosed(_throneTipState);
    _throneTipState = throne.nTipState;
    _hasThrone = true;
    if (auto* look = entry.sprite.as<Armature>())
        look->play(isClosed(throne.nTipState) ? "throne_main_deactive" : "throne_main_active");
    drawCrown(entry, throne.nCrown, {mapConfig::crownThroneOffX, mapConfig::crownThroneOffY});

    // The winner's badge and the countdown belong to the map, one of each.
    if (Node* badge = _winnerBadge.get())
        badge->removeFromParent();
    // The badge is built anew on each call, since its name and icon may have changed. Clearing the
    // handle leaves no badge when the test below fails.
    _winnerBadge = {};
    const proto::MapThroneInfo& info = throne.stInfo;
    if (info.nState == THRONEWAR_BUILDINGSTATE_CANNOT && !info.sGangShortName.empty()) {
        auto badge = loadLayout("ui/Node/thronewar_alliance_icon");
        badge->setPosition(entry.posLocal + Vec2(0, mapConfig::winnerUnionIconOffsetY));
        badge->setScale(labelScale());
        WidgetsOf(*badge).setText("Text_title", info.sGangShortName);
        // Without the alliance's data the badge still shows its name, with the icon that the
        // layout came with.
        if (const auto alliance = findAlliance(_objects, info.nGangID))
            if (auto* icon = badge->find<Image>("Image_icon"))
                utils::doUnionIcon(*icon, alliance->badge);
        _winnerBadge = _objects.layers.kingdom.addChild(badge);
        entry.winnerBadge = _winnerBadge;
    }

    if (isFirstDrawing) {
        if (Node* countdown = _countdown.get())
            countdown->removeFromParent();
        auto countdown = loadLayout("ui/Node/starmap_throne_counttimer");
        countdown->setPosition(entry.posLocal + Vec2(mapConfig::KingClockOffX, mapConfig::KingClockOffY));
        // Like the names, it keeps its size on the screen at any zoom, also when it is made zoomed out.
        countdown->setScale(labelScale());
        _countdown = _objects.layers.kingdom.addChild(countdown);
        entry.battleTime = _countdown;
        // Remembers the last second written between ticks. It starts at -1, which equals no
        // current time, so the first tick with time left writes the text.
        auto lastSecond = std::make_shared<int64_t>(-1);
        countdown->every(kCountdownTick, _objects.bind([this, lastSecond] {
            Node* node = _countdown.get();
            // The throne is looked up again on each tick instead of being captured, because its
            // entry may have been removed or replaced since the timer was set.
            const auto* throne = _objects.others.find(kThroneTile.id());
            if (!node || !throne || !throne->data.throne)
                return;
            const double left = throne->data.throne->nToTime - gameTime();
            const auto second = static_cast<int64_t>(gameTime());
            // Ticks at 100.0 to 100.9 all give second 100, so only the first of them writes. With
            // no time left the last text stays.
            if (second == *lastSecond || left <= 0)
                return;
            *lastSecond = second;
            WidgetsOf(*node).setText("Text_title", utils::durationText(left));
        }));
        // A phase whose time has run out before the throne was drawn shows no time left, not an empty clock.
        WidgetsOf(*countdown).setText("Text_title", utils::durationText(throne.nToTime - gameTime()));
    }
    if (Node* countdown = _countdown.get())
        countdown->setVisible(isClosed(throne.nTipState));

    // On the first drawing, a throne in the CANNOT state gets no occupation plate. A plate that
    // exists is released only when the leader's name is empty.
    const bool isOccupied = !info.sLeaderName.empty();
    if (isOccupied && (!isFirstDrawing || info.nState != THRONEWAR_BUILDINGSTATE_CANNOT))
        drawOccupation(entry, info);
    else if (!isOccupied)
        entry.occupation.release();
    // The first drawing counts as a change, because turrets drawn before the throne arrived were
    // given their idle look.
    if (isClosed(throne.nTipState) != wasClosed || isFirstDrawing)
        redrawTurrets();
}

void LandmarkDrawer::drawTurretLook(LandmarkEntry& entry) {
    // Turrets carry no phase: they follow the last throne received, inactive while none has come.
    const bool isIdle = !_hasThrone || _throneTipState == WangzuoTipState_B1 || _throneTipState == WangzuoTipState_B2;
    if (auto* look = entry.sprite.as<Armature>())
        look->play(isIdle ? "throne_cannon_deactive" : "throne_cannon_active");
}

void LandmarkDrawer::redrawTurrets() {
    // The cast holds because the entries of this table are made by add, as LandmarkEntry.
    for (auto& [key, drawn] : _objects.others.drawn)
        if (drawn->data.turret)
            drawTurretLook(static_cast<LandmarkEntry&>(*drawn));
}

// Starts the blast, the sound and the fade together, and removes the object when the fade ends.
// Both callbacks find the entry again by key and compare its serial, since another object may have
// taken the key in the meantime.
void LandmarkDrawer::blowUp(int key) {
    auto* entry = static_cast<LandmarkEntry*>(_objects.others.find(key));
    if (!entry)
        return;
    Node* sprite = entry->sprite.get();
    if (!sprite || !sprite->parent()) {
        utils::reportException("node is null ");
        return;
    }
    // The sprite's position is relative to its own layer, so it goes through world coordinates to
    // land at the same spot in the battle layer. This is why a sprite without a parent is turned
    // away above.
    const Vec2 at = _objects.layers.battle.toLocal(sprite->parent()->toWorld(sprite->position()));
    // The blast is one of the object's effects, and goes back to the pool as it ends, or with the object.
    Armature& blast = takeEffect(entry->effects.emplace_back(), "map_ship", "mapship_dead", _objects.layers.battle, at);
    const uint64_t serial = entry->serial;
    blast.play("mapship_dead", Repeat::Once).onComplete(_objects.bind([this, key, serial, node = Handle<Node>(blast)] {
        if (auto* drawn = _objects.others.find(key); drawn && drawn->serial == serial)
            std::erase_if(drawn->effects, [&node](const PooledPart& part) { return part.get() == node.get(); });
    }));
    audio().playSound("sound/self_gun/dead.wav");
    sprite->runAction(act::sequence(act::fadeOut(uiConfig::buildScaleTime, ease::circleOut),
                                    act::call(_objects.bind([this, key, serial] {
                                        const auto* drawn = _objects.others.find(key);
                                        if (!drawn || drawn->serial != serial)
                                            return;
                                        // The stored message and any place in the queue go along
                                        // with the drawn entry, so the table keeps nothing under
                                        // this key.
                                        _objects.remove(_objects.others, key);
                                        _objects.others.received.erase(key);
                                        _objects.others.queued.erase(key);
                                    }))));
}

} // namespace brim::worldMap
