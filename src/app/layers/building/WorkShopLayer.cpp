/*
 * Runs the workshop page, where materials are queued for production. What it draws comes from the
 * shared record behind `workshop()`, and the page itself keeps little more than the selected
 * place. Taps on tiles, remove buttons and quality buttons become edits passed to
 * `equipMgr().workshopEdits()`, after which `refresh` draws the record again. `refresh` also runs
 * on each frame, so the countdown and changes from elsewhere appear without listeners.
 */
#include "app/config/buildingIds.h"
#include "app/config/ui/armory.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/store/MonthCardMgr.h"
#include "app/layers/building/BuildingPage.h"
#include "app/routes/SharedFields.h"
#include "app/routes/buildings.h"
#include "app/routes/common.h"
#include "app/routes/equip.h"
#include "app/routes/store.h"
#include "app/rules/equipment.h"
#include "app/rules/workshop.h"
#include "app/ui/components/BuildingPicture.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/base/containers.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/records/MonthlyItem.h"
#include "tables/equipment_material.h"

namespace brim {
namespace {

using Kind = WorkshopEdits::Kind;
using proto::WorkshopBuItem;

constexpr int kWorkshop = buildingSlot::kWorkshop;
constexpr auto kSparkTime = 0.5s;
constexpr std::string_view kNoTime = "--:--:--";
const Color kCardActive{0, 255, 0}, kCardInactive{255, 0, 0};

proto::SWorkshopBu& workshop() {
    return buildingMgr().workShopData();
}

// A type other than 2 counts as quality 1, so the result is 1 or 2 whatever the record holds.
int quality() {
    return workshop().nType == 2 ? 2 : 1;
}

const WorkshopBuItem* placeAt(int place) {
    // Places count from 1 and the list from 0, so place 1 is entry 0. Callers test the result for
    // null before they use it.
    return findAt(workshop().vItems, place - 1);
}

const table::equipment_material* materialOf(int itemId) {
    return table::equipment_material::find(rules::rowIdOf(itemId));
}

bool hasMonthCard() {
    const auto* card = monthCardMgr().findCard();
    // A card with no days remaining counts as none.
    return card && card->nDaysRemain >= 1;
}

/// The countdown of the material in production, or null before the server has started it.
std::shared_ptr<Countdown> firstCountdown() {
    const WorkshopBuItem* first = placeAt(1);
    // An id of 0 means that no countdown has been given yet. A lookup by any other id can also
    // come back empty, so callers test the result.
    return first && first->nWorkCD != 0 ? cdMgr().find(first->nWorkCD) : nullptr;
}

} // namespace

/// The workshop's queue of materials: five places, of which the first is being made, and the fifteen materials that it
/// can make at the chosen quality.
class WorkShopLayer final : public BuildingPage {
public:
    void open(const route::WorkShopLayer&) {
        initPage("ui/Layer/build_workshop_menu", kWorkshop);
        get<BuildingPicture>("Panel_building").show(building().bType, building().level());
        // The flag is shared with other screens; `onExit` clears it, however the page comes to be
        // closed.
        shared().intoWorkShop = true;
        for (int place = 1; place <= rules::kWorkshopPlaces; ++place) {
            setOnTap(slotName(place), bind([this, place] { tapPlace(place); }));
            const WidgetsOf slot(node(slotName(place)));
            // Speeding up applies to the material in production, so the button acts as a tap on
            // place 1 in whichever slot it sits.
            slot.setOnTap("Button_speed", bind([this] { tapPlace(1); }));
            slot.setOnTap("Button_remove", bind([this, place] { remove(place); }));
        }
        buildGrid();
        onTap("Button_quality1", [this] { switchQuality(); });
        onTap("Button_quality2", [this] { switchQuality(); });
        // The storage page is handed a callback that leaves this page as well.
        onTap("Button_storage", [this] { UIMgr().pushView(route::EquipStorageLayer{bind([this] { leave(); })}); });
        onTap("Button_monthcard", [] { UIMgr().pushView(route::ProductMonthCardView{}); });
        everyFrame([this](Seconds) { refresh(); });
        refresh();
    }

    void onExit() override {
        shared().intoWorkShop = false;
        BuildingPage::onExit();
    }

private:
    static std::string slotName(int place) { return fmt::format("Panel_slot{}", place); }

