/*
 * Prepares what the credits store shows: price texts, the product rows of a group, the week cards
 * on offer and the progress through the purchase tiers. Rows come from the static tables, and the
 * lists hold pointers to them rather than copies. `byGrade` does the filtering and sorting for
 * both product lists, so withdrawn rows are dropped in one place.
 */
#include "app/rules/store.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/rules/wishing.h"
#include "protocol/ProtocolConst.h"
#include "tables/cumulative_purchase_reward_sheet.h"
#include "tables/productid_data.h"

namespace brim::rules {

using Product = table::productid_data;

namespace {

constexpr int kCentsPerDollar = 100;
constexpr std::string_view kWeekCardGroup = "WeekCard";
constexpr std::string_view kSpeedUpCard = "WeekSpeedCardG1";
/// The cards of the four resources, in the order in which they unlock.
constexpr std::string_view kResourceCards[] = {"WeekCrystalCardG1", "WeekElecCardG1", "WeekGasCardG1",
                                               "WeekAntiCardG1"};
constexpr int kResourcesInOrder[] = {ProtocolConst::GAME_RESOURCE_TYPE_CRYSTAL, ProtocolConst::GAME_RESOURCE_TYPE_ELEC,
                                     ProtocolConst::GAME_RESOURCE_TYPE_GAS,
                                     ProtocolConst::GAME_RESOURCE_TYPE_ANTIMASTER};

// The decimal point stops the trimming of zeros, so 100.00 becomes "100" and not "1"; 4.90 becomes
// "4.9".
std::string shortest(double amount) {
    std::string text = fmt::format("{:.2f}", amount);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::vector<const Product*> byGrade(auto isWanted) {
    std::vector<const Product*> rows;
    for (const Product& row : Product::rows())
        if (isWanted(row) && row.Disabled() != 1)
            rows.push_back(&row);
    // A stable sort keeps rows of equal grade in table order.
    std::ranges::stable_sort(rows, {}, &Product::Grade);
    return rows;
}

} // namespace

std::string priceText(const Product& product, std::optional<int> regionMask, PriceForm form, double percent) {
    std::string_view sign = "$";
    // Only the dollar price is stored in hundredths: 499 is 4.99. The yuan and yen columns are
    // used as they are. Without a region mask neither comparison holds, so dollars remain.
    double amount = static_cast<double>(product.Price()) / kCentsPerDollar;
    if (regionMask == ProtocolConst::CLIENT_REGION_CN_MAINBORAD || regionMask == ProtocolConst::CLIENT_REGION_JP) {
        sign = "¥";
        amount = regionMask == ProtocolConst::CLIENT_REGION_JP ? product.Price_jp() : product.Price_cn();
    }
    amount = amount * percent / 100;
    const std::string number = form.hasTwoDecimals ? fmt::format("{:.2f}", amount) : shortest(amount);
    return fmt::format("{}{}{}", sign, form.isSpaced ? " " : "", number);
}

std::vector<const Product*> getNextGroupList(const Product& product) {
    return byGrade([&](const Product& row) { return row.Group() == product.Group() && row.Grade() > product.Grade(); });
}

std::vector<const Product*> weekCards() {
    return byGrade([](const Product& row) { return row.Group() == kWeekCardGroup && row.Grade() > 0; });
}

bool isWeekCardOffered(std::string_view key, int commandCenterLevel) {
    if (key == kSpeedUpCard)
        return true;
    // Only the number of unlocked resources is compared with the card's position, so both arrays
    // must keep the same unlock order. With two unlocked, the cards at positions 0 and 1 are
    // offered. A key that is not in the list is refused.
    int unlocked = 0;
    for (const int resource : kResourcesInOrder)
        unlocked += commandCenterLevel >= resourceUnlockLevel(resource) ? 1 : 0;
    const auto card = std::ranges::find(kResourceCards, key);
    return card != std::end(kResourceCards) && card - std::begin(kResourceCards) < unlocked;
}

int cardDaysShown(int daysRemain, int isRewardReady) {
    return isRewardReady == 1 ? daysRemain : daysRemain - 1;
}

TierProgress tierProgress(int creditsBought) {
    std::vector<int> thresholds;
    for (const auto& tier : table::cumulative_purchase_reward_sheet::rows())
        thresholds.push_back(tier.credit_purchase());
    // The loop stops at the first threshold above the credits, so they must rise. With 100, 500
    // and 1000, 600 credits reach 2 tiers and need 400 more; past the last tier `needed` stays 0.
    std::ranges::sort(thresholds);
    TierProgress progress;
    for (const int threshold : thresholds) {
        if (threshold > creditsBought) {
            progress.needed = threshold - creditsBought;
            break;
        }
        ++progress.reached;
    }
    return progress;
}

} // namespace brim::rules
