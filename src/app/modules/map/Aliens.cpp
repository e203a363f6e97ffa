/*
 * Draws the monsters of the world map and keeps the health bar of event monsters up to date.
 * `admits` decides whether a record may be drawn, `add` builds its nodes, and `update` refreshes
 * the bar through `setPercent`. A monster flagged with `needMove` takes another path: it flies in
 * as a ship with a moving label and gets no bar. The nodes come from pools, so `release` has to
 * end what still runs on them. An event monster's bar also carries a timer that removes the
 * monster when its time is up.
 */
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
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"
#include "platform/text/TextBlock.h"
#include "tables/map_monster_map_monster.h"

namespace brim::worldMap {
namespace {

using table::map_monster_map_monster;

constexpr int kEventMonster = 3;
// Health comes in hundredths of a percent, so 10000 is full and 1234 reads "12.34%".
constexpr int kFullHealth = 10000;
constexpr Seconds kBarTick = 0.1s;
constexpr Seconds kTextStands = 3s;
constexpr Seconds kTextFades = 0.8s;
constexpr int kTextCycleTag = 9528;
constexpr Seconds kFlyInTime = 20s;
/// How far out the guide's monster starts, as a share of its tile's distance from the player's base.
constexpr double kFlyInReach = 1.2;

std::string percentText(int percent) {
    return fmt::format("{:.2f}%", percent / 100.0);
}

} // namespace

void MonsterEntry::release() {
    // The bar keeps its timers while it waits in the pool; they end here.
    if (Node* bar = monsterHp.get())
        if (Node* number = bar->find<Node>("Text_hp_num")) {
            number->cancelTimers();
            number->stopAllActions();
        }
    // The base class releases first, and then the bar and the glow, which belong to this type of
    // entry.
    MapEntry::release();
    monsterHp.release();
    monsterBottom.release();
}

// Registers itself with the layer's monster store by raw pointer, so the drawer must outlive the
// store's use of it.
MonsterDrawer::MonsterDrawer(mapObjectLayer& objects) : _objects(objects) {
    objects.monsters.drawer = this;
}

bool MonsterDrawer::admits(int, const Received<proto::RMap_Monster>& received) {
    // Ids below 1 are looked up as 1, the same replacement that `add` makes, so both see the same
    // row.
    const auto* row = map_monster_map_monster::find(std::max(received.data.nID, 1));
    if (!row)
        return false;
    // An event monster whose removal time has come is turned away; for other types the removal
    // time is not looked at.
    return row->map_monster_type() != kEventMonster || received.data.nRmTime - gameTime() > 0;
}

std::unique_ptr<Drawn<proto::RMap_Monster>> MonsterDrawer::add(int key, Received<proto::RMap_Monster>& received) {
    proto::RMap_Monster& monster = received.data;
    // Corrects the received record itself, before it is copied into the entry, so both carry an id
    // that has a row.
    if (monster.nID <= 0)
        monster.nID = 1;
    // Relies on `admits` having found this row.
    const auto& row = map_monster_map_monster::get(monster.nID);
    auto entry = newEntry<MonsterEntry>(key, received);
    entry->data = monster;
    const Vec2 corner = tileToPosition(entry->coord);
    const Vec2 nameAt = corner + Vec2(mapConfig::resNameOffX, mapConfig::resNameOffY);
    const Vec2 at = corner + offsetOf(row.map_monsteroffset());
    // A monster covers one tile; the grid is told of it before the paths part, so one that flies
    // in holds its tile from the start.
    entry->tiles = {key};
    _objects.grid.write(key, {.resType = MapKind::Monster, .nPos = key});

    // Leaves before the record is given its place at the end, which `flyIn` depends on.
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
        // The glow pulses without end, down to the configured opacity and back to full in equal
        // times.
        glow.runAction(act::forever(act::sequence(
            act::fadeTo(mapConfig::eventMonsterBottomFadeToTime, mapConfig::eventMonsterBottomFadeToOpacity),
            act::fadeTo(mapConfig::eventMonsterBottomFadeToTime, kOpaque))));
        // Called once here, so the bar shows the right health from the start without waiting for
        // an update.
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
    // With the tile 1000 from the base the ship starts at 1200 on the same line and covers the
    // last 200 in 20 seconds.
    const Vec2 from = base + (at - base) * kFlyInReach;
    const int heading = rules::headingIndex(battleMath::getLineJiaodu(base, at));
    Armature& ship = takeArmature(entry.sprite, "map_ship", fmt::format("mapship_tutorial_alien_{}", heading),
                                  _objects.layers.fleets, from);
    ship.runAction(act::moveTo(kFlyInTime, at));
    // Starts with the same offset as the ship and moves for the same time, so the name stays
    // beside it all the way.
    Label& label = takeLabel(entry.label, _objects.layers.labels,
                             getText("WorldMapMonsterLvTips", row.map_monsterlv(), row.map_monstername()),
                             mapConfig::nameColor::monsterColor, nameAt + (from - at));
    label.runAction(act::moveTo(kFlyInTime, nameAt));
    // Its record gets no place while it flies, so the store never culls it.
    entry.posLocal = at;
}

void MonsterDrawer::update(Drawn<proto::RMap_Monster>& drawn) {
    // The cast holds because `add` creates its entries as `MonsterEntry`.
    auto& entry = static_cast<MonsterEntry&>(drawn);
    if (entry.isEventMonster)
        setPercent(entry);
}

// Starts the bar's text over for each update: the old cycle and timer are ended and new ones take
// the current health and removal time.
void MonsterDrawer::setPercent(MonsterEntry& entry) {
    Node* bar = entry.monsterHp.get();
    if (!bar)
        return;
    // Keeps the fill between 0 and 1 whatever arrives: 12000 counts as 10000.
    const int percent = std::clamp<int>(entry.data.nHpPct, 0, kFullHealth);
    const double leaves = entry.data.nRmTime;
    WidgetsOf widgets(*bar);
    widgets.bar("Image_hpbar").setFraction(percent / static_cast<double>(kFullHealth));
    Node& number = widgets.node("Text_hp_num");
    widgets.setText("Text_hp_num", percentText(percent));
    // Without these two, another fade cycle and another timer would pile up on the same label with
    // every update, and the old timer would go on writing the old health.
    number.stopAllActions();
    number.cancelTimers();
    // A cycle stopped in mid-fade leaves the label half transparent; the new one expects to start
    // from full.
    number.setOpacity(kOpaque);

    // The text stands for three seconds, and turns between the health and the time left while it is faded out.
    auto showsTime = std::make_shared<bool>(false);
    // A full turn takes 3 + 0.8 + 0.8 = 4.6 seconds. The flag is shared with the timer below,
    // which does the writing, so this action changes no text itself.
    number.runAction(act::forever(act::sequence(act::delay(kTextStands), act::fadeOut(kTextFades),
                                                act::call(_objects.bind([showsTime] { *showsTime = !*showsTime; })),
                                                act::fadeIn(kTextFades))),
                     kTextCycleTag);
    // The timer keeps the key and the serial instead of the entry, which may be gone by the time
    // it fires.
    const int key = entry.coord.id();
    const uint64_t serial = entry.serial;
    auto lastShown = std::make_shared<std::string>();
    number.every(kBarTick, _objects.bind([this, key, serial, leaves, percent, showsTime, lastShown,
                                          handle = Handle<Node>(number)] {
        const double left = leaves - gameTime();
        // The key names a tile, where another monster may stand by now. The serial has to match
        // too, so that an old timer does not remove the newcomer.
        if (left < 0) {
            const auto* drawn = _objects.monsters.find(key);
            if (drawn && drawn->serial == serial)
                _objects.delMonster(key);
            return;
        }
        // The health is the value captured when the timer was set; the time is worked out anew on
        // each tick.
        std::string text = *showsTime ? utils::durationText(left) : percentText(percent);
        auto* label = dynamic_cast<TextBlock*>(handle.get());
        // Ten ticks a second mostly bring the same text, so the label is set on a change alone.
        // `lastShown` starts empty, which lets the first tick write.
        if (label && text != *lastShown) {
            label->setString(text);
            *lastShown = std::move(text);
        }
    }));
}

} // namespace brim::worldMap
