/*
 * Shows one daily mission in a panel and sends the player to the place where it is done. Opening
 * fills the texts from the mission's table row and its progress, then settles whether the Go
 * button works. A tap on it checks the id against fixed lists, which choose the building for the
 * city to turn to and the screen to push above the city. The building travels in a shared field,
 * so it is set before the city is pushed.
 */
#include "app/config/ui/map.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/task/TaskMgr.h"
#include "app/layers/task/dailyIcons.h"
#include "app/routes/SharedFields.h"
#include "app/routes/alliance.h"
#include "app/routes/city.h"
#include "app/routes/item.h"
#include "app/routes/map.h"
#include "app/routes/task.h"
#include "app/ui/BasicLayer.h"
#include "tables/dailymission_dailymission.h"

namespace brim {

/// A daily mission: what it asks, how often it has been done and what it has paid, and Go to where it is done.
class DailyTaskInfo final : public BasicLayer {
public:
    void open(const route::DailyTaskInfo& route) {
        initUI("ui/Layer/daiytask_info");
        closeOnTap("Panel_bg");
        // An id that the store does not have closes the panel before any text is drawn.
        const DailyMission* mission = findValue(taskMgr().dailyMissions(), route.missionId);
        if (!mission)
            return close();
        const auto& row = *mission->config;
        setText("Text_name", row.Title());
        setText("Text_des", row.Text());
        setText("Text_condition", row.Text_info());
        setText("Text_count", getText("FinishedTimesTips", mission->nCur, mission->nMax));
        // Widened to 64 bits before the multiplication, so that it can't overflow an int. With 3
        // of 5 done at 10 points each, the two numbers are 30 and 50.
        setText("Text_points", getText("GainedTimesTips", int64_t{mission->nCur} * row.integral(),
                                       int64_t{row.integral()} * mission->nMax));
        drawDailyIcon(WidgetsOf(node("Panel_iconarea")), *mission);

        const int id = row.id();
        // Missions 19 and 20 open up with an alliance. This is read once, so joining one while the
        // panel is open does not enable the button.
        const bool isEnabled = !among(kNoRoute, id) && (!among(kAllianceOnly, id) || playerDataMgr().isHaveUnion());
        button("Button_go").setEnabled(isEnabled);
        button("Button_go").setGrey(!isEnabled);
        onTap("Button_go", [this, id, building = row.Unlock_needbuilding()] { go(id, building); });
    }

private:
    static constexpr std::array kNoRoute{2, 3, 21, 27};
    static constexpr std::array kAllianceOnly{19, 20};
    static constexpr std::array kHighestBuilding{4, 5, 6, 7, 9, 15, 28};
    static constexpr std::array kSecondBuilding{23, 24, 25, 26};
    static constexpr std::array kWorldMap{11, 12, 13, 14, 16};

    static bool among(std::span<const int> ids, int id) { return std::ranges::count(ids, id) > 0; }
    static constexpr int kIdle = 8;

    /// The city, with a screen above it when one is given. A building that the base lacks leaves the city where it
    /// stands.
    void go(int id, int building) {
        if (id == kIdle)
            return;
        if (id == 1) {
            UIMgr().pushView(route::UnionCDList{});
            return;
        }
        // For these ids a missing building clears the shared position; ids in neither list leave
        // it as it was.
        if (among(kHighestBuilding, id)) {
            const BuildingRecord* highest = buildingMgr().buildTypeMaxLevel(building);
            shared().mainCityBuildingPos = highest ? std::optional(highest->npos) : std::nullopt;
        } else if (among(kSecondBuilding, id)) {
            shared().mainCityBuildingPos = buildingMgr().getBuildingSecondMaxLevelPos(building);
        }
        UIMgr().pushView(route::MainCityLayer{});
        // Mission 10 has a working button without an alliance too, and then leads to the search
        // for one.
        if (id == 10 && !playerDataMgr().isHaveUnion())
            UIMgr().pushView(route::SearchUnionLayer{});
        else if (id == 10 || among(kAllianceOnly, id))
            UIMgr().pushView(route::UnionLayer{});
        else if (id == 22)
            UIMgr().pushView(route::PackageLayer{});
        else if (among(kWorldMap, id))
            UIMgr().pushView(route::ResMapLayer{.mainPos = utils::getPos(playerinfoMgr().basic().nBasePos)});
        else if (id == 29)
            UIMgr().pushView(route::ResMapLayer{.mainPos = Tile{static_cast<int>(uiConfig::MoBaiGoToPos.x),
                                                                static_cast<int>(uiConfig::MoBaiGoToPos.y)}});
    }
};
REGISTER_VIEW(DailyTaskInfo);

} // namespace brim
