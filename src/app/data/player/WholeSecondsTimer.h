#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Clock.h"

namespace brim {

/// Counts a whole-number field of the record down by fractions of a second. The field, rounded up, stays the truth:
/// whoever writes another value into it restarts the count.
class WholeSecondsTimer {
public:
    static constexpr int kNoFloor = std::numeric_limits<int>::min();

    double left(int field) const { return std::ceil(_left) == field ? _left : field; }

    void advance(int& field, Seconds dt, int floor) {
        _left = std::max<double>(left(field) - dt.count(), floor);
        field = static_cast<int>(std::ceil(_left));
    }

private:
    double _left = 0;
};

} // namespace brim
