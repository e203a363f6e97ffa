/*
 * Derives what a daily mission's icon shows from its counters and its config row: the lock, the
 * progress text and the widgets. Nothing is stored here, so a caller draws again after the mission
 * or the command centre changes.
 */
#include "app/layers/task/dailyIcons.h"

#include "app/config/buildingIds.h"
#include "app/config/ui/tasks.h"
#include "app/data/player/PlayerDataMgr.h"
#include "tables/dailymission_dailymission.h"

namespace brim {
namespace {

// These are the badge widgets that drawDailyIcon switches, hiding and greying each by name. A
// badge missing from this list would never be shown.
constexpr std::string_view kBadges[] = {"Panel_produceres", "Panel_train",     "Panel_research",
                                        "Panel_upgrade",    "Panel_repair",    "Panel_gather",
                                        "Panel_merchant",   "Panel_buildtrap", "Panel_salute"};

} // namespace

bool isLocked(const DailyMission& mission) {
    return playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter) < mission.config->UnlockLevel();
}

std::string progressText(const DailyMission& mission) {
    if (mission.nMax <= 0)
        return "0%";
    // Widened before the multiplication, which could overflow an int. The division cuts off: 2 of
    // 3 gives 666 and "66.6%", 1 of 4 gives 250 and "25%".
    const int64_t tenths = int64_t{mission.nCur} * 1000 / mission.nMax;
    return tenths % 10 == 0 ? fmt::format("{}%", tenths / 10) : fmt::format("{}.{}%", tenths / 10, tenths % 10);
}

void drawDailyIcon(const WidgetsOf& icon, const DailyMission& mission) {
    const auto& row = *mission.config;
    const int kind = row.DailyTaskType();
    // The kinds without a badge of their own show the picture alone.
    const std::string_view badge =
        uiConfig::dailyTaskPanelImgList.contains(kind) ? uiConfig::dailyTaskPanelImgList[kind] : "";
    const bool locked = isLocked(mission);
    for (const std::string_view name : kBadges) {
        icon.setShown(name, name == badge);
        icon.node(name).setGrey(locked);
    }
    const auto picture = uiConfig::dailyTaskIcon(kind, row.Param2());
    icon.setShown("Image_icon", !picture.empty());
    if (!picture.empty())
        icon.setImage("Image_icon", picture);
    icon.node("Image_icon").setGrey(locked);
    icon.setShown("Image_lock", locked);
    // Without the check on nMax, a mission at 0 of 0 would carry the tick.
    icon.setShown("Image_complete", mission.nMax > 0 && mission.nCur >= mission.nMax);
}

} // namespace brim
