/*
 * Draws the marches on the map: a strip of flowing texture from start to end, and the fleet or
 * lone ship that flies along it. The drawer's add reads the message once to settle the direction,
 * the ships and whether a battle is still to be shown. After that updateMoveline, run once a
 * frame, takes each march's time from the clock and sets its opacity and position. It hands a
 * fleet over to updateBattle when its fight is due, and deletes marches that have come home. The
 * drawer reaches the rest of the map through hooks that it sets when built and clears when
 * destroyed.
 */
#include "app/config/mapConfig.h"
#include "app/config/ui/map.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/Drawers.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "app/rules/marches.h"
#include "app/ui/ShaderMgr.h"
#include "app/util/battleMath.h"
#include "app/util/flight.h"
#include "app/util/host.h"
#include "platform/animation/Armature.h"
#include "platform/base/Clock.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/Panel.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"

namespace brim::worldMap {
namespace {

using namespace mapConfig;
using rules::LineRelation;

constexpr std::string_view kShip = "map_ship";
constexpr double kLineHeight = 64;
/// The flow runs a fixed step a frame, as the game always has.
constexpr double kFlowStep = lineSpeed / (128 * 60);

/// A base under its peace shield takes no fight: the fleet that reaches it waits there until the server turns it home.
bool isShieldedBase(const mapObjectLayer& objects, int tileId) {
    // A monster on the tile settles the matter, so the table of bases is not asked at all.
    if (objects.monsters.find(tileId))
        return false;
    const auto* base = static_cast<const BaseEntry*>(objects.bases.find(tileId));
    return base && base->isProtected;
}

std::string_view textureOf(LineRelation relation) {
    switch (relation) {
    case LineRelation::Own:
        return "map/png/flight_course.png";
    case LineRelation::Ally:
        return "map/png/flight_course_ally.png";
    case LineRelation::Enemy:
        return "map/png/flight_course_enemy.png";
    case LineRelation::Others:
        return "map/png/flight_course_others.png";
    }
    return {};
}

/// Where a march starts or ends on a tile: bases, relics and castles stand taller.
Vec2 endPoint(int tileId, int kind) {
    const bool isTall = kind == ProtocolConst::RMAP_ITEM_TYPE_Ship || kind == ProtocolConst::LINE_ITEM_TYPE_Yiji ||
                        kind == ProtocolConst::RMAP_ITEM_TYPE_Castle;
    // The middle of the tile's width serves both cases; only the height of the point differs.
    return tileToPosition(utils::getPos(tileId)) + Vec2(kTileWidth / 2, isTall ? kTileWidth / 2 : kTileHeight / 2);
}

// Filled by kind, so the order of the kinds does not matter, and a kind without a ship of its own
// here keeps an empty stem. The heading's number is added to the stem: heading 3 of the lead gives
// "mapship_lead_3".
constexpr std::array<std::string_view, kLineKinds> kStems = [] {
    std::array<std::string_view, kLineKinds> stems{};
    stems[heroLine] = "mapship_lead_";
    stems[gunLine] = "mapship_gunship_";
    stems[tropedoLine] = "mapship_tropedoship_";
    stems[missileLine] = "mapship_missileship_";
    stems[laserLine] = "mapship_lasership_";
    return stems;
}();

// Fraction 0 gives the start and 1 the end: from x 100 to x 300, 0.25 gives 150.
Vec2 along(Vec2 from, Vec2 to, double fraction) {
    return from + (to - from) * fraction;
}

} // namespace

// Pairs the march's time with the moment it was known. followClock counts on from this pair, so
// small errors of single frames do not add up.
void LineEntry::setElapsed(double seconds) {
    elapsed = elapsedAtSync = seconds;
    syncedAt = monotonicTime();
}

// A march synced at 12 seconds stands at 15.5 when 3.5 seconds have passed. The cap at the full
// time means a finished march has exactly that time, so the time left never goes below zero.
void LineEntry::followClock() {
    elapsed = std::min(elapsedAtSync + (monotonicTime() - syncedAt).count(), static_cast<double>(data.nAllTime));
}

void LineEntry::release() {
    MapEntry::release();
    // The battle's lost ships, its death effect and the lead's shield go with it.
    battle.reset();
    // The lone ship goes back to its pool without the tap area that it carried.
    if (tapArea) {
        tapArea->removeFromParent();
        tapArea = nullptr;
    }
    ship.release();
    // The ships of a fleet are children of its node. They go back to their pool first, because
    // removing the fleet node before them would take them along.
    for (Model& model : models) {
        model.effects->clear();
        model.node.release();
    }
    models.clear();
    if (fleet) {
        fleet->stopAllActions();
        fleet->removeFromParent();
        fleet = nullptr;
    }
}

// Each hook set here captures the drawer or reads its entries, and has its counterpart in the
// destructor.
LineDrawer::LineDrawer(mapObjectLayer& objects) : _objects(objects) {
    objects.lines.drawer = this;
    objects.updateMoveline = [this] { updateMoveline(); };
    objects.delLine = [this](int id) { delLine(id); };
    objects.lineMisses = [](const Drawn<proto::RMap_Line>& drawn, const Rect& kept) {
        const auto& entry = static_cast<const LineEntry&>(drawn);
        // A march is judged by its whole line and not by where its ship is, since the strip can be
        // in view while the ship is far outside it.
        return !segmentTouches(entry.targetrPosition, entry.ownPosition, kept);
    };
    objects.lineResult = [this](int id) {
        if (auto* entry = static_cast<LineEntry*>(_objects.lines.find(id))) {
            // Runs when a result arrives for a drawn march. The entry's data must already hold the
            // new message with at least one result, as the first is taken without a test. The
            // clock is synced to that message too.
            entry->resultFlag = entry->data.vResult.front();
            entry->otherGotoFlag = rules::digitAt(entry->resultFlag->nTpFlag, ProtocolConst::LINE_TROOPFLAG_WAYOUT);
            entry->setElapsed(entry->data.nCurTime);
        }
    };
}

LineDrawer::~LineDrawer() {
    // The hooks must not outlive the drawer, whose address they captured.
    _objects.lines.drawer = nullptr;
    _objects.updateMoveline = nullptr;
    _objects.delLine = nullptr;
    _objects.lineMisses = nullptr;
    _objects.lineResult = nullptr;
}

bool LineDrawer::admits(int, const Received<proto::RMap_Line>& received) {
    // A fleet coming home with no ship left of its battle has nothing to draw.
    const proto::RMap_Line& line = received.data;
    const auto flags = utils::jiexiMoveLineTroop(line.nTpFlag);
    const bool isFleet = flags[dectLine] != 1 && flags[greedLine] != 1;
    // These marches are let through without counting ships: those on the way out, scouts and
    // gatherers, those early enough for their battle to be seen, and those without a result to
    // count from.
    if (rules::gotoFlagOf(line) != 0 || !isFleet || line.nCurTime <= canResumeBattleTime.count() ||
        line.vResult.empty())
        return true;
    const auto survivors = utils::jiexiMoveLineTroop(line.vResult.front().nTpFlag);
    // Relies on the ship kinds being numbered without a gap from heroLine to laserLine. One ship
    // of any of them is enough.
    for (int kind = heroLine; kind <= laserLine; ++kind)
        if (survivors[kind] > 0)
            return true;
    return false;
}

std::unique_ptr<Drawn<proto::RMap_Line>> LineDrawer::add(int key, Received<proto::RMap_Line>& received) {
    auto entry = std::make_unique<LineEntry>();
    proto::RMap_Line& line = received.data;
    entry->data = line;
    entry->coord = utils::getPos(line.nPos1);
    entry->tpFlagA = utils::jiexiMoveLineTroop(line.nTpFlag);
    entry->gotoFlag = rules::gotoFlagOf(line);
    entry->battleFlag = rules::fightsAtEnd(line);
    // Must come before the test for an early march below, which reads the elapsed time.
    entry->setElapsed(line.nCurTime);
    entry->look = entry->tpFlagA[dectLine] == 1    ? LineEntry::Look::Scout
                  : entry->tpFlagA[greedLine] == 1 ? LineEntry::Look::Gatherer
                                                   : LineEntry::Look::Fleet;
    const bool isFleet = entry->look == LineEntry::Look::Fleet;

    int from = line.nPos1, to = line.nPos2;
    // One number packs both kinds: the start is in the ten-thousands and the end in the last four
    // digits, so 30005 gives 3 and 5. Swapping the ends below must swap the kinds as well.
    int fromKind = line.nPointType / 10000, toKind = line.nPointType % 10000;
    entry->nPos3 = to;
    const bool isEarly = entry->elapsed <= canResumeBattleTime.count();
    if (entry->gotoFlag == 0 && isFleet && isEarly && entry->battleFlag) {
        // Its battle at the target is still to be seen: the line runs as it did on the way out.
        std::swap(from, to);
        std::swap(fromKind, toKind);
        // Makes updateMoveline hand the fleet to its battle, and keeps the march from being
        // deleted as one that has come home.
        entry->needBattle = true;
        // A march home starts where it fought, so the battle's tile is nPos1 here. In the other
        // cases it stays the end of the line, as set above.
        entry->nPos3 = line.nPos1;
        if (!line.vResult.empty())
            entry->resultFlag = line.vResult.front();
    } else if (entry->gotoFlag == 0 && isFleet && !isEarly && !line.vResult.empty()) {
        // The survivors fly home.
        entry->tpFlagA = utils::jiexiMoveLineTroop(line.vResult.front().nTpFlag);
    } else if (entry->gotoFlag == 1 && !line.vResult.empty()) {
        entry->resultFlag = line.vResult.front();
    }

    const LineRelation relation = rules::lineRelation(line,
                                                      {.name = mapObjectLayer::viewer().name,
                                                       .allianceId = mapObjectLayer::viewer().allianceId,
                                                       .basePos = playerinfoMgr().basic().nBasePos},
                                                      received.attackMe);
    // From here on targetrPosition is where the ships start and ownPosition where the line ends,
    // also for a march whose ends were swapped.
    entry->targetrPosition = endPoint(from, fromKind);
    entry->ownPosition = endPoint(to, toKind);
    const Vec2 way = entry->ownPosition - entry->targetrPosition;
    entry->distance = std::hypot(way.x, way.y);
    entry->lineAngle = battleMath::getLineJiaodu(entry->ownPosition, entry->targetrPosition);

    ObjectLayers& layers = _objects.layers;
    Sprite& sprite = entry->sprite.set(poolManager().tiledSprite(textureOf(relation), layers.lines));
    // Anchored at the middle of its left edge, the strip starts at the march's start, stretches by
    // its width and turns about that point.
    sprite.setAnchor({0, 0.5});
    sprite.setPosition(entry->targetrPosition);
    sprite.setSize({entry->distance, kLineHeight});
    sprite.setRotation(entry->lineAngle);
    sprite.setOpacity(kOpaque);
    sprite.setVisible(true);
    sprite.setMaterial(shaderMgr().getShaderGL(ShaderMgr::uv_tile));
    // The flow is shared by all the strips, so a new march sets the pattern of the others back to
    // its start too.
    _flow = 0;

    // A fleet that is heading out or has a battle to show halts before the end of the line. One on
    // its plain way home, a scout or a gatherer gets the other fraction.
    const bool stopsShort = isFleet && (entry->gotoFlag == 1 || entry->battleFlag || isEarly);
    entry->endPos = along(entry->targetrPosition, entry->ownPosition, rules::endFraction(entry->distance, stopsShort));

    const int heading = rules::headingIndex(entry->lineAngle);
    if (isFleet) {
        buildFleet(*entry, heading);
    } else {
        // Only a scout can have the alien look, and needRefresh then picks the tutorial's variant
        // of it.
        const bool isAlien = entry->look == LineEntry::Look::Scout && entry->tpFlagA[modelLine] > 0;
        const std::string movement =
            entry->look == LineEntry::Look::Gatherer
                ? fmt::format("mapship_gathership{}", heading)
                : fmt::format("{}{}",
                              isAlien ? (received.needRefresh ? "mapship_tutorial_alien_" : "mapship_alienship_")
                                      : "mapship_scoutship_",
                              heading);
        Armature& ship = takeArmature(entry->ship, kShip, movement, layers.fleets, entry->targetrPosition);
        // Invisible until the next pass of updateMoveline works out its opacity; otherwise it
        // would flash up before fading in.
        ship.setOpacity(0);
        addTapArea(*entry, ship);
    }
    entry->posLocal = entry->targetrPosition;
    received.posLocal = entry->targetrPosition;
    if (onDrawn) {
        // Told once the entry stands in its table, in the next frame.
        _objects.layers.root.after(0s, _objects.bind([this, key] {
            // Tested a second time, because the hook may have been cleared during the frame in
            // between.
            if (onDrawn)
                onDrawn(key);
        }));
    }
    return entry;
}

// Builds one node for the whole fleet and hangs the ships on it at their places in the formation.
// Turning that node with the line turns the formation, so the places need no calculation for each
// direction.
void LineDrawer::buildFleet(LineEntry& entry, int heading) {
    entry.fleet = make<Node>();
    _objects.layers.fleets.addChild(entry.fleet);
    entry.fleet->setPosition(entry.targetrPosition);
    entry.fleet->setRotation(entry.lineAngle - 90);
    const auto places = rules::formationPlaces(entry.tpFlagA);
    for (const rules::FormationPlace& place : places) {
        LineEntry::Model& model = entry.models.emplace_back();
        model.row = place.row;
        model.kind = place.kind;
        model.out = place.out;
        model.home = place.home;
        model.backName = fmt::format("{}{}", kStems[place.kind], rules::backIndex(heading));
        Armature& ship =
            takeArmature(model.node, kShip, fmt::format("{}{}", kStems[place.kind], heading), *entry.fleet, place.out);
        // Cancels the fleet's turn, because the heading is already in the picture. With a line at
        // 30 degrees the fleet has -60 and the ship 420, together 360, so the ship stands upright.
        ship.setRotation(450 - entry.lineAngle);
        ship.setOpacity(0);
        // Ends as the highest row plus one, which rowOpacities needs to fade the rows in one after
        // another.
        entry.rows = std::max(entry.rows, place.row + 1);
    }
    addTapArea(entry, *entry.fleet);
}

void LineDrawer::addTapArea(LineEntry& entry, Node& ship) {
    // A tap on the fleet asks for its march, whose answer opens its menu.
    auto area = make<Panel>();
    area->setSize(uiConfig::shipClickArea);
    area->setAnchor({0.5, 0.5});
    // The touch goes on to what lies below, so the map can still be dragged from on top of a ship.
    area->setSwallowTouches(false);
    // The callback keeps the id and looks the march up when touched, since the entry may be gone
    // by then. A march that is in its battle has canTouch off and sends nothing.
    const int id = entry.data.nID;
    area->setOnTouch(_objects.bind([this, id](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Ended)
            return;
        const auto* drawn = static_cast<const LineEntry*>(_objects.lines.find(id));
        if (drawn && drawn->canTouch)
            networkManager().send2Socket(proto::CSLineDetailReq{.nLnID = id, .nTpID = -1});
    }));
    ship.addChild(area);
    entry.tapArea = area;
}

