#include <algorithm>
#include <cmath>
#include <optional>

#include "app/modules/map/Drawers.h"
#include "app/modules/map/MapBackdrop.h"
#include "app/modules/map/MapBattle.h"
#include "app/modules/map/TerritoryLayer.h"
#include "app/modules/map/TroopList.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "app/routes/map.h"
#include "app/ui/stack/UIManager.h"
#include "platform/animation/Armature.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"
#include "tools/drive/Command.h"
#include "tools/drive/gestures.h"
#include "tools/drive/nodes.h"

// The world map: a tap on a tile, and what the map holds.
namespace brim::drive {
namespace {

WorldMap& openMap() {
    auto* screen = UIMgr().find<route::ResMapLayer>();
    if (!screen)
        failWith("the world map is not open");
    return screen->world();
}

template <class Table>
Json kindState(const Table& table) {
    return Json::object({{"received", static_cast<int>(table.received.size())},
                         {"drawn", static_cast<int>(table.drawn.size())},
                         {"queued", static_cast<int>(table.queued.size())}});
}

/// The battles on the map: those still fighting, the ships drawn in fleets that fight or fought, the effects alive on
/// ships and targets, the fleets that the targets count as fighting them, the latest second that a battle was set up
/// at (0 for an arrival, more for a replay), and the living nodes of the pools that serve them.
Json battleState(const worldMap::mapObjectLayer& objects) {
    int fighting = 0, ships = 0, effects = 0, engaged = 0;
    double started = 0;
    for (const auto& [id, drawn] : objects.lines.drawn) {
        const auto& entry = static_cast<const worldMap::LineEntry&>(*drawn);
        if (!entry.battle)
            continue;
        started = std::max(started, entry.battle->started);
        fighting += entry.battle->battleContinueFlag ? 1 : 0;
        ships += static_cast<int>(entry.models.size());
        effects += static_cast<int>(entry.battle->effects->size() + entry.battle->needBombShip.size());
        for (const auto& model : entry.models)
            effects += static_cast<int>(model.effects->size());
    }
    // Fleets that the targets count as fighting them.
    for (const auto& [key, drawn] : objects.monsters.drawn) {
        effects += static_cast<int>(drawn->effects.size());
        engaged += drawn->fireCounter.value_or(0);
    }
    for (const auto& [key, drawn] : objects.bases.drawn) {
        effects += static_cast<int>(drawn->effects.size());
        engaged += drawn->fireCounter.value_or(0);
    }
    // The effects' pools are the ships' name followed by their first movement.
    size_t effectPools = 0;
    for (const auto& [key, size] : poolManager().sizes())
        effectPools += key.starts_with("map_shipmapship_") ? size : 0;
    return Json::object({{"fighting", fighting},
                         {"ships", ships},
                         {"effects", effects},
                         {"engaged", engaged},
                         {"started", started},
                         {"shipPool", static_cast<int>(poolManager().sizeOf("map_ship"))},
                         {"effectPools", static_cast<int>(effectPools)},
                         {"firePool", static_cast<int>(poolManager().sizeOf("map/png/map_battle_eff"))}});
}

/// The drawn bases whose picture has come to rest away from its tile.
int basesAstray(const worldMap::mapObjectLayer& objects) {
    int astray = 0;
    for (const auto& [key, drawn] : objects.bases.drawn) {
        const Node* sprite = drawn->sprite.get();
        if (sprite && sprite->actionCount() == 0 && sprite->position().distanceTo(drawn->posLocal) > 0.5)
            ++astray;
    }
    return astray;
}

/// The bookmarks' stars that stand on a drawn base's picture rather than beside it.
int starsOnBases(const worldMap::mapObjectLayer& objects) {
    std::vector<Rect> pictures;
    for (const auto& [key, drawn] : objects.bases.drawn)
        if (const auto* picture = drawn->sprite.as<Armature>(); picture && picture->parent()) {
            const Rect box = picture->toParentTransform().bounds(picture->bounds());
            const Vec2 low = picture->parent()->toWorld({box.x, box.y});
            const Vec2 high = picture->parent()->toWorld({box.right(), box.top()});
            pictures.emplace_back(low.x, low.y, high.x - low.x, high.y - low.y);
        }
    int on = 0;
    for (const Node* star : findShown("ResMapLayer/Image_bookmark"))
        on += std::ranges::any_of(pictures, [&](const Rect& picture) { return picture.intersects(star->worldBox()); });
    return on;
}

/// The drawn bases that show that mark: their fire, or their shield.
int basesShowing(const worldMap::mapObjectLayer& objects, worldMap::PooledPart worldMap::BaseEntry::*mark) {
    int showing = 0;
    for (const auto& [key, drawn] : objects.bases.drawn)
        if (const Node* node = (static_cast<const worldMap::BaseEntry&>(*drawn).*mark).get(); node && node->isVisible())
            ++showing;
    return showing;
}

/// The height on the screen, in points, of the smallest level that a drawn base shows: the digits' cap height, which
/// is 0.65 of the font's size, on a line 1.2 of it high.
double smallestLevel(const worldMap::mapObjectLayer& objects) {
    constexpr double kCapOfLine = 0.65 / 1.2;
    double smallest = 0;
    for (const auto& [key, drawn] : objects.bases.drawn)
        if (const Node* digits = static_cast<const worldMap::BaseEntry&>(*drawn).lvBGFNT.get();
            digits && digits->isShown()) {
            const double height = digits->worldBox().height * kCapOfLine;
            smallest = smallest == 0 ? height : std::min(smallest, height);
        }
    return std::round(smallest * 10) / 10;
}

/// The level plates and digits of drawn points that stand square on the screen, not on the slant of the ground.
int platesUnslanted(const worldMap::mapObjectLayer& objects) {
    int square = 0;
    for (const auto& [key, drawn] : objects.resources.drawn) {
        const auto& point = static_cast<const worldMap::PointEntry&>(*drawn);
        for (const Node* part : {point.lvBG.get(), point.lvBGFNT.get()})
            if (part && part->isShown() && part->skew().y == 0)
                ++square;
    }
    return square;
}

/// The drawn marches' ship models, and how many lines show each course picture (`flight_course_enemy` and the like),
/// which tells whose march each line is.
void addLineLooks(const worldMap::mapObjectLayer& objects, Json& lines) {
    int ships = 0;
    std::map<std::string, int> courses;
    for (const auto& [id, drawn] : objects.lines.drawn) {
        const auto& entry = static_cast<const worldMap::LineEntry&>(*drawn);
        ships += static_cast<int>(entry.models.size()) + (entry.ship ? 1 : 0);
        if (const auto* course = entry.sprite.as<Sprite>()) {
            std::string_view frame = course->frameName();
            frame = frame.substr(frame.rfind('/') + 1);
            ++courses[std::string(frame.substr(0, frame.rfind('.')))];
        }
    }
    lines.set("ships", ships);
    Json shown = Json::object();
    for (const auto& [course, count] : courses)
        shown.set(course, count);
    lines.set("courses", shown);
}

/// The names shown on the map without the plate under them.
template <class Table>
int namesUnplated(const Table& table) {
    int bare = 0;
    for (const auto& [key, drawn] : table.drawn)
        if (const Node* label = drawn->label.get(); label && label->isShown())
            if (const Node* plate = label->find("NamePlate"); !plate || !plate->isVisible())
                ++bare;
    return bare;
}

/// The names shown on the map in more than one line whose lines do not stand centred one over the other, as a point's
/// name does over its occupant's.
template <class Table>
int namesOffCentre(const Table& table) {
    int off = 0;
    for (const auto& [key, drawn] : table.drawn) {
        const auto* label = dynamic_cast<const Label*>(drawn->label.get());
        if (!label || !label->isShown() || label->textLayout().lines().size() < 2)
            continue;
        const double middle = label->textLayout().size().width / 2;
        // The occupant's line begins with a blank, which may put it half a blank beside the middle.
        if (std::ranges::any_of(label->textLayout().lines(),
                                [&](const TextLine& line) { return std::abs(line.bounds.center().x - middle) > 4; }))
            ++off;
    }
    return off;
}

/// The names shown on the map that stand partly under the display's controls: the coordinates and their tools, the
/// columns down the display's sides and those at its foot.
template <class Table>
int namesUnderControls(const Table& table, const WorldMap& map) {
    std::vector<Rect> controls;
    for (const char* name : {"Panel_coordinate", "Panel_progress", "Panel_offers", "Panel_sides", "Panel_inviteLane"})
        if (const Node* column = map.hud.find<Node>(name); column && column->isShown())
            for (const Node* control : column->children())
                if (control->isVisible())
                    controls.push_back(control->worldBox());
    int under = 0;
    for (const auto& [key, drawn] : table.drawn)
        if (const Node* label = drawn->label.get(); label && label->isShown())
            if (std::ranges::any_of(controls, [&](const Rect& box) { return box.intersects(label->worldBox()); }))
                ++under;
    return under;
}

/// The throne's offices whose marks stand over drawn bases, in order.
Json officesMarked(const worldMap::mapObjectLayer& objects) {
    std::vector<int> offices;
    for (const auto& [key, drawn] : objects.bases.drawn)
        if (const Node* mark = static_cast<const worldMap::BaseEntry&>(*drawn).officerIconNode.get();
            mark && mark->isVisible())
            offices.push_back(drawn->data.nOfficer);
    std::ranges::sort(offices);
    Json marked = Json::array();
    for (const int office : offices)
        marked.push(office);
    return marked;
}

/// The drawn objects of a kind whose pictures reach under the map's coordinates at the top.
template <class Table>
int underCoordinates(const Table& table, const WorldMap& map) {
    const Rect bar = map.hud.get("Panel_coordinate").worldBox();
    int under = 0;
    for (const auto& [key, drawn] : table.drawn)
        if (const Node* picture = drawn->sprite.get();
            picture && picture->isShown() && picture->worldBox().intersects(bar))
            ++under;
    return under;
}

/// The names shown on the map that stand partly under the alliance's badge beside another's base.
int namesUnderBadges(const worldMap::mapObjectLayer& objects) {
    std::vector<std::pair<Rect, const Node*>> badges;
    for (const auto& [key, base] : objects.bases.drawn)
        if (const Node* badge = static_cast<const worldMap::BaseEntry&>(*base).unionIcon.get();
            badge && badge->isShown())
            badges.emplace_back(badge->worldBox(), base->label.get());
    int under = 0;
    const auto count = [&](const auto& table) {
        for (const auto& [key, drawn] : table.drawn)
            if (const Node* label = drawn->label.get(); label && label->isShown())
                under += std::ranges::any_of(badges, [&](const auto& badge) {
                    return badge.second != label && badge.first.intersects(label->worldBox());
                });
    };
    count(objects.resources);
    count(objects.bases);
    count(objects.monsters);
    count(objects.others);
    return under;
}

/// The bases' names that stand over the picture of a resource point.
int baseNamesOverPoints(const worldMap::mapObjectLayer& objects) {
    int over = 0;
    for (const auto& [key, base] : objects.bases.drawn) {
        const Node* name = base->label.get();
        if (!name || !name->isShown())
            continue;
        for (const auto& [spot, point] : objects.resources.drawn)
            if (const Node* picture = point->sprite.get();
                picture && picture->isShown() && picture->worldBox().intersects(name->worldBox())) {
                ++over;
                break;
            }
    }
    return over;
}

/// The tile that a journey tapped last.
std::optional<Tile> lastTapped;

/// How far, in points on the screen, the centre of the tile menu's ring stands from the centre of the tile that was
/// tapped last; nothing while no ring is shown.
Json ringFromTapped(const WorldMap& map) {
    const Node* menu = map.objects.layers.root.find("starmap_actor_select");
    const Node* ring = menu ? menu->find("bg_circle") : nullptr;
    if (!lastTapped || !ring || !ring->isShown())
        return Json();
    const Vec2 tile = map.camera.view().toScreen(worldMap::tileCentre(*lastTapped));
    return std::round(ring->worldBox().center().distanceTo(tile));
}

} // namespace

COMMAND("tap-tile", "X,Y") {
    const std::string text = args.word();
    const Tile tile = tileOf(text);
    lastTapped = tile;
    WorldMap& map = openMap();
    const Vec2 place = map.camera.view().toScreen(worldMap::tileCentre(tile));
    // A tile under the map's bars, its fleet list or a dialog can't be tapped, by a player or by a journey.
    input().injectTouch(TouchPhase::Began, place);
    for (const Node* holder : input().claimantsOf(0))
        if (holder != &map.screen) {
            const std::string cover = pathOf(*holder);
            input().cancelTouches();
            failWith("tile {} is covered by {}", text, cover);
        }
    journey.step();
    release(journey, place);
}

/// Centres the view on a tile at once, as a link to a place does.
COMMAND("goto-tile", "X,Y") {
    openMap().camera.gotoTile(tileOf(args.word()), false);
    journey.letGameAnswer();
}

/// Taps the fleet of the newest drawn march, where its ship is now.
COMMAND("tap-fleet", "") {
    WorldMap& map = openMap();
    const auto& drawn = map.objects.lines.drawn;
    if (drawn.empty())
        failWith("no march is drawn");
    const auto& entry = static_cast<const worldMap::LineEntry&>(*drawn.rbegin()->second);
    const Vec2 place = map.objects.layers.root.toWorld(worldMap::LineDrawer::shipPosition(entry));
    press(journey, place);
    release(journey, place);
}

/// Where the view stands and what it holds, by kind; `grid` is the number of tiles that answer a tap.
STATE("map") {
    auto* screen = UIMgr().find<route::ResMapLayer>();
    if (!screen)
        return Json();
    WorldMap& map = screen->world();
    const worldMap::View view = map.camera.view();
    const Tile centre = worldMap::tileUnder(view.toMap(view.screen.center()));
    const worldMap::mapObjectLayer& objects = map.objects;
    Json border = 0;
    // The own-troop list's rows in the order shown: the troop and how far below the first row each stands. Where a row
    // stands across is measured with `expect-sides`, from the side where lines start.
    Json troops = Json::array();
    // The tiles of each alliance's territory, by the alliance's id.
    std::map<int, int> territory;
    // The sides of tiles where a territory ends and its border is lit.
    int territoryBorders = 0;
    map.forEachComponent([&](MapComponent& component) {
        if (auto* layer = dynamic_cast<worldMap::TerritoryLayer*>(&component)) {
            for (const auto& [tile, alliance] : layer->owners())
                ++territory[alliance];
            territoryBorders = static_cast<int>(layer->borderCount());
        }
        if (auto* backdrop = dynamic_cast<worldMap::MapBackdrop*>(&component))
            border = static_cast<int>(backdrop->borderPieceCount());
        if (auto* list = dynamic_cast<worldMap::TroopList*>(&component)) {
            const auto rows = list->shownRows();
            for (const auto& row : rows)
                troops.push(
                    Json::object({{"id", row.troopId},
                                  {"below", rows.front().row->worldPosition().y - row.row->worldPosition().y}}));
        }
    });
    Json bases = kindState(objects.bases);
    Json resources = kindState(objects.resources);
    resources.set("unslanted", platesUnslanted(objects));
    Json lines = kindState(objects.lines);
    addLineLooks(objects, lines);
    bases.set("astray", basesAstray(objects));
    bases.set("burning", basesShowing(objects, &worldMap::BaseEntry::fireSprite));
    bases.set("shielded", basesShowing(objects, &worldMap::BaseEntry::protectedSprite));
    bases.set("offices", officesMarked(objects));
    bases.set("levelPoints", smallestLevel(objects));
    bases.set("starsOnPictures", starsOnBases(objects));
    bases.set("namesOverPoints", baseNamesOverPoints(objects));
    bases.set("namesUnderBadges", namesUnderBadges(objects));
    const int unplated = namesUnplated(objects.bases) + namesUnplated(objects.resources) +
                         namesUnplated(objects.monsters) + namesUnplated(objects.others);
    const int offCentre = namesOffCentre(objects.bases) + namesOffCentre(objects.resources) +
                          namesOffCentre(objects.monsters) + namesOffCentre(objects.others);
    const int underControls = namesUnderControls(objects.bases, map) + namesUnderControls(objects.resources, map) +
                              namesUnderControls(objects.monsters, map) + namesUnderControls(objects.others, map);
    return Json::object({{"x", centre.x},
                         {"y", centre.y},
                         {"zoom", view.scale},
                         {"otherKingdom", objects.isOtherKing()},
                         {"grid", static_cast<int>(objects.grid.size())},
                         {"border", border},
                         {"namesUnplated", unplated},
                         {"namesOffCentre", offCentre},
                         {"namesUnderControls", underControls},
                         {"ringFromTapped", ringFromTapped(map)},
                         {"troops", troops},
                         {"bases", bases},
                         {"resources", resources},
                         {"monsters",
                          [&] {
                              Json monsters = kindState(objects.monsters);
                              monsters.set("underCoordinates", underCoordinates(objects.monsters, map));
                              return monsters;
                          }()},
                         {"lines", lines},
                         {"others", kindState(objects.others)},
                         {"battle", battleState(objects)},
                         {"territoryBorders", territoryBorders},
                         {"territory", [&] {
                              Json tiles = Json::object();
                              for (const auto& [alliance, count] : territory)
                                  tiles.set(std::to_string(alliance), count);
                              return tiles;
                          }()}});
}

/// The map of kingdoms: the cells that exist, each kingdom's id with its row and column, and the kingdom on view.
STATE("kingdoms") {
    const SharedFields& fields = shared();
    Json cells = Json::object();
    Json scroll;
    int count = 0;
    if (auto* screen = UIMgr().find<route::WorldMapLayer>()) {
        for (const auto& [id, place] : screen->builtCells()) {
            cells.set(std::to_string(id), fmt::format("{},{}", place.first, place.second));
            ++count;
        }
        const Vec2 offset = screen->planeScroll();
        scroll = Json::array({Json(std::lround(offset.x)), Json(std::lround(offset.y))});
    }
    return Json::object({{"built", count},
                         {"cells", cells},
                         {"scroll", scroll},
                         {"own", fields.myServerID},
                         {"viewed", fields.nowServerID.value_or(0)}});
}

} // namespace brim::drive
