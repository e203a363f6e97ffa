/*
 * Runs the menu over a chosen building: its title, its buttons with their price or time, and the
 * glow of the selection. `popMenu` dismisses whatever was shown, fills the one shared layout and
 * goes through Opening to Open; `close` plays the way back and ends in `dismiss`, which returns to
 * Hidden. `_building` stays set from opening until `dismiss`, and `_entries` holds the buttons for
 * just as long. While they last, `update` renews the countdown tags and drives the glow. A tap
 * closes the menu first and then runs its action.
 */
#include "app/modules/city/MainCityMenu.h"

#include "app/config/language.h"
#include "app/config/paramsConfig.h"
#include "app/config/text.h"
#include "app/config/ui/city.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/credits.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/modules/city/CityWall.h"
#include "app/modules/city/menuActions.h"
#include "app/routes/guide.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "protocol/ProtocolConst.h"
#include "protocol/records/MonthlyItem.h"

namespace brim {
namespace {

using uiConfig::MenuAction;

constexpr int kMenuOrder = 10;

// One material serves everything that is selected, so changing its colour factors recolours the
// building and the wall's segments together.
const Ref<Material>& selectionTint() {
    return shaderMgr().getShaderGL(ShaderMgr::rgba_actor);
}

bool hasMaterialsToCollect(const BuildingWidget& building) {
    const int state = building.state();
    return building.slot == buildingSlot::kWorkshop && state != ProtocolConst::BUILIDSTATE_UPING &&
           state != ProtocolConst::BUILIDSTATE_PROD && state != ProtocolConst::BUILIDSTATE_REPAIR &&
           equipMgr().isHaveWorkMaterial();
}

/// The plate over a button. An empty text hides it.
void setTag(WidgetsOf button, std::string_view text, bool showsCredits = false) {
    button.setShown("Image_topbg", !text.empty());
    button.setShown("Image_credit", showsCredits);
    button.setText("credit_num", text);
}

void showCountdown(Button& button, MenuAction action, const Countdown& countdown) {
    // A running boost shows its time instead of a price. Rounding up lets 59.2 seconds read as 60,
    // and the last fraction as 1 rather than 0.
    if (action == MenuAction::RunningBoost)
        return setTag(button, utils::durationText(std::ceil(countdown.nLeftTime)));
    const double price = rules::creditsToFinish(countdown.nLeftTime);
    // A price of 0 becomes an empty text, which hides the plate.
    setTag(button, price > 0 ? utils::thousands(price) : "", true);
}

/// The box of the node and all that it shows, in its parent's space.
Rect reachOf(const Node& node) {
    // Each child's reach comes back in this node's space, so it can be joined to the local box
    // before the whole is moved to the parent's. A box from 0 to 50 and a child reaching from 40
    // to 70 make 0 to 70; with the node at 100, unscaled, the answer is 100 to 170. Hidden
    // children do not count, nor does anything below them.
    Rect reach = node.localBox();
    for (const Node* child : node.children()) {
        if (child->isVisible())
            reach = reach.united(reachOf(*child));
    }
    return node.toParentTransform().bounds(reach);
}

} // namespace

MainCityMenu::MainCityMenu(City& city)
    : CityComponent(city), _layout(city.map.mapMenuLayer.addChild(loadLayout("ui/Node/city_build_menu"), kMenuOrder)),
      _titleY(_layout.get("Panel_pos").y()) {
    _layout.setVisible(false);
    city.menu = Handle<CityMenu>(*this, *this);
}

// The slot is still given while the menu closes, until `dismiss` clears the building.
std::optional<int> MainCityMenu::shownSlot() const {
    return _building ? std::optional(_building->slot) : std::nullopt;
}

std::optional<Rect> MainCityMenu::popMenu(BuildingWidget& building, std::span<const uiConfig::MenuButton> tips) {
    const auto buttons = menuButtonsOf(building.record);
    // A building that offers nothing also closes the menu of another.
    if (building.record.nbuildState == buildIngUpState::canNotBuild || buttons.empty()) {
        close();
        return {};
    }
    // A repeated request for the same building is ignored while the menu opens or closes. Once it
    // is open, the menu is built anew.
    if (&building == _building && _phase != Phase::Open)
        return {};
    // Waiting materials are collected in place of showing a menu.
    if (hasMaterialsToCollect(building)) {
        buildingMgr().getProduceResult(building.slot);
        close();
        return {};
    }

    // There is one layout for all buildings, so the last menu goes at once, without its closing
    // animation. This must happen while `_building` still names the old one, whose level and
    // material are put back.
    dismiss();
    _building = &building;
    building.coverLevel(true);
    if (building.isBuilt())
        select();
    fillTitle(building.record);
    // The buttons run along their arc as lines read: where they read from the right, the first stands at the right.
    const double towardsEnd = utils::writesRightToLeft() ? -1 : 1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Vec2 place = menuButtonPlace(i, buttons.size());
        // Only x is mirrored: a place of (60, 20) becomes (-60, 20) where text reads from the
        // right.
        addButton(uiConfig::mapCityMenuButtonTemplate(buttons[i]), {place.x * towardsEnd, place.y});
    }

