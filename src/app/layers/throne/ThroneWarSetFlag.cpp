#include "app/config/text.h"
#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/flagGrid.h"
#include "protocol/throne.h"

namespace brim {

/// The king chooses the flag that flies over the kingdom, from the same grid as a commander's own. The court shows it
/// with the next court that comes.
class ThroneWarSetFlag final : public BasicLayer {
public:
    void open(const route::ThroneWarSetFlag&) {
        initFullUI("ui/Layer/main_commander_setting_flag");
        WidgetsOf(node("Panel_title")).setText("Text_title", getText("thronewar_flag_title"));
        setText("Image_title", getText("thronewar_flag_hint"));
        utils::fillFlagGrid(*this, bind([this](const std::string& code) {
            networkManager().send2Socket(proto::CSSetServerNameFlagReq{.country = code});
            close();
        }));
    }
};
REGISTER_VIEW(ThroneWarSetFlag);

} // namespace brim
