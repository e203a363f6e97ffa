/*
 * Answers questions about equipment by taking item and row ids apart and scanning the tables: open
 * slots, forging odds, recipes, salvage and catalogue lists. The odds run from the weights of one
 * material quality to the combined percentages of several. `recipeOf` is the common source for a
 * piece's ingredients, which salvage reads too. The lists hold pointers to table rows, not copies,
 * and are sorted here so that their order doesn't depend on the table's.
 */
#include "app/rules/equipment.h"

#include <algorithm>
#include <numeric>

#include "app/util/parameters.h"
#include "platform/base/containers.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"
#include "tables/equipment_set_group.h"

namespace brim::rules {

using table::equipment_equip;
using table::equipment_set_group;

namespace {

constexpr int kFirstEventSeries = 100;
constexpr int kEventMaterialGroup = 2;
constexpr int kHighestListedLevel = 100;

// Client parameters.
constexpr std::array kChipSlotLevels = {94, 95};
// The six qualities use consecutive parameters, 96 for quality 1 up to 101 for quality 6.
constexpr int kForgeWeightsOfQuality1 = 96;

} // namespace

int lastOpenEquipSlot(int commanderLevel) {
    const auto isReached = [&](int parameter) { return commanderLevel >= utils::getParaValue(parameter); };
    // Counts the thresholds reached, so the result runs from 6 to 8: with one reached it is 7.
    return kChip + static_cast<int>(std::ranges::count_if(kChipSlotLevels, isReached));
}

std::array<double, kQualityCount> forgeWeights(int materialQuality) {
    std::array<double, kQualityCount> weights{};
    if (materialQuality >= 1 && materialQuality <= kQualityCount) {
        const auto given = utils::getParaVector(kForgeWeightsOfQuality1 + materialQuality - 1);
        // A shorter list leaves the remaining weights at 0, and surplus entries are ignored. A
        // quality outside 1 to 6 keeps every weight at 0.
        std::copy_n(given.begin(), std::min(given.size(), weights.size()), weights.begin());
    }
    return weights;
}

std::array<double, kQualityCount> forgeChances(std::span<const int> materialQualities) {
    std::array<double, kQualityCount> chances{};
    if (materialQualities.empty())
        return chances;
    // The clamp keeps `result - 1` a valid index even for a material of quality 0.
    const int lowest = std::clamp(std::ranges::min(materialQualities), 1, kQualityCount);
    for (const int quality : materialQualities) {
        const auto weights = forgeWeights(quality);
        for (int result = lowest; result <= kQualityCount; ++result)
            chances[result - 1] += weights[result - 1];
    }
    // Weights below the lowest quality were left out of the sum, so the rest are scaled up to 100
    // again: sums of 30 and 10 become 75 and 25. With a total of 0 every chance stays 0, which
    // avoids dividing by zero.
    const double total = std::accumulate(chances.begin(), chances.end(), 0.0);
    for (double& chance : chances)
        chance = total > 0 ? chance / total * 100 : 0;
    return chances;
}

std::vector<Ingredient> recipeOf(const equipment_equip& row) {
    std::vector<Ingredient> recipe = {
        {row.stuff1(), row.requie_num1()}, {row.stuff2(), row.requie_num2()}, {row.stuff3(), row.requie_num3()},
        {row.stuff4(), row.requie_num4()}, {row.stuff5(), row.requie_num5()}, {row.stuff6(), row.requie_num6()},
    };
    // Unused columns are removed wherever they stand, so an ingredient's position counts only the
    // filled ones.
    std::erase_if(recipe, [](const Ingredient& ingredient) { return ingredient.materialRowId == table::kEmpty; });
    return recipe;
}

// Item 600123 is row 60012 at quality 3: each material of that row's recipe is listed at quality 3
// with its full count. An unknown row gives an empty list.
std::vector<Salvage> getDisassembleList(int equipItemId) {
    std::vector<Salvage> salvage;
    if (const auto* row = equipment_equip::find(rowIdOf(equipItemId)))
        for (const auto& [materialRowId, count] : recipeOf(*row))
            salvage.push_back({&table::equipment_material::get(materialRowId), qualityOf(equipItemId), count});
    return salvage;
}

// Chips are found only under kind 6, because row ids ending in 6 to 9 all read as that kind.
std::vector<const equipment_equip*> getAllEquipConfByType(int kind) {
    auto rows = pointersTo(equipment_equip::rows(), [&](const equipment_equip& row) {
        return seriesOf(row.id()) < kFirstEventSeries && equipKindOf(row.id()) == kind && row.equip_lv() >= 1 &&
               row.equip_lv() <= kHighestListedLevel;
    });
    std::ranges::sort(rows, {}, [](const equipment_equip* row) { return std::pair(row->equip_lv(), row->id()); });
    return rows;
}

std::vector<const equipment_equip*> getEventEquipListByType(int setId) {
    auto rows = pointersTo(equipment_equip::rows(), [&](const auto& row) { return seriesOf(row.id()) == setId; });
    std::ranges::sort(rows, {}, &equipment_equip::id);
    return rows;
}

std::vector<const equipment_set_group*> getEventEquipPartList() {
    auto sets = pointersTo(equipment_set_group::rows(),
                           [](const auto& set) { return set.material_groupid() == kEventMaterialGroup; });
    std::ranges::sort(sets, {}, &equipment_set_group::id);
    return sets;
}

const equipment_set_group* getEquipGroupConf(int setId) {
    // If several rows list the series, the first in table order wins.
    for (const auto& set : equipment_set_group::rows())
        if (std::ranges::count(set.group_list(), setId) > 0)
            return &set;
    return nullptr;
}

} // namespace brim::rules
