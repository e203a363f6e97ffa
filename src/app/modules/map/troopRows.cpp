/*
 * Derives what the map's own-troop rows show and keeps track of which row holds which troop. The
 * two free functions work out a look and a clock from their arguments; the slots keep state, a
 * vector in which the held rows come before the free ones. Placing and removing both keep that
 * order, so a row's index and its widget can differ once a troop has left.
 */
#include "app/modules/map/troopRows.h"

#include <algorithm>

#include "app/config/ui/map.h"
#include "protocol/ProtocolConst.h"

namespace brim::worldMap {

TroopLook troopLook(int state, bool isAtWormhole) {
    using namespace ProtocolConst;
    using enum TroopLook::Icon;
    TroopLook look{.text = uiConfig::troopAction[state], .hasTarget = state == TROOP_STATE_MOVE};
    switch (state) {
    case TROOP_STATE_MINE:
        if (isAtWormhole)
            look.text = "wormhole_exploring";
        look.recall = true;
        look.icon = gathering;
        break;
    case TROOP_STATE_GangGivenOver:
        look.text = "ReinforcementTips";
        look.recall = true;
        break;
    case TROOP_STATE_RallyWaiting:
        look.text = "RallyingTips";
        look.icon = rally;
        break;
    default:
        look.speedUp = true;
        break;
    }
    return look;
}

double clockPercent(double leftTime, int allTime) {
    if (allTime <= 0)
        return 100;
    // With 30 left of 120 this gives 75. The clamp covers a time left that is negative or longer
    // than the leg.
    return std::clamp(100 - leftTime * 100 / allTime, 0.0, 100.0);
}

TroopSlots::Placed TroopSlots::place(int troopId) {
    const auto held = std::ranges::find(_rows, std::optional(troopId), &Row::troopId);
    if (held != _rows.end())
        return {.index = static_cast<size_t>(held - _rows.begin()), .widget = held->widget};
    const auto free = std::ranges::find(_rows, std::optional<int>(), &Row::troopId);
    if (free != _rows.end()) {
        free->troopId = troopId;
        return {.index = static_cast<size_t>(free - _rows.begin()), .widget = free->widget, .isNew = true};
    }
    _rows.push_back({troopId, _rows.size()});
    return {.index = _rows.size() - 1, .widget = _rows.back().widget, .isNew = true, .isMade = true};
}

std::optional<size_t> TroopSlots::remove(int troopId) {
    const auto held = std::ranges::find(_rows, std::optional(troopId), &Row::troopId);
    if (held == _rows.end())
        return std::nullopt;
    // Copied first, since the erase invalidates the iterator. Removing 7 from troops 5, 7 and 9 on
    // widgets 0, 1 and 2 leaves the widgets in the order 0, 2, 1, and the next new troop gets
    // index 2 with widget 1.
    const Row freed{std::nullopt, held->widget};
    _rows.erase(held);
    _rows.push_back(freed);
    return freed.widget;
}

std::optional<size_t> TroopSlots::widgetOf(int troopId) const {
    const auto held = std::ranges::find(_rows, std::optional(troopId), &Row::troopId);
    return held != _rows.end() ? std::optional(held->widget) : std::nullopt;
}

} // namespace brim::worldMap
