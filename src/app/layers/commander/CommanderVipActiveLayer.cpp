/*
 * Fills the shared item shop with the items for VIP time and shows the time left as its header.
 */
#include "app/config/text.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/layers/commander/vipItemShop.h"
#include "app/routes/commander.h"
#include "app/util/times.h"

namespace brim {

/// The items that start the VIP time or make it last longer.
class CommanderVipActiveLayer final : public VipItemShop {
public:
    void open(const route::CommanderVipActiveLayer& route) {
        openShop("ui/Layer/city_build_commandcenter_activevip", ItemMgr::getActiveVIPItemList(), route.callback);
    }

private:
    void drawHeader() override {
        const int id = playerDataMgr().getVipData().nCDID;
        const bool isActive = cdMgr().find(id) != nullptr;
        // The header exists only while a VIP countdown is found.
        setShown("Panel_header", isActive);
        if (!isActive)
            return;
        const double whole = std::floor(std::max(0.0, cdMgr().leftTime(id)));
        // Compares whole seconds, so repeated calls within the same second leave the text alone.
        if (std::exchange(_shown, whole) != whole)
            setText("Text_header", getText("main_4") + " " + utils::durationText(whole));
    }

    // Below any time left, so the first draw writes the text.
    double _shown = -1;
};
REGISTER_VIEW(CommanderVipActiveLayer);

} // namespace brim
