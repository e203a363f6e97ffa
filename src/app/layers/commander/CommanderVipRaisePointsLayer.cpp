/*
 * Fills the shared item shop with the items for VIP points and shows the player's points as its
 * header.
 */
#include "app/config/text.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/layers/commander/vipItemShop.h"
#include "app/routes/commander.h"
#include "app/util/numbers.h"

namespace brim {

/// The items that give VIP points.
class CommanderVipRaisePointsLayer final : public VipItemShop {
public:
    void open(const route::CommanderVipRaisePointsLayer& route) {
        openShop("ui/Layer/city_build_commandcenter_raisevippoints", ItemMgr::getRaiseVIPItemList(), route.callback);
    }

private:
    void drawHeader() override {
        // The summed value, not the nValue that the main VIP screen sets against nMax in its bar.
        const int points = playerDataMgr().getVipLevelData().nSumValue;
        // Writes the text only when the sum has changed since the last draw.
        if (std::exchange(_shown, points) != points)
            setText("Text_header", getText("currentVIPPoins") + utils::thousands(points));
    }

    int _shown = -1;
};
REGISTER_VIEW(CommanderVipRaisePointsLayer);

} // namespace brim
