/*
 * Jumps to a tile through the arguments of a newly opened map or by calls on the one already open,
 * and answers kingdom questions from the shared fields.
 */
#include "app/routes/mapJump.h"

#include "app/config/GlobalVar.h"
#include "app/config/formatText.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/map.h"
#include "app/util/host.h"

namespace brim::utils {

void gotoResMapPos(Tile tile, std::optional<int> buildType) {
    if (!UIMgr().isOpen<route::ResMapLayer>()) {
        // Stored before the push, so the request is already there when the map opens.
        shared().alianceBuilding = {tile.id(), buildType};
        UIMgr().pushView(route::ResMapLayer{.mainPos = tile, .clickPos = !buildType});
        return;
    }
    // An open map gets its orders by the calls below, so no earlier request may linger.
    shared().alianceBuilding.reset();
    UIMgr().pushView(route::ResMapLayer{});
    if (auto* map = UIMgr().find<route::ResMapLayer>()) {
        map->gotoTile(tile, !buildType);
        if (buildType)
            map->displayAlicanceBuilding(tile.id(), *buildType);
    }
}

bool isInOtherServer() {
    // An unset kingdom counts as 0, which differs from any nonzero own id.
    return shared().nowServerID.value_or(0) != globalVar().ConnectServerID;
}

std::optional<ServerGrid::Cell> getRowAndCol(int serverId, int playerId) {
    if (const auto& grid = shared().serverListItem)
        return grid->find(serverId);
    reportException(formatText("not receive servelist pid =%d", playerId));
    return std::nullopt;
}

} // namespace brim::utils
