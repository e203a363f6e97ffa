#pragma once

#include <array>
#include <span>
#include <vector>

namespace brim::table {
class equipment_equip;
class equipment_material;
class equipment_set_group;
} // namespace brim::table

// The item id of a piece or a material is its row id * 10 + its quality. A row id of equipment reads 6SSSK: its series
// (from 100 up: an event set) and its kind.
namespace brim::rules {

inline constexpr int kQualityCount = 6;
inline constexpr int kEquipSlotCount = 8;
/// Kinds 1 to 5 have the slot of their number. From here up they are chips, which share the slots from here up.
inline constexpr int kChip = 6;

constexpr int qualityOf(int itemId) {
    return itemId % 10;
}
constexpr int rowIdOf(int itemId) {
    return itemId / 10;
}
constexpr int seriesOf(int rowId) {
    return rowId / 10 % 1000;
}
/// All chips are of the kind `kChip`.
constexpr int equipKindOf(int rowId) {
    return rowId % 10 < kChip ? rowId % 10 : kChip;
}

/// The last slot that is open at a commander level.
int lastOpenEquipSlot(int commanderLevel);
/// How strongly a material of one quality pulls the result towards each quality, from 1.
std::array<double, kQualityCount> forgeWeights(int materialQuality);
/// The chance in percent of each result quality, from 1, when these materials go into the forge. No result comes out
/// below the lowest of their qualities; without materials every chance is 0.
std::array<double, kQualityCount> forgeChances(std::span<const int> materialQualities);

struct Ingredient {
    int materialRowId = 0;
    int count = 0;
};

/// In the order of the table's columns.
std::vector<Ingredient> recipeOf(const table::equipment_equip& equipment);

/// What dismantling gives back of one material.
struct Salvage {
    const table::equipment_material* config = nullptr;
    int nLevel = 0;
    int needNum = 0;
};

std::vector<Salvage> getDisassembleList(int equipItemId);

/// The forging catalogue of a kind, without event sets: by required level, then by id.
std::vector<const table::equipment_equip*> getAllEquipConfByType(int kind);
/// The pieces of an event set, by id.
std::vector<const table::equipment_equip*> getEventEquipListByType(int setId);
/// The event sets, by id. A set's own id is the first of its `group_list`.
std::vector<const table::equipment_set_group*> getEventEquipPartList();
/// Null for a series that belongs to no set.
const table::equipment_set_group* getEquipGroupConf(int setId);

} // namespace brim::rules
