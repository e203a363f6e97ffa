#include "app/data/alliance/UnionMgr.h"
#include "app/layers/alliance/GarrisonLayer.h"
#include "app/routes/throne.h"
#include "app/ui/portraits.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

/// An alliance, or a side's ships, that the player is not told of.
constexpr std::string_view kUnknown = "???";

} // namespace

/// The garrison of the throne or a turret, under the alliance that holds it. A push stands for the whole garrison.
class CheckThroneWarDefense final : public GarrisonLayer {
public:
    void open(const route::CheckThroneWarDefense& route) {
        initUI("ui/Layer/thronewar_building_checkarmy");
        closeOnTap("Panel_bg");
        const bool isTurret = route.nType == ProtocolConst::RMAP_ITEM_TYPE_Turret;
        setText("Text_title", getText(isTurret ? "map_resource_res_name_43" : "map_resource_res_name_42"));
        for (const char* cleared : {"text_unoccupied", "text_info", "node_badge", "num_totalfleets", "text_nopeople"})
            setShown(cleared, false);
        setShown("ScrollView", false);
        startGarrison(route.pos, "Panel_player", true);
    }

private:
    void showSize() override {
        const proto::GangBUDefInfo* garrison = record();
        setShown("num_totalfleets", true);
        setText("num_totalfleets", fmt::format("{}/{}", garrison->nDefCur, garrison->nDefMax));
        showHolder(garrison->nGangID);
    }

    /// An alliance that the client does not know is shown as unknown, without a badge.
    void showHolder(int gangID) {
        setShown("text_unoccupied", gangID <= 0);
        setShown("text_info", gangID > 0);
        const auto* holder = gangID > 0 ? unionMgr().getUnionBasicData(gangID) : nullptr;
        setShown("node_badge", holder != nullptr);
        if (gangID <= 0)
            return;
        if (holder) {
            utils::doUnionIcon(image("Image_icon"), holder->nIcon);
            setText("text_info", getText("thronewar_checkarmy_owner", holder->sShortName, holder->strName));
        } else {
            setText("text_info", kUnknown);
        }
    }

    void showRows() override { setShown("text_nopeople", troops().empty()); }
};
REGISTER_VIEW(CheckThroneWarDefense);

} // namespace brim
