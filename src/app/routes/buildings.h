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

/// What a building does, level by level.
struct BuildingInfoMenuView {
    int slot = 0;
};

/// The same for each of its levels.
struct BuildingInfoView {
    int slot = 0;
};

/// Sells the items that an upgrade lacks.
struct UpgradeMaterialBuyLayer {
    int itemId = 0;
    int needed = 0;
    /// The client parameter that lists the packs' sizes.
    int packsParameter = 0;
    int nSpType = 1;
};

/// The buffs that the base can have.
struct CityBuffLayer {};

/// The base's figures at a glance.
struct CommandcenterBaseinfo {};

/// The ships that a dock builds.
struct BuildTraining {
    int slot = 0;
};

/// The defence centre's traps.
struct TrapProduceLayer {};

/// The damaged ships, at one repair station.
struct BuildingRepairLayer {
    int slot = 0;
};

/// The academy's technologies.
struct ResearchInstituteLayer {};

/// The workshop's materials.
struct WorkShopLayer {};

} // namespace brim::route
