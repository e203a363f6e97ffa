#pragma once

#include <string_view>

#include "platform/base/Current.h"

namespace brim {

namespace proto {
struct MonthlyItem;
struct NewShopDailyItem;
struct SCStringInfoChange;
} // namespace proto

/// The month and week cards and the daily sales, by product key. They are the entries of the player's record itself,
/// so nothing of them outlasts a login.
class MonthCardMgr : public Current<MonthCardMgr> {
public:
    static constexpr std::string_view kMonthCard = "MonthCardG1";

    /// Takes any store change, and ignores those that are not about cards or daily sales.
    void actionChange(const proto::SCStringInfoChange& change);

    /// Null for a key that the record does not list.
    const proto::MonthlyItem* findCard(std::string_view key = kMonthCard) const;
    const proto::NewShopDailyItem* findDailySale(std::string_view key) const;
    bool isOwned(std::string_view key = kMonthCard) const;

    /// Whether any card's reward for today is waiting.
    bool isMonthCardCanGetReward() const;
    /// That, or the free daily box: the red dot on the store's button.
    bool isCanGetReward() const;

    void getReward(std::string_view key) const;
};

inline MonthCardMgr& monthCardMgr() {
    return MonthCardMgr::current();
}

} // namespace brim
