/*
 * Picks and orders the rescue missions to list, with colours from the mission table, and reads the
 * refresh price from the parameters.
 */
#include "app/rules/rescue.h"

#include <algorithm>

#include "app/util/parameters.h"
#include "tables/rescuemission_rescuemission.h"

namespace brim::rules {
namespace {

enum Parameter { kRefreshPrice = 13 };

} // namespace

int rescueColor(int missionId) {
    const auto* row = table::rescuemission_rescuemission::find(missionId);
    return row ? row->missioncolor() : 0;
}

// The pointers lead into the caller's missions, which have to outlive the result and stay where
// they are.
std::vector<const proto::RescuemissionItem*> rescueOrder(std::span<const proto::RescuemissionItem> missions) {
    std::vector<const proto::RescuemissionItem*> order;
    for (const auto& mission : missions)
        if (mission.nState != kRescueDone)
            order.push_back(&mission);
    std::ranges::stable_sort(order, [](const auto* a, const auto* b) {
        const bool isRunning = a->nState == kRescueRunning, isOtherRunning = b->nState == kRescueRunning;
        if (isRunning != isOtherRunning)
            return isRunning;
        // Two running missions compare as equal, so the stable sort leaves them in record order;
        // equal colours keep theirs too.
        return !isRunning && rescueColor(a->nId) > rescueColor(b->nId);
    });
    return order;
}

int rescueRefreshPrice() {
    return utils::getParaValue(kRefreshPrice);
}

} // namespace brim::rules
