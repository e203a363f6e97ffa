#pragma once

// The player's ships: the overview opens these two for one type (`route::FleetInfoLayer` is in buildings.h).
namespace brim::route {

/// One type's picture, figures and count, with the way to dismiss some.
struct FleetInfoDetailLayer {
    /// A row of ship_ship: a ship or a defence.
    int shipId = 0;
    int count = 0;
    /// Of the damaged ones, which dismiss apart from those in service.
    bool isDamaged = false;
};

/// Chooses how many of that type to dismiss.
struct ShipDismissView {
    int shipId = 0;
    int count = 0;
    bool isDamaged = false;
};

} // namespace brim::route
