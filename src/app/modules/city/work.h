#pragma once

#include <memory>
#include <string>

#include "app/data/city/BuildingRecord.h"
#include "app/data/countdown/Countdown.h"

// What a building is busy with, read from the records.
namespace brim {

/// The countdown of its upgrade, production or repairs, full or not. Null while it does none of them.
std::shared_ptr<Countdown> countdownOf(const BuildingRecord& building);
/// The ship, research, piece or material that it produces; 0 for none.
int productOf(const BuildingRecord& building);
/// "Sparrow 50", "Hull Plating Lv.3". Empty while it produces nothing, and for what the tables lack.
std::string productLabel(const BuildingRecord& building);
std::string_view timerIcon(const BuildingRecord& building);

/// By item id; empty for one that the table lacks.
std::string materialIcon(int itemId);
std::string equipmentIcon(int itemId);

/// Whether the supply dock takes deliveries at all, and the seconds until the next; from 0 down it is there.
bool hasDeliveries();
double secondsToDelivery();

} // namespace brim
