#include "app/modules/map/Drawers.h"
#include "app/modules/map/MapPlacement.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/map.h"
#include "app/ui/stack/UIManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/gestures.h"

namespace brim::drive {
namespace {

/// The ring round the own base, while it is drawn.
const Node* homeRing(const WorldMap& world) {
    for (const auto& [key, drawn] : world.objects.bases.drawn) {
        const Node* ring = static_cast<const worldMap::BaseEntry&>(*drawn).myBaseBottom.get();
        if (ring && ring->isVisible())
            return ring;
    }
    return nullptr;
}

/// Whether the ring round the own base lies partly under one of the display's columns beside the map.
bool isHomeUnderHud(const WorldMap& world) {
    const Node* ring = homeRing(world);
    if (!ring)
        return false;
    for (const Rect& covered : world.camera.coveredByHud())
        if (covered.intersects(ring->worldBox()))
            return true;
    return false;
}

/// Whether the buttons of the base's ghost stand partly over the own base's ring.
bool isHomeUnderButtons(const WorldMap& world) {
    const Node* ring = homeRing(world);
    const Node* buttons = world.objects.layers.placement.find<Node>("Panel_teleport");
    return ring && buttons && buttons->isVisible() && buttons->worldBox().intersects(ring->worldBox());
}

} // namespace

/// The placement of the base on view: its anchor, whether its tiles are free, how it is paid (0 cannot, 1 by item,
/// 2 in credits), the lowest opacity of its markers as they pulse, and whether the own base lies under the display's
/// columns beside the map or under the ghost's buttons.
STATE("placement") {
    auto* screen = UIMgr().find<route::ResMapLayer>();
    if (!screen)
        return Json();
    Json found = Json::object({{"shown", false}});
    screen->world().forEachComponent([&](MapComponent& component) {
        auto* placement = dynamic_cast<worldMap::MapPlacement*>(&component);
        if (!placement || !placement->record())
            return;
        const rules::Placement& record = *placement->record();
        found = Json::object({{"shown", true},
                              {"kind", static_cast<int>(record.kind)},
                              {"x", record.anchor.x},
                              {"y", record.anchor.y},
                              {"free", placement->isFree()},
                              {"payment", static_cast<int>(placement->paymentState())},
                              {"faintest", static_cast<int>(placement->faintestMarker())},
                              {"homeUnderHud", isHomeUnderHud(screen->world())},
                              {"homeUnderButtons", isHomeUnderButtons(screen->world())}});
    });
    return found;
}

/// Drags the ghost of the placement on view by DX,DY points of the screen from where it stands.
COMMAND("drag-ghost", "by DX,DY") {
    if (!args.take("by"))
        failWith("drag-ghost wants by DX,DY");
    const std::string text = args.word();
    const auto by = parsePoint(text);
    if (!by)
        failWith("{} is no offset", text);
    auto* screen = UIMgr().find<route::ResMapLayer>();
    const worldMap::MapPlacement* shown = nullptr;
    if (screen)
        screen->world().forEachComponent([&](MapComponent& component) {
            if (auto* placement = dynamic_cast<worldMap::MapPlacement*>(&component); placement && placement->isShown())
                shown = placement;
        });
    if (!shown)
        failWith("no placement is shown");
    const Vec2 from = shown->ghostOnScreen();
    const Vec2 to = from + Vec2(by->x, by->y);
    press(journey, from);
    slide(journey, from, to, 0.3s);
    journey.advance(0.3s);
    release(journey, to);
}

/// Starts a placement of the base on the open map, as the tile menu's move does.
COMMAND("place-base", "X,Y [territory]") {
    const Tile tile = tileOf(args.word());
    const bool isTerritoryMove = !args.isEmpty() && args.word() == "territory";
    auto* screen = UIMgr().find<route::ResMapLayer>();
    if (!screen)
        failWith("the map is not open");
    screen->displayMoveMC(tile.id(), isTerritoryMove);
    journey.letGameAnswer();
}

/// Starts the placing of the alliance's castle or a flag on the open map, as the alliance's territory screen will.
COMMAND("place-building", "X,Y castle|flag") {
    const Tile tile = tileOf(args.word());
    const std::string kind = args.word();
    if (kind != "castle" && kind != "flag")
        failWith("{} is no alliance building", kind);
    auto* screen = UIMgr().find<route::ResMapLayer>();
    if (!screen)
        failWith("the map is not open");
    screen->displayAlicanceBuilding(tile.id(), kind == "castle" ? 102 : 103);
    journey.letGameAnswer();
}

} // namespace brim::drive