    void buildGrid() {
        Node& grid = node("Panel_materials");
        const auto offered = rules::workshopMaterials();
        // The loop ends at the shorter of the two, the materials offered or the places in the
        // grid. With 12 offered there are 12 tiles; with 20, the last 5 are left out.
        for (size_t index = 0; index < offered.size() && index < kGridPlaces; ++index) {
            Node& tile = grid.addChild(loadLayout("ui/Node/node_material_workshop"));
            const int rowId = offered[index]->id();
            WidgetsOf(tile).setImage("Image_icon", fmt::format("{}.png", offered[index]->icon_name()));
            static_cast<Widget&>(tile).setOnClick(bind([this, rowId] { add(rowId); }));
            _tiles.emplace_back(tile);
        }
    }

    void refresh() {
        for (int place = 1; place <= rules::kWorkshopPlaces; ++place)
            drawPlace(place);
        drawStatus();
        const bool isFirst = quality() == 1;
        setShown("Button_quality1", isFirst);
        setShown("Button_quality2", !isFirst);
        // The tile frames follow the chosen quality. A handle whose tile is gone is passed over.
        for (const auto& tile : _tiles)
            if (tile)
                WidgetsOf(*tile).setImage("Image_frame", std::string(uiConfig::matertialLevelColor[quality()]));
    }

    void drawPlace(int place) {
        const WorkshopBuItem* record = placeAt(place);
        Node& root = node(slotName(place));
        root.setVisible(record != nullptr);
        if (!record)
            return;
        // A selected place can become empty between two frames. Its selection is dropped here,
        // before the highlight below is drawn, so that the next material is added and not
        // exchanged into an empty place.
        if (place == _selected && record->nItemID == 0)
            _selected = 0;
        const WidgetsOf slot(root);
        const bool isOpen = record->nUnlocked == 1, isFilled = record->nItemID != 0;
        const auto* material = isFilled ? materialOf(record->nItemID) : nullptr;
        slot.setShown("Image_icon", material != nullptr);
        if (material)
            slot.setImage("Image_icon", fmt::format("{}.png", material->icon_name()));
        // A place wears the item frame of its material's quality, an empty or locked one that of the quality chosen;
        // the grid's tiles keep the armory's material frames.
        const int frameQuality = isFilled ? rules::qualityOf(record->nItemID) : quality();
        slot.setImage("Image_frame", std::string(ItemMgr::qualityFrame(frameQuality)));
        slot.setShown("Image_lock", !isOpen);
        slot.setShown("Image_plus", isOpen && !isFilled);
        // The material in production cannot be removed; the first place has the time and the speed
        // button instead.
        slot.setShown("Button_remove", isFilled && place != 1);
        slot.setShown("Panel_time", isFilled && place == 1);
        slot.setShown("Button_speed", isFilled && place == 1);
        slot.setShown("Image_selection", place == _selected);
        if (isFilled && place == 1)
            slot.setText("Text_time", firstTimeText(*record));
    }

    /// The countdown's, or before it has come the whole time that the material takes.
    std::string firstTimeText(const WorkshopBuItem& first) const {
        // Rounded up, so 0.4 seconds left still reads as 1 second and zero appears only when the
        // time is over.
        if (const auto countdown = firstCountdown())
            return utils::durationText(std::ceil(countdown->nLeftTime));
        const auto* material = materialOf(first.nItemID);
        return material
                   ? utils::durationText(rules::materialSeconds(*material, rules::qualityOf(first.nItemID), pace()))
                   : std::string(kNoTime);
    }

    rules::WorkshopPace pace() const {
        // Without a data row for its level the building adds no bonus.
        const auto* row = building().buildingData();
        return {.buildingBonus = row ? row->building_para1() : 0, .hasMonthCard = hasMonthCard()};
    }

