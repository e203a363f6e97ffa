#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

// The ways and the parking of the ships and robots that move about the base.
namespace brim {

class Node;

inline constexpr int kShipClasses = 4;

/// The places of a node's children "PREFIX1", "PREFIX2", and so on.
std::vector<Vec2> readPoints(const Node& group, std::string_view prefix);

/// The number that ends a movement's name: 1 down-left, 2 down-right, 3 up-right, 4 up-left.
int headingOf(Vec2 from, Vec2 to);

/// The class, from 1, of the model on each bay in use. A model stands for 500 ships or part of that; the classes take
/// turns while bays are left, and the heaviest stand first.
std::vector<int> parkedClasses(std::array<int64_t, kShipClasses> shipsAtHome, size_t bays);

} // namespace brim
