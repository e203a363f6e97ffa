/*
 * Compares a collected piece with the one it would replace and, on a tap, asks the server to put
 * it on; only the id is kept, so equip() looks up the piece and its place afresh.
 */
#include "app/data/equip/EquipMgr.h"
#include "app/layers/equip/armory.h"
#include "app/routes/equip.h"
#include "app/ui/BasicLayer.h"
#include "protocol/equip.h"

namespace brim {

/// A piece just collected from the armory, beside the one that it would replace, and the way to put it on.
class EquipGetView final : public BasicLayer {
public:
    void open(const route::EquipGetView& route) {
        const EquipPiece* piece = equipMgr().findPiece(route.id);
        if (!piece || !piece->config())
            return close();
        _id = route.id;
        initUI("ui/Layer/armory_new_equipmentget");
        closeOnTap("Panel_bg");
        onTap("Button_equip", [this] { equip(); });

        const EquipPlace place = equipMgr().getEquipState(_id);
        const EquipPiece* old = equipMgr().findPiece(place.replaceId);
        setShown("Panel_old", old && old->config());
        if (old && old->config())
            armory::showPiece(WidgetsOf(node("Panel_old")), *old);
        armory::showPiece(WidgetsOf(node("Panel_new")), *piece);
    }

private:
    void equip() {
        // The piece may have gone since the view opened; then nothing is sent and the view just
        // closes.
        if (equipMgr().findPiece(_id)) {
            const EquipPlace place = equipMgr().getEquipState(_id);
            // The request's slot is one lower than the place's, so slot 3 is sent as 2.
            if (equipMgr().isCanEquip(_id))
                networkManager().send2Socket(proto::CSEquipOnReq{.nEqpID = _id, .nSlot = place.slot - 1});
            else
                UIMgr().toast(getText("armory_equiplvrequire"));
        }
        close();
    }

    int _id = 0;
};
REGISTER_VIEW(EquipGetView);

} // namespace brim
