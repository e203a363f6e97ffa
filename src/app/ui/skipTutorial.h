#pragma once

namespace brim {

class Node;

namespace utils {

/// Puts the button that skips the guide on one of the guide's screens, or shows it again. The skip is confirmed first,
/// and restarts the game with the guide over.
void addTSkip(Node& layer);

} // namespace utils
} // namespace brim
