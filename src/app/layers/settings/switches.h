#pragma once

#include "app/ui/WidgetsOf.h"

// The on-off switch of the settings screens.
namespace brim::switches {

/// Shows `Image_open` or `Image_close` of the switch.
inline void show(const WidgetsOf& theSwitch, bool isOn) {
    theSwitch.setShown("Image_open", isOn);
    theSwitch.setShown("Image_close", !isOn);
}

} // namespace brim::switches
