/*
 * Changes what one equipment slot holds. Opening fills a list with candidates of one type and
 * wires the buttons; a tap on a candidate runs the checks in wear and sends a request, and nothing
 * on screen moves until the equipment event arrives. That event just raises a counter, which a
 * per-frame callback hands to follow, where the list is mended and the worn piece redrawn. The
 * equipment manager holds the real state: a cell keeps a piece's id and looks it up at each
 * refresh.
 */
#include "app/config/buildingIds.h"
#include "app/config/ui/armory.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/buildings.h"
#include "app/routes/equip.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/base/containers.h"
#include "protocol/equip.h"

namespace brim {

/// A piece that might be worn in the slot.
class EquipSelectCellData final : public CellData<int> {
public:
    EquipSelectCellData(int id, int index, int equipType) : CellData(id), _index(index), _equipType(equipType) {}

    // The piece is looked up anew because it may have gone since the cell was made; without a
    // piece or its config the cell is left as it was.
    void refresh(WidgetsOf cell) override {
        const EquipPiece* piece = equipMgr().findPiece(_data);
        if (!piece || !piece->config())
            return;
        armory::showPiece(cell, *piece);
        cell.setShown("Button_equip", !equipMgr().isEquiped(_data));
        cell.setOnTap("Button_equip", bind([this] { wear(); }));
    }

private:
    void wear() const {
        if (!equipMgr().isCanEquip(_data))
            return UIMgr().toast(getText("armory_equiplvrequire"));
        // Two worn chips may not share a row. If the chip in the target slot has the same row as
        // the new one, the search is skipped, since that chip is the one being replaced. Otherwise
        // the slots from kChip up are searched, and a match in one of them ends in a toast instead
        // of a request.
        if (_equipType == rules::kChip) {
            const int rowId = equipMgr().findPiece(_data)->rowId();
            const EquipPiece* current = equipMgr().findPiece(equipMgr().wornIn(_index));
            if (!current || current->rowId() != rowId)
                for (int slot = rules::kChip; slot <= rules::kEquipSlotCount; ++slot)
                    if (const EquipPiece* worn = equipMgr().findPiece(equipMgr().wornIn(slot));
                        worn && worn->rowId() == rowId)
                        return UIMgr().toast(getText("armory_chipduplicate"));
        }
        // Slots count from 1 here and from 0 in the request, so slot 3 is sent as 2. Button_remove
        // shifts its slot the same way.
        networkManager().send2Socket(proto::CSEquipOnReq{.nEqpID = _data, .nSlot = _index - 1});
    }

    int _index = 0;
    int _equipType = 0;
};

/// What is worn in one of the commander's slots, and the pieces that could be worn there instead.
class EquipSelectLayer final : public BasicLayer {
public:
    void open(const route::EquipSelectLayer& route) {
        _isFull = true;
        // The clamp keeps the lookup in equipKindList from going below its start: a type of 0
        // becomes 1 and reads entry 0.
        _equipType = std::clamp(route.equipType, 1, rules::kChip);
        _index = route.index;
        initFullUI("ui/Layer/armory_select_equip");
        const auto& kind = uiConfig::equipKindList[static_cast<size_t>(_equipType - 1)];
        setText("Text_title", getText(kind.equipTypeNameKey));

        auto& list = get<BaseScrollView>("List_candidates");
        for (const EquipPiece* piece : equipMgr().getCanEquipByType(_equipType))
            if (piece->nID != equipMgr().wornIn(_index))
                list.addData<EquipSelectCellData>("PANEL_EQUIP", piece->nID, _index, _equipType);
        list.refresh();
        setShown("Panel_noequipment", list.cells().empty());
        onTap("Button_go", [this, name = std::string(getText(kind.equipTypeNameKey))] {
            const auto& armory = buildingMgr().buildingMap();
            const auto found = armory.find(buildingSlot::kArmory);
            if (found == armory.end() || !found->second.isUnlock) {
                UIMgr().pushView(route::ArmoryLockLayer{});
                return;
            }
            // The route is built before close, so that no member has to be read once the layer is
            // closing.
            const route::EquipListLayer equipment{_equipType, name};
            close();
            UIMgr().pushView(equipment);
        });
        onTap("Button_remove", [this] { networkManager().send2Socket(proto::CSEquipOffReq{.nSlotID = _index - 1}); });
        // However many change items a message brings, the list follows them once, in the next frame, taking in as
        // many pieces that it lacks as there were changes.
        listen(event::REFRESH_COMMANDER_EQUIP_INFO, [this] { ++_changes; });
        everyFrame([this] {
            // The counter is emptied before follow runs, so a change that arrives during follow is
            // kept for the next frame.
            if (const int changes = std::exchange(_changes, 0); changes > 0)
                follow(changes);
        });
        drawWorn();
    }

private:
    void follow(int changes) {
        auto& list = get<BaseScrollView>("List_candidates");
        const int worn = equipMgr().wornIn(_index);
        const auto hasCell = [&](int id) {
            return std::ranges::any_of(list.cells(), [id](const Ref<BaseCellData>& cell) {
                const auto* shown = dynamic_cast<const CellData<int>*>(cell.get());
                return shown && shown->data() == id;
            });
        };
        // Removes the piece that is now worn and those that no longer exist. Going from the end
        // keeps the indices still to be visited valid after a removal.
        for (size_t index = list.cells().size(); index-- > 0;) {
            const auto* shown = dynamic_cast<const CellData<int>*>(list.cells()[index].get());
            if (shown && (shown->data() == worn || !equipMgr().findPiece(shown->data())))
                list.removeDataByIndex(index);
        }
        // Adds missing candidates until the count is used up: with two changes and three missing
        // pieces, two get a row and the third waits for a later change. The worn id is skipped, as
        // it was when the list was first filled.
        for (const EquipPiece* piece : equipMgr().getCanEquipByType(_equipType)) {
            if (changes == 0)
                break;
            if (piece->nID != worn && !hasCell(piece->nID)) {
                list.addData<EquipSelectCellData>("PANEL_EQUIP", piece->nID, _index, _equipType);
                --changes;
            }
        }
        list.refresh();
        // Once a piece has come, the way to the armory would stand over its row.
        if (!list.cells().empty())
            setShown("Panel_noequipment", false);
        drawWorn();
    }

    void drawWorn() {
        const EquipPiece* piece = equipMgr().findPiece(equipMgr().wornIn(_index));
        // A worn piece without a config counts as an empty slot here, because showPiece reads the
        // config without checking it.
        const bool isWorn = piece && piece->config();
        setShown("Panel_current_equip", isWorn);
        setShown("Text_empty", !isWorn);
        if (isWorn)
            armory::showPiece(WidgetsOf(node("Panel_current_equip")), *piece);
    }

    int _equipType = 0;
    int _index = 0;
    /// Change items since the list last followed them.
    int _changes = 0;
};
REGISTER_VIEW(EquipSelectLayer);

} // namespace brim
