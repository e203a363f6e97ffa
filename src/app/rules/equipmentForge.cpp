/*
 * Carries a forging job from recipe to result: sockets are made from the recipe, filled from the
 * stock, then priced, timed and given their odds. Sockets share one map of reserved items, so that
 * two of them never count the same pieces twice; its content depends on the order of the sockets.
 * `forgeMaterials` checks a plain list of item ids against the recipe and adds up what to take,
 * and `filledSockets` turns such a list back into sockets. Costs and times follow what a socket
 * needs, not what has been assigned to it.
 */
#include "app/rules/equipmentForge.h"

#include <algorithm>
#include <cmath>

#include "app/rules/prices.h"
#include "tables/equipment_equip.h"

namespace brim::rules {

using table::equipment_equip;

namespace {

constexpr int kNormalSpeed = 1000;
constexpr int kFirstEventSeries = 100;

// A quality outside 1 to 6 adds no time and no tokens.
int columnOf(const std::array<int, kQualityCount>& columns, int quality) {
    return quality >= 1 && quality <= kQualityCount ? columns[quality - 1] : 0;
}

std::array<int, kQualityCount> buildTimes(const equipment_equip& row) {
    return {row.buildtime1(), row.buildtime2(), row.buildtime3(), row.buildtime4(), row.buildtime5(), row.buildtime6()};
}

std::array<int, kQualityCount> tokenCosts(const equipment_equip& row) {
    return {row.token_cost1(), row.token_cost2(), row.token_cost3(),
            row.token_cost4(), row.token_cost5(), row.token_cost6()};
}

int64_t held(const MaterialStock& stock, int itemId) {
    const auto found = stock.find(itemId);
    return found != stock.end() ? found->second : 0;
}

int64_t reservedOf(const std::map<int, int>& reserved, int itemId) {
    const auto found = reserved.find(itemId);
    return found != reserved.end() ? found->second : 0;
}

} // namespace

std::vector<ForgeSocket> forgeSockets(const equipment_equip& recipe) {
    std::vector<ForgeSocket> sockets;
    // A count below 1 in the table is raised to 1, so each socket needs at least one piece.
    for (const Ingredient& ingredient : recipeOf(recipe))
        sockets.push_back({.materialRowId = ingredient.materialRowId, .need = std::max(1, ingredient.count)});
    return sockets;
}

// Prefers the highest quality whose unreserved pieces cover the whole need, else takes the lowest
// quality owned and fills what it can. For a need of 4, with 3 of quality 5 and 6 of quality 2, it
// picks quality 2. With nothing owned the socket is left as it was.
void recommend(ForgeSocket& socket, const MaterialStock& stock, std::map<int, int>& reserved) {
    std::vector<int> owned;
    for (const auto& [itemId, count] : stock)
        if (rowIdOf(itemId) == socket.materialRowId && count > 0)
            owned.push_back(itemId);
    if (owned.empty())
        return;
    // Ids of one material differ only in their last digit, the quality, so descending ids mean
    // best first.
    std::ranges::sort(owned, std::greater());
    const auto unreserved = [&](int itemId) { return held(stock, itemId) - reservedOf(reserved, itemId); };
    const auto covering = std::ranges::find_if(owned, [&](int itemId) { return unreserved(itemId) >= socket.need; });
    socket.itemId = covering != owned.end() ? *covering : owned.back();
    // The difference falls below 0 when more is reserved than the stock still holds; the clamp
    // then assigns nothing.
    socket.assigned = static_cast<int>(std::clamp<int64_t>(unreserved(socket.itemId), 0, socket.need));
    reserved[socket.itemId] += socket.assigned;
}

void refitSockets(std::span<ForgeSocket> sockets, const MaterialStock& stock, std::map<int, int>& reserved) {
    // Reservations are rebuilt from nothing, and earlier sockets claim first: with 5 pieces and
    // two sockets that need 3 of them, the first gets 3 and the second 2.
    reserved.clear();
    for (ForgeSocket& socket : sockets) {
        if (socket.itemId != 0 && held(stock, socket.itemId) > 0) {
            const int64_t left = held(stock, socket.itemId) - reservedOf(reserved, socket.itemId);
            socket.assigned = static_cast<int>(std::clamp<int64_t>(left, 0, socket.need));
            reserved[socket.itemId] += socket.assigned;
        } else {
            // Cleared first because `recommend` leaves the socket untouched when no such material
            // is owned, and the old item would otherwise remain.
            socket.itemId = socket.assigned = 0;
            recommend(socket, stock, reserved);
        }
    }
    // An assignment of 0 still creates an entry, so the empty ones are removed at the end.
    std::erase_if(reserved, [](const auto& entry) { return entry.second == 0; });
}

bool canForge(std::span<const ForgeSocket> sockets) {
    // True for a recipe without sockets.
    return std::ranges::all_of(sockets, &ForgeSocket::isSatisfied);
}

bool isEventEquipment(int equipRowId) {
    return seriesOf(equipRowId) >= kFirstEventSeries;
}

int forgeToken(int equipRowId) {
    return isEventEquipment(equipRowId) ? kEventForgeToken : kForgeToken;
}

int forgeSeconds(const equipment_equip& recipe, std::span<const ForgeSocket> sockets, int armoryBonus) {
    double seconds = 0;
    for (const ForgeSocket& socket : sockets)
        seconds += static_cast<double>(columnOf(buildTimes(recipe), socket.quality())) * socket.need;
    // The small subtraction keeps rounding noise from costing a second: 120.0000000001 gives 120,
    // not 121.
    return static_cast<int>(std::ceil(secondsAtSpeed(seconds, kNormalSpeed + armoryBonus) - 1e-9));
}

int forgeTokens(const equipment_equip& recipe, std::span<const ForgeSocket> sockets) {
    int tokens = 0;
    for (const ForgeSocket& socket : sockets)
        tokens += columnOf(tokenCosts(recipe), socket.quality()) * socket.need;
    return tokens;
}

double instantForgePrice(int seconds, int tokenItem, int tokensNeeded, int tokensHeld) {
    // Only the price of the missing tokens is rounded up here.
    return creditsToFinish(seconds) + std::ceil(computeItemNeedDiamond(tokenItem, tokensNeeded, tokensHeld));
}

std::array<double, kQualityCount> socketChances(std::span<const ForgeSocket> sockets) {
    std::vector<int> qualities;
    // An empty socket would count as quality 0 and pull the lowest possible result down to 1. A
    // filled one counts once, whatever its need.
    for (const ForgeSocket& socket : sockets)
        if (socket.itemId != 0)
            qualities.push_back(socket.quality());
    return forgeChances(qualities);
}

int likeliestQuality(const std::array<double, kQualityCount>& chances) {
    const auto best = std::ranges::max_element(chances, std::less());
    // max_element keeps the first of equal ones, which is the lower quality.
    return *best > 0 ? static_cast<int>(best - chances.begin()) + 1 : 1;
}

int drawQuality(const std::array<double, kQualityCount>& chances, double roll) {
    double total = 0;
    for (const double chance : chances)
        total += chance;
    double reach = 0;
    for (int quality = 1; quality <= kQualityCount; ++quality) {
        reach += chances[quality - 1];
        if (chances[quality - 1] > 0 && roll * total < reach)
            return quality;
    }
    return likeliestQuality(chances);
}

// Ids must follow the order of the sockets. Too few, a wrong material or a quality outside 1 to 6
// gives none; ids past the last socket must be 0. The stock is not consulted.
std::optional<std::map<int, int>> forgeMaterials(const equipment_equip& recipe, std::span<const int> itemIds) {
    const auto sockets = forgeSockets(recipe);
    if (itemIds.size() < sockets.size())
        return std::nullopt;
    std::map<int, int> taken;
    for (size_t index = 0; index < itemIds.size(); ++index) {
        const int itemId = itemIds[index];
        if (index >= sockets.size()) {
            if (itemId != 0)
                return std::nullopt;
            continue;
        }
        const int quality = qualityOf(itemId);
        if (rowIdOf(itemId) != sockets[index].materialRowId || quality < 1 || quality > kQualityCount)
            return std::nullopt;
        // Adds up, since two sockets may take the same item.
        taken[itemId] += sockets[index].need;
    }
    return taken;
}

// Takes the ids unchecked and treats each socket as fully supplied; sockets beyond the list stay
// as the recipe made them.
std::vector<ForgeSocket> filledSockets(const equipment_equip& recipe, std::span<const int> itemIds) {
    auto sockets = forgeSockets(recipe);
    for (size_t index = 0; index < sockets.size() && index < itemIds.size(); ++index) {
        sockets[index].itemId = itemIds[index];
        sockets[index].assigned = sockets[index].need;
    }
    return sockets;
}

double workProgress(double leftSeconds, double allSeconds) {
    // 30 seconds left of 120 gives 0.75; work without a duration counts as done.
    return allSeconds > 0 ? std::clamp(1 - leftSeconds / allSeconds, 0.0, 1.0) : 1.0;
}

} // namespace brim::rules
