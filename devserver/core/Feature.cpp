/*
 * Keeps the one table in which features enter their handlers and commands, and reads map tiles
 * from command arguments. Names and request ids must be unique, and a second entry throws.
 */
#include "devserver/core/Feature.h"

#include "app/util/tiles.h"
#include "devserver/core/Refusal.h"

namespace brim::server {

// Built on the first call, so static initialisers in other files can register whatever order they
// run in.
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
    // The name is copied out before the command is moved into the map, since the move may empty
    // `usage`.
    const std::string name = Arguments(command.usage).word();
    if (!_commands.emplace(name, std::move(command)).second)
        failWith("there are two server commands named {}", name);
}

int tileArgument(Player& player, Arguments& args) {
    if (args.take("base"))
        return player.basic().nBasePos;
    return tileNamed(args.word());
}

// Fractions are cut off before the map check, so `12.9,5` means tile 12,5.
int tileNamed(std::string_view word) {
    const auto point = parsePoint(word);
    require(point.has_value(), ErrorCode::NotPossibleNow);
    const Tile tile{static_cast<int>(point->x), static_cast<int>(point->y)};
    require(tile.isOnMap(), ErrorCode::NotPossibleNow);
    return tile.id();
}

} // namespace brim::server
