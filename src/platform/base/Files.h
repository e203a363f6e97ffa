#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"

namespace brim {

/// Mounts the resource folder, under the patch folder that lies in the writable folder. One exists at a time.
class FileSystem : public Current<FileSystem> {
public:
    /// Throws if there is no resource folder, or if the writable folder can't be made.
    FileSystem(const std::filesystem::path& resources, const std::filesystem::path& writable);
    ~FileSystem();

    const std::filesystem::path& writable() const { return _writable; }
    /// Moves to another writable folder, and so to its patches.
    void setWritable(const std::filesystem::path& folder);

private:
    std::filesystem::path _writable;
};

namespace files {

/// "res" beside the folder that holds the running program.
std::filesystem::path defaultResourceFolder();
/// The user's data folder for the game.
std::filesystem::path defaultWritableFolder();

// Resources, on the search path. A leading "res/" is ignored.
std::optional<std::string> read(std::string_view path);
bool exists(std::string_view path);
/// The names in a folder, sorted.
std::vector<std::string> list(std::string_view folder);
/// A resource's identity: its path without "res/" and without a suffix. Callers may add either.
std::string_view stem(std::string_view path);
/// `stem(path)` with the suffix that our own format has, such as ".layout".
std::string withSuffix(std::string_view path, std::string_view suffix);

// Files on the disk.
const std::filesystem::path& writableFolder();
std::filesystem::path patchFolder();
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Leaves the old file or the new one, whenever the program dies. Only its owner can read it. Makes missing folders.
[[nodiscard]] bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace files
} // namespace brim
