/*
 * Fills a scrolling list with one cell per requirement, where `std::visit` picks the
 * `RequirementRow` overload for its kind. Levels, resources and items share three steps in a fixed
 * order: `showSubject`, `showAmounts`, then `showHelp`, which depends on the tick that the amounts
 * set. A wait shows one text instead and counts down every frame until the row is given another
 * subject.
 */
#include "app/ui/components/RequirementList.h"

#include "app/config/language.h"
#include "app/config/text.h"
#include "app/config/ui/resources.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

// Indexed by resource type from 0, so the order must follow the types.
constexpr auto kResourceIcons =
    listFrom(0, {"icon_antimatter.png", "icon_crystal.png", "icon_electricity.png", "icon_gas.png"});

/// Fills one row, whichever kind of requirement it showed before.
class RequirementRow : WidgetsOf {
public:
    // The row's root has to be a `Panel`, as the cast does not check it.
    explicit RequirementRow(Node& row) : WidgetsOf(row), _row(static_cast<Panel&>(row)) {}

    /// The work and its time left can be longer than a line, so they take the room of the name and the bar.
    void operator()(const need::Wait& wait) const {
        setImage("Image_icon", wait.icon);
        setShown("Panel_subject", false);
        setShown("Text_wait", true);
        _row.setFrame("row_short.png");
        // Has to come before `showHelp`, which offers no button while the tick is visible.
        setShown("Image_tick", false);
        setShown("Bar_met", false);
        setShown("Bar_short", false);
        showHelp("requirement_speed_up",
                 _row.bind([id = wait.cdID] { UIMgr().pushView(route::BuyConfirmCDCreditLayer{.cdID = id}); }));
        // Captures its own `WidgetsOf` rather than `this`, because `refresh` makes the
        // `RequirementRow` as a temporary that is gone by the next frame. `shown` starts at -1 so
        // that the first call writes the text even at 0 seconds.
        auto countDown = [row = WidgetsOf(*this), wait, shown = -1.0]() mutable {
            // Looked up by id each time, since the work may have gone since the last frame; it
            // then counts as 0 seconds.
            const auto work = cdMgr().find(wait.cdID);
            // Rounded up, so 59.2 seconds read as 60 and a work with any time left does not yet
            // show 0.
            const double seconds = work ? std::ceil(work->nLeftTime) : 0;
            if (std::exchange(shown, seconds) == seconds)
                return;
            row.setText("Text_wait", getText("ResearchDataLayerTips", wait.name, utils::durationText(seconds)));
        };
        // Called once directly so that the text is there before the first frame. It is handed over
        // only afterwards, with the seconds already shown.
        countDown();
        _row.everyFrame(_row.bind(countDown));
    }

    void operator()(const need::Level& level) const {
        showSubject(level.icon, level.name);
        // One text of both levels says the word once: "Lv.14 / 15".
        showAmounts(
            level.level, level.needed, [](double number) { return getText("requirement_level", number); },
            [](double held, double needed) { return getText("requirement_levels", held, needed); });
        showHelp("requirement_go", level.onGo);
    }

    void operator()(const need::Resource& resource) const {
        showSubject(kResourceIcons[resource.type], getText(uiConfig::ResTextArray[resource.type]));
        // The amount held is read when the row is filled and is not followed afterwards.
        showAmounts(utils::resourcesHeld()[resource.type], resource.cost, utils::abbreviate);
        showHelp("requirement_get_more", _row.bind([] { UIMgr().pushView(route::ResStationLayer{}); }));
    }

    void operator()(const need::Item& item) const {
        // An id without goods leaves the subject at the defaults of `Goods`, while the amounts and
        // the button are still set.
        const auto goods = utils::findGoods(item.itemId).value_or(utils::Goods{});
        showSubject(goods.icon, goods.name);
        showAmounts(itemMgr().getItemCountByID(item.itemId), item.count, utils::thousands);
        showHelp("requirement_buy", item.onBuy);
    }

private:
    void showSubject(std::string_view icon, std::string_view name) const {
        // A row that counted a work down before counts no more.
        _row.stopEveryFrame();
        setImage("Image_icon", icon);
        setShown("Panel_subject", true);
        setShown("Text_wait", false);
        setText("Text_name", name);
    }

    void showAmounts(int64_t heldCount, int64_t neededCount, std::string (*format)(double),
                     std::string (*formatBoth)(double, double) = nullptr) const {
        const auto held = static_cast<double>(heldCount), needed = static_cast<double>(neededCount);
        const bool isMet = held >= needed;
        _row.setFrame(isMet ? "row.png" : "row_short.png");
        // Right to left, two labels side by side would read the needed amount first: one text keeps "held / needed"
        // in its reading order, whatever the amounts are written in.
        const bool isOneText = utils::writesRightToLeft();
        // With 5 held of 8, left to right gives "5" here and "/ 8" in the second label; right to
        // left gives "5 / 8" here and hides the second.
        const std::string shown = !isOneText   ? format(held)
                                  : formatBoth ? formatBoth(held, needed)
                                               : format(held) + " / " + format(needed);
        setText("Text_held", shown, isMet ? "text" : "short");
        setShown("Text_needed", !isOneText);
        setText("Text_needed", "/ " + format(needed));
        setShown("Image_tick", isMet);
        setShown("Bar_met", isMet);
        setShown("Bar_short", !isMet);
        // 3 of 12 fills a quarter. Needing 0 while holding 0 counts as met and takes the 1, so 0
        // is not divided by 0.
        bar("Bar_short").setFraction(held < needed ? held / needed : 1);
    }

    void showHelp(std::string_view textKey, Callback<void()> help) const {
        // Shown only for a requirement that is still short and has something to call. `help` is
        // tested here because it is moved away below.
        setShown("Button_help", help && !node("Image_tick").isVisible());
        setText("Button_help", getText(textKey));
        setOnTap("Button_help", std::move(help));
    }

    Panel& _row;
};

/// One requirement, met or short.
class RequirementCellData final : public CellData<Requirement> {
public:
    using CellData::CellData;
    void refresh(WidgetsOf row) override { std::visit(RequirementRow(row.root()), _data); }
};

} // namespace

// Appends after whatever the vector already holds, in the order of `resType`; a resource that
// costs nothing gets no row.
void addResourceNeeds(std::vector<Requirement>& requirements, const Resources& cost) {
    for (const int type : PlayerDataMgr::resType)
        if (cost[type] > 0)
            requirements.emplace_back(need::Resource{type, cost[type]});
}

void RequirementList::show(std::vector<Requirement> requirements) {
    // Without a screen share the height stays as its placement rules have it.
    if (_screenShare)
        fitRows(requirements.size());
    auto& list = get<BaseScrollView>("List_requirements");
    list.clear();
    // The vector was passed by value, so each requirement can be moved into its cell.
    for (Requirement& requirement : requirements)
        list.addData<RequirementCellData>({}, std::move(requirement));
    list.refresh();
}

void RequirementList::fitRows(size_t count) {
    constexpr double kRowPitch = 55;
    Placement& placement = *behaviour<Placement>();
    // Starts from the current rules so that only the height changes. The component must carry a
    // `Placement` for this.
    BoxRules box = placement.rules();
    // Three rows take 165 points. On a screen 800 high with a share of 0.5, ten rows would need
    // 550 and are held to 400, and the list scrolls.
    box.height = {Length::Kind::Points,
                  std::min(static_cast<double>(count) * kRowPitch, std::round(screenSize().height * *_screenShare))};
    placement.setRules(box);
}

REGISTER_COMPONENT(RequirementList);

} // namespace brim
