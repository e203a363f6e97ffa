#pragma once

#include "platform/scene/Action.h"

namespace brim::act {

/// An action that `act::reverse` can turn round.
class Reversible : public Action {
public:
    virtual ActionPtr reversed() const = 0;
};

} // namespace brim::act
