// Makes the key pair and the signed archives of patches. See docs/patches.md.

#include <CLI/CLI.hpp>

#include "app/util/PatchArchive.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/signature.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

namespace fs = std::filesystem;

// Shared by both subcommands: `key` writes keyFile, `make` reads it. An empty `since` means a full
// archive.
struct Options {
    fs::path keyFile;
    int64_t revision = 0;
    fs::path resources;
    fs::path since;
    fs::path out = ".";
};

// Turns a failed write into an error, so that the callers print their result only once the file is
// there.
void write(const fs::path& path, std::string_view bytes) {
    if (!files::writeAtomically(path, bytes))
        fail(fmt::format("cannot write {}", path.string()));
}

// Only the public half is printed. The newline after the private key is trimmed off again by
// makeArchive.
void makeKey(const Options& options) {
    const std::string privateKey = signature::makePrivateKey();
    write(options.keyFile, privateKey + "\n");
    fmt::print("patchPublicKey={}\n", signature::publicKeyOf(privateKey));
}

void makeArchive(const Options& options) {
    PatchArchive patch{options.revision, PatchArchive::readFolder(options.resources)};
    // A file that the older folder lacks reads as an empty optional, which equals no content, so
    // new files stay in along with changed ones.
    if (!options.since.empty())
        std::erase_if(patch.files,
                      [&](const auto& file) { return files::readFile(options.since / file.first) == file.second; });
    // Sealing comes after the filter, so the archive holds just the files that are left.
    const std::string bytes = patch.seal(trim(files::readFile(options.keyFile).value_or("")));
    write(options.out / fmt::format("{}.zip", patch.revision), bytes);
    // The size is that of the sealed archive. Revision 7 with 1200 bytes prints {"Revision": 7,
    // "SizeInByte": 1200}.
    fmt::print("{{\"Revision\": {}, \"SizeInByte\": {}}}\n", patch.revision, bytes.size());
}

int run(int argc, char** argv) {
    Options options;
    CLI::App line("Makes signed patches for Brimwold.", "brimwold-patch");
    line.require_subcommand(1);

    CLI::App& key = *line.add_subcommand("key", "Writes a new private key, and prints the setting that trusts it");
    // Refusing a path that exists keeps a second run from overwriting a private key.
    key.add_option("file", options.keyFile)->required()->check(CLI::NonexistentPath);
    key.callback([&] { makeKey(options); });

    CLI::App& make = *line.add_subcommand("make", "Writes REVISION.zip, and prints its entry for the manifest");
    make.add_option("revision", options.revision)->required()->check(CLI::PositiveNumber);
    make.add_option("resources", options.resources, "A built resource folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    make.add_option("--key", options.keyFile, "The private key")->required()->check(CLI::ExistingFile);
    make.add_option("--since", options.since, "Leaves out what this older folder has too")
        ->check(CLI::ExistingDirectory);
    make.add_option("--out", options.out, "The folder to write to");
    make.callback([&] { makeArchive(options); });

    // The callbacks run within this parse, once the options are filled. The macro returns from
    // here on a wrong command line or a call for help, while errors of the work itself go on to
    // main.
    CLI11_PARSE(line, argc, argv);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brim

int main(int argc, char** argv) {
    try {
        return brim::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimwold-patch: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
