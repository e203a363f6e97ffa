/*
 * Lists the stock of materials and pieces on two tabs. Picking a tab goes through showTab, which
 * rebuilds that tab's list from the equipment manager, so the hidden list may be out of date
 * without harm. Stock events are gathered by a flag into one update, which rebuilds the materials
 * or, on the other tab, just drops pieces that are gone. Cells hold ids and read the manager when
 * they refresh. Fusing and dismantling are handed to other views, and a successful fusion comes
 * back as a message that raises a toast.
 */
#include "app/config/ui/armory.h"
#include "app/config/ui/commander.h"
#include "app/config/ui/shops.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/core.h"
#include "app/routes/equip.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/scene/Director.h"
#include "protocol/equip.h"
#include "tables/Enhance_data.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"

namespace brim {
namespace {

// Key of the parameter that says how many equal materials one fusion uses up. The arrow on a
// material and the fusion toast both read it, so they agree on the number.
constexpr int kFusionParameter = 93;
constexpr int kFirstEventSeries = 100;
// Number of Text_att labels that a piece's row fills or hides.
constexpr int kMostBuffLines = 4;
constexpr int kMaterialColumns = 4;
constexpr int kMaterialTab = 0, kEquipTab = 1;
constexpr int kPulseTag = 43;

// An item id is first reduced to its row id, which leaves the quality out, and the series is taken
// from that. Series 100 and up count as event materials, 99 and below as normal ones.
bool isEventMaterial(int itemId) {
    return rules::seriesOf(rules::rowIdOf(itemId)) >= kFirstEventSeries;
}

/// A material in stock: its count, and a sign when four of it fuse into one better.
class MaterialCellData final : public CellData<int> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf cell) override {
        const MaterialStack* stack = findValue(equipMgr().materials(), _data);
        if (!stack || !stack->config())
            return;
        cell.setImage("Image_icon", armory::iconOf(stack->config()->icon_name()));
        cell.setImage("Image_frame", ItemMgr::qualityFrame(stack->quality()));
        cell.setText("Text_count", std::to_string(stack->nCnt));
        // With four to a fusion, a stack of 3 shows no arrow and a stack of 4 does. The best
        // quality shows none however large the stack, as there is nothing better to make.
        const bool canFuse =
            stack->nCnt / utils::getParaValue(kFusionParameter) >= 1 && stack->quality() < rules::kQualityCount;
        Node& arrow = cell.node("Image_upgrade");
        arrow.setVisible(canFuse);
        if (canFuse) {
            // The height is set back first, so that a cell refreshed in the middle of a pulse
            // doesn't start the next one from a half-stretched arrow.
            arrow.setScaleY(uiConfig::nextVIPArrowScaleY);
            arrow.runAction(act::forever(act::sequence(
                                act::scaleTo(uiConfig::nextVIPArrowTime, Vec2(1, uiConfig::nextVIPArrowScaleY2)),
                                act::scaleTo(uiConfig::nextVIPArrowTime, Vec2(1, uiConfig::nextVIPArrowScaleY)))),
                            kPulseTag);
        }
        // Journeys find a material by its id.
        Widget& tile = static_cast<Widget&>(*cell.root().childSpan().front());
        tile.setName(fmt::format("Material_{}", _data));
        // The tap works on copies of the id and quality taken at this refresh, so it needs neither
        // the stack nor the cell's own data later.
        const int itemId = _data, quality = stack->quality();
        tile.setOnClick(bind([itemId, quality] {
            if (quality < rules::kQualityCount)
                UIMgr().pushView(route::EquipMaterailFuseLayer{itemId});
            else
                UIMgr().toast(getText("armory_storage_menu10"));
        }));
    }
};

/// A piece in stock: what it gives at its quality, and whether it is worn or may be dismantled.
class PieceCellData final : public CellData<int> {
public:
    // The cell knows just its piece's id; the callback leaves the dismantling to the layer, which
    // has the node that the confirm view needs.
    PieceCellData(int id, Callback<void(int)> dismantle) : CellData(id), _dismantle(std::move(dismantle)) {}

