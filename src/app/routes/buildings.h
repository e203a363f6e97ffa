#pragma once

// The screens that the city's buildings and landmarks open.
namespace brim::route {

/// Builds on a slot, or raises its building. It has the city zoom in through `MainCityLayer::Screen`.
struct BuildingUpgradeMenuView {
    int slot = 0;
};

/// Each says what opens its building.
struct ArmoryLockLayer {};
struct WorkShopLockView {};
struct TelePortLockLayer {};

/// The teleport station's missions.
struct RescueStationLayer {};
/// The air supply's wishes.
struct WishingLayer {};
/// All the player's ships.
struct FleetInfoLayer {};
/// Offers to rebuild a destroyed base.
struct CityRebuildConfirmView {};

} // namespace brim::route
