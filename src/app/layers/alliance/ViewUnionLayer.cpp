#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/layers/alliance/allianceRows.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// An alliance's card: its badge, figures and slogan, its board, its leader and its members, and for a player without
/// an alliance the way in. It is filled once.
class ViewUnionLayer final : public BasicLayer {
public:
    void open(const route::ViewUnionLayer& route) {
        const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(route.gangID);
        if (!alliance)
            return close();
        initFullUI("ui/Layer/alliance_viewalliance");
        showAllianceFigures(layout(), AllianceFigures::of(*alliance), "Image_badge", "Image_flag");
        setText("Text_recruitment", alliance->strDeclare);
        const bool mayJoin = route.allowJoin && !playerDataMgr().isHaveUnion();
        setShown("Panel_bottom", mayJoin);
        setShown("Panel_footer", mayJoin);

        const int id = alliance->_id;
        onTap("Button_join", [id] { unionMgr().joinIfAllowed(id); });
        onTap("Button_alliancemessage", [id] { UIMgr().pushView(route::UnionBBSLayer{.gangID = id}); });
        onTap("Button_contact", [leader = alliance->nLeardPid, name = alliance->strLeader] {
            UIMgr().pushView(route::ChatUserLayer{.chatId = leader, .title = name});
        });
        onTap("Button_alliancemember",
              [id] { UIMgr().pushView(route::UnionMemberLayer{.gangID = id, .isOtherAlliance = true}); });
    }
};
REGISTER_VIEW(ViewUnionLayer);

} // namespace brim
