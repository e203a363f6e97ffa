#include "app/net/NetworkManager.h"
#include "app/routes/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/labels.h"
#include "app/ui/portraits.h"
#include "platform/widget/ListView.h"
#include "protocol/throne.h"

namespace brim {

/// The kingdom's past kings as the server lists them, the latest first: the first row carries the highest number, the
/// last one the first.
class ThroneKingHistoryList final : public BasicLayer {
public:
    void open(const route::ThroneKingHistoryList&) {
        initUI("ui/Layer/thronewar_pastkings");
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
        auto& list = get<ListView>("ListView");
        list.setItemModel(node("Panel_1"));
        list.setVisible(false);
        listen<proto::SCKingHistoryResp>([this](const auto& answer) { show(answer.stInfo.vKings); });
        networkManager().send2Socket(proto::CSKingHistoryReq{.nOK = 1});
    }

private:
    void show(const std::vector<proto::SKingItem>& kings) {
        auto& list = get<ListView>("ListView");
        list.removeAllItems();
        list.setVisible(true);
        setShown("Text_empty", kings.empty());
        const std::string title = getText("throne_position_name_1");
        for (size_t i = 0; i < kings.size(); ++i) {
            const proto::SKingItem& king = kings[i];
            const WidgetsOf row(list.addModelItem());
            row.setText("Text_name", fmt::format("[{}]{}", king.sGangShortName, king.strName));
            // Every number is followed by "st", as the kingdom has always written it.
            row.setText("Text_order", fmt::format("{} {}st", title, kings.size() - i));
            utils::doLabelTime(&row.text("Text_date"), &row.text("Text_time"), king.nTime);
            utils::loadPlayerIcon(row.image("Image_icon"), king.stIcon);
        }
    }
};
REGISTER_VIEW(ThroneKingHistoryList);

} // namespace brim
