/*
 * Fills one screen with production figures read once, as it opens. Crystal and electricity are
 * shown outright, with the fleet's upkeep taken from the electricity; gas and antimatter pass
 * through showOrLock, which puts a lock text in place of the figure until the player may see them.
 * The figures come from output and are formatted by perHour, so they share one source and one
 * form.
 */
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/buildings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"

namespace brim {

/// What the base makes in an hour, and the electricity that is left once the fleet's upkeep is paid.
class CommandcenterBaseinfo final : public BasicLayer {
public:
    void open(const route::CommandcenterBaseinfo&) {
        using namespace ProtocolConst;
        initFullUI("ui/Layer/city_build_commandcenter_baseinfo");
        const int level = buildingMgr().getBuildingMaxLevelPos(buildingType::kCommandCenter);
        setText("Text_title", getText("CommonderCenterTitle", level));
        get<BuildingPicture>("Panel_building").show(buildingType::kCommandCenter, level);

        setText("Text_crystal", perHour(output(GAME_RESOURCE_TYPE_CRYSTAL)));
        const int64_t income = output(GAME_RESOURCE_TYPE_ELEC);
        const int64_t upkeep = playerDataMgr().getUpKeepNum();
        setText("Text_income", perHour(income));
        setText("Text_upkeep", perHour(upkeep));
        // The difference may be negative: an income of 1200 against an upkeep of 1500 leaves -300
        // in the "short" style. An exact balance counts as "met".
        setText("Text_net", perHour(income - upkeep), income >= upkeep ? "met" : "short");
        showOrLock("Text_gas", utils::canSeeGas(), GAME_RESOURCE_TYPE_GAS, "baseInfoGasLock");
        showOrLock("Text_antimatter", utils::canSeeAni(), GAME_RESOURCE_TYPE_ANTIMASTER, "baseInfoAntiLock");
    }

private:
    static int64_t output(int type) { return playerinfoMgr().resource(type).nBasePdu; }

    static std::string perHour(int64_t amount) { return utils::thousands(static_cast<double>(amount)) + "/h"; }

    // Both branches set the style along with the text, so a lock text never carries the style of
    // an amount.
    void showOrLock(std::string_view figure, bool isSeen, int type, std::string_view lockKey) {
        if (isSeen)
            setText(figure, perHour(output(type)), "amount");
        else
            setText(figure, getText(lockKey), "short");
    }
};
REGISTER_VIEW(CommandcenterBaseinfo);

} // namespace brim
