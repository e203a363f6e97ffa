/*
 * Gives access to two kinds of file: resources, found through PhysicsFS's search path, and plain
 * files on the disk. FileSystem sets up that path with the patch folder ahead of the resource
 * folder, so a patched file hides the resource of the same name. The resource functions drop a
 * leading "res/" before they look anything up.
 */
#include "platform/base/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <physfs.h>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace brim {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kResourcePrefix = "res/";

std::string_view withoutPrefix(std::string_view path) {
    return path.starts_with(kResourcePrefix) ? path.substr(kResourcePrefix.size()) : path;
}

// A write may take only part of the bytes, so it loops over the rest; an interrupted one counts as
// 0 bytes and is tried again. The fsync makes the data reach the disk before writeAtomically()
// renames the file.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(file) == 0;
}

} // namespace

FileSystem::FileSystem(const fs::path& resources, const fs::path& writable) {
    if (!fs::is_directory(resources))
        fail(fmt::format("the resource folder {} does not exist", resources.string()));
    if (!PHYSFS_init(nullptr) || !PHYSFS_mount(resources.c_str(), nullptr, 1))
        fail(fmt::format("cannot open {}: {}", resources.string(), PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode())));
    setWritable(writable);
}

FileSystem::~FileSystem() {
    PHYSFS_deinit();
}

// patchFolder() is derived from _writable, so the old folder must be unmounted before the field
// changes and the new one mounted after. The constructor can call this because its Current base
// has registered the object by then.
void FileSystem::setWritable(const fs::path& folder) {
    if (!_writable.empty())
        PHYSFS_unmount(files::patchFolder().c_str());
    // Absolute, so that a later change of the working directory doesn't move it.
    _writable = fs::absolute(folder);
    std::error_code error;
    fs::create_directories(files::patchFolder(), error);
    // The final 0 puts the folder at the front of the search path; the resources were mounted with
    // 1, at the end.
    if (error || !PHYSFS_mount(files::patchFolder().c_str(), nullptr, 0))
        fail(fmt::format("cannot use the data folder {}", _writable.string()));
}

namespace files {

// For /opt/game/bin/app this is /opt/game/res. It throws if the link can't be read.
fs::path defaultResourceFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

fs::path defaultWritableFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "brimwold";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/brimwold";
}

std::optional<std::string> read(std::string_view path) {
    // exists() also turns away folders and the case of no FileSystem; the null pointer then gives
    // length -1 and an empty answer.
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(
        exists(path) ? PHYSFS_openRead(std::string(withoutPrefix(path)).c_str()) : nullptr, PHYSFS_close);
    const auto length = file ? PHYSFS_fileLength(file.get()) : -1;
    if (length < 0)
        return std::nullopt;
    std::string bytes(length, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != length)
        return std::nullopt;
    return bytes;
}

bool exists(std::string_view path) {
    PHYSFS_Stat status;
    return FileSystem::findCurrent() && PHYSFS_stat(std::string(withoutPrefix(path)).c_str(), &status) &&
           status.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::vector<std::string> list(std::string_view folder) {
    const std::unique_ptr<char*, void (*)(void*)> names(
        PHYSFS_enumerateFiles(std::string(withoutPrefix(folder)).c_str()), PHYSFS_freeList);
    std::vector<std::string> sorted;
    for (char** name = names.get(); name && *name; ++name)
        sorted.emplace_back(*name);
    std::ranges::sort(sorted);
    return sorted;
}

// "res/ui/main.layout" gives "ui/main", but "ui.v2/main" stays whole, since its last separator is
// the slash. The result points into the caller's text.
std::string_view stem(std::string_view path) {
    path = withoutPrefix(path);
    const size_t last = path.find_last_of("./");
    return last != path.npos && path[last] == '.' ? path.substr(0, last) : path;
}

std::string withSuffix(std::string_view path, std::string_view suffix) {
    return std::string(stem(path)).append(suffix);
}

const fs::path& writableFolder() {
    return FileSystem::current().writable();
}

fs::path patchFolder() {
    return writableFolder() / "patch";
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed, so the type is checked as well.
    if (!file || !fs::is_regular_file(path, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The draft lies in the target's own folder because a rename is atomic only within one file
    // system.
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file >= 0) {
        const bool written = writeAll(file, bytes);
        // close comes first in the condition so that it runs even after a failed write.
        if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
            return true;
        fs::remove(draft, ignored);
    }
    logWarn("cannot write {}", path.string());
    return false;
}

} // namespace files
} // namespace brim
