#include "app/layers/alliance/GarrisonLayer.h"
#include "app/routes/territory.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "protocol/march.h"

namespace brim {

/// The garrison of one of the alliance's castle and flags: the player recalls his own troop here, and looks up the
/// members whose troops stand beside it.
class UnionCheckDefenseLayer final : public GarrisonLayer {
public:
    void open(const route::UnionCheckDefenseLayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/alliancebuilding_checkdefense");
        setShown("Text_noplayer", false);
        startGarrison(route.pos, "panel_info1", false);
    }

private:
    void showSize() override {
        const proto::GangBUDefInfo* garrison = record();
        WidgetsOf(node("Image_bgtotaldefense"))
            .setText("Text_title", getText("checkDefenseTotalNum", utils::thousands(garrison->nDefCur),
                                           utils::thousands(garrison->nDefMax)));
    }

    void showRows() override {
        setShown("Text_noplayer", troops().empty());
        showSize();
    }

    void fillButtons(WidgetsOf row, const proto::DefTroop& troop) override {
        const bool isMine = isOwn(troop);
        row.setShown("Button_recall", isMine);
        row.setShown("Button_info", !isMine);
        row.setOnTap("Button_recall", bind([this, id = troop.nTpID] { askRecall(id); }));
        row.setOnTap("Button_info", bind([pid = troop.nPid] {
                         networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = pid, .nResPos = 0});
                     }));
    }

    /// The troop flies home, and the screen closes without waiting for the server.
    void askRecall(int troopId) {
        UIMgr().showMessageBox(getText("ResReturnStr"), bind([this, troopId] {
                                   networkManager().send2Socket(proto::CSTroopCallBackReq{.nType = 0, .nID = troopId});
                                   close();
                               }));
    }
};
REGISTER_VIEW(UnionCheckDefenseLayer);

} // namespace brim
