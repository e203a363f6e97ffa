/*
 * Draws players' bases on the world map and keeps them up to date, from the picture, name and
 * level plate to flags, badges and states. add() builds an entry from a received record and either
 * fades it in or hands it to warpIn(); update() redraws the parts of an entry that stands.
 * warpOut() plays the departure and removes the entry once its parts have faded. The timed steps
 * that touch an entry find it again by key and serial, while isArriving and isLeaving tell the
 * redraws which animation is under way.
 */
#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/config/ui/map.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/baseLooks.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/overlays.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"
#include "platform/widget/Image.h"
#include "tables/alliance_badges_badges.h"
#include "tables/nation_flags.h"
#include "tables/throne_position_position.h"

namespace brim::worldMap {
namespace {

constexpr std::string_view kNoPicture = "-1";
constexpr Vec2 kRingOffset{0, -10};
/// How far above the base's middle its office mark stands, on the map: it stays on the base at every zoom, while it
/// keeps its size on the screen.
constexpr double kMarkRise = 96;
constexpr std::string_view kDefaultCountry = "US";
/// The moves of a warp-in, which an update's new look takes over.
constexpr int kWarpTag = 9530;

// The name alone isn't enough: in another kingdom, a base with the same name is not the player's.
bool isOwnBase(const proto::RMap_Ship& base) {
    return base.sName == playerinfoMgr().basic().strName && WorldMap::isOwnKingdom();
}

// Without the test for 0, two players who are in no alliance would count as allies, since 0 equals
// 0.
bool isAllied(int allianceId) {
    return allianceId != 0 && allianceId == playerinfoMgr().basic().nGangID;
}

Vec2 pictureAt(Tile tile) {
    return tileToPosition(tile) + mapConfig::resMainCityPngPos;
}

Vec2 nameAt(Tile tile) {
    return tileToPosition(tile) + Vec2(mapConfig::mainCityNameOffX, mapConfig::mainCityNameOffY);
}

} // namespace

void BaseEntry::release() {
    MapEntry::release();
    for (PooledPart* part : {&nation, &unionIcon, &officerIconNode, &nodeSignature, &myBaseBottom, &fireSprite,
                             &protectedSprite, &lvBG, &lvBGFNT})
        part->release();
}

// The object layer keeps this drawer's address in two places, so the drawer must neither move nor
// go away while bases are drawn through it.
BaseDrawer::BaseDrawer(mapObjectLayer& objects) : _objects(objects) {
    objects.bases.drawer = this;
    objects.warpOut = [this](int key) { warpOut(key); };
}

std::unique_ptr<Drawn<proto::RMap_Ship>> BaseDrawer::add(int key, Received<proto::RMap_Ship>& received) {
    auto entry = newEntry<BaseEntry>(key, received);
    entry->nameRank = kNameStays + 1;
    proto::RMap_Ship& base = received.data;
    // base refers to the received record, so the default of 1 lands there as well as in the
    // entry's copy below. update() applies the same default.
    if (base.nWaiguan <= 0)
        base.nWaiguan = 1;
    entry->data = base;
    // Set before any drawing, because updateTile(), drawLook() and the warp place their nodes by
    // it.
    entry->posLocal = pictureAt(entry->coord);
    received.posLocal = entry->posLocal;

    updateTile(*entry);
    drawLook(*entry, false);
    drawName(*entry, true);
    // warpIn() needs the sprite and the label, so both are drawn first. It hides and raises them
    // and brings the shield itself, so drawStates() and the final positions are left to the other
    // branch.
    if (received.moveCityFlag) {
        warpIn(*entry);
        if (isOwnBase(base))
            bringIntoView(*entry);
    } else {
        utils::fadeInMap(*entry->sprite);
        drawStates(*entry, entry->posLocal, false);
        entry->sprite->setPosition(entry->posLocal);
        entry->label->setPosition(nameAt(entry->coord));
    }
    entry->tiles = footprint(entry->coord, 2);
    _objects.grid.write(entry->tiles, {.resType = MapKind::MainCity, .nPos = key});
    drawLevel(*entry);
    if (entry->unionIcon)
        entry->unionIcon->setPosition(entry->posLocal + Vec2(uiConfig::unionIconOffsetX, uiConfig::unionIconOffsetY));
    return entry;
}

// The cast holds because add() makes nothing but BaseEntry objects. States, look and name are
// drawn from entry.data, which must already hold the new record here.
void BaseDrawer::update(Drawn<proto::RMap_Ship>& drawn) {
    auto& entry = static_cast<BaseEntry&>(drawn);
    if (entry.data.nWaiguan <= 0)
        entry.data.nWaiguan = 1;
    // A base that fades away keeps what it shows; its end step must not lose the nodes that it waits for.
    if (entry.isLeaving)
        return;
    updateTile(entry);
    drawStates(entry, entry.posLocal, true);
    drawLook(entry, true);
    drawName(entry, false);
    const Vec2 at = pictureAt(entry.coord);
    if (entry.nation)
        entry.nation->setPosition(at + Vec2(uiConfig::nationOffsetX, uiConfig::nationOffsetY));
    if (entry.unionIcon)
        entry.unionIcon->setPosition(at + Vec2(uiConfig::unionIconOffsetX, uiConfig::unionIconOffsetY));
    drawLevel(entry);
}

// Does the least that the change needs: the same look changes nothing, another movement of the
// same armature plays on the present node, and only a different armature brings in a new node.
void BaseDrawer::drawLook(BaseEntry& entry, bool isUpdate) const {
    const auto look = lookOf(entry.data);
    auto* before = entry.sprite.as<Armature>();
    if (before && look == entry.look)
        return;
    const auto [armature, movement] = look;
    const std::string_view shownArmature = std::exchange(entry.look, look).first;
    // Another movement of the same armature plays on the node that stands, wherever its warp has taken it.
    if (before && armature == shownArmature && before->hasMovement(movement)) {
        before->play(movement);
        return;
    }
    // A base in the middle of its warp hands its position and opacity to the new picture;
    // otherwise the picture stands fully opaque on its place. Both are read before takeArmature()
    // replaces the node.
    const Vec2 at = before && entry.isArriving ? before->position() : entry.posLocal;
    const double opacity = before && entry.isArriving ? before->opacity() : kOpaque;
    const bool wasMoving = before && before->hasAction(kWarpTag);
    Armature& sprite = takeArmature(entry.sprite, armature, movement, _objects.layers.animated, at, isUpdate ? -1 : 0);
    sprite.setOpacity(opacity);
    // The old node took its warp moves with it. The new one starts them again from where it is,
    // with full durations, under the same tag so that a further change of look finds them.
    if (wasMoving)
        sprite.runAction(act::spawn(act::moveTo(mapConfig::city_move_time, entry.posLocal),
                                    act::fadeIn(mapConfig::city_dispear_time)),
                         kWarpTag);
}

// Later cases override earlier ones: a running guide gives every base the player's name and
// colour, the own base gets them at any time, and an ally's base gets the alliance colour.
void BaseDrawer::drawName(BaseEntry& entry, bool isFirstDrawing) {
    const proto::RMap_Ship& base = entry.data;
    std::string name = base.sName;
    Color color = mapConfig::nameColor::mainCityColor;
    if (!guideManager().GuideOver()) {
        name = getText("MyName");
        color = mapConfig::nameColor::myMainCityColor;
    }
    if (isOwnBase(base)) {
        name = getText("MyName");
        color = mapConfig::nameColor::myMainCityColor;
        if (isFirstDrawing) {
            playerinfoMgr().maincityPosx = entry.coord.x;
            playerinfoMgr().maincityPosy = entry.coord.y;
            // The ring moves from wherever the base stood before.
            const int key = entry.coord.id();
            // The entry that had the ring may be gone already; then find() gives null and there is
            // nothing to take off.
            if (_ringKey && *_ringKey != key)
                if (auto* before = static_cast<BaseEntry*>(_objects.bases.find(*_ringKey)))
                    before->myBaseBottom.release();
            _ringKey = key;
            takeSprite(entry.myBaseBottom, "wm_bjtx_04.png", _objects.layers.animated, entry.posLocal + kRingOffset,
                       -2);
        }
        _objects.world().camera.setMapPosition();
    } else if (isAllied(base.nGangID)) {
        color = mapConfig::nameColor::myUnionColor;
    }
    // With the alliance name ABC and the player name Max this gives "[ABC]Max"; alliance id 0
    // leaves the bare name.
    const std::string text = base.nGangID == 0 ? name : formatText("[%s]%s", base.sGangName, name);
    // A label that exists keeps its node and isn't placed again, so an update during a warp
    // doesn't make the name jump.
    if (entry.label) {
        auto* label = entry.label.as<Label>();
        renameLabel(*label, text);
        label->setColor(color);
        return;
    }
    takeLabel(entry.label, _objects.layers.labels, text, color, nameAt(entry.coord));
}

void BaseDrawer::drawLevel(BaseEntry& entry) const {
    const Tile& tile = entry.coord;
    const auto& plate = mapConfig::MCLv;
    // The plate looks the same at every level and is taken once; the digits are replaced on each
    // call, which covers a new level.
    if (!entry.lvBG) {
        Sprite& background = takeSprite(entry.lvBG, "worldmap_baselvbg.png", _objects.layers.animated,
                                        tileToPosition(tile) + plate.offset, 2);
        background.setSkew({0, plate.skew});
        background.setScale(plate.scale);
    }
    entry.lvBGFNT.release();
    Label& digits = static_cast<Label&>(
        entry.lvBGFNT.set(poolManager().bitmapFont(_objects.layers.levels, std::to_string(entry.data.nLevel))));
    digits.setAnchor({0.5, 0.5});
    digits.setPosition(tileToPosition(tile) + plate.offset);
    digits.setSkew({0, plate.skew});
    digits.setScale(plate.scale);
}

void BaseDrawer::updateTile(BaseEntry& entry) const {
    proto::RMap_Ship& base = entry.data;
    const Vec2 at = entry.posLocal;
    if (!base.country.empty()) {
        // An unknown code is replaced in the entry itself, and the second lookup then finds the
        // default's flag. If the table lacks that too, no flag is taken.
        if (!table::nation_flags::find(base.country))
            base.country = kDefaultCountry;
        if (const auto* flag = table::nation_flags::find(base.country)) {
            Sprite& sprite = takeSprite(entry.nation, pictureName(flag->res()), _objects.layers.nations,
                                        at + Vec2(uiConfig::nationOffsetX, uiConfig::nationOffsetY));
            sprite.setScale(uiConfig::nationScale);
        }
    } else {
        entry.nation.release();
    }

    // Taken off first, so a base whose badge was dropped, or whose icon number isn't in the table,
    // ends up without one.
    entry.unionIcon.release();
    if (const auto* badge = base.nIcon > 0 ? table::alliance_badges_badges::find(base.nIcon) : nullptr) {
        Sprite& sprite = takeSprite(entry.unionIcon, pictureName(badge->icon_name()), _objects.layers.badges,
                                    at + Vec2(uiConfig::unionIconOffsetX, uiConfig::unionIconOffsetY));
        sprite.setScale(uiConfig::unionIconScale);
    }

    // The guards' posts have no mark of their own, and an empty glow would read as a broken one.
    const auto* post = base.nOfficer > 0 ? table::throne_position_position::find(base.nOfficer) : nullptr;
    if (guideManager().GuideOver() && post && post->mapIcon() != kNoPicture) {
        Node& mark = takeLayout(entry.officerIconNode, "ui/Node/thronewar_officer_icon", _objects.layers.kingdom,
                                at + Vec2(0, kMarkRise));
        mark.get<Image>("Image_icon").setFrame(pictureName(post->mapIcon()));
        if (auto* sparkle = mark.find<ParticleSystem>("Particle_1"))
            sparkle->restart();
    } else {
        entry.officerIconNode.release();
    }

    if (!base.strSignature.empty() && base.nOfficer <= 0) {
        if (!entry.nodeSignature)
            takeLayout(entry.nodeSignature, "ui/Node/node_worldmap_signature", _objects.layers.kingdom,
                       {at.x + uiConfig::nationOffsetX, at.y + mapConfig::playerSignatureLabelOffsetY});
        WidgetsOf(*entry.nodeSignature).setText("Text_signature", base.strSignature);
    } else if (entry.nodeSignature) {
        // Reached when the signature is empty or an office was gained. On the own base an emptied
        // signature keeps its plate with a substitute text; in the other cases the plate goes.
        if (isOwnBase(base) && base.nOfficer <= 0)
            WidgetsOf(*entry.nodeSignature).setText("Text_signature", getText("commander_setting_signaturenone"));
        else
            entry.nodeSignature.release();
    }
}

// nStatus packs two states in decimal digits: 1 burns, 10 is shielded, 11 is both, 0 neither. An
// effect already present is kept, so an update doesn't start it over.
void BaseDrawer::drawStates(BaseEntry& entry, Vec2 at, bool isUpdate) {
    entry.isFire = entry.data.nStatus % 10 >= 1;
    entry.isProtected = entry.data.nStatus / 10 >= 1;
    if (entry.isFire && !entry.fireSprite) {
        Armature& fire =
            takeArmature(entry.fireSprite, "worldmap_city", "map_city_fall_effect", _objects.layers.animated, at, 2);
        fire.setZ(isUpdate ? 2 : 1);
        keepEmittersRelative(fire);
    } else if (!entry.isFire) {
        entry.fireSprite.release();
    }
    if (entry.isProtected && !entry.protectedSprite)
        takeArmature(entry.protectedSprite, "worldmap_city", "map_city_peaceshield", _objects.layers.animated, at, 3);
    else if (!entry.isProtected)
        entry.protectedSprite.release();
}

// add() calls this while the picture and name still hang above the base, so their boxes are
// shifted to the landing place before the camera scrolls. With a part at height 500 that lands at
// 100, the box moves down by 400.
void BaseDrawer::bringIntoView(const BaseEntry& entry) {
    // Where the picture and the name come down to, on the screen: they start above it as they warp in.
    const auto landed = [](const Node& part, Vec2 place) {
        const Node& layer = *part.parent();
        const auto* armature = dynamic_cast<const Armature*>(&part);
        const Rect box = armature ? armature->toParentTransform().bounds(armature->bounds()) : part.boundingBox();
        const Vec2 low = layer.toWorld(Vec2(box.x, box.y) + place - part.position());
        const Vec2 high = layer.toWorld(Vec2(box.right(), box.top()) + place - part.position());
        return Rect(low, Size(high.x - low.x, high.y - low.y));
    };
    if (!entry.sprite || !entry.label)
        return;
    const Rect box = landed(*entry.sprite, entry.posLocal).united(landed(*entry.label, nameAt(entry.coord)));
    resouceMap& camera = _objects.world().camera;
    camera.scrollForMenu(box, camera.roomForMenus(), camera.coveredByHud());
}

void BaseDrawer::playOnce(std::string_view movement, Node& parent, Vec2 at, int z) const {
    Ref<Armature> effect = poolManager().effect("map_ship", movement);
    parent.addChild(effect, z);
    effect->setPosition(at);
    effect->setOpacity(kOpaque);
    // The handler keeps only a handle, which gives null if the effect is gone by then. Handlers
    // are cleared before pooling, so the next user of the armature doesn't set this one off.
    effect->play(movement, Repeat::Once).onComplete(_objects.bind([effect = Handle<Armature>(*effect)] {
        if (Armature* done = effect.get()) {
            done->clearHandlers();
            poolManager().intoPool(*done);
        }
    }));
}

// Unlike playOnce(), which waits for the animation's end, this runs for a given time and then
// pools the system.
void BaseDrawer::sparks(std::string_view file, Node& parent, Vec2 at, int z, Seconds lasting) const {
    Ref<ParticleSystem> system = poolManager().particles(file);
    parent.addChild(system, z);
    system->setPosition(at);
    // Its light stays on the base while the map is dragged under it.
    system->setPositionType(ParticlePosition::Relative);
    system->runAction(act::sequence(act::delay(lasting), act::call(_objects.bind([node = Handle<Node>(*system)] {
                                        if (Node* done = node.get())
                                            poolManager().intoPool(*done);
                                    }))));
}

// Lays out the arrival as delayed steps: sparks and background at once, the fall of picture and
// name after city_end_appear_time, and the front effect and the sound after delays of their own.
// Call it only once sprite and label exist.
void BaseDrawer::warpIn(BaseEntry& entry) {
    const Vec2 at = entry.posLocal;
    const Vec2 raise(0, mapConfig::city_target_offset_Y);
    entry.sprite->setPosition(at + raise);
    entry.sprite->setOpacity(0);
    entry.label->setPosition(nameAt(entry.coord) + raise);
    entry.label->setOpacity(0);
    // add() skips drawStates() for an arriving base, so the shield flag is set here and read when
    // the parts come down.
    entry.isProtected = entry.data.nStatus / 10 >= 1;

    sparks("map/png/citywarp_end1", _objects.layers.lines, at, -2, mapConfig::city_end_par_dispear_time);
    sparks("map/png/citywarp_end2", _objects.layers.lines, at + Vec2(0, mapConfig::city_end2_par_offset_Y), -3,
           mapConfig::city_end2_par_dispear_time);
    playOnce("mapcity_warpendbg", _objects.layers.warpBack, at, 0);

    // The steps name the entry they were meant for, and do nothing for another drawn under the key meanwhile.
    const int key = entry.key;
    const uint64_t serial = entry.serial;
    const auto mine = [this, key, serial]() -> BaseEntry* {
        auto* drawn = static_cast<BaseEntry*>(_objects.bases.find(key));
        return drawn && drawn->serial == serial ? drawn : nullptr;
    };
    Node& root = _objects.layers.root;
    // Until this is cleared, drawLook() leaves a replaced picture where the warp has brought it.
    entry.isArriving = true;
    root.after(mapConfig::city_end_appear_time, _objects.bind([this, mine, at] {
        BaseEntry* drawn = mine();
        if (!drawn)
            return;
        // Each comes down onto its own place, also a picture that an update has put in place of the first.
        const std::pair<PooledPart*, Vec2> parts[] = {{&drawn->sprite, at}, {&drawn->label, nameAt(drawn->coord)}};
        for (const auto& [part, place] : parts)
            mapObjectLayer::cityAppear(part->get(), place, kWarpTag);
        // The longer of the two times counts: with a move of 0.5 and a fade of 0.3 seconds, the
        // base stays arriving for 0.5 more.
        _objects.layers.root.after(std::max(mapConfig::city_move_time, mapConfig::city_dispear_time),
                                   _objects.bind([mine] {
                                       if (BaseEntry* landed = mine())
                                           landed->isArriving = false;
                                   }));
        // An update() in the meantime may have changed the flag or put up the shield already, so
        // both are looked at now.
        if (drawn->isProtected && !drawn->protectedSprite)
            takeArmature(drawn->protectedSprite, "worldmap_city", "map_city_peaceshield", _objects.layers.animated, at);
    }));
    root.after(mapConfig::city_end_play_delay_time,
               _objects.bind([this, at] { playOnce("mapcity_warpend", _objects.layers.lines, at, -1); }));
    root.after(mapConfig::city_appear_time_play,
               _objects.bind([] { audio().playSound("sound/map_citywarp_end.wav"); }));
}

// The counterpart of warpIn(): effects first, then after city_start_dispear_time the parts move
// and fade, and the last one to finish removes the entry. A second call for a leaving base does
// nothing, so the steps aren't queued twice.
void BaseDrawer::warpOut(int key) {
    auto* entry = static_cast<BaseEntry*>(_objects.bases.find(key));
    if (!entry || entry->isLeaving)
        return;
    entry->isLeaving = true;
    const Vec2 at = entry->posLocal;
    const uint64_t serial = entry->serial;
    const auto received = _objects.bases.received.find(key);
    const std::optional<uint64_t> heldSerial =
        received != _objects.bases.received.end() ? std::optional(received->second.serial) : std::nullopt;

    sparks("map/png/citywarp_start1", _objects.layers.lines, at, -1, mapConfig::city_anim_start_dispear_time);
    sparks("map/png/citywarp_start2", _objects.layers.lines, at + Vec2(0, mapConfig::city_anim_start2_offset_Y), -2,
           mapConfig::city_anim_start2_dispear_time);
    playOnce("mapcity_warpstartbg", _objects.layers.warpBack, at, 0);

    Node& root = _objects.layers.root;
    root.after(mapConfig::city_start_play_delay_time,
               _objects.bind([this, at] { playOnce("mapcity_warpstart", _objects.layers.lines, at, -1); }));
    root.after(mapConfig::city_dispear_time_play,
               _objects.bind([] { audio().playSound("sound/map_citywarp_start.wav"); }));

    const auto mine = [this, key, serial]() -> BaseEntry* {
        auto* drawn = static_cast<BaseEntry*>(_objects.bases.find(key));
        return drawn && drawn->serial == serial ? drawn : nullptr;
    };
    // If the record held at the start had serial 7 and 7 is still there, it is erased along with
    // the entry; if 8 has taken its place, it stays and a refresh is asked for. A record that came
    // where none was held stays too.
    const auto end = [this, key, mine, heldSerial] {
        if (!mine())
            return;
        _objects.remove(_objects.bases, key);
        const auto now = _objects.bases.received.find(key);
        if (now == _objects.bases.received.end())
            return;
        // A newcomer that arrived on the tile meanwhile is drawn at the next diff.
        if (heldSerial && now->second.serial == *heldSerial)
            _objects.bases.received.erase(now);
        else
            _objects.setRefresh();
    };
    root.after(mapConfig::city_start_dispear_time, _objects.bind([this, mine, end] {
        BaseEntry* drawn = mine();
        if (!drawn)
            return;
        drawn->lvBGFNT.release();
        drawn->lvBG.release();
        drawn->unionIcon.release();
        // Shared by the fades' callbacks, which outlive this step. With just a picture and a name
        // it counts up to 2, and the second fade to finish brings it to 0 and calls end().
        auto remaining = std::make_shared<int>(0);
        for (PooledPart* part : {&drawn->sprite, &drawn->label, &drawn->fireSprite, &drawn->protectedSprite}) {
            Node* node = part->get();
            if (!node)
                continue;
            ++*remaining;
            node->runAction(act::moveBy(mapConfig::city_move_time, {0, mapConfig::city_move_offset_Y}));
            node->runAction(
                act::sequence(act::fadeOut(mapConfig::city_dispear_time), act::call(_objects.bind([remaining, end] {
                                  if (--*remaining == 0)
                                      end();
                              }))));
        }
        // Without a single node no callback would come, and the entry would stay.
        if (*remaining == 0)
            end();
    }));
}

} // namespace brim::worldMap
