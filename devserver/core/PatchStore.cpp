/*
 * Seals patch archives with a key made in the constructor and keeps them by revision in an ordered
 * map, from which manifests and downloads are served.
 */
#include "devserver/core/PatchStore.h"

#include "platform/base/Files.h"
#include "platform/base/containers.h"
#include "platform/base/signature.h"
#include "platform/base/strings.h"

namespace brim::server {

PatchStore::PatchStore(const std::filesystem::path& folder) : _privateKey(signature::makePrivateKey()) {
    // With an error code, the iterator of a folder that can't be opened is simply empty, so a
    // missing folder offers nothing instead of throwing.
    std::error_code isAbsent;
    for (const auto& entry : std::filesystem::directory_iterator(folder, isAbsent))
        if (const auto revision = parseInteger(entry.path().filename().string()); revision && entry.is_directory())
            offer({*revision, PatchArchive::readFolder(entry)});
}

std::string PatchStore::publicKey() const {
    return signature::publicKeyOf(_privateKey);
}

PatchStore::Offer& PatchStore::offer(const PatchArchive& patch) {
    // Replacing the whole entry also sets `isCutOff` back to false.
    return _offers[patch.revision] = {patch.seal(_privateKey)};
}

Json PatchStore::manifestAfter(int64_t revision) const {
    Json manifest = Json::array();
    for (const auto& [offered, offer] : _offers)
        if (offered > revision)
            manifest.push(Json::object({{"Revision", offered}, {"SizeInByte", offer.archive.size()}}));
    return manifest;
}

const PatchStore::Offer* PatchStore::find(std::string_view fileName) const {
    // Anything but a number before `.zip` finds nothing.
    const auto revision = fileName.ends_with(".zip") ? parseInteger(files::stem(fileName)) : std::nullopt;
    return revision ? findValue(_offers, *revision) : nullptr;
}

} // namespace brim::server
