/*
 * Gives the pages about a building a common start and end. `initPage` stores the slot first,
 * because `building()` finds the record through it, and has the city close its own interface.
 * `leave` and `leaveFor` both hand over to the city before they close the page.
 */
#include "app/layers/building/BuildingPage.h"

#include "app/config/ui/city.h"
#include "app/data/city/BuildingMgr.h"
#include "app/routes/city.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"

namespace brim {

void BuildingPage::initPage(std::string_view layout, int slot) {
    _slot = slot;
    Node& page = initUI(layout);
    setText("Text_title", building().buildName());
    onTap("Button_back", [this] { leave(); });

    setMaskOpacity(0);
    page.setOpacity(0);
    page.runAction(act::fadeIn(uiConfig::buildScaleTime, ease::circleOut));
    // The city layer may not be there, so it is looked up at the moment of use and skipped when
    // absent.
    if (auto* city = UIMgr().find<route::MainCityLayer>())
        city->closeMainCityUI(slot);
    audio().playSound("sound/building_ambience.mp3");
}

const BuildingRecord& BuildingPage::building() const {
    return buildingMgr().buildingMap().at(_slot);
}

bool BuildingPage::backButtonCallback() {
    leave();
    return true;
}

void BuildingPage::leave() {
    if (auto* city = UIMgr().find<route::MainCityLayer>())
        city->openMainCityUI();
    close();
}

void BuildingPage::leaveFor(int slot) {
    if (auto* city = UIMgr().find<route::MainCityLayer>())
        city->gotoMainCityPos(slot);
    close();
}

} // namespace brim
