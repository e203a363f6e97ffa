#pragma once

#include <span>

#include "app/config/ui/buildingMenus.h"

// What a building's menu offers, and what each offer sets off.
namespace brim {

class BuildingRecord;
class City;

/// The buttons for the building's type and state, from left to right. Empty for a type without a menu.
std::span<const uiConfig::MenuButton> menuButtonsOf(const BuildingRecord& building);

/// Where a button stands among `count`, from the middle of the building's footprint.
Vec2 menuButtonPlace(size_t index, size_t count);

/// How many of the items that boost this mine the player owns.
int boostItemCount(const BuildingRecord& mine);

/// The id of the mine's running boost, or 0.
int boostCountdownId(const BuildingRecord& mine);

/// `cdID` is the countdown that the button priced, or 0.
void runMenuAction(City& city, const BuildingRecord& building, uiConfig::MenuAction action, int cdID);

} // namespace brim
