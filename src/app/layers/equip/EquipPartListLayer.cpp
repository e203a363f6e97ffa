/*
 * Lists the kinds of equipment with a hint on those that can be forged, and shows the armory's
 * running job with its countdown. Events and show() only mark the hints stale; followArmory(),
 * which runs each frame, refills the list once and then redraws the job. The speed-up button
 * relies on the countdown id which that method stores.
 */
#include "app/config/buildingIds.h"
#include "app/config/ui/armory.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/player/credits.h"
#include "app/layers/equip/armory.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/routes/equip.h"
#include "app/rules/equipmentForge.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "tables/equipment_equip.h"

namespace brim {
namespace {

constexpr int kArmory = buildingSlot::kArmory;

/// A kind of equipment, which blinks while one of its pieces can be forged now.
class KindCellData final : public CellData<const uiConfig::EquipKind*> {
public:
    using CellData::CellData;

    // The hint is worked out again at each refill from the whole catalogue of the kind, which is
    // why refills are held back to one a frame. The click handler refers to the configured kind
    // that _data points to, not to the cell.
    void refresh(WidgetsOf row) override {
        const auto& kind = *_data;
        row.setText("Text_name", getText(kind.equipTypeNameKey));
        row.setImage("Image_icon", kind.icon);
        const auto catalogue = rules::getAllEquipConfByType(kind.equipType);
        armory::blinkHint(row.node("Image_hint"), equipMgr().isCanForge(catalogue));
        static_cast<Widget&>(row.root()).setOnClick(bind([&kind] {
            UIMgr().pushView(route::EquipListLayer{kind.equipType, getText(kind.equipTypeNameKey)});
        }));
    }
};

} // namespace

/// The six kinds of normal equipment, and what the armory is forging.
class EquipPartListLayer final : public BasicLayer {
public:
    void open(const route::EquipPartListLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/armory_part_list");
        _closeMyUI = route.closeMyUI;
        // The opener's callback is optional, and it runs before this layer closes.
        onTap("Button_back", [this] {
            if (_closeMyUI)
                _closeMyUI();
            close();
        });
        auto& list = get<BaseScrollView>("List_kinds");
        for (const auto& kind : uiConfig::equipKindList)
            list.addData<KindCellData>("Panel_kind", &kind);
        list.refresh();

        // The product is read when the button is tapped, so the forge opens for whatever the
        // armory is making then. Its id is reduced to the equipment row that the forge looks up.
        onTap("Button_check", [] {
            const int product = buildingMgr().getProStateByPos(kArmory).nPdExlID;
            UIMgr().pushView(route::EquipForgeLayer{rules::rowIdOf(product), true, ""});
        });
        onTap("Button_speedup", [this] {
            if (_countdown != 0)
                UIMgr().pushView(route::BuyConfirmCDCreditLayer{.cdID = _countdown});
        });
        everyFrame([this](Seconds) { followArmory(); });
        // Each kind's hint follows the materials and the armory's level, in the frame after they change.
        listenToAny([this] { _isHintStale = true; }, event::REFRESH_EQUIP_INFO, event::BUILDING_LEVEL_CHANGE);
        followArmory();
    }

    void show() override { _isHintStale = true; }

private:
    void followArmory() {
        // The flag is cleared before the refill, so a change reported during it is kept for the
        // next frame.
        if (_isHintStale) {
            _isHintStale = false;
            get<BaseScrollView>("List_kinds").refill();
        }
        const proto::ProductBuItem line = buildingMgr().getProStateByPos(kArmory);
        const auto work = cdMgr().find(line.nPdCDID);
        // A countdown that has reached zero no longer counts as forging, even if it can still be
        // found, so the job's widgets give way to Text_notforging.
        const bool isForging = work && work->nLeftTime > 0;
        for (const auto name : {"Text_countdown", "Button_speedup", "Bar_forging", "Text_product", "Button_check"})
            setShown(name, isForging);
        setShown("Text_notforging", !isForging);
        // Goes back to 0 when no countdown is found, which makes the speed-up button do nothing.
        _countdown = work ? work->_id : 0;
        if (work) {
            const int left = static_cast<int>(std::ceil(std::max(work->nLeftTime, 0.0)));
            // Time, price, bar and name are redrawn only when the rounded-up second changes: from
            // 12.9 down to 12.1 seconds the text stays at 13. A changed product is thus named
            // along with the next new second.
            if (left != _shownLeft) {
                _shownLeft = left;
                setText("Text_countdown", utils::durationText(left));
                setText("Text_price", utils::thousands(std::ceil(utils::computeDiamondNeed(work->nLeftTime))));
                bar("Bar_forging").setFraction(rules::workProgress(work->nLeftTime, work->nAllTime));
                // The product may have no row in the table; its name is then left blank.
                const auto* row = table::equipment_equip::find(rules::rowIdOf(line.nPdExlID));
                setText("Text_product", row ? row->equip_name() : "");
            }
        }
    }

    Callback<void()> _closeMyUI;
    int _countdown = 0;
    int _shownLeft = -1;
    /// Many changes in one frame redraw the hints once.
    bool _isHintStale = false;
};
REGISTER_VIEW(EquipPartListLayer);

} // namespace brim
