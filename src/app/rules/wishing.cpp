/*
 * Answers what a day's wishes cost, grant and require. Amounts and free wishes come from the air
 * supply's row for its level, the day's total and the unlock levels from the parameter table, and
 * prices from the constants here. isFirstPaidWish combines the day's total with the free share to
 * recognise an untouched paid allotment.
 */
#include "app/rules/wishing.h"

#include <algorithm>
#include <array>

#include "app/config/buildingIds.h"
#include "app/rules/buildings.h"
#include "app/util/parameters.h"
#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

constexpr int kWishesADayParameter = 8;
constexpr int kFirstUnlockParameter = 4;

/// By resource type: antimatter, crystal, electricity, gas.
constexpr std::array kBasePrice = {60, 20, 20, 40};
constexpr int kPriceStep = 5;
constexpr int kHighestPrice = 500;

size_t slotOf(int resourceType) {
    // Keeps the index within the four prices: a type below 0 uses the first, one above 3 the last.
    return static_cast<size_t>(std::clamp(resourceType, 0, 3));
}

} // namespace

int wishesADay() {
    return utils::getParaValue(kWishesADayParameter);
}

int freeWishes(int airSupplyLevel) {
    const auto* row = levelRow(buildingType::kAirSupply, airSupplyLevel);
    return row ? row->building_para6() : 0;
}

int wishAmount(int airSupplyLevel, int resourceType) {
    // The level's figures are one drop of crystal, electricity, gas and antimatter, as its details show them.
    const auto* row = levelRow(buildingType::kAirSupply, airSupplyLevel);
    if (!row)
        return 0;
    // The row's columns run in another order than kBasePrice, so the type is matched by name and
    // not used as an index.
    switch (resourceType) {
    case GAME_RESOURCE_TYPE_CRYSTAL:
        return row->building_para1();
    case GAME_RESOURCE_TYPE_ELEC:
        return row->building_para2();
    case GAME_RESOURCE_TYPE_GAS:
        return row->building_para3();
    case GAME_RESOURCE_TYPE_ANTIMASTER:
        return row->building_para4();
    default:
        return 0;
    }
}

int wishPrice(int resourceType, int paidWishes) {
    // A base of 60 gives 110 after ten paid wishes and reaches the cap of 500 after 88. A negative
    // count is priced like none.
    return std::min(kBasePrice[slotOf(resourceType)] + kPriceStep * std::max(paidWishes, 0), kHighestPrice);
}

int resourceUnlockLevel(int resourceType) {
    // The parameters follow the order of the screens: crystal, electricity, gas, antimatter.
    constexpr std::array kOrder = {GAME_RESOURCE_TYPE_CRYSTAL, GAME_RESOURCE_TYPE_ELEC, GAME_RESOURCE_TYPE_GAS,
                                   GAME_RESOURCE_TYPE_ANTIMASTER};
    const auto place = std::ranges::find(kOrder, resourceType) - kOrder.begin();
    // Gas stands at index 2 and so reads parameter 4 + 2 = 6.
    return utils::getParaValue(kFirstUnlockParameter + static_cast<int>(place));
}

bool isFirstPaidWish(const proto::WishingWellUseInfo& wishes, int airSupplyLevel) {
    // nShopingWishNums is compared as the paid wishes still left: with 10 a day and 3 free, 7 left
    // means that none has been paid for yet, and 6 that one has.
    return wishes.nFreeWishNums <= 0 && wishes.nShopingWishNums == wishesADay() - freeWishes(airSupplyLevel);
}

} // namespace brim::rules