    void refresh(WidgetsOf row) override {
        const EquipPiece* piece = equipMgr().findPiece(_data);
        if (!piece || !piece->config())
            return;
        const auto& config = *piece->config();
        const int quality = piece->quality();
        armory::showInFrame(row, armory::iconOf(config.icon_name()), quality);
        row.setText("Text_name", config.equip_name());
        row.text("Text_name").setTextColor(armory::qualityColor(quality));
        row.setText("Text_level", fmt::format("Lv.{}", config.equip_lv()));
        row.setText("Text_quality", fmt::format("Lv.{}", quality));
        const auto lines = utils::equipmentBuffLines(config.id(), quality);
        // Labels beyond the piece's buffs are hidden, as a reused row could still show another
        // piece's text. A piece with two buffs fills Text_att1 and Text_att2 and hides the other
        // two; a fifth buff would not be shown.
        for (int line = 1; line <= kMostBuffLines; ++line) {
            const std::string name = fmt::format("Text_att{}", line);
            const bool isShown = line <= static_cast<int>(lines.size());
            row.setShown(name, isShown);
            if (isShown) {
                row.setText(name, fmt::format("{} {}", lines[line - 1].name, lines[line - 1].value));
                row.text(name).setTextColor(armory::qualityColor(quality));
            }
        }
        // A worn piece shows the worn mark in place of the dismantle button, so exactly one of the
        // two is visible.
        const bool isWorn = equipMgr().isEquiped(_data);
        row.setShown("Text_equipped", isWorn);
        row.setShown("Button_disassemble", !isWorn);
        row.setOnTap("Button_disassemble", bind([this] { _dismantle(_data); }));
    }

private:
    Callback<void(int)> _dismantle;
};

} // namespace

/// What the player holds for the armory: the materials, normal and event, and the pieces.
class EquipStorageLayer final : public BasicLayer {
public:
    void open(const route::EquipStorageLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/armory_storage_menu");
        _closeMyUI = route.closeMyUI;
        onTap("Button_forge", [this] {
            // The route takes its copy of the callback before close, while the layer's members can
            // still be read.
            const route::EquipPartListLayer kinds{_closeMyUI};
            close();
            UIMgr().pushView(kinds);
        });
        onTap("Button_info", [] {
            UIMgr().pushView(route::SimpleLayer{"ui/Layer/armory_storage_info", "Panel_hint"});
        });
        auto& tabs = get<Tabs>("Panel_tabs");
        tabs.setOnSelect(bind([this](int tab) { showTab(tab); }));

        // However many change items a message brings, the lists follow them once, as its frame ends.
        listen(event::REFRESH_EQUIP_INFO, [this] {
            // The exchange returns the old flag, so the first event schedules the update and later
            // ones find it already set.
            if (!std::exchange(_isStale, true))
                director().betweenFrames(bind([this] {
                    // Cleared before update, so that an event raised while the lists are being
                    // changed schedules another pass instead of being lost.
                    _isStale = false;
                    update();
                }));
        });
        listen<proto::SCCombineMaterialsResp>([](const proto::SCCombineMaterialsResp& answer) {
            if (answer.nOK != 1)
                return;
            // A row id carries no quality, so the one name found here serves for both the
            // materials used and the material made. An id without a row gives an empty name.
            const auto* made = table::equipment_material::find(rules::rowIdOf(answer.nNewItemID));
            const std::string name(made ? made->name() : "");
            // The answer counts what was made, so the amount used is worked out: at four to a
            // fusion, 3 made means 12 used.
            UIMgr().toast(getText("armory_storage_menu8", utils::getParaValue(kFusionParameter) * answer.nCnt, name,
                                  answer.nCnt, name));
        });
        tabs.setSelected(kMaterialTab);
        showTab(kMaterialTab);
    }

private:
    // Switches the texts, lists and arrows to the given tab and builds its list from scratch. It
    // also stores the tab, which update reads to know which list is on screen.
    void showTab(int tab) {
        _tab = tab;
        setText("Text_desc", getText(tab == kMaterialTab ? "armory_storage_menu3" : "armory_storage_menu4"));
        setShown("List_material", tab == kMaterialTab);
        setShown("List_equip", tab == kEquipTab);
        for (const int each : {kMaterialTab, kEquipTab}) {
            Node& arrow = node(each == kMaterialTab ? "Image_arrow1" : "Image_arrow2");
            // Both arrows are stopped before one is started; otherwise choosing the same tab twice
            // would leave two endless moves running on one arrow.
            arrow.stopAllActions();
            arrow.setVisible(each == tab);
            if (each == tab)
                arrow.runAction(act::forever(
                    act::sequence(act::moveBy(uiConfig::shopArrowMoveTime, Vec2(0, uiConfig::shopArrowMoveOffetY)),
                                  act::moveBy(uiConfig::shopArrowMoveTime, Vec2(0, -uiConfig::shopArrowMoveOffetY)))));
        }
        if (tab == kMaterialTab)
            buildMaterials();
        else
            buildPieces();
        // Emptiness is judged by the manager's stock and not by the list, since the material list
        // holds its two banners even when there are no materials.
        const bool isEmpty = tab == kMaterialTab ? equipMgr().materials().empty() : equipMgr().pieces().empty();
        setShown("Text_empty", isEmpty);
        setText("Text_empty", getText(tab == kMaterialTab ? "armory_storage_menu9" : "armory_storge_noequip"));
    }

