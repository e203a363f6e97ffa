/*
 * Collects change items in one message for the client; `online` and `item` skip values that are
 * equal before and after, and `addItem` appends without comparing.
 */
#include "devserver/core/Changes.h"

namespace brim::server {

void Changes::online(int code, std::pair<int, int> value) {
    if (value.first != value.second)
        message.vOnlines.push_back({.nType = code, .nChangeTo = value.second});
}

void Changes::item(int code, int id, std::pair<int, int> value) {
    if (value.first != value.second)
        addItem(code, id, value.second);
}

// The casts wrap negative numbers: -1 goes out as 4294967295.
void Changes::addItem(int code, int id, int value) {
    message.vItems.push_back(
        {.nType = code, .nID = static_cast<uint32_t>(id), .nChangeTo = static_cast<uint32_t>(value)});
}

// Has to name each list that gets filled; a message whose only entries are in a list missing here
// would count as empty.
bool Changes::isEmpty() const {
    return message.vOnlines.empty() && message.vCDs.empty() && message.vForce.empty() && message.vTroop.empty() &&
           message.vItems.empty() && message.vLevelDatas.empty() && message.vStrs.empty() && message.vWorkshop.empty();
}

} // namespace brim::server
