#pragma once

#include <optional>

#include "platform/base/Current.h"
#include "platform/base/LineServer.h"

namespace brim {

/// The console that the portal can switch on. It listens on loopback, changes nothing and shows no texts: "tree" prints
/// the running scene's nodes, and "frame" the last frame's figures.
class DebugConsole : public Owner, public Current<DebugConsole> {
public:
    /// Answers the port, or 0 if that is taken.
    int open(int port);

private:
    std::optional<LineServer> _server;
};

inline DebugConsole& debugConsole() {
    return DebugConsole::current();
}

} // namespace brim
