#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widget/Widget.h"

namespace brim::drive {

/// The shown nodes that a path (see docs/journeys.md) names, in reading order. Of several screens that have such
/// nodes, only the frontmost counts.
std::vector<Node*> findShown(std::string_view path);
/// Why `findShown` finds nothing, with the names that come close.
std::string explainAbsence(std::string_view path);

/// The node's own text, or else the texts that are shown inside it, joined by blanks.
/// A mark that only steers the direction of what follows (an isolate, its end, a direction mark): drawn as nothing, and
/// read as nothing.
bool steersDirection(char32_t character);
std::string textOf(const Node& node);
/// The running scene, if there is one, and the overlay.
std::vector<Node*> stageRoots();
/// The ancestor just below the scene or the overlay: as a rule, the node's screen.
const Node& layerOf(const Node& node);
/// Whether it is touchable, and no widget around it is disabled.
bool takesTaps(const Widget& widget);
/// False inside a toast, a blocker, a curtain, or a screen that is closing.
bool isOnStack(const Node& node);

/// The names from the scene down, for messages.
std::string pathOf(const Node& node);
std::string describeTree(const Node& root, bool withHidden);
/// The trees of the running scene and of the overlay.
std::string describeStage(bool withHidden);
/// The scene and its screens, bottom first.
std::string describeStack();

} // namespace brim::drive
