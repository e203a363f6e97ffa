// The command with which a journey offers a patch, sound or spoilt.

#include "devserver/DevServer.h"
#include "devserver/core/Feature.h"
#include "platform/base/Files.h"
#include "platform/base/strings.h"

namespace brim::server {
namespace {

/// The patch holds one resource as it is now, with a piece of text replaced.
void offerPatch(DevServer& server, Arguments& args) {
    PatchArchive patch{.revision = args.integer()};
    const std::string resource = args.word(), before = args.word(), after = args.word();
    const std::string bytes = files::read(resource).value_or("");
    if (bytes.find(before) == bytes.npos)
        failWith("there is no \"{}\" in {}", before, resource);
    patch.files[resource] = replaceAll(bytes, before, after);
    if (args.take("escaping"))
        patch.files["../escaped"] = "A file outside the patch folder.";

    PatchStore::Offer& offer = server.patches().offer(patch);
    offer.isCutOff = args.take("cut");
    if (args.take("tampered"))
        offer.archive[offer.archive.size() / 2] ^= 1;
}

void patches(Features& features) {
    features.command("patch REVISION RESOURCE OLD NEW [escaping|cut|tampered]", offerPatch);
}

REGISTER_FEATURE(patches);

} // namespace
} // namespace brim::server