    _layout.setPosition(building.templatePos);
    _layout.setVisible(true);
    const Rect reach = reachOfOpen();
    _phase = Phase::Opening;
    // The tips are copied because the span may no longer be valid when the last frame comes.
    Timeline::of(_layout).play("open").onLastFrame(bind([this, tips = std::vector(tips.begin(), tips.end())] {
        _phase = Phase::Open;
        highlight(tips);
    }));
    return reach;
}

// Measures the menu as it will stand when open. Title and buttons are put at full scale first, so
// the result does not depend on where an animation left them.
Rect MainCityMenu::reachOfOpen() {
    Node& title = _layout.get("Panel_name");
    Node& buttons = _layout.get("Panel_buttons");
    title.setScale(1);
    buttons.setScale(1);
    return reachOf(_layout.get("Panel_pos")).united(reachOf(buttons));
}

void MainCityMenu::close() {
    // A second call must not start the closing animation over.
    if (_phase == Phase::Hidden || _phase == Phase::Closing)
        return;
    deselect();
    _phase = Phase::Closing;
    Timeline::of(_layout).play("close").onLastFrame(bind([this] { dismiss(); }));
}

void MainCityMenu::dismiss() {
    // Comes first, as it needs both the entries and `_building`, which are cleared below. After
    // `close` it runs a second time and finds no selection to undo.
    deselect();
    for (const Entry& entry : std::exchange(_entries, {}))
        entry.button.removeFromParent();
    Timeline::of(_layout).stop();
    _layout.setVisible(false);
    if (_building)
        _building->coverLevel(false);
    _building = nullptr;
    _phase = Phase::Hidden;
}

void MainCityMenu::fillTitle(const BuildingRecord& record) {
    const WidgetsOf menu(_layout);
    menu.setText("Text_pos", record.buildName());
    menu.setText("Text_level", std::to_string(record.level()));
    // The offset is added to the height the layout was loaded with. With 80 and a `title_diff` of
    // 15 the title stands at 95 each time; adding to the current height would push it further with
    // every menu.
    menu.node("Panel_pos").setY(_titleY + uiConfig::mapCityMenuArray(record.bType)->title_diff);
}

