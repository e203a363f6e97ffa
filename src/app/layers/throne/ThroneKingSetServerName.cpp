#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/checkStr.h"
#include "platform/widget/EditBox.h"
#include "protocol/throne.h"

namespace brim {

/// The king names the kingdom: a name that the name rule refuses is toasted and emptied; one that passes is sent, and
/// the court shows it with the next court that comes.
class ThroneKingSetServerName final : public BasicLayer {
public:
    void open(const route::ThroneKingSetServerName&) {
        initUI("ui/Layer/thronewar_star_rename");
        closeOnTap("Panel_bg");
        onTap("Button_confirm", [this] { confirm(); });
    }

private:
    void confirm() {
        auto& box = get<EditBox>("editbox");
        if (utils::checkStr(box.string()) != utils::NameCheck::Valid)
            return box.setString("");
        networkManager().send2Socket(proto::CSSetServerNameFlagReq{.serverName = box.string()});
        close();
    }
};
REGISTER_VIEW(ThroneKingSetServerName);

} // namespace brim
