#pragma once

#include <map>

#include "app/util/PatchArchive.h"
#include "platform/base/Json.h"

namespace brim::server {

/// The patches that the portal offers. They are signed with a key that is made at the start and never leaves memory.
class PatchStore {
public:
    struct Offer {
        std::string archive;
        /// The download breaks off half-way.
        bool isCutOff = false;
    };

    /// Offers each folder in this one that is named as a revision.
    explicit PatchStore(const std::filesystem::path& folder);

    std::string publicKey() const;
    /// In place of an earlier one of this revision.
    Offer& offer(const PatchArchive& patch);
    /// The `PatchManifestArray` for a client of this revision.
    Json manifestAfter(int64_t revision) const;
    /// By a name such as "35004.zip"; null if there is none.
    const Offer* find(std::string_view fileName) const;

private:
    std::string _privateKey;
    std::map<int64_t, Offer> _offers;
};

} // namespace brim::server
