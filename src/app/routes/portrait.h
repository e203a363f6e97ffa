#pragma once

#include <string>

#include "framework/EventMgr.h"

// A portrait from the phone's album.
namespace brim {

struct PortraitUpload {
    /// The player called it off, and stays on the screen where he was.
    bool cancel = false;
};

namespace route {

/// Picks a photo from the phone's album to upload as the portrait.
struct CustomHeadIconUpload {};

struct CustomHeadIconEdit {
    std::string picturePath;
    /// A plain name, without any folder.
    std::string fileName;
};

} // namespace route

namespace event {

BRIM_EVENT(ICON_UPLOADE_RESPONSE, PortraitUpload);

} // namespace event
} // namespace brim
