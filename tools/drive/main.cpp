/*
 * Turns the command line into a run of journeys and a single exit code. Options are parsed first,
 * then the environment, log level and language are settled, and only then is each file handed to
 * `play`, since the texts of a journey are matched in whatever language is set by that time. The
 * listings print what is registered and need no journey. An exception that gets out of all this
 * becomes a message on stderr and a failing exit code.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/ui/stack/BaseScene.h"
#include "app/ui/stack/View.h"
#include "devserver/DevServer.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "tools/drive/Command.h"
#include "tools/drive/matching.h"
#include "tools/drive/play.h"

namespace brim::drive {
namespace {

void listViews() {
    auto routes = registeredRoutes();
    std::ranges::sort(routes);
    for (const std::string_view route : routes) {
        // A route registered as both counts as a scene, since that is asked first.
        const bool isScene = Registry<BaseScene>::find(route), isScreen = Registry<View>::find(route);
        fmt::print("{} {}\n", route, isScene ? "scene" : isScreen ? "screen" : "none");
    }
}

void listCommands() {
    for (const auto& [name, command] : Catalogue<Command>::all())
        fmt::print("{} {}\n", name, command.usage);
    for (const std::string& usage : server::DevServer::commandUsages())
        fmt::print("server {}\n", usage);
    for (const auto& [name, state] : Catalogue<State>::all())
        fmt::print("expect-state {}\n", name);
}

/// The same on every machine, and with no need for a display.
void fixEnvironment() {
    setenv("TZ", "UTC", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Makes the C library take up the TZ set above.
    tzset();
    // Line buffering lets each finished line out at once, even into a pipe or a file.
    setvbuf(stdout, nullptr, _IOLBF, 0);
}

int drive(int argc, char** argv) {
    JourneyOptions options{.out = (files::defaultResourceFolder() / "../../gallery").lexically_normal()};
    std::vector<std::filesystem::path> journeys;
    std::string size;
    bool isVerbose = false, listsViews = false, listsCommands = false;

    CLI::App line("Plays journey files against the real client, headless. See docs/journeys.md.");
    line.add_option("FILE", journeys, "The journeys")->check(CLI::ExistingFile);
    // One value for each `--portal`, so that a journey named after it is not taken for another
    // portal.
    line.add_option("--portal", options.portals, "An outside portal, in place of a stand-in server")
        ->type_name("ENTRY")
        ->allow_extra_args(false);
    line.add_option("--out", options.out, "Where pictures go (build/gallery)")->type_name("DIR");
    line.add_option("--size", size, "Play only at this frame size")->type_name("WxH");
    line.add_option("--language", options.language,
                    "Play in this language: pictures go to NAME@LANGUAGE, and a text expected in English is looked for "
                    "in its translation")
        ->type_name("LANG");
    line.add_flag("-v,--verbose", isVerbose, "Print each line as it runs, and the game's log");
    line.add_flag("--list-views", listsViews, "Print every route, and whether it has a screen or a scene");
    line.add_flag("--list-commands", listsCommands, "Print every command with its arguments");
    // At least one option or file, with no upper limit: 0 means unbounded here.
    line.require_option(1, 0);
    CLI11_PARSE(line, argc, argv);

    fixEnvironment();
    setLogLevel(isVerbose ? LogLevel::Debug : LogLevel::Warn);
    if (!size.empty())
        options.frameSize = Arguments(size).size();
    setPlayedLanguage(options.language);
    if (listsViews)
        listViews();
    if (listsCommands)
        listCommands();
    // Counting, unlike a search for the first failure, plays every file even after one has failed.
    // With no files the count is 0, so a mere listing succeeds.
    const auto fails = [&](const auto& file) { return !play(file, options, isVerbose); };
    return std::ranges::count_if(journeys, fails) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace brim::drive

int main(int argc, char** argv) {
    try {
        return brim::drive::drive(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimwold-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
