/*
 * Starts the program: the command line becomes Options, and play builds the engine and the client
 * from them and runs the director's loop until it returns. Help and version requests end early
 * with code 0. Whatever is thrown along the way, a bad argument included, is printed to the error
 * stream by main and ends the program with code 1.
 */
#include <CLI/CLI.hpp>

#include "app/Client.h"
#include "app/util/host.h"
#include "framework/Audio.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/strings.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

struct Options {
    BuildSettings settings;
    std::filesystem::path dataDir = files::defaultWritableFolder();
    std::optional<Size> frame;
};

// Takes exactly two sides from 1 to 8192. A side that is no number counts as 0 and is refused by
// the lower limit.
Size parseFrameSize(std::string_view text) {
    constexpr int64_t kLongestSide = 8192;
    const auto sides = split(text, 'x');
    const int64_t width = parseInteger(sides.front()).value_or(0), height = parseInteger(sides.back()).value_or(0);
    // The number of parts matters as well: "640" alone would otherwise pass as 640 by 640, and
    // "640x1136x2" as 640 by 2, since only the first and last parts are read.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
        fail(fmt::format("--size takes pixels such as 640x1136, not \"{}\"", text));
    return {width, height};
}

/// Nothing if the arguments only asked for the help or the version.
std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string> portals, assignments;
    std::string size;
    CLI::App command("Brimwold, a space war-strategy game.", "brimwold");
    command.set_version_flag("--version", fmt::format("{}.{}", options.settings.Version, options.settings.Revision));
    command.add_option("--portal", portals, "A portal to log in through; may be repeated")->type_name("ENTRY");
    command.add_option("--data-dir", options.dataDir, "Where settings and patches are kept")->type_name("DIR");
    command.add_option("--size", size, "The frame's size in pixels")->type_name("WxH");
    command.add_option("--set", assignments, "Changes a build setting, such as debugLevel=1")->type_name("NAME=VALUE");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success is what CLI11 throws for help and version, and exit prints the text. Real parse
        // errors are not caught here and travel on to main.
        command.exit(request);
        return std::nullopt;
    }
    options.settings.usePortals(portals);
    for (const auto& assignment : assignments)
        options.settings.assign(assignment);
    if (command.count("--size") > 0)
        options.frame = parseFrameSize(size);
    return options;
}

// These objects live on the stack for the whole run and are destroyed in reverse order, so the
// client goes first, while the audio, the bridge, the director and the files it was built after
// still exist.
void play(const Options& options) {
    setLogLevel(options.settings.debugLevel > 1 ? LogLevel::Debug : LogLevel::Info);
    FileSystem fileSystem(files::defaultResourceFolder(), options.dataDir);
    Director director(
        {.title = "Brimwold", .designSize = Client::designSizeFor(options.frame), .frameSize = options.frame});
    DesktopBridge bridge;
    Audio audio;
    // The message itself is logged where it is reported.
    const ErrorHandler crashReporter([](const Problem& problem) {
        utils::sendCrashReport(problem.message);
        if (problem.kind == Problem::Kind::Error)
            logError("{}", utils::stackTrace());
    });
    Client client(options.settings);
    client.start();
    director.run();
}

} // namespace
} // namespace brim

int main(int argc, char** argv) {
    try {
        if (const auto options = brim::readOptions(argc, argv))
            brim::play(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimwold: {}\n", error.what());
        return 1;
    }
}