    void drawStatus() {
        const WorkshopBuItem* first = placeAt(1);
        const bool isFilled = first && first->nItemID != 0;
        const auto* material = isFilled ? materialOf(first->nItemID) : nullptr;
        setShown("Image_quality1", isFilled && rules::qualityOf(first->nItemID) == 1);
        setShown("Image_quality2", isFilled && rules::qualityOf(first->nItemID) == 2);
        setShown("Text_effect", isFilled);
        setShown("Text_monthcard", isFilled);
        setShown("Button_monthcard", isFilled && !hasMonthCard());
        text("Text_monthcard").setTextColor(hasMonthCard() ? kCardActive : kCardInactive);
        if (!isFilled) {
            setText("Text_product", getText("alliance_battles_rallydetails_5"));
            setText("Text_time", kNoTime);
            return;
        }
        setText("Text_product", material ? material->name() : "");
        const rules::WorkshopPace speed = pace();
        // The bonuses are kept in tenths of a percent: 250 from the building and 200 from the
        // month card show as 25 + 20 = 45.
        const int percent = speed.buildingBonus / 10 + (speed.hasMonthCard ? rules::workshopMonthCardBonus() / 10 : 0);
        setText("Text_effect", getText("workshop_speed", percent));
        if (const auto countdown = firstCountdown())
            setText("Text_time", utils::durationText(std::ceil(countdown->nLeftTime)));
    }

    void tapPlace(int place) {
        const WorkshopBuItem* record = placeAt(place);
        if (!record)
            return;
        // The order of the tests matters: a locked place names the level that opens it, an empty
        // one asks for a material, and only a filled one gets further.
        if (record->nUnlocked != 1)
            return UIMgr().toast(getText("workshop_unlocktip", rules::workshopPlaceLevel(place)));
        if (record->nItemID == 0)
            return UIMgr().toast(getText("workshop_choosematerial"));
        // The first place offers a speed-up and returns, so it can never become the selected one.
        // Before its countdown has come, a tap does nothing.
        if (place == 1) {
            if (const auto countdown = firstCountdown())
                UIMgr().pushView(route::BuyConfirmCDCreditLayer{.cdID = countdown->_id});
            return;
        }
        // A second tap on the same place clears the selection, and a tap on another moves it: 3
        // then 3 gives 0, 3 then 5 gives 5.
        _selected = _selected == place ? 0 : place;
        refresh();
    }

    void add(int rowId) {
        // An item's id is its row's id with the quality as a last digit, so row 123 at quality 2
        // gives 1232.
        const int itemId = rowId * 10 + quality();
        // With a place selected, the material replaces the one there; otherwise it is added to the
        // queue. The edit answers with the place to spark over, or 0 for none.
        const int target =
            _selected != 0
                ? equipMgr().workshopEdits().make({.kind = Kind::Exchange, .place = _selected, .value = itemId})
                : equipMgr().workshopEdits().make({.kind = Kind::Add, .value = itemId});
        if (target != 0)
            spark(target);
        // The selection ends even if the edit gave no place, so the next tap on a tile adds again.
        _selected = 0;
        refresh();
    }

    void remove(int place) {
        equipMgr().workshopEdits().make({.kind = Kind::Remove, .place = place});
        // This clears a selection on another place too, not just on the one emptied.
        _selected = 0;
        refresh();
    }

    void switchQuality() {
        equipMgr().workshopEdits().make({.kind = Kind::Quality, .value = quality() == 1 ? 2 : 1});
        refresh();
    }

    /// Sparks over the place that took the material, for a moment.
    void spark(int place) {
        // The particle system is made at the first spark and used again for later ones, moved to
        // the place in question.
        if (!_sparks) {
            _sparks = Handle<ParticleSystem>(layout().add<ParticleSystem>("ui/UI_particle/workshop_eff.plist"));
            _sparks->setZ(kAboveEverything);
        }
        _sparks->setWorldPosition(node(slotName(place)).worldPosition());
        _sparks->restart();
        // A stop still pending from the last spark has to go first. With sparks at 0 and 0.3
        // seconds, it would otherwise end the second at 0.5 instead of 0.8.
        _sparks->stopAllActions();
        _sparks->runAction(act::sequence(act::delay(kSparkTime), act::call(bind([this] {
                                             // The handle is tested again because the particles
                                             // may be gone by the time the delay ends.
                                             if (_sparks)
                                                 _sparks->stop();
                                         }))));
    }

    static constexpr size_t kGridPlaces = 15;
    static constexpr int kAboveEverything = 10;

    std::vector<Handle<Node>> _tiles;
    Handle<ParticleSystem> _sparks;
    /// 0 for none; never the first place.
    int _selected = 0;
};
REGISTER_VIEW(WorkShopLayer);

} // namespace brim
