#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "app/rules/equipment.h"

// What the forge asks and gives: its sockets and the materials they take, its time, its tokens and its price. The
// forge's screen and the stand-in server share them.
namespace brim::rules {

/// Counts by material item id.
using MaterialStock = std::map<int, int64_t>;

/// One of a recipe's materials, and what the player has put in for it.
struct ForgeSocket {
    int materialRowId = 0;
    /// At least 1.
    int need = 1;
    /// The material item id of the stack that it takes from, or 0.
    int itemId = 0;
    /// How many of that stack it takes, up to the need.
    int assigned = 0;

    bool isSatisfied() const { return itemId != 0 && assigned >= need; }
    int quality() const { return itemId != 0 ? qualityOf(itemId) : 0; }
};

/// A socket for each of the recipe's materials, in the order of its columns, all empty.
std::vector<ForgeSocket> forgeSockets(const table::equipment_equip& recipe);

/// Fills an empty socket from the best quality that still covers its need after what the others have taken, else
/// from the lowest that is held, and adds what it takes to `reserved`. A material that is not held leaves it empty.
void recommend(ForgeSocket& socket, const MaterialStock& stock, std::map<int, int>& reserved);

/// After the stock has changed, in order: a socket keeps its stack while it is held, taking as much of it as the
/// sockets before it leave; one whose stack is gone, or that had none, is filled anew. `reserved` becomes what the
/// sockets then hold.
void refitSockets(std::span<ForgeSocket> sockets, const MaterialStock& stock, std::map<int, int>& reserved);

bool canForge(std::span<const ForgeSocket> sockets);

/// The bag item that pays for forging a piece: the event token for a piece of an event set.
int forgeToken(int equipRowId);
bool isEventEquipment(int equipRowId);

/// The chosen materials' time, at the armory's speed bonus (per mille, added to the normal speed), rounded up. A
/// socket that is not full counts its whole need.
int forgeSeconds(const table::equipment_equip& recipe, std::span<const ForgeSocket> sockets, int armoryBonus);
/// The tokens that the chosen materials ask, counted the same way.
int forgeTokens(const table::equipment_equip& recipe, std::span<const ForgeSocket> sockets);
/// To forge at once: the time in whole credits, and the tokens that are not held, rounded up.
double instantForgePrice(int seconds, int tokenItem, int tokensNeeded, int tokensHeld);

/// How far a forge or production countdown has run, in 0..1: 1 − left ÷ total. With no total it is full.
double workProgress(double leftSeconds, double allSeconds);

/// The chances of each result quality for the materials that the sockets hold; each socket counts once.
std::array<double, kQualityCount> socketChances(std::span<const ForgeSocket> sockets);
/// The likeliest quality, the lower on a tie; 1 when nothing is likely.
int likeliestQuality(const std::array<double, kQualityCount>& chances);
/// Draws a result quality by the chances, from a number in [0, 1).
int drawQuality(const std::array<double, kQualityCount>& chances, double roll);

/// What a forge request takes, by material item id: the chosen materials of the recipe's columns, in order, and
/// their needs added up where sockets share a stack. None when the ids do not fit the recipe.
std::optional<std::map<int, int>> forgeMaterials(const table::equipment_equip& recipe, std::span<const int> itemIds);

/// The sockets that a forge request fills, each full.
std::vector<ForgeSocket> filledSockets(const table::equipment_equip& recipe, std::span<const int> itemIds);

} // namespace brim::rules
