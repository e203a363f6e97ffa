#pragma once

#include <array>
#include <utility>

namespace brim::rules {

/// What the new-player guide leaves to a commander who plays it to its last step, as its last screens show it. The
/// guide's scripted messages bring its base there, and the server gives the same to an account whose guide ends so.
/// Its base's buildings are those that the guide has built; a skip leaves those too, but none of the rest.
struct GuideEnd {
    int power;
    int crystal;
    int electricity;
    int credits;
    /// Energy, and the most that it holds.
    int energy;
    int energyMax;
    int commanderLevel;
    /// Into that level.
    int experience;
    /// The interceptors that the guide trains at the dock, and the defences that it produces.
    int shipType;
    int ships;
    int defenceType;
    int defences;
    /// Item and count. The rewards of the commander's level-up, which the guide shows collected, come on top.
    std::array<std::pair<int, int>, 4> bag;
};

inline constexpr GuideEnd kGuideEnd{.power = 1241,
                                    .crystal = 15455,
                                    .electricity = 17535,
                                    .credits = 100,
                                    .energy = 96,
                                    .energyMax = 100,
                                    .commanderLevel = 3,
                                    .experience = 210,
                                    .shipType = 90000001,
                                    .ships = 600,
                                    .defenceType = 90000005,
                                    .defences = 200,
                                    .bag = {{{12101, 6}, {12102, 1}, {14004, 1}, {14007, 1}}}};

} // namespace brim::rules
