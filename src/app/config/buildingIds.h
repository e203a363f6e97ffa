/*
 * Gives names to two separate sets of numbers: the types of building and the slots of the city
 * where buildings stand. Many names occur in both namespaces with different values, so a type must
 * not be passed where a slot is expected: the command center is type 6 but stands in slot 26. Two
 * tests sort types into groups by comparing ranges, and so depend on how the types are numbered.
 */
#pragma once

// The ids of the building tables that the code knows by name.
namespace brim {

inline constexpr int kTopBuildingLevel = 30;

namespace buildingType {

inline constexpr int kCrystalMine = 1;
inline constexpr int kSolarPlant = 2;
inline constexpr int kGasRefinery = 3;
inline constexpr int kAntimatterCollector = 4;
inline constexpr int kRepairStation = 5;
inline constexpr int kCommandCenter = 6;
inline constexpr int kDepot = 7;
inline constexpr int kInterceptorDock = 8;
inline constexpr int kFrigateDock = 9;
inline constexpr int kCruiserDock = 10;
inline constexpr int kDestroyerDock = 11;
inline constexpr int kSupplyCenter = 12;
inline constexpr int kRadar = 13;
inline constexpr int kCannon = 14;
inline constexpr int kTradeCenter = 15;
inline constexpr int kWarHall = 16;
inline constexpr int kPrison = 17;
inline constexpr int kEmbassy = 18;
inline constexpr int kDefenseCenter = 19;
inline constexpr int kAcademy = 20;
inline constexpr int kCloneCenter = 21;
inline constexpr int kWall = 22;
inline constexpr int kAirSupply = 23;
inline constexpr int kArmory = 24;
inline constexpr int kBar = 25;
inline constexpr int kTeleportStation = 26;
inline constexpr int kDockAddOn = 27;
inline constexpr int kRewardDock = 28;
inline constexpr int kSupplyShip = 29;
inline constexpr int kWorkshop = 30;

// Takes a type, not a slot, and needs the mine types to stay consecutive: 4 passes and 5 does not,
// although slot 5 holds a mine.
constexpr bool isMine(int type) {
    return type >= kCrystalMine && type <= kAntimatterCollector;
}

/// The docks and the defense center.
constexpr bool buildsShips(int type) {
    // The defense center, type 19, lies outside the range 8 to 11 and needs its own test. Types 27
    // and 28 fail, although their names mention docks.
    return (type >= kInterceptorDock && type <= kDestroyerDock) || type == kDefenseCenter;
}

} // namespace buildingType

/// Slots 1 to 20 are the mines, five of each type.
namespace buildingSlot {

// The next named slot is 26, which leaves 21 to 25 from here.
inline constexpr int kFirstRepairStation = 21;
inline constexpr int kCommandCenter = 26;
inline constexpr int kDepot = 27;
inline constexpr int kInterceptorDock = 28;
inline constexpr int kFrigateDock = 29;
inline constexpr int kCruiserDock = 30;
inline constexpr int kDestroyerDock = 31;
inline constexpr int kSupplyCenter = 32;
inline constexpr int kRadar = 33;
// Both cannon slots go with the single type 14, so a type alone does not tell which slot is meant.
inline constexpr int kFirstCannon = 34;
inline constexpr int kSecondCannon = 35;
inline constexpr int kTradeCenter = 36;
inline constexpr int kWarHall = 37;
inline constexpr int kPrison = 38;
inline constexpr int kEmbassy = 39;
inline constexpr int kDefenseCenter = 40;
inline constexpr int kAcademy = 41;
inline constexpr int kCloneCenter = 42;
inline constexpr int kWall = 43;
inline constexpr int kAirSupply = 44;
inline constexpr int kArmory = 45;
inline constexpr int kBar = 46;
inline constexpr int kTeleportStation = 47;
inline constexpr int kFirstDockAddOn = 48;
inline constexpr int kRewardDock = 52; // Has no building.
inline constexpr int kSupplyShip = 53;
inline constexpr int kWorkshop = 54;

} // namespace buildingSlot
} // namespace brim
