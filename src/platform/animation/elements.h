#pragma once

#include "platform/layout/elements.h"

namespace brim {

/// <Timeline>, <Armature>, <Skeleton> and <Particles>.
ElementTypes animationElements();

} // namespace brim
