#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

namespace table {
class productid_data;
}

/// What the credits store shows of its products: prices by region, grades, week cards and the event's tiers.
namespace rules {

/// How a screen writes a price: "$ 4.99" or "$4.99"; with two decimals always, or in the shortest form ("$5", "¥ 30").
struct PriceForm {
    bool isSpaced = true;
    bool hasTwoDecimals = false;
};

/// In the region's currency: yuan in the mainland, yen in Japan, dollars elsewhere. `percent` scales it, as a pack's
/// crossed price is its price times its worth.
std::string priceText(const table::productid_data& product, std::optional<int> regionMask, PriceForm form,
                      double percent = 100);

/// The rows of the same group with a higher grade that are not withdrawn, lowest grade first.
std::vector<const table::productid_data*> getNextGroupList(const table::productid_data& product);
/// The week cards on sale, by grade, whatever the player's level.
std::vector<const table::productid_data*> weekCards();
/// Whether the store offers this week card at this level of the command center: one for each resource unlocked, and
/// the speed-up card always.
bool isWeekCardOffered(std::string_view key, int commandCenterLevel);

/// A card's days as its label shows them: one fewer once today's reward is collected.
int cardDaysShown(int daysRemain, int isRewardReady);

/// The tiers of the cumulative-purchase event that these credits reach, and those still needed for the next.
struct TierProgress {
    int reached = 0;
    int needed = 0;
};
TierProgress tierProgress(int creditsBought);

} // namespace rules
} // namespace brim
