#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "devserver/DevServer.h"
#include "platform/base/Files.h"
#include "platform/base/strings.h"

namespace brim::server {
namespace {

constexpr auto kPollInterval = 5ms;

volatile std::sig_atomic_t isStopping = false;

/// A file of commands that is followed while the server runs: the lines it holds at the start, then each line written
/// to its end later, so that a player can bring on an ally's rally or an attack with `echo ... >> FILE`.
class CommandFile {
public:
    explicit CommandFile(const std::filesystem::path& path) : _file(path) {}

    /// Runs every whole line that has come since the last call; with `isAll`, a last line without its end too.
    void runNew(DevServer& server, bool isAll = false) {
        _file.clear();
        for (char next; _file.get(next);)
            if (next == '\n')
                run(server, std::exchange(_line, {}));
            else
                _line += next;
        if (isAll)
            run(server, std::exchange(_line, {}));
    }

private:
    static void run(DevServer& server, const std::string& line) {
        if (const std::string_view text = trim(line); !text.empty() && !text.starts_with('#'))
            server.runCommand(text);
    }

    std::ifstream _file;
    std::string _line;
};

int serve(int argc, char** argv) {
    Options options{.portalPort = 30020, .gamePort = 30021, .dataDir = files::defaultWritableFolder() / "devserver"};
    CLI::App line("Stands in for Brimwold's portal and game server, on this machine only.", "brimwold-devserver");
    line.option_defaults()->always_capture_default()->take_last();
    line.add_option("--portal-port", options.portalPort, "0 takes any free port")->check(CLI::Range(0, 65535));
    line.add_option("--game-port", options.gamePort, "0 takes any free port")->check(CLI::Range(0, 65535));
    line.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->type_name("DIR");
    line.add_option("--preset", options.preset,
                    "What a new account starts with: new, veteran, max or fresh (new, at the opening story)");
    line.add_option("--speed", options.speed, "Makes countdowns this many times shorter")->check(CLI::Range(0.01, 1e6));
    std::filesystem::path commands;
    line.add_option("--commands", commands,
                    "A file of commands, one a line, as journeys give them after \"server\"; they apply to the "
                    "account that logs in first, and lines added to the file later to the account playing then")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    CLI11_PARSE(line, argc, argv);

    const FileSystem fileSystem(files::defaultResourceFolder(), options.dataDir);
    const GlobalVar language;
    TableStore tables;
    DevServer server(options);
    std::optional<CommandFile> commandFile;
    if (!commands.empty())
        commandFile.emplace(commands).runNew(server, true);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isStopping = true; });
    // ./run waits for these lines.
    fmt::print("portal {}\npatch-key {}\n", server.portalEntry(), server.patches().publicKey());
    std::fflush(stdout);
    for (; !isStopping; std::this_thread::sleep_for(kPollInterval)) {
        server.poll();
        if (commandFile)
            try {
                commandFile->runNew(server);
            } catch (const std::exception& error) {
                // A mistyped line costs only itself.
                fmt::print(stderr, "brimwold-devserver: {}\n", error.what());
            }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brim::server

int main(int argc, char** argv) {
    try {
        return brim::server::serve(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimwold-devserver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
