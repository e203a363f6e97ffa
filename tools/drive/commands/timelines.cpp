// Which clip each layout's timeline on the stage plays.

#include "platform/animation/Timeline.h"
#include "tools/drive/Command.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

void addTimelines(const Node& node, std::string_view owner, Json& timelines) {
    const std::string_view name = node.name().empty() ? owner : node.name();
    if (const auto* timeline = node.behaviour<Timeline>(); timeline && node.isVisible())
        timelines.set(std::string(name), std::string(timeline->current()));
    for (const Node* child : node.children())
        addTimelines(*child, name, timelines);
}

} // namespace

/// By the name of the node that carries it, or of the nearest named one above: the clip last started.
STATE("timelines") {
    Json timelines = Json::object();
    for (const Node* root : stageRoots())
        addTimelines(*root, {}, timelines);
    return timelines;
}

} // namespace brim::drive
