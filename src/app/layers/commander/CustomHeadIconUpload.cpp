#include "app/routes/portrait.h"
#include "app/services/phone/PhoneService.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "platform/base/Bridge.h"

namespace brim {

/// The way to the phone's album, for a photo to frame as the portrait.
class CustomHeadIconUpload final : public BasicLayer {
public:
    void open(const route::CustomHeadIconUpload&) {
        initFullUI("ui/Layer/commander_changeappearance_upload");
        closeOnTap("Panel_changeappearance");
        get<Portrait>("Portrait_head").showMine();
        // The phone's own layer has the album; the camera is not offered.
        const bool hasAlbum = bridge().offers(HostCall::SelectPicture) && !bridge().isDesktop();
        node("Button_album").setGrey(!hasAlbum);
        onTap("Button_album", [hasAlbum] {
            if (hasAlbum)
                phoneService().selectPicture();
        });
        listen(event::ICON_UPLOADE_RESPONSE, [this](const PortraitUpload& upload) {
            if (!upload.cancel)
                close();
        });
    }
};
REGISTER_VIEW(CustomHeadIconUpload);

} // namespace brim