// Measured towards endPos, which may lie short of the line's end, and not towards ownPosition.
Vec2 LineDrawer::computeNowPos(const LineEntry& entry, double fadeOut) {
    return along(entry.targetrPosition, entry.endPos, rules::marchFraction(entry.data, entry.elapsed, fadeOut));
}

// Falls back to the start of the line when the entry holds neither a fleet nor a ship.
Vec2 LineDrawer::shipPosition(const LineEntry& entry) {
    if (entry.fleet)
        return entry.fleet->position();
    return entry.ship ? entry.ship->position() : entry.targetrPosition;
}

// An entry has either a lone ship or the models of a fleet, so one of the two steps finds nothing
// to do.
void LineDrawer::fleetOpacity(LineEntry& entry, double opacity) {
    if (entry.ship)
        entry.ship->setOpacity(opacity);
    for (LineEntry::Model& model : entry.models)
        model.node->setOpacity(opacity);
}

// Rows appear from the front. With one opaque row out of three, row 0 is full, row 1 is fading in
// and row 2 is not touched, keeping the zero opacity from buildFleet.
void LineDrawer::rowOpacities(LineEntry& entry) {
    const rules::RowFade fade = rules::rowFade(entry.elapsed, alphaJiangeTime.count(), entry.rows);
    for (LineEntry::Model& model : entry.models) {
        if (model.row < fade.opaqueRows)
            model.node->setOpacity(kOpaque);
        else if (model.row == fade.opaqueRows)
            model.node->setOpacity(fade.fadingOpacity);
    }
}

