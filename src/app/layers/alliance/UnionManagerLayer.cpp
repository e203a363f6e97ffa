#include <array>

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "platform/layout/Placement.h"

namespace brim {
namespace {

constexpr int kLeaderRank = 5;

/// An entry of the menu and the right that shows it.
struct Entry {
    const char* button;
    const char* right;
};

// In the order of the grid, which takes the entries shown row by row into the layout's cells.
constexpr std::array kEntries = {
    Entry{"Button_alliance setting", "editannouncement"},
    Entry{"Button_viewbanner", "changebanner"},
    Entry{"Button_otheralliance", "mailall"},
    Entry{"Button_viewalliance", "mailall"},
    Entry{"Button_donateranking", "mailall"},
    Entry{"Button_unlockmessage", "changebanner"},
    Entry{"Button_quit", "mailall"},
    Entry{"Button_alliance_invite", "sendallianceinvitation"},
    Entry{"Button_alliance_status", "mailall"},
};

} // namespace

/// What the player's rank may do with the alliance: its settings and badge, the other alliances, its profile, the
/// ranking, invitations, its log, and leaving or disbanding it. The entries are fixed when it opens.
class UnionManagerLayer final : public BasicLayer {
public:
    void open(const route::UnionManagerLayer&) {
        const UnionMgr::Summary* alliance = unionMgr().getMyUnionData();
        if (!alliance)
            return close();
        _gangID = alliance->_id;
        initFullUI("ui/Layer/alliance_manage");
        for (size_t index = 0; index < kEntries.size(); ++index) {
            Node& entry = node(kEntries[index].button);
            entry.setVisible(unionMgr().hasRights(kEntries[index].right));
            entry.setZ(static_cast<int>(index));
        }
        doLayout(node("Panel_menu"));

        onTap("Button_alliance setting", [] { UIMgr().pushView(route::UnionManageChangeInfoLayer{}); });
        onTap("Button_viewbanner", [] { UIMgr().pushView(route::UnionViewBannerLayer{}); });
        onTap("Button_otheralliance", [] { UIMgr().pushView(route::SearchUnionLayer{}); });
        const int id = _gangID;
        onTap("Button_viewalliance",
              [id] { UIMgr().pushView(route::ViewUnionLayer{.gangID = id, .allowJoin = true}); });
        onTap("Button_donateranking", [] { UIMgr().pushView(route::UnionDonateRankLayer{}); });
        // The leader's messages: the alliance's board, where its members write.
        onTap("Button_unlockmessage", [id] { UIMgr().pushView(route::UnionBBSLayer{.gangID = id}); });
        onTap("Button_alliance_invite", [] { UIMgr().pushView(route::SearchPlayerLayer{}); });
        onTap("Button_alliance_status", [] { UIMgr().pushView(route::UnionEventLog{}); });

        _isLeader = unionMgr().getMyNR() == kLeaderRank;
        _isAlone = alliance->nMemNum <= 1;
        if (_isLeader && _isAlone)
            node("Button_quit").get<TextBlock>("Text_title").setString(getText("UnionManageTips"));
        onTap("Button_quit", [this] { quit(); });

        drawBadge();
        listen(event::REFRESH_UNION_BASIC_INFO, [this] { drawBadge(); });
    }

private:
    void drawBadge() {
        if (const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(_gangID))
            utils::doUnionIcon(node("Panel_badge").get<Image>("Image_icon"), alliance->nIcon);
    }

    void quit() {
        if (!_isLeader)
            return UIMgr().showMessageBox(getText("unionConfirmText4"), bind([] { unionMgr().exitUnion(); }),
                                          bind([] {}));
        if (_isAlone)
            return UIMgr().showMessageBox(getText("unionConfirmText5"), bind([] { unionMgr().exitUnion(); }),
                                          bind([] {}));
        UIMgr().pushView(
            route::NoticeLayer{.spriteName = "hint_upgrade_disabl.png", .str = getText("unionResultText8")});
    }

    int _gangID = 0;
    bool _isLeader = false;
    bool _isAlone = false;
};
REGISTER_VIEW(UnionManagerLayer);

} // namespace brim
