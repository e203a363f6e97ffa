#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brim::table {
class player_protrait_potrait;
}

namespace brim::rules {

/// The signature's limit, in characters.
inline constexpr int kSignatureLength = 15;
/// The rename box's limit, in characters; its label counts what is left of it in bytes.
inline constexpr int kNameLength = 16;
/// The attribute groups in the order that the details list them.
inline constexpr std::array<int, 6> kAttributeGroups{6, 7, 1, 2, 3, 4};

/// The built-in portraits that a player may choose, from 1 up while the ids run without a gap. Those from 1000 on have
/// no large picture, and are never offered.
std::vector<const table::player_protrait_potrait*> offeredPortraits();

/// The group of an attribute: its first decimal digit.
int attributeGroup(int id);

/// One attribute, as the details show it.
struct AttributeText {
    std::string label;
    std::string value;
};
/// From a text of the form "label&format". A format with two per-cent signs or more marks a rate in thousandths, which
/// reads 12.5% for 125; any other is filled with the value.
AttributeText attributeText(std::string_view text, int value);
/// The same for an attribute of the table, or null for an id that it lacks.
AttributeText attributeText(int id, int value);

/// What a rise from one level to another brings.
struct LevelGains {
    int power = 0;
    int skillPoints = 0;
};
/// A level that the table lacks counts as bringing nothing.
LevelGains levelGains(int oldLevel, int newLevel);

/// Slots 7 and 8 wait for the commander's level; the others are always open.
bool isSlotLocked(int slot, int commanderLevel);
/// The kind of equipment that a slot takes: 1 to 5, and 6 (any chip) for slots 6 to 8.
int slotKind(int slot);

/// How many of a set's tiers (2, 4 and 6 pieces) are reached by that many pieces.
int setTiersReached(int pieces);
/// The quality at which a set's tier of n pieces counts: the best quality of which n pieces of exactly that quality are
/// worn, else the lowest among the set's pieces (0 for none).
int setTierQuality(std::span<const int> itemIds, int pieces);
/// A bonus's value: thousandths as a per cent for the kinds 0 and 2, the number for kind 1, else empty.
std::string bonusText(int enhanceType, int value);

/// What the rename box still takes, in bytes, never below 0.
int nameBytesLeft(std::string_view name);

} // namespace brim::rules
