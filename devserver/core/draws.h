#pragma once

#include <cstdint>

#include "devserver/core/World.h"
#include "platform/base/Random.h"

namespace brim::server {

/// A feature's own generator, seeded with `Seed`, so that the other features' draws stay as they were. Each world has
/// its own, so that a second server in the process draws as the first did.
template <uint64_t Seed>
Random& ownDraws(World& world) {
    struct Draws {
        Random generator{Seed};
    };
    return world.shared<Draws>().generator;
}

} // namespace brim::server
