#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/city.h"
#include "app/routes/settings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "protocol/account.h"
#include "tables/nation_flags.h"

namespace brim {

/// The flags that a player may fly beside their name.
class SettingNationFlag final : public BasicLayer {
public:
    void open(const route::SettingNationFlag&) {
        initFullUI("ui/Layer/main_commander_setting_flag");
        Node& grid = node("Panel_grid");
        const Ref<Node> model = node("Panel_flag").clone();
        grid.removeAllChildren();
        for (const auto& row : table::nation_flags::rows()) {
            auto& cell = dynamic_cast<Widget&>(grid.addChild(model->clone()));
            const WidgetsOf widgets(cell);
            utils::loadCountryFlag(widgets.image("Image_flag"), row.id());
            widgets.setText("Text_title", row.id());
            cell.setOnClick(bind([this, code = std::string(row.id())] { ask(code); }));
        }
        listen<proto::SCSetCountryResp>([](const proto::SCSetCountryResp& answer) {
            playerDataMgr().getBasicInfo().country = answer.country;
            eventMgr().sendMessage(event::REFRESH_NATION);
        });
    }

private:
    void ask(const std::string& code) {
        const auto send = [code] { networkManager().send2Socket(proto::CSSetCountryReq{code}); };
        UIMgr().showMessageBox(getText("changeNationFlag"), bind(send), bind([] {}));
    }
};
REGISTER_VIEW(SettingNationFlag);

} // namespace brim
