#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/base/Current.h"
#include "platform/base/Owner.h"
#include "platform/render/SpriteFrame.h"

namespace brim {

/// The pictures that players have linked from the social network or uploaded, kept in the writable folder. A picture
/// has a kind (ICON_TYPE) and a key: the user's id there, or the picture's address.
class PortraitCache : public Owner, public Current<PortraitCache> {
public:
    static bool isPicture(int kind, std::string_view key);

    /// Null while its file is missing or does not decode.
    FrameRef find(int kind, std::string_view key) const;
    /// Fetches it anew, in place of the one that is kept. Nothing tells when it is there.
    void dowloadPicture(int kind, const std::string& key);
    void downloadFacebookPicture(const std::string& userId);
    void downloadCustomPicture(const std::string& address);
    /// Every download asked for since it was made, also one that was under way already.
    size_t requestCount() const { return _requestCount; }

private:
    void fetch(std::string address, const std::string& file);

    /// Many rows may show one player, and his picture is fetched once.
    std::set<std::string> _filesUnderWay;
    size_t _requestCount = 0;
};

inline PortraitCache& portraitCache() {
    return PortraitCache::current();
}

} // namespace brim
