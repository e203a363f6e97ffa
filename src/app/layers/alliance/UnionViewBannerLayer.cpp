/*
 * Shows the alliance's current badge above a scrollable strip of choices and sells the change.
 * open() builds the strip from the badge table, then draws the current badge and selects it, so
 * _selected starts equal to what the alliance has. Tapping a cell moves the selection mark and
 * nothing else; buy() asks for confirmation and sends the request. The big badge follows the
 * refresh event, while the server's answer closes the screen.
 */
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/rules/allianceSettings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "platform/layout/Placement.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "tables/alliance_badges_badges.h"

namespace brim {

/// The alliance's badge, and a strip of all the badges to buy another from. The big badge stays the one the
/// alliance has until the change comes back; the screen closes on the answer to its own change.
class UnionViewBannerLayer final : public BasicLayer {
public:
    void open(const route::UnionViewBannerLayer&) {
        const UnionMgr::Summary* alliance = unionMgr().getMyUnionData();
        if (!alliance)
            return close();
        // Kept so that later draws look the alliance up by id instead of holding this pointer.
        _gangID = alliance->_id;
        initUI("ui/Layer/alliance_manage_viewbanner");
        buildStrip();
        const int64_t price = rules::noticePrice(ProtocolConst::GangMgrModifyNotice_TYPE_Emblem, 0);
        node("Button_change").get<TextBlock>("Text_price").setString(utils::thousands(static_cast<double>(price)));
        onTap("Button_cancel", [this] { close(); });
        onTap("Button_change", [this] { buy(); });
        listen<proto::SCGangMgrModifyNoticeResp>([this](const auto& answer) {
            // The same answer type carries other kinds of change, and those must not close this
            // screen.
            if (answer.nType != ProtocolConst::GangMgrModifyNotice_TYPE_Emblem)
                return;
            UIMgr().toast(getText("unionResultText5"));
            close();
        });
        listen(event::REFRESH_UNION_BASIC_INFO, [this] { drawCurrent(); });
        drawCurrent();
        select(alliance->nIcon);
        // Runs after select() and scrolls the strip to the current badge. If no cell has that id,
        // the strip stays where it is.
        for (const auto& [id, cell] : _cells)
            if (id == _selected)
                get<ScrollView>("ScrollView").reveal(*cell);
    }

private:
    // Clones the layout's one sample cell for each table row.
    void buildStrip() {
        auto& strip = get<ScrollView>("ScrollView");
        Node& inner = strip.inner();
        Node& model = inner.get("FileNode_badge_cell");
        for (const auto& badge : table::alliance_badges_badges::rows()) {
            Ref<Node> cell = model.clone();
            const int id = badge.id();
            cell->setName(fmt::format("FileNode_badge_{}", id));
            WidgetsOf widgets(*cell);
            utils::doUnionIcon(widgets.image("Image_icon"), id);
            widgets.setOnTap("Panel_badge", bind([this, id] { select(id); }));
            // The plain pointer is taken before the move below, which hands the cell to the strip
            // and empties the Ref.
            _cells.push_back({id, cell.get()});
            inner.addChild(std::move(cell));
        }
        // The sample goes only after the last clone and before the layout, or it would remain as
        // an extra cell.
        model.removeFromParent();
        doLayout(strip);
    }

    void drawCurrent() {
        if (const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(_gangID))
            utils::doUnionIcon(node("FileNode_badge").get<Image>("Image_icon"), alliance->nIcon);
    }

    // Passes over every cell, so the mark leaves the old badge as it reaches the new one.
    void select(int badge) {
        _selected = badge;
        for (const auto& [id, cell] : _cells)
            cell->get("Image_selection").setVisible(id == badge);
    }

    void buy() {
        const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(_gangID);
        // Choosing the badge the alliance already has opens no confirmation, so nobody pays for no
        // change.
        if (!alliance || _selected == alliance->nIcon)
            return;
        // The callback takes its own copy, so it sends the badge chosen when the button was
        // tapped, whatever is selected later.
        const int badge = _selected;
        UIMgr().pushView(route::BuyConfirmCommonView{
            .message = getText("unionConfirmText10"),
            .caption = getText("unionConfirmText9"),
            .price = static_cast<double>(rules::noticePrice(ProtocolConst::GangMgrModifyNotice_TYPE_Emblem, 0)),
            .callback = bind([badge] {
                networkManager().send2Socket(proto::CSGangMgrModifyNoticeReq{
                    .sNotice = "", .nValue = badge, .nType = ProtocolConst::GangMgrModifyNotice_TYPE_Emblem});
            }),
        });
    }

    int _gangID = 0;
    int _selected = 0;
    // Pairs of badge id and cell; the strip owns the cells.
    std::vector<std::pair<int, Node*>> _cells;
};
REGISTER_VIEW(UnionViewBannerLayer);

} // namespace brim
