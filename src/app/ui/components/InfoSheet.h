#pragma once

#include "app/ui/Component.h"

namespace brim {

/// A sheet that explains a screen, over all of it: `<InfoSheet name="Panel_info" title="key" text="key"/>`. The screen
/// shows it; a tap anywhere on it hides it.
class InfoSheet final : public ComponentOf<InfoSheet> {
private:
    void wire() override;
};

} // namespace brim
