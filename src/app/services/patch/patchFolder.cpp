/*
 * Changes the patch folder by building its whole next state beside it and then exchanging the two
 * names. Both settleRevision(), which empties a folder that the build has overtaken, and
 * install(), which adds an archive to the present files, go through replaceFolder(). The draft has
 * one fixed name, so two changes must not run at the same time.
 */
#include "app/services/patch/patchFolder.h"

#include <cstdio>
#include <fcntl.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/strings.h"

namespace brim::patchFolder {
namespace {

namespace fs = std::filesystem;

/// Has `fill` build the folder's next state beside it, and swaps the two in one step.
bool replaceFolder(auto fill) {
    const fs::path draft = files::writableFolder() / "patch.draft";
    std::error_code error;
    // A draft left by a run that died would make create_directory() return false.
    fs::remove_all(draft, error);
    const bool isSwapped =
        fs::create_directory(draft, error) && fill(draft) &&
        ::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, files::patchFolder().c_str(), RENAME_EXCHANGE) == 0;
    // After a swap this name holds the old folder, after a failure the unfinished one; either can
    // go.
    fs::remove_all(draft, error);
    return isSwapped;
}

} // namespace

std::string settleRevision(const std::string& buildRevision) {
    const auto installed = files::readFile(files::patchFolder() / PatchArchive::kRevisionFile);
    if (!installed)
        return buildRevision;
    // With build 120, an installed 130 stays, while 120 or 110 is cleared away. Text that is no
    // number compares as lower and is cleared too.
    if (parseInteger(*installed) > parseInteger(buildRevision))
        return *installed;
    if (!replaceFolder([](const fs::path&) { return true; }))
        logWarn("The patches of an older build could not be removed");
    return buildRevision;
}

bool install(const PatchArchive& patch) {
    return replaceFolder([&](const fs::path& draft) {
        // Links cost nothing, and a file that is written gets a new one.
        std::error_code error;
        fs::copy(files::patchFolder(), draft, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
        const auto write = [&](const auto& file) { return files::writeAtomically(draft / file.first, file.second); };
        return !error && std::ranges::all_of(patch.files, write) &&
               files::writeAtomically(draft / PatchArchive::kRevisionFile, std::to_string(patch.revision));
    });
}

void writeVersionFile(std::string_view revision) {
    std::ignore = files::writeAtomically(files::patchFolder() / "VERSION", revision);
}

} // namespace brim::patchFolder
