#pragma once

#include "app/rules/Resources.h"
#include "app/ui/Component.h"

namespace brim {

/// What a batch costs of each resource, in red where that is more than the player holds.
class CostLine final : public ComponentOf<CostLine> {
public:
    /// Shows the resources of which something is asked.
    void show(const Resources& cost) { show(cost, cost); }
    /// Shows those that are above 0 in `asked`, so that the line keeps its shape while a count is 0.
    void show(const Resources& cost, const Resources& asked);
};

} // namespace brim
