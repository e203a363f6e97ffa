// The notices that say at which level a locked building opens.

#include "app/routes/buildings.h"
#include "app/rules/buildings.h"
#include "app/ui/BasicLayer.h"

namespace brim {
namespace {

// The shared body of the notices. Each subclass takes its own route in open and hands explain a
// layout, a text key and a building slot.
class LockNotice : public BasicLayer {
protected:
    // The layout is loaded first, because the text and the two tap areas are looked up in it by
    // name. The level comes from the slot's row, so a change in that table needs no change here.
    void explain(std::string_view layout, std::string_view textKey, int slot) {
        initUI(layout);
        setText("Text_lock", getText(textKey, rules::SlotRow::get(slot).unlock_requestbuilding_lv()));
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
    }
};

class ArmoryLockLayer final : public LockNotice {
public:
    void open(const route::ArmoryLockLayer&) {
        // Borrows the teleport station's text; the level put into it is still the armory's.
        explain("ui/Layer/city_armory_lock", "city_teleport_lock_1", buildingSlot::kArmory);
    }
};
REGISTER_VIEW(ArmoryLockLayer);

class TelePortLockLayer final : public LockNotice {
public:
    void open(const route::TelePortLockLayer&) {
        explain("ui/Layer/city_teleport_lock", "city_teleport_lock_1", buildingSlot::kTeleportStation);
    }
};
REGISTER_VIEW(TelePortLockLayer);

class WorkShopLockView final : public LockNotice {
public:
    void open(const route::WorkShopLockView&) {
        explain("ui/Layer/city_workshop_lock", "city_workshop_lock_1", buildingSlot::kWorkshop);
    }
};
REGISTER_VIEW(WorkShopLockView);

} // namespace
} // namespace brim
