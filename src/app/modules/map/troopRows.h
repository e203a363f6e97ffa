#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The own-troop list of the map's display, as plain data: what a row shows for a troop's state, its clock, and which
// row a troop takes.
namespace brim::worldMap {

struct TroopLook {
    enum class Icon { gathering, moving, rally };

    /// The text key, empty for a state that has none; that of a troop flying out takes its target's x and y.
    std::string_view text;
    bool hasTarget = false;
    bool recall = false;
    bool speedUp = false;
    Icon icon = Icon::moving;
};

/// What a row shows for a troop in this state. A troop at a wormhole explores it, in the state of gathering.
TroopLook troopLook(int state, bool isAtWormhole = false);

/// How full the clock of a leg is, 0 to 100. A leg of no length is full.
double clockPercent(double leftTime, int allTime);

/// The rows in the order shown: those that hold a troop, then the free ones, hidden and kept for the next troop.
/// A row is named by the index of its widget, which never changes.
class TroopSlots {
public:
    struct Placed {
        /// Where the row stands now.
        size_t index = 0;
        size_t widget = 0;
        /// No row held the troop: it took a free one, or a new widget.
        bool isNew = false;
        /// A widget has to be made for it; it is `widget`.
        bool isMade = false;
    };

    /// The row of a troop: the one that holds it already, else the first free one, else a new one at the end.
    Placed place(int troopId);
    /// The troop's row becomes free and goes to the end; the rows below move up. Answers its widget.
    std::optional<size_t> remove(int troopId);
    std::optional<size_t> widgetOf(int troopId) const;

    struct Row {
        std::optional<int> troopId;
        size_t widget = 0;
    };
    const std::vector<Row>& rows() const { return _rows; }

private:
    std::vector<Row> _rows;
};

} // namespace brim::worldMap
