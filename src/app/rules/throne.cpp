#include "app/rules/throne.h"

namespace brim::rules {

bool isOfficerPost(int post) {
    return post >= kFirstOfficerPost && post < kFirstOfficerPost + kCourtSeats;
}

bool isWarriorPost(int post) {
    return post >= kFirstWarriorPost && post < kFirstWarriorPost + kCourtSeats;
}

const proto::OfficerItem* courtSeat(const proto::SOfficerInfo& court, int post) {
    const auto at = [](const auto& seats, int index) {
        return index >= 0 && index < static_cast<int>(seats.size()) ? &seats[index] : nullptr;
    };
    if (post == kKingPost)
        return &court.stKing;
    if (isOfficerPost(post))
        return at(court.vOfficer, post - kFirstOfficerPost);
    if (isWarriorPost(post))
        return at(court.vBrave, post - kFirstWarriorPost);
    return nullptr;
}

std::string courtName(std::string_view tag, std::string_view name) {
    if (tag.empty())
        return std::string(name);
    std::string label;
    label.reserve(tag.size() + name.size() + 2);
    label.append("[").append(tag).append("]").append(name);
    return label;
}

} // namespace brim::rules
