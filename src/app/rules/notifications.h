#pragma once

#include <map>
#include <optional>
#include <vector>

// The push-notification switches.
namespace brim::rules {

/// The switches of types 1 to `typeCount` after one of them is flipped, in type order, to be sent to the server; the
/// known values change to match. Until the server has told every switch, there is nothing to flip and nothing changes.
std::optional<std::vector<unsigned>> flipNotification(std::map<int, unsigned>& known, int type, int typeCount);

} // namespace brim::rules
