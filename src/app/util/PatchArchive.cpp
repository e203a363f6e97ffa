/*
 * Packs resource files and their revision into one signed zip, and opens such an archive again.
 * The signature is the last `signature::kLength` bytes, which are also the zip's comment. `open`
 * checks signature, content and revision in that order and returns the first error it meets.
 */
#include "app/util/PatchArchive.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/signature.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

constexpr size_t kMostUnpackedBytes = 1024 * 1024 * 1024;

// "ui/a.png" passes; "a/../b", "C:x" and "a\b" do not. Letters are compared as unsigned, so the
// bytes of UTF-8 names do not count as control characters.
bool staysInside(std::string_view path) {
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    const auto isPlain = [](std::string_view step) { return !step.empty() && step != "." && step != ".."; };
    return !path.empty() && std::ranges::none_of(path, isOdd) && std::ranges::all_of(split(path, '/'), isPlain);
}

} // namespace

zip::Files PatchArchive::readFolder(const std::filesystem::path& folder) {
    zip::Files found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        auto bytes = files::readFile(entry);
        if (!bytes)
            fail(fmt::format("cannot read {}", entry.path().string()));
        found[entry.path().lexically_relative(folder)] = std::move(*bytes);
    }
    return found;
}

std::string PatchArchive::seal(std::string_view privateKey) const {
    zip::Files all = files;
    all[kRevisionFile] = std::to_string(revision);
    // A zip stores its comment's length ahead of the comment. Writing zeros of the final length
    // first means that the signed bytes already hold the right length when the signature replaces
    // them.
    std::string bytes = zip::write(all, std::string(signature::kLength, '0'));
    bytes.resize(bytes.size() - signature::kLength);
    return bytes + signature::sign(bytes, privateKey);
}

std::variant<PatchArchive, PatchError> PatchArchive::open(std::string_view bytes, std::string_view publicKey) {
    // The `min` keeps the subtraction from wrapping: input shorter than a signature gives 0 signed
    // bytes.
    const size_t signedSize = bytes.size() - std::min(bytes.size(), signature::kLength);
    if (!signature::verify(bytes.substr(0, signedSize), bytes.substr(signedSize), publicKey))
        return PatchError::Signature;

    auto unpacked = zip::read(bytes, kMostUnpackedBytes);
    if (!unpacked || !std::ranges::all_of(*unpacked, [](const auto& file) { return staysInside(file.first); }))
        return PatchError::Content;
    const auto revision = parseInteger(trim((*unpacked)[kRevisionFile]));
    if (!revision)
        return PatchError::Revision;
    // Undoes what `seal` added, so `files` holds resources only.
    unpacked->erase(kRevisionFile);
    return PatchArchive{*revision, std::move(*unpacked)};
}

} // namespace brim
