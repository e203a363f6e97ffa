#pragma once

// What the court's screens share of the king's seat (`ui/Node/thronewar_king_seat`).

#include <cstdint>
#include <limits>
#include <string>

#include "app/ui/WidgetsOf.h"
#include "protocol/records/OfficerItem.h"

namespace brim::throne {

/// The king's head, the crown's emblem on its corner, and his tagged name while he reigns; the post's emblem and title
/// while the seat is empty.
void showKingSeat(const WidgetsOf& seat, const proto::OfficerItem& king);

/// The time left to name the king, on the seat's "Text_counter", rewritten only when its second changes.
class NamingCountdown {
public:
    /// Answers the seconds left, below zero once the deadline has passed.
    double show(const WidgetsOf& seat, double deadline);
    /// The next `show` writes, whatever second it is.
    void reset() { _shownSecond = std::numeric_limits<int64_t>::min(); }

private:
    int64_t _shownSecond = std::numeric_limits<int64_t>::min();
    std::string _text;
};

} // namespace brim::throne
