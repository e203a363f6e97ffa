/*
 * Runs the page on which a building's next level is looked at and started. `refresh` redraws it
 * from the building's record: first the gains, then the requirements, which also decide what the
 * start buttons allow. It runs on opening, on being shown again, on events about resources,
 * builders and levels, and when a check made each frame finds other work awaited. `upgrade` sends
 * the request, or lets the guide's script answer, and leaves; `offerUpgradeNow` asks for a
 * confirmation first.
 */
#include "app/config/formatText.h"
#include "app/config/language.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/building/Adviser.h"
#include "app/layers/building/BuildingPage.h"
#include "app/layers/building/figures.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/routes/guide.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "app/rules/builders.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/ui/components/RequirementList.h"
#include "app/ui/components/StartButtons.h"
#include "framework/Audio.h"
#include "protocol/city.h"
#include "tables/ship_ship.h"

namespace brim {
namespace {

/// The client parameter that lists the packs in which upgrade items are sold.
constexpr int kUpgradeItemPacks = 67;

// Puts the two builders' countdowns from the player's record into the form that the rules judge.
rules::Builders builders() {
    const auto& player = playerDataMgr().getBasicInfo();
    const auto workOf = [](const proto::BuildPos& builder) {
        return rules::Builders::Work{builder.nFunCD, cdMgr().leftTime(builder.nFunCD)};
    };
    const auto rental = cdMgr().find(player.stBuildPos2.nBaseCD);
    // The second builder counts as rented once his base countdown's id is not 0. `rentalLeft`
    // stays empty when that countdown cannot be found, which is not the same as a rental with 0
    // seconds left.
    return {.first = workOf(player.stBuildPos1),
            .second = workOf(player.stBuildPos2),
            .isSecondRented = player.stBuildPos2.nBaseCD != 0,
            .rentalLeft = rental ? std::optional(rental->nLeftTime) : std::nullopt};
}

need::Wait waitFor(int cdID) {
    // The countdown leads to a position and the position to a building, whose picture and name
    // label the row. If either step finds nothing, a general icon and text stand in; the
    // countdown's id is passed on in both cases.
    const auto work = cdMgr().find(cdID);
    if (const auto* site = work ? buildingMgr().getBuildingDataByPos(work->position()) : nullptr)
        return {utils::buildingPicture(site->bType, site->level()), site->buildName(), cdID};
    return {"icon_drone.png", getText("upgrade_other_work"), cdID};
}

/// While the guide has the player build, its script answers in place of the server. False at any other time.
bool feedGuideScript() {
    using namespace guideViewConst;
    using enum GuideMessage;
    // Feeds a script only while its sequence is running, and answers whether it was. The chain of
    // `||` below thus stops at the first running sequence, and one script at most is fed.
    const auto feedDuring = [](int sequence, std::initializer_list<GuideMessage> script) {
        const bool isRunning = guideManager().isUndergoindGuide(sequence);
        if (isRunning)
            guideNetData().feed(script);
        return isRunning;
    };
    return feedDuring(mainCityStartArray2, {SCCDDataBuildCrstal, SCBudLevelUpCrstalResp, SCPlayerInfoChangeCrstal}) ||
           feedDuring(mainCityStartArray3, {SCOnBuildingFactory, SCBudLevelUpRespFactory, PlayerInfoChangeFactory}) ||
           feedDuring(mainCityStartArray4, {SCCDDataSloar, SCPlayerInfoChangeSloar}) ||
           feedDuring(mainCityStartArray8, {SCCDDataSupply, SCPlayerInfoChangeSupply}) ||
           feedDuring(mainCityStartArray10, {SCCDData2Sloar, SCPlayerInfoChange2Sloar}) ||
           feedDuring(back2CityGuide0, {SCCDDataRadar, SCOnBuildingLeveupRadar}) ||
           feedDuring(back2CityGuide01, {SCCDDataDef, SCCPlayerInfoChangDef}) ||
           feedDuring(back2CityGuide3, {SCCDBuildBase, BuildBaseInfoChange});
}

} // namespace

/// What a building's next level brings and takes, and the two ways to get it.
class BuildingUpgradeMenuView final : public BuildingPage {
public:
    void open(const route::BuildingUpgradeMenuView& route) {
        _isCache = true;
        initPage("ui/Layer/build_upgrade_menu", route.slot);
        setShown("Panel_adviserRoom", get<Adviser>("Panel_npc").introduce(building().indexData));
        onTap("Button_upgrade", [this] { upgrade(); });
        onTap("Button_upgradenow", [this] { offerUpgradeNow(); });
        // Right to left, the level now stands on the right and the arrow points to the next one on its left.
        if (utils::writesRightToLeft())
            get("Image_arrow").setFlippedX(true);

        listenToAny([this] { refresh(); }, event::UPDATE_RES, event::BUILDPOS_BASECD_ID_CHANGE,
                    event::BUILDING_LEVEL_CHANGE);
        // No event tells of a builder who has become free.
        everyFrame([this] {
            // The comparison is with the work last drawn, so the page is rebuilt on a change and
            // not on each frame.
            if (builders().awaited() != _awaitedWork)
                refresh();
        });
        refresh();
    }

