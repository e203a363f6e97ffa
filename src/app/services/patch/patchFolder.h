#pragma once

#include "app/util/PatchArchive.h"

// The folder of installed patches, which is searched before the build's own resources.
namespace brim::patchFolder {

/// The revision that the client runs: that of the last patch, or the build's. Patches that the build has overtaken are
/// deleted, since they would hide its newer files.
std::string settleRevision(const std::string& buildRevision);

/// Whole or not at all, whenever the program dies.
[[nodiscard]] bool install(const PatchArchive& patch);

/// Tells the iOS host app which revision the portal has accepted.
void writeVersionFile(std::string_view revision);

} // namespace brim::patchFolder