void MainCityMenu::addButton(const uiConfig::MenuButtonTemplate& data, Vec2 place) {
    Button& button = _layout.get("Panel_buttons").addChild(cloneOf(_layout.get<Button>("Button_model")));
    button.setName(data.name);
    button.setVisible(true);
    doLayout(_layout);
    // Set after the layout pass, so that the place on the arc is the one that stays.
    button.setPosition(place);
    if (data.action == MenuAction::Upgrade || data.action == MenuAction::Collect)
        button.setFrame("round_green.png");
    else if (data.showsPrice() || data.action == MenuAction::BuyBoost || data.action == MenuAction::RunningBoost)
        button.setFrame("round_steel.png");
    WidgetsOf(button).setImage("bm_icon", data.icon);
    WidgetsOf(button).setText("Text_button", getText(data.textKey));
    // Hides the plate for buttons that get no tag below.
    setTag(button, "");

    std::shared_ptr<Countdown> countdown;
    if (data.showsPrice()) {
        countdown = _building->cddata;
    } else if (data.action == MenuAction::RunningBoost) {
        countdown = cdMgr().find(boostCountdownId(_building->record));
    } else if (data.action == MenuAction::UseBoost) {
        setTag(button, getText("MainCityMenuHaveTips", boostItemCount(_building->record)));
    } else if (data.action == MenuAction::BuyBoost) {
        setTag(button, getText("hud_menu_buy"), true);
    } else if (data.action == MenuAction::MonthCard) {
        const bool isOwned = monthCardMgr().isOwned();
        setTag(button, isOwned ? getText("hud_days", monthCardMgr().findCard()->nDaysRemain) : getText("hud_menu_buy"));
    }
    // Fills the tag right away, so that it does not stay empty until the next `update`.
    if (countdown)
        showCountdown(button, data.action, *countdown);
    button.setOnClick(
        bind([this, action = data.action, cdID = countdown ? countdown->_id : 0] { onTap(action, cdID); }));
    // The entry shares ownership of the countdown, so `update` can read it for as long as the
    // button exists.
    _entries.push_back({data, button, std::move(countdown)});
}

void MainCityMenu::onTap(MenuAction action, int cdID) {
    // A second tap on a fading button would use a second item.
    if (_phase == Phase::Closing)
        return;
    // The record belongs to the building and not to the menu, so the reference outlasts the
    // closing.
    const BuildingRecord& record = _building->record;
    close();
    eventMgr().sendMessage(event::GUIDE_END, guideConfig::clickBuildMenuEnd);
    runMenuAction(city, record, action, cdID);
}

void MainCityMenu::highlight(std::span<const uiConfig::MenuButton> tips) {
    using namespace paramsConfig;
    const auto swing = [](double scale, Color color) {
        return act::spawn(act::scaleTo(taskMenuAnimTime, scale), act::tintTo(taskMenuAnimTime, color));
    };
    for (const Entry& entry : _entries) {
        // A tip named twice still starts one swing. It repeats until `deselect` stops it and
        // restores scale and colour.
        if (std::ranges::count(tips, entry.data.button) > 0)
            entry.button.runAction(
                act::forever(act::sequence(swing(taskMenuScaleSize, taskMenuColor), swing(1, kWhite))));
    }
}

void MainCityMenu::select() {
    audio().playSound("sound/city_selectbuilding.wav");
    _selectedFor = 0s;
    // The shared tint still has the shade at which the last selection ended, so it is reset before
    // it is worn.
    setColorFactors(*selectionTint(), 1, 1, 1);
    wear(selectionTint());
}

void MainCityMenu::deselect() {
    // The exchange makes a repeated call harmless: the material is taken off once, while
    // `_building` is still set.
    if (std::exchange(_selectedFor, std::nullopt))
        wear(nullptr);
    for (const Entry& entry : _entries) {
        entry.button.stopAllActions();
        entry.button.setScale(1);
        entry.button.setColor(kWhite);
    }
}

void MainCityMenu::wear(const Ref<Material>& material) {
    _building->setMaterial(material);
    // The wall's segments are not part of the gate's widget and have to be given the material
    // separately.
    if (_building->slot == buildingSlot::kWall)
        CityWall::setMaterial(city, material);
}

void MainCityMenu::update(Seconds dt) {
    for (const Entry& entry : _entries) {
        if (entry.countdown)
            showCountdown(entry.button, entry.data.action, *entry.countdown);
    }
    if (!_selectedFor)
        return;
    *_selectedFor += dt;
    // A triangle wave with a period of twice `build_anim_time`: after 0, 0.5, 1, 1.5 and 2 of
    // these times the darkness is 0, 0.5, 1, 0.5 and 0. At 0 the factors are 1, the plain colours;
    // at 1 they are the `build_select` values.
    const double darkness = 1 - std::abs(std::fmod(*_selectedFor / uiConfig::build_anim_time, 2) - 1);
    setColorFactors(*selectionTint(), std::lerp(1, uiConfig::build_select_R, darkness),
                    std::lerp(1, uiConfig::build_select_G, darkness), std::lerp(1, uiConfig::build_select_B, darkness));
}

} // namespace brim