    /// Normal materials under their banner, then the event ones under theirs; each part best first, four to a row.
    void buildMaterials() {
        auto& list = get<BaseScrollView>("List_material");
        // Cleared first because this also runs on a stock change, when the list is already filled.
        list.clear();
        std::vector<int> normal, event;
        for (const auto& [itemId, stack] : equipMgr().materials())
            (isEventMaterial(itemId) ? event : normal).push_back(itemId);
        // Larger ids come first. The map's own order isn't relied on, so both groups are sorted
        // after the split.
        std::ranges::sort(normal, std::greater());
        std::ranges::sort(event, std::greater());
        // A banner is added with one column and so takes a row to itself, while the materials
        // after it share rows of kMaterialColumns.
        list.addData("NORMAL_BANNER", make<BannerCellData>(), 1);
        for (const int itemId : normal)
            list.addData("ITEM_MATERIAL", make<MaterialCellData>(itemId), kMaterialColumns);
        list.addData("EVENT_BANNER", make<BannerCellData>(), 1);
        for (const int itemId : event)
            list.addData("ITEM_MATERIAL", make<MaterialCellData>(itemId), kMaterialColumns);
    }

    /// By kind, the chips together last; within a kind the higher row and quality first.
    void buildPieces() {
        auto& list = get<BaseScrollView>("List_equip");
        list.clear();
        std::vector<const EquipPiece*> pieces;
        for (const auto& [id, piece] : equipMgr().pieces())
            pieces.push_back(&piece);
        // Lower kinds come first, and within a kind the larger nExclID. Equal ids compare as false
        // both ways, as the sort requires of its comparison.
        std::ranges::sort(pieces, [](const EquipPiece* a, const EquipPiece* b) {
            const int kindA = rules::equipKindOf(a->rowId()), kindB = rules::equipKindOf(b->rowId());
            return kindA != kindB ? kindA < kindB : a->nExclID > b->nExclID;
        });
        // The cell gets the id and not the pointer used for sorting, so it can outlive the piece
        // and simply find nothing.
        for (const EquipPiece* piece : pieces)
            list.addData<PieceCellData>("Panel_equipments", piece->nID, bind([this](int id) { dismantle(id); }));
    }

    void update() {
        if (_tab == kMaterialTab)
            return buildMaterials();
        // New pieces wait for the tab to be built again; those that are gone leave at once.
        auto& list = get<BaseScrollView>("List_equip");
        // Walks from the end, because removing a cell moves the later ones down by one and a
        // forward walk would skip a neighbour.
        for (size_t index = list.cells().size(); index-- > 0;) {
            const auto* cell = dynamic_cast<const CellData<int>*>(list.cells()[index].get());
            if (cell && !equipMgr().findPiece(cell->data()))
                list.removeDataByIndex(index);
        }
    }

    // Nothing is dismantled here: the confirm view gets the piece's id, the position of the
    // material tab on screen and a callback that makes that tab pulse.
    void dismantle(int id) {
        Node& tab = node("Button_material");
        const Vec2 target = tab.worldPosition();
        const auto pulse = [this] {
            Node& button = node("Button_material");
            // A pulse may begin before the last one has ended. Stopping it and going back to scale
            // 1 keeps the button from being left at a size in between.
            button.stopAllActions();
            button.setScale(1);
            button.runAction(act::sequence(act::scaleTo(0.1s, 1.1), act::scaleTo(0.1s, 1.0)));
        };
        UIMgr().pushView(route::EquipDisassembleConfirmLayer{id, target, bind(pulse)});
    }

    // Not called in this layer; it is passed on to the part list that Button_forge opens.
    Callback<void()> _closeMyUI;
    int _tab = kMaterialTab;
    // True from the first stock event until the update it scheduled begins.
    bool _isStale = false;
};
REGISTER_VIEW(EquipStorageLayer);

} // namespace brim
