/*
 * Holds the equipment screens of an offline player on the largest account to limits on opening
 * time, on widgets built by lists and on frames at rest. The login already carries a running forge
 * job, which the last part depends on. Views go onto one shared stack, so the list and forge
 * measurements pop what they push before the next begins.
 */
#include <chrono>

#include "app/net/NetworkManager.h"
#include "app/routes/buildings.h"
#include "app/routes/equip.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/core/World.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/equip.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

constexpr int kFramesAtRest = 120;
constexpr int kChangeItems = 200;

/// The largest account, a piece on the forge.
proto::SCUserData forgingLogin() {
    // The job is started through the world's own request handler, so the login carries whatever
    // state that handler leaves instead of fields filled in by hand.
    return presetLogin("armory", "max", [](server::World& world, server::Account& account) {
        world.handle(account,
                     proto::CSForgeEquipmentReq{.nEquipID = 60011, .vItems = {500013, 500073, 0, 0, 0, 0}, .bRMB = 0});
    });
}

/// 200 changes of materials applied at once, and the frame that follows them.
void measureChanges(std::string_view name) {
    atMost(fmt::format("{}: {} change items and the next frame's update", name, kChangeItems),
           materialChangesMs(kChangeItems), 16, "ms");
}

/// Widgets made, against the cells that a list can show at once.
template <class Route>
void measureList(std::string_view name, const Route& route, std::string_view list, double cellHeight, int columns) {
    const Handle<Node> view = UIMgr().pushView(route);
    settle();
    auto& cells = view->get<BaseScrollView>(list);
    // One row beyond the rounded-up count, since a scrolled list can cut a row at both edges. A
    // list 700 high with cells of 136 in 4 columns gives (6 + 1) * 4 = 28 cells, and with the two
    // spare below a limit of 30.
    const auto inView = static_cast<double>(columns) * (std::ceil(cells.size().height / cellHeight) + 1);
    atMost(fmt::format("{}: widgets for {} cells", name, cells.cells().size()),
           static_cast<double>(cells.rowNodeCount()), inView + 2);
    // Runs before the pop, so that the changes reach a storage screen that is still open.
    if (list == "List_material")
        measureChanges("the storage open");
    UIMgr().popView();
}

} // namespace

FIGURES(armory) {
    OfflinePlayer player;
    player.logIn(forgingLogin());
    settle();
    const auto opening = [](std::string_view screen, double ms) {
        atMost(fmt::format("opening {} on the largest account", screen), ms, 16, "ms");
    };
    opening("the armory's doors", ownOpeningMs(route::EquipMain{}));
    opening("the kinds", ownOpeningMs(route::EquipPartListLayer{}));
    opening("the weapons", ownOpeningMs(route::EquipListLayer{1, "Weapon"}));
    opening("an event set", ownOpeningMs(route::EventEquipList{112, "Set"}));
    opening("the event sets", ownOpeningMs(route::EquipEventPartList{}));
    opening("the forge", ownOpeningMs(route::EquipForgeLayer{60011}));
    opening("the storage", ownOpeningMs(route::EquipStorageLayer{}));
    opening("the chips that a slot takes", ownOpeningMs(route::EquipSelectLayer{6, 6}));
    opening("a fusion", ownOpeningMs(route::EquipMaterailFuseLayer{500011}));
    opening("the token packs", ownOpeningMs(route::UpgradeMaterialBuyLayer{20000, 100, 102, 0}));

    // The cell height and the column count set the limit and must match the list's real cells: too
    // small a height raises the limit and lets surplus widgets pass.
    measureList("the storage's materials", route::EquipStorageLayer{}, "List_material", 136, 4);
    measureList("the chips' list", route::EquipListLayer{6, "Chip"}, "List_equipment", 168, 1);
    measureList("the chips that a slot takes", route::EquipSelectLayer{6, 6}, "List_candidates", 176, 1);

    const Handle<Node> forge = UIMgr().pushView(route::EquipForgeLayer{60011});
    settle(60);
    // Without this check, a login whose job did not take would have an idle forge measured under
    // the name of a working one.
    if (!forge->get("Panel_forging").isVisible())
        throw std::runtime_error("the forge shows no work");
    reportFrames("the forge at rest while it forges", measureFrames(kFramesAtRest, [] { director().update(kFrame); }));
    // The same view stays open from the frames at rest to here, so the changes are applied while
    // the forge works.
    measureChanges("the forge open");
    UIMgr().popView();
    settle(2);
}

} // namespace brim::bench
