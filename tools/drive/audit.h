#pragma once

#include <string>
#include <vector>

namespace brim::drive {

/// What a player could not read or reach on the screen as it stands: texts that overflow their boxes, shrink below the
/// smallest type or show a hole of their pattern unfilled, and buttons that lie off the screen or are clipped away with
/// nothing to scroll. The nodes at the given paths are left out. While the screen moves, a text's size counts without
/// the scale that an animation gives it.
std::vector<std::string> findLayoutFaults(const std::vector<std::string>& overlookedPaths, bool isAtRest);

} // namespace brim::drive
