#pragma once

#include <cstdint>

#include "platform/base/Current.h"

namespace brim {

/// A small generator (splitmix64) that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t next();
    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From `low` up to, but without, `high`.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

private:
    uint64_t _state;
};

/// While one lives, `rng()` draws from it.
class SeededRandom : public Random, public Current<SeededRandom> {
public:
    using Random::Random;
};

/// The game's shared generator, seeded by the system at first use.
Random& rng();

} // namespace brim
