#pragma once

#include "app/ui/Component.h"

namespace brim {

/// The red count of things that wait for the player.
class Badge final : public ComponentOf<Badge> {
public:
    /// It shows only above 0, and as "99+" beyond two digits.
    void setCount(int64_t count);
    /// A "!" in place of a count.
    void setAlert(bool isShown);
};

} // namespace brim
