#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/routes/territory.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"

namespace brim {

/// A statue's card: the alliance that holds it, its place among the statues, its leader, members, power, language and
/// announcement, with the ways to the leader's chat and the member list. It lets touches through to the map.
class MoBaiLayer final : public BasicLayer {
public:
    void open(const route::MoBaiLayer& route) {
        const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(route.statue.nGangID);
        if (!alliance)
            return close();
        swallowTouch = false;
        initUI("ui/Layer/worldmap_statue_instruction");
        closeOnTap("Panel_bg");

        const WidgetsOf info(node("Panel_info"));
        info.setText("Text_title", fmt::format("[{}]{}", alliance->sShortName, alliance->strName));
        info.setText("num_rank", getText("MoBaiRankNum", route.statue.nRank));
        info.setText("Text_commander", getText("MoBaiRankCommanderName", alliance->strLeader));
        info.setText("num_member", fmt::format("{}/{}", alliance->nMemNum, alliance->nMemMax));
        info.setText("num_power", utils::thousands(alliance->nFP));
        info.setText("text_language", utils::languageName(alliance->sLanguage));
        utils::loadCountryFlag(info.image("Image_flag"), alliance->country);
        // The statue's head of the leader, whose profile a tap opens: the alliance's leader, when the head names none.
        proto::SIcon head = route.statue.leaderIcon;
        if (head.pid == 0)
            head.pid = alliance->nLeardPid;
        utils::loadPlayerIcon(info.image("Image_headicon"), head);
        utils::doUnionIcon(info.image("Image_icon"), alliance->nIcon);
        info.setText("Text_info", alliance->strDeclare);

        const int leader = alliance->nLeardPid;
        onTap("Button_contactleader", [leader, name = alliance->strLeader] {
            UIMgr().pushView(route::ChatUserLayer{.chatId = leader, .title = name});
        });
        // The leader does not write to himself.
        Button& contact = info.button("Button_contactleader");
        const bool isLeader = leader == playerinfoMgr().basic().pid;
        contact.setGrey(isLeader);
        contact.setTouchEnabled(!isLeader);
        onTap("Button_alliancemembers", [id = alliance->_id] {
            UIMgr().pushView(route::UnionMemberLayer{.gangID = id, .isOtherAlliance = true});
        });
    }
};
REGISTER_VIEW(MoBaiLayer);

} // namespace brim
