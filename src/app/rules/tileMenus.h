#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "app/config/mapMenus.h"

// Which menu a tap on the world map opens: the layout for what stands on the tile and who the player is to it, and
// where its buttons sit on the ring.
namespace brim::rules {

enum class TileKind { Point, Wormhole, KingSeat, Castle, Flag, Statue, Throne, Turret, Base, Monster, Fleet, Empty };

/// What the menu knows of the tile and of the player.
struct TileFacts {
    TileKind kind = TileKind::Empty;
    bool isOtherKingdom = false;
    /// A point's holder: 0 nobody, 1 another player, 2 the alliance, 3 the player.
    int holder = 0;
    bool isSuperMine = false;
    /// A castle's or flag's, a base's or a throne holder's alliance is the player's.
    bool isOwnAlliance = false;
    bool isOwnBase = false;
    bool hasAlliance = false;
    bool isKing = false;
    /// The command centre is at most at the level that only moves within a kingdom.
    bool isLowLevelBase = false;
    int throneState = 0;
    /// The player has a troop at the tile.
    bool hasOwnTroop = false;
    /// For a fleet: the player's own march's state (move 1, back 2), or -1; and whether it scouts.
    int moveState = -1;
    bool isScout = false;
    /// The king's seat shows only once its record is drawn.
    bool isSeatDrawn = false;
};

/// The layout's buttons, with the king's appointment after them for a base; none when nothing but the marker shows,
/// and no panels either.
struct ChosenMenu {
    const mapConfig::TileMenu* layout = nullptr;
    std::vector<mapConfig::TileButton> buttons;
};
ChosenMenu chooseMenu(const TileFacts& facts);

/// The ring's slots, 1 to 5, that n buttons take.
std::vector<int> buttonSlots(size_t count);

/// A super mine that the player would gather at.
struct SuperMineFacts {
    /// As `TileFacts::holder`.
    int holder = 0;
    bool hasAlliance = false;
    /// The mine is one of the player's alliance's.
    bool isAlliances = false;
    bool isReloading = false;
    /// The players gathering there.
    int gatherers = 0;
};

/// Most players who may gather at one super mine.
inline constexpr int kSuperMineGatherers = 5;

/// The text key of the toast that refuses the gathering, or none when the fleet may go.
std::optional<std::string_view> superMineRefusal(const SuperMineFacts& mine);

} // namespace brim::rules