void LineDrawer::updateMoveline() {
    const double fadeIn = alphaJiangeTime.count(), fadeOut = alphaBackJiangeTime.count();
    // Held as a flag and a plain id: comparing the optional itself trips a false uninitialised-use warning.
    const std::optional<int> followedLine = followed ? followed() : std::nullopt;
    const bool isFollowing = followedLine.has_value();
    const int following = followedLine.value_or(0);
    // Finished marches are collected and deleted after the loop, because delLine changes the table
    // that the loop walks through.
    _ending.clear();
    for (auto& [id, drawn] : _objects.lines.drawn) {
        auto& entry = static_cast<LineEntry&>(*drawn);
        const double total = entry.data.nAllTime;
        entry.followClock();
        if (entry.elapsed >= total) {
            if (isFollowing && following == id && _objects.closeMenu)
                _objects.closeMenu();
            // Only a march home with no battle left to show ends here. One on the way out stays at
            // its end point.
            if (entry.gotoFlag == 0 && !entry.needBattle) {
                _ending.push_back(id);
                continue;
            }
        }
        const double left = total - entry.elapsed;
        // Fades in, holds, then fades out. With a fade of 2 seconds, half a second gives a quarter
        // of full opacity. On a march shorter than both fades, fading in comes first.
        const auto fading = [&] {
            if (entry.elapsed < fadeIn)
                return kOpaque * entry.elapsed / fadeIn;
            return left < fadeOut ? kOpaque * left / fadeOut : kOpaque;
        };
        Vec2 position;
        if (entry.gotoFlag == 1 && entry.fleet) {
            position = computeNowPos(entry, 0);
            // The shield is asked about only until the battle starts; once firstBattle is set, a
            // shield raised later does not send the fleet back to waiting. This branch leaves the
            // opacities alone, so they are not overwritten during the fight.
            if (entry.battleFlag && entry.elapsed >= total &&
                (entry.firstBattle || !isShieldedBase(_objects, entry.nPos3))) {
                // It fights there, until the battle hands it back as a march home.
                if (!entry.firstBattle) {
                    entry.canTouch = false;
                    entry.firstBattle = true;
                    if (updateBattle) {
                        updateBattle(entry, 0);
                        // The battle has the fleet now, so its position is not set again in this
                        // pass.
                        continue;
                    }
                }
            } else {
                rowOpacities(entry);
            }
        } else if (entry.gotoFlag == 1) {
            // Not a fleet, so add has given it a ship, and no test is needed.
            entry.ship->setOpacity(fading());
            position = computeNowPos(entry, fadeOut);
        } else {
            entry.canTouch = true;
            // A battle met on arrival starts at 0, but this one starts at the time already
            // elapsed, so a player who opens the map late joins it midway.
            if (entry.fleet && entry.needBattle && entry.battleFlag && updateBattle) {
                // Its battle is replayed from where it stands, and hands it back as an ordinary march home.
                updateBattle(entry, entry.elapsed);
                continue;
            }
            // A fleet going home fades out but not in. A lone ship does both, so its opacity is
            // written once more below, and that has to come second.
            fleetOpacity(entry, left < fadeOut ? kOpaque * left / fadeOut : kOpaque);
            if (entry.ship)
                entry.ship->setOpacity(fading());
            position = computeNowPos(entry, fadeOut);
        }
        (entry.fleet ? *entry.fleet : *entry.ship).setPosition(position);
        if (isFollowing && following == id && _objects.followMenu)
            _objects.followMenu(position);
    }
    for (const int id : _ending)
        delLine(id);
    if (!_objects.lines.drawn.empty()) {
        // The step is the same for each frame and the offset is wrapped by a whole 1, so it stays
        // between -1 and 1: -1.002 becomes -0.002. The strips share one material, so setting it
        // once moves them all.
        _flow -= kFlowStep;
        if (_flow < -1)
            _flow += 1;
        if (_flow > 1)
            _flow -= 1;
        shaderMgr().getShaderGL(ShaderMgr::uv_tile)->set("u_StartX", _flow);
    }
}

