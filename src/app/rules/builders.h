#pragma once

#include <optional>

namespace brim::rules {

/// The base's two builders at one moment. The first is always there, and the second is rented.
struct Builders {
    struct Work {
        /// 0 while the builder is idle.
        int cdID = 0;
        double secondsLeft = 0;
    };

    Work first;
    Work second;
    bool isSecondRented = false;
    /// Nothing if the rental's countdown is not known, which is left for the server to judge.
    std::optional<double> rentalLeft;

    /// The countdown that frees a builder soonest; 0 if one is free now.
    constexpr int awaited() const {
        if (first.cdID <= 0 || (isSecondRented && second.cdID <= 0))
            return 0;
        return isSecondRented && second.secondsLeft <= first.secondsLeft ? second.cdID : first.cdID;
    }

    /// Not even renting would help.
    constexpr bool areBothBusy() const { return isSecondRented && awaited() != 0; }

    /// Whether work of this length falls to the second builder, who is not rented for long enough.
    constexpr bool needRentalFor(double seconds) const {
        return first.cdID > 0 && (!isSecondRented || (rentalLeft && *rentalLeft <= seconds));
    }
};

} // namespace brim::rules
