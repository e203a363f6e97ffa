#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "platform/base/zip.h"

namespace brim {

/// Why a patch was not installed. The player is shown the number.
enum class PatchError { Download = 1, Signature, Content, Revision, Disk };

/// The resources that one revision replaces. As a file it is a zip archive that also holds its revision, and whose
/// comment is the signature of all that comes before (see docs/patches.md).
struct PatchArchive {
    static constexpr const char* kRevisionFile = "REVISION";

    int64_t revision = 0;
    /// By their path in the resource folder.
    zip::Files files;

    /// Every file under a folder.
    static zip::Files readFolder(const std::filesystem::path& folder);

    std::string seal(std::string_view privateKey) const;
    /// Unpacks nothing before the signature has been verified, and refuses a name that leaves the folder.
    static std::variant<PatchArchive, PatchError> open(std::string_view bytes, std::string_view publicKey);
};

} // namespace brim