    void show() override { refresh(); }

private:
    void refresh() {
        const BuildingRecord& site = building();
        const rules::LevelRow* next = site.nextLvbuildingData();
        // This is noted before the rows are made, because `showRequirements` reads it to decide
        // whether a waiting row is needed.
        _awaitedWork = builders().awaited();

        get<BuildingPicture>("Panel_building").show(site.bType, site.level());
        setText("Text_level", getText("BuldUpLevelTips") + std::to_string(site.level()));
        setText("Text_nextLevel", getText("BuldUpNextLevelTips") + std::to_string(site.level() + 1));
        for (const auto name : {"Panel_nextLevel", "Panel_needs", "Panel_footer"})
            setShown(name, next);
        setShown("Panel_maxLevel", !next);

        showGains();
        // At the top level `next` is null, and `showRequirements` leads to `buildSeconds` and
        // `price`, which dereference the next level's row.
        if (next)
            showRequirements(*next);
    }

    /// What the next level brings: nothing at the top level, where there is none.
    void showGains() {
        const BuildingRecord& site = building();
        const bool isTop = !site.nextLvbuildingData();
        // A building at level 0 and the command center are described in words instead of numbers.
        // For them `hasFigures` is false, so the unlock panel and the figure cells are emptied,
        // and Text_info carries the building's own text.
        const bool isDescribed = site.level() == 0 || site.bType == buildingType::kCommandCenter;
        const bool hasFigures = !isTop && !isDescribed;
        showUnlock(hasFigures ? rules::nextUnlock(site.bType, site.level() + 1) : std::nullopt);

        const std::string_view note = uiConfig::mapCityMenuArray(site.bType)->upInfoText;
        setText("Text_info", isDescribed ? site.buildingInfo() : note.empty() ? "" : getText(note));
        setShown("Text_info", !isTop && (isDescribed || !note.empty()));

        showFigureCells(node("Panel_figures"), hasFigures ? nextLevelFigures(site) : std::vector<Figure>());
    }

    /// The ship, or the radar's detail, that a coming level brings.
    void showUnlock(const std::optional<rules::LevelUnlock>& unlock) {
        // The ship is tested first, so a level that brings one shows it whatever the building. The
        // title is filled with the ship's name and the unlocking level, or for the radar with the
        // level alone.
        const auto* ship = unlock ? table::ship_ship::find(unlock->unlockShip) : nullptr;
        const bool isRadar = unlock && building().bType == buildingType::kRadar;
        const std::string_view title = uiConfig::mapCityMenuArray(building().bType)->upInfoText_title;
        setShown("Panel_unlock", ship || isRadar);
        setShown("Panel_ship", ship);
        if (ship) {
            setImage("Image_ship", ship->img_resource());
            setText("Text_unlock", getText(title, ship->ship_name(), unlock->unLockLevel));
            setText("Text_unlockDetail", ship->ship_name());
        } else if (isRadar) {
            setText("Text_unlock", getText(title, unlock->unLockLevel));
            setText("Text_unlockDetail", unlock->unlockDes);
        }
    }

