/*
 * Keeps players' pictures as files in the writable folder and hands them out as decoded frames.
 * The path from fileOf names a picture everywhere: on disk, in the frame cache and in the set of
 * running downloads. find only reads what is there, while the download methods end in fetch, which
 * replaces the file; a Facebook picture first needs a request for its address.
 */
#include "app/services/account/PortraitCache.h"

#include "app/config/GlobalVar.h"
#include "app/util/http.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FrameCache.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// Keys come from other players, so a file is named by its key's hash and never by the key.
std::string fileOf(int kind, std::string_view key) {
    // The folder keeps the kinds apart, so one key used for both gives two files.
    const auto folder = kind == ICON_TYPE_FaceBook ? "facebookUserPicture" : "customUserPicture";
    return fmt::format("{}/{}", folder, codec::sha256(key));
}

} // namespace

bool PortraitCache::isPicture(int kind, std::string_view key) {
    return (kind == ICON_TYPE_FaceBook || kind == ICON_TYPE_UserUpload) && !key.empty();
}

FrameRef PortraitCache::find(int kind, std::string_view key) const {
    const std::string file = fileOf(kind, key);
    // A frame decoded earlier is returned without touching the disk.
    if (FrameRef decoded = frameCache().find(file))
        return decoded;
    // A missing file is read as empty data, and whatever does not decode is not added, so a later
    // call looks at the disk again.
    const auto pixels = Bitmap::decode(files::readFile(files::writableFolder() / file).value_or(""));
    return pixels ? frameCache().add(file, *pixels) : nullptr;
}

void PortraitCache::dowloadPicture(int kind, const std::string& key) {
    if (kind == ICON_TYPE_FaceBook)
        downloadFacebookPicture(key);
    else if (kind == ICON_TYPE_UserUpload)
        downloadCustomPicture(key);
}

void PortraitCache::downloadFacebookPicture(const std::string& userId) {
    ++_requestCount;
    const auto onAnswer = [this, file = fileOf(ICON_TYPE_FaceBook, userId)](const std::optional<std::string>& body) {
        // A failed request or an unreadable answer becomes an empty Json, which yields no address;
        // fetch is then not called and the kept picture stays.
        const Json answer = Json::parse(body.value_or("")).value_or(Json());
        if (std::string address = answer["data"]["url"].asString(); !address.empty())
            fetch(std::move(address), file);
    };
    utils::sendHttpRequest(fmt::format("{}/{}/picture?&width=100&height=100&redirect=false",
                                       globalVar().profilePictureEndpoint, codec::percentEncode(userId)),
                           bind(onAnswer));
}

void PortraitCache::downloadCustomPicture(const std::string& address) {
    ++_requestCount;
    fetch(address, fileOf(ICON_TYPE_UserUpload, address));
}

void PortraitCache::fetch(std::string address, const std::string& file) {
    // Tested before anything is removed, so a second request for a file on its way changes
    // nothing.
    if (!_filesUnderWay.insert(file).second)
        return;
    std::error_code ignored;
    std::filesystem::remove(files::writableFolder() / file, ignored);
    // The decoded frame must go along with the file, or find would keep returning the old picture.
    frameCache().drop(file);
    utils::sendHttpRequest(std::move(address), bind([this, file](const std::optional<std::string>& picture) {
                               // Cleared whether or not a picture came, so that a failed download
                               // can be asked for again.
                               _filesUnderWay.erase(file);
                               if (picture && !files::writeAtomically(files::writableFolder() / file, *picture))
                                   logWarn("could not keep the portrait {}", file);
                           }));
}

} // namespace brim
