#pragma once

#include <string>

#include "platform/base/Current.h"
#include "platform/base/Owner.h"

namespace brim {

class Json;

/// The client's side of the host app's photo album, portrait upload, push notifications and rewarded videos.
class PhoneService : public Owner, public Current<PhoneService> {
public:
    PhoneService();

    // These two block the input until the host app answers.
    void selectPicture();
    void uploadCustomPortrait(const std::string& picturePath, const std::string& fileName);

    void registerPush();
    bool isCanShowAD() const { return _isCanShowAD; }

private:
    void onPictureSelected(const Json& answer);
    void onPortraitUploaded(const Json& answer);
    void onPushRegistered(const Json& answer);
    void onVideoReady(const Json& answer);
    void onVideoFinished(const Json& answer);

    int _registerPushFailedTimes = 0;
    bool _isCanShowAD = false;
};

inline PhoneService& phoneService() {
    return PhoneService::current();
}

} // namespace brim
