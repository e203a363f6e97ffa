#pragma once

#include "tools/drive/Catalogue.h"
#include "tools/drive/Journey.h"

namespace brim::drive {

/// One verb of the journey language. It fails the journey by throwing, as `failWith` does.
struct Command {
    static constexpr std::string_view kKind = "command";

    std::string_view usage;
    void (*run)(Journey&, Arguments&);
};

/// A part of the client's state that `expect-state` and `print` can read.
struct State {
    static constexpr std::string_view kKind = "state";

    Json (*read)();
};

} // namespace brim::drive

/// `COMMAND("advance", "DURATION") { journey.advance(args.duration()); }`
#define COMMAND(NAME, USAGE)                                                                                           \
    static void DRIVE_LOCAL(command)(Journey&, Arguments&);                                                            \
    static const bool DRIVE_LOCAL(isAdded) = Catalogue<Command>::add(NAME, {USAGE, DRIVE_LOCAL(command)});             \
    static void DRIVE_LOCAL(command)([[maybe_unused]] Journey & journey, [[maybe_unused]] Arguments & args)

/// `STATE("music") { return audio().musicFileName(); }`
#define STATE(NAME)                                                                                                    \
    static Json DRIVE_LOCAL(state)();                                                                                  \
    static const bool DRIVE_LOCAL(isAdded) = Catalogue<State>::add(NAME, {DRIVE_LOCAL(state)});                        \
    static Json DRIVE_LOCAL(state)()
