#pragma once

#include <vector>

#include "app/modules/map/MapComponent.h"
#include "app/modules/map/troopRows.h"

namespace brim {

class Button;
class Node;
struct OwnTroop;

namespace proto {
struct Troop;
}

namespace worldMap {

/// The player's fleets out on the map, a row each under the top bar: what the fleet does, the time it still needs on
/// a clock that fills, and the button that calls it home or speeds it up. A tap on a row finds the fleet on the map.
/// Rows of fleets that have come home wait hidden at the end for the next.
class TroopList final : public MapComponent {
public:
    explicit TroopList(WorldMap& map);

    void enter() override;
    void show() override;

    /// The rows in the order shown, for journeys: the troop each holds, and its widget.
    struct Shown {
        int troopId;
        const Node* row;
    };
    std::vector<Shown> shownRows() const;

private:
    struct Entry {
        Button* widget = nullptr;
        /// The state last drawn, and whether it was drawn as exploring a wormhole.
        int state = 0;
        bool isAtWormhole = false;
        /// Its time is drawn on the next frame, whether the troop's record says so or not.
        bool isTimeDue = false;
    };

    Button& cloneWidget();
    void initTroop();
    void addTroop(const proto::Troop& troop);
    void delTroop(int troopId);
    void updateTroop(int troopId);
    /// Takes in the troops that came or went while the map was not listening.
    void syncTroops();
    void updateTroopUIState(Entry& entry, int state, int targetPos);
    /// Whether a wormhole is drawn on the tile; a troop there in the state of gathering explores it.
    bool isWormhole(int tileId) const;
    void updateTroopUIPosition();
    void updateTroopUITime();
    void onTapRow(size_t widget);
    void recall(size_t widget) const;
    void speedUp(size_t widget) const;
    std::optional<int> troopOf(size_t widget) const;

    Node& _panel;
    Button& _template;
    TroopSlots _slots;
    /// By widget.
    std::vector<Entry> _entries;
};

} // namespace worldMap
} // namespace brim
