/*
 * Answers text commands about the running scene and the last frame. open() starts a line server
 * with answer() as its handler, and has the scheduler poll that server every frame.
 */
#include "app/ui/developer/DebugConsole.h"

#include "platform/base/Log.h"
#include "platform/base/Scheduler.h"
#include "platform/base/strings.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace brim {
namespace {

// Depth first: a node's own line, then its children, each level two spaces further in, so a
// grandchild of the scene is indented by four.
std::string treeOf(const Node& node, size_t depth = 0) {
    std::string tree = fmt::format("{:{}}{} \"{}\" at {:.0f},{:.0f} {:.0f}x{:.0f} z {}{}\n", "", 2 * depth,
                                   typeName(typeid(node)), node.name(), node.position().x, node.position().y,
                                   node.size().width, node.size().height, node.z(), node.isVisible() ? "" : " hidden");
    for (const Node* child : node.children())
        tree += treeOf(*child, depth + 1);
    return tree;
}

std::string answer(std::string_view command) {
    if (command == "tree")
        return director().runningScene() ? treeOf(*director().runningScene()) : "no scene\n";
    if (command == "frame") {
        const FrameStats& stats = director().stats();
        return fmt::format("{:.1f} frames a second, {} draw calls, {} quads\n", stats.framesPerSecond, stats.drawCalls,
                           stats.quads);
    }
    // Reached by whatever isn't exactly one of the commands, an empty line too.
    return "commands: tree, frame\n";
}

} // namespace

int DebugConsole::open(int port) {
    // Ends the polling that an earlier open() began, which would otherwise run twice a frame. It
    // has to come before the new binds, or it would end those as well.
    cancelCallbacks();
    _server.emplace(port, bind(answer));
    // Port 0 means that the server isn't listening. Returning here leaves it without a poll.
    if (_server->port() == 0) {
        logWarn("The debug console can't listen on port {}", port);
        return 0;
    }
    logInfo("The debug console listens on 127.0.0.1:{}", _server->port());
    scheduler().everyFrame(bind([this] { _server->poll(); }));
    return _server->port();
}

} // namespace brim
