/*
 * Weighs what a technology's next level needs and starts its research. refresh builds the
 * requirement rows and, from the same checks, the two flags that decide which buttons may be used.
 * Events for resources, buildings and technologies run it again, and a check on each frame does so
 * when the research under way begins, ends or changes. Both ways to research end in start, which
 * sends one request and closes the screen.
 */
#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/research/TechnologyLayer.h"
#include "app/layers/research/research.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/routes/player.h"
#include "app/routes/research.h"
#include "app/rules/research.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/ui/components/RequirementList.h"
#include "app/ui/components/StartButtons.h"
#include "framework/Audio.h"
#include "protocol/city.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim {

/// A technology's next level: what it asks for, and research in its time or at once for credits.
class ResearchDataLayer final : public TechnologyLayer {
public:
    void open(const route::ResearchDataLayer& route) {
        _academyLevel = route.level;
        initTechnology("ui/Layer/city_build_tech_2_condition", route.technology);
        onTap("Button_research", [this] { research(); });
        onTap("Button_now", [this] { offerResearchNow(); });
        listenToAny([this] { refresh(); }, event::UPDATE_RES, event::BUILDING_LEVEL_CHANGE);
        listen(event::CHANGE_TECH_STATE, [this] { refresh(); });
        everyFrame([this] { followResearch(); });
        refresh();
    }

    void show() override { refresh(); }

private:
    /// What the rows were last made for.
    struct Watched {
        int cdID = 0;
        bool isRunning = false;
        // Kept in whole seconds so that two frames within the same second compare equal: 12.9 and
        // 12.3 seconds left both become 13.
        double wholeSecondsLeft = 0;
        bool operator==(const Watched&) const = default;
    };

    static Watched watch() {
        const auto work = research::researchCountdown();
        return {.cdID = work ? research::researchCdID() : 0,
                .isRunning = work && work->nLeftTime != 0,
                .wholeSecondsLeft = work ? std::ceil(work->nLeftTime) : 0};
    }

    // Null when the table has no row for the level above the present one. refresh tests for that
    // and closes; the other methods expect a row.
    const table::technology_data* next() const { return rules::techLevelRow(technology().id(), level() + 1); }

    void refresh() {
        if (_academyLevel <= 0 || !next())
            return close();
        research::showTechnology(layout(), technology());
        // The gain is the difference between two levels: at level 2, the power at 3 less the power
        // at 2.
        showGains(research::powerAt(technology(), level() + 1) - research::powerAt(technology(), level()), level(),
                  level() + 1);
        // Taken before the rows are built, since it decides whether there is a row to wait for,
        // and followResearch later compares against it.
        _watched = watch();

        std::vector<Requirement> needs;
        // Gathers what stops both buttons: research under way, a former technology not yet held,
        // or too low an academy. Missing resources are kept apart in _isAffordable, because they
        // stop only the research in its time.
        bool blocksBoth = false;
        if (_watched.isRunning) {
            // The row names the work that it waits for, not the technology on this screen.
            const auto* running = research::researching();
            needs.emplace_back(need::Wait{running ? fmt::format("{}.png", running->icon()) : "icon_drone.png",
                                          running ? running->Name() : "", _watched.cdID});
            blocksBoth = true;
        }
        // Level 1 of each former technology is enough, whatever its highest level; one held at 0
        // blocks both buttons.
        for (const int former : rules::formersOf(technology())) {
            const auto& required = table::technology_index::get(former);
            const int held = research::levelOf(former);
            needs.emplace_back(need::Level{fmt::format("{}.png", required.icon()), required.Name(), held, 1});
            blocksBoth |= held < 1;
        }
        const int academyNeeded = next()->DependLvevl();
        const auto* academy = buildingMgr().getBuildingDataByPos(buildingSlot::kAcademy);
        needs.emplace_back(need::Level{utils::buildingPicture(buildingType::kAcademy, _academyLevel),
                                       academy ? academy->buildName() : "", _academyLevel, academyNeeded});
        blocksBoth |= _academyLevel < academyNeeded;
        const Resources cost = rules::researchCost(*next());
        addResourceNeeds(needs, cost);
        get<RequirementList>("Panel_requirements").show(std::move(needs));

        _isBlocked = blocksBoth;
        _isAffordable = utils::resourcesHeld().covers(cost);
        showButtons();
    }

    /// The price follows the stock and the speed, so it is worked out again whenever the rows are.
    void showButtons() {
        // Rounded up to whole credits, so 4.2 becomes 5. The button, the check of the player's
        // credits and the confirmation all use this one figure.
        _price = std::ceil(utils::computeTechCostTime(*next()));
        auto& buttons = get<StartButtons>("Panel_bottom");
        buttons.show(researchSeconds(), _price);
        const bool hasCredits = playerDataMgr().getBasicInfo().nRMB >= _price;
        // The first flag is for research in its time, which needs the resources; the second is for
        // research at once, which needs the credits.
        buttons.setAllowed(!_isBlocked && _isAffordable, !_isBlocked && hasCredits);
    }

    // Runs each frame and does nothing until the countdown differs from the one last noted.
    void followResearch() {
        const Watched now = watch();
        if (now == _watched)
            return;
        // A research that ends, or begins, changes the rows; a second that passes, only the price.
        if (now.isRunning != _watched.isRunning || now.cdID != _watched.cdID)
            return refresh();
        // Without this the comparison above would fail on every later frame and the buttons would
        // be redrawn each time.
        _watched = now;
        showButtons();
    }

    double researchSeconds() const {
        return rules::researchSeconds(*next(), playerDataMgr().getBasicInfo().nResearchSpeedCorPara);
    }

    void research() {
        const auto* academy = buildingMgr().getBuildingDataByPos(buildingSlot::kAcademy);
        // A countdown on the academy means it is busy, so the tap is ignored.
        if (academy && academy->netData().nCDID > 0)
            return;
        start(false);
    }

    void offerResearchNow() {
        UIMgr().pushView(route::BuyConfirmCommonView{.message = getText("rescueConfirmSpeedUpText"),
                                                     .caption = getText("rescueConfirmSpeedUpTipsText"),
                                                     .price = _price,
                                                     .callback = bind([this] { start(true); })});
    }

    void start(bool atOnce) {
        // The id is that of the next level's row, not of the technology; bRMB is 1 for research at
        // once and 0 for research in its time.
        networkManager().send2Socket(proto::CSTechLevelupReq{.nID = next()->id(), .bRMB = atOnce ? 1 : 0});
        audio().playSound("sound/city_researchstart.wav");
        close();
    }

    int _academyLevel = 0;
    Watched _watched;
    bool _isBlocked = false;
    bool _isAffordable = false;
    double _price = 0;
};
REGISTER_VIEW(ResearchDataLayer);

} // namespace brim
