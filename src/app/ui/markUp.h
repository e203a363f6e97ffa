#pragma once

#include <string_view>

namespace brim {

class Node;

namespace utils {

/// Has every layout pass through the game's texts, the font rules of the language, and `processUserData`. To be called
/// again when the language changes.
void installMarkUp();

/// Applies the directives in the user text of a node and of all below it: "@o_1_2@#wall_title@dynSwitch_mail".
void processUserData(Node& root, std::string_view layoutPath = {});

} // namespace utils
} // namespace brim