    void showRequirements(const rules::LevelRow& next) {
        std::vector<Requirement> needs;
        if (_awaitedWork != 0)
            needs.emplace_back(waitFor(_awaitedWork));

        // The row appears whether or not the prerequisite is met, with the level held beside the
        // level asked, such as 4 beside 6. Its callback keeps the slot number and not the record,
        // and a tap leaves this page for that building.
        const auto prerequisite = buildingMgr().levelUpBuilding(building());
        if (const BuildingRecord* other = prerequisite.holder; other && prerequisite.level > 0)
            needs.emplace_back(need::Level{utils::buildingPicture(other->bType, other->level()), other->buildName(),
                                           other->level(), prerequisite.level,
                                           bind([this, slot = other->npos] { leaveFor(slot); })});

        addResourceNeeds(needs, rules::buildCost(next));
        bool isAffordable = utils::resourcesHeld().covers(rules::buildCost(next));
        // Items count towards what is affordable only where the level asks for them. With 3 held
        // of 5 needed, `isAffordable` turns false even if the resources suffice.
        if (const auto items = rules::upgradeItems(next)) {
            const route::UpgradeMaterialBuyLayer shop{items->itemId, items->count, kUpgradeItemPacks};
            needs.emplace_back(need::Item{items->itemId, items->count, bind([shop] { UIMgr().pushView(shop); })});
            isAffordable &= itemMgr().getItemCountByID(items->itemId) >= items->count;
        }
        get<RequirementList>("Panel_requirements").show(std::move(needs));

        auto& buttons = get<StartButtons>("Panel_bottom");
        buttons.show(buildSeconds(), price());
        // The upgrade's price stands as the plain number, where other screens' prices keep thousands apart.
        buttons.setText("Text_nowPrice", formatText("%d", price()));
        // The first flag needs the prerequisite, the goods and a builder who is not busy. The
        // second needs the prerequisite alone, so missing resources or busy builders do not affect
        // it.
        buttons.setAllowed(prerequisite.met && isAffordable && !builders().areBothBusy(), prerequisite.met);
    }

    // The buttons that lead to these are gone at the top level.
    double buildSeconds() const {
        return rules::buildSeconds(*building().nextLvbuildingData(), playerDataMgr().getBasicInfo().nBldSpeed);
    }
    // Rounded up to a whole number, so 12.1 becomes 13; the button and the confirmation both take
    // the price from here.
    double price() const { return std::ceil(utils::computeCostTime(*building().nextLvbuildingData())); }

    void upgrade() {
        // When the rules find that more rental time is needed for this build, the player is
        // offered some. Nothing is sent and the page stays open.
        if (builders().needRentalFor(buildSeconds()))
            return UIMgr().showMessageBox(getText("SecondBuildToolNoEnoughTime"),
                                          bind([] { UIMgr().pushView(route::BuyRobotTimeView{}); }), bind([] {}));
        if (!feedGuideScript())
            networkManager().send2Socket(proto::CSBudLevelUpReq{.nPos = building().npos});
        // The record is marked as upgrading at once, without waiting for a reply, and before
        // `leave` gives the city back.
        building().netData().nState = ProtocolConst::BUILIDSTATE_UPING;
        leave();
        audio().playSound("sound/city_buildcomplete.wav");
        // This goes out whether a guide script or the server is to answer.
        eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickBuildMenuEnd);
    }

    void offerUpgradeNow() {
        // Runs when the confirmation calls back, and works through this page, which must still
        // exist then. Unlike `upgrade`, it does not touch the building's state.
        const auto buy = [this] {
            networkManager().send2Socket(proto::CSBldDirectLevelupReq{.nPos = building().npos});
            leave();
        };
        UIMgr().pushView(
            route::BuyConfirmCDCreditLayer{.callback = bind(buy), .seconds = buildSeconds(), .price = price()});
    }

    /// The countdown that the rows were last made for; 0 if a builder was free.
    int _awaitedWork = 0;
};
REGISTER_VIEW(BuildingUpgradeMenuView);

} // namespace brim
