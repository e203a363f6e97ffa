/*
 * Works on a court record by post number: the two range tests split the numbers into officers (11
 * to 18) and warriors (21 to 28), and courtSeat relies on them to choose a list and an index into
 * it.
 */
#include "app/rules/throne.h"

#include <algorithm>

namespace brim::rules {

bool isOfficerPost(int post) {
    return post >= kFirstOfficerPost && post < kFirstOfficerPost + kCourtSeats;
}

bool isWarriorPost(int post) {
    return post >= kFirstWarriorPost && post < kFirstWarriorPost + kCourtSeats;
}

const proto::OfficerItem* courtSeat(const proto::SOfficerInfo& court, int post) {
    // A record may carry fewer seats than its range allows: with five officers, post 18 gives
    // index 7 and so null instead of a read past the end.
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

void sortCandidates(std::vector<proto::PlayerSearchInfo>& candidates) {
    std::ranges::stable_sort(candidates, [](const proto::PlayerSearchInfo& a, const proto::PlayerSearchInfo& b) {
        // Candidates equal in both keys keep their incoming order.
        return a.nR != b.nR ? a.nR > b.nR : a.nFP > b.nFP;
    });
}

bool holdsCourtPost(const proto::SOfficerInfo& court, int pid) {
    // Pid 0 stands for no player here, so seats whose nPid is 0 do not match it.
    return pid != 0 && (court.stKing.nPid == pid ||
                        std::ranges::any_of(court.vOfficer, [pid](const auto& seat) { return seat.nPid == pid; }));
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
