/*
 * Flips one switch in the caller's map and returns all values in type order. Both presence checks
 * come before the write, so a refusal leaves the map unchanged.
 */
#include "app/rules/notifications.h"

namespace brim::rules {

std::optional<std::vector<unsigned>> flipNotification(std::map<int, unsigned>& known, int type, int typeCount) {
    for (int each = 1; each <= typeCount; ++each)
        if (!known.contains(each))
            return std::nullopt;
    if (!known.contains(type))
        return std::nullopt;
    known[type] = known[type] == 1 ? 0 : 1;
    std::vector<unsigned> values;
    for (int each = 1; each <= typeCount; ++each)
        values.push_back(known[each]);
    return values;
}

} // namespace brim::rules
