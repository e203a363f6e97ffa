#pragma once

#include "app/ui/Component.h"

namespace brim {

/// The two ways to have work done: at once for credits, or in its time. The screen binds the buttons by their names.
class StartButtons final : public ComponentOf<StartButtons> {
public:
    void show(double seconds, double price);
    void setAllowed(bool mayStart, bool mayFinishNow);
};

} // namespace brim