// Null both when no march is followed and when the followed one is not drawn.
const LineEntry* LineDrawer::followedEntry() const {
    const std::optional<int> id = followed ? followed() : std::nullopt;
    return id ? static_cast<const LineEntry*>(_objects.lines.find(*id)) : nullptr;
}

void LineDrawer::delLine(int id) {
    // An empty optional equals no id, so the menu closes only for the march it follows, and before
    // the entry is removed.
    if (followed && followed() == id && _objects.closeMenu)
        _objects.closeMenu();
    _objects.remove(_objects.lines, id);
    _objects.lines.received.erase(id);
    _objects.lines.queued.erase(id);
}

// Looks at drawn marches only, and at the target from the message. Marches home have a gotoFlag of
// 0 and do not count.
bool LineDrawer::isHaveMoveToLine(int tileId) const {
    for (const auto& [id, drawn] : _objects.lines.drawn) {
        const auto& entry = static_cast<const LineEntry&>(*drawn);
        if (entry.data.nPos2 == tileId && entry.gotoFlag == 1)
            return true;
    }
    return false;
}

bool LineDrawer::isHaveSelfLine(int tileId) const {
    // Ownership is told by the player's name, which is read once before the loop.
    const std::string name = mapObjectLayer::viewer().name;
    for (const auto& [id, drawn] : _objects.lines.drawn) {
        const auto& entry = static_cast<const LineEntry&>(*drawn);
        if (entry.data.nPos2 == tileId && entry.gotoFlag == 1 && entry.data.sName == name)
            return true;
    }
    return false;
}

} // namespace brim::worldMap
