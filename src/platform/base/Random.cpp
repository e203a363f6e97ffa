#include "platform/base/Random.h"

#include <random>

namespace brim {

uint64_t Random::next() {
    uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    const auto choices = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(next() % choices));
}

double Random::real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

Random& rng() {
    if (auto* seeded = SeededRandom::findCurrent())
        return *seeded;
    static Random system(std::random_device{}());
    return system;
}

} // namespace brim
