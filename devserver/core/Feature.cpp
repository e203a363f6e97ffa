#include "devserver/core/Feature.h"

namespace brim::server {

Features& Features::all() {
    static Features registered;
    return registered;
}

void Features::addHandler(const proto::Type& request, Handler handler) {
    if (!_handlers.emplace(request.id, std::move(handler)).second)
        failWith("{} has two handlers in devserver/features", request.name);
}

void Features::command(const std::string& usage, void (*run)(Player&, Arguments&)) {
    addCommand({.usage = usage, .onPlayer = run});
}

void Features::command(const std::string& usage, void (*run)(DevServer&, Arguments&)) {
    addCommand({.usage = usage, .onServer = run});
}

void Features::addCommand(Command command) {
    const std::string name = Arguments(command.usage).word();
    if (!_commands.emplace(name, std::move(command)).second)
        failWith("there are two server commands named {}", name);
}

} // namespace brim::server
