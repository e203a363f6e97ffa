/*
 * Shows the help requests held by unionMgr and sends the player's help for one or all of them.
 * Opening the screen registers its listeners and then asks the server for the list; rows appear
 * once an event reports a change in that list. Cells keep only a request's id and look the request
 * up at each draw, so a change of counts needs just a refill, while arrivals and removals rebuild
 * the rows.
 */
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/core.h"
#include "app/rules/allianceLife.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/list/BaseScrollView.h"
#include "framework/Audio.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// What a request's row says it is about.
std::string requestText(const proto::GangCDListItem& request) {
    // The subject may be missing, so the cases that read its name or level test it first. A repair
    // needs none and takes a fixed text instead.
    const auto subject = rules::helpSubject(request.nCDType, request.nPos);
    switch (request.nCDType) {
    case CDFUN_TYPE_BLDLVUP:
        return subject ? getText("unionCDUpgradBuildingText", subject->name, subject->level) : "error";
    case CDFUN_TYPE_TECH:
        return subject ? getText("unionCDUpgradTechText", subject->name, subject->level) : "error";
    case CDFUN_TYPE_TRAIN:
        return subject ? getText("unionCDProduceText", subject->name) : "error";
    case CDFUN_TYPE_REPAIR:
        return getText("unionCDRepairText", getText("main_commander_setting_option_8"));
    default:
        return "error";
    }
}

/// The toast of whoever has helped.
std::string helpedText(const proto::GangCDListItem& request) {
    const auto subject = rules::helpSubject(request.nCDType, request.nPos);
    switch (request.nCDType) {
    case CDFUN_TYPE_BLDLVUP:
        return subject ? getText("unionCDHelpBuildingText", request.strName, subject->name, subject->level) : "";
    case CDFUN_TYPE_TECH:
        return subject ? getText("unionCDHelpTechText", request.strName, subject->name, subject->level) : "";
    case CDFUN_TYPE_TRAIN:
        return subject ? getText("unionCDHelpProduceText", request.strName, subject->name) : "";
    case CDFUN_TYPE_REPAIR:
        return getText("unionCDHelpRepairText", request.strName, request.strName);
    default:
        return "";
    }
}

// Ownership is decided by comparing names, not ids. Both the choice of row template and the
// binding of the help button rest on this test.
bool isOwn(const proto::GangCDListItem& request) {
    return request.strName == playerinfoMgr().basic().strName;
}

/// One request, found again by its countdown id whenever it is drawn.
class HelpCell final : public CellData<int> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        // A request can leave the list while its row still stands; the row is then left as it is.
        const proto::GangCDListItem* request = findRequest();
        if (!request)
            return;
        row.root().get<Portrait>("Panel_head").show(request->stIcon);
        row.setText("Text_alliancename", request->strName);
        row.setText("Text_commander", requestText(*request));
        row.bar("Image_bar").setFraction(rules::helpShare(request->nHelpNum, request->nHelpMax));
        row.setText("Text_count", getText("HelpCountTips", request->nHelpNum, request->nHelpMax));
        // The player's own request gets no tap handler, so the steps below are for other members'
        // rows only.
        if (isOwn(*request))
            return;
        row.setOnTap("Button_help", bind([id = _data] {
                         // The tap looks the id up again, because the request may have gone since
                         // the row was drawn. In that case nothing is sent and no toast appears.
                         const auto& list = unionMgr().getHelpList();
                         const auto found = list.find(id);
                         if (found == list.end())
                             return;
                         networkManager().send2Socket(proto::CSGangCDDoHelpReq{.nCDID = id});
                         audio().playSound("sound/city_collectship.mp3");
                         UIMgr().pushView(
                             route::NoticeLayer{.str = helpedText(found->second), .type1 = NoticeKind::helpedTips});
                     }));
    }

private:
    // The pointer leads into the manager's list, so use it at once and don't keep it across a
    // change of that list.
    const proto::GangCDListItem* findRequest() const {
        const auto& list = unionMgr().getHelpList();
        const auto found = list.find(_data);
        return found == list.end() ? nullptr : &found->second;
    }
};

} // namespace

/// The alliance's open requests for help: the player's own first, then the others', each with its count, and a
/// button to help one or all.
class UnionCDList final : public BasicLayer {
public:
    void open(const route::UnionCDList&) {
        initFullUI("ui/Layer/alliance_help");
        onTap("Button_creatalliance", [] {
            // An id of 0 goes out here in place of a single request's id, with the toast for
            // helping all.
            networkManager().send2Socket(proto::CSGangCDDoHelpReq{.nCDID = 0});
            UIMgr().pushView(route::NoticeLayer{.str = getText("unionCDHelpALLText"), .type1 = NoticeKind::helpedTips});
        });
        listen(event::GET_UNION_CD, [this] { rebuild(); });
        listen(event::ADD_UNION_CD, [this] { rebuild(); });
        listen(event::DEL_UNION_CD, [this] { rebuild(); });
        // The set of rows is unchanged here, so they are filled again in place, without the
        // clearing that a rebuild does.
        listen(event::CHANGE_UNION_COUNT, [this] { get<BaseScrollView>("ScrollView_menu").refill(); });
        // Both stay hidden until the first rebuild knows whether there are requests, and whose.
        setShown("Button_creatalliance", false);
        setShown("Text_emptymessage", false);
        networkManager().send2Socket(proto::CSPushGangCDListReq{.nOK = 1});
    }

private:
    /// Each request once, under its id: one that comes again takes the place of the old.
    void rebuild() {
        auto& list = get<BaseScrollView>("ScrollView_menu");
        list.clear();
        const bool isEmpty = unionMgr().getHelpList().empty();
        if (!isEmpty)
            list.addData<BannerCellData>("Panel_edge");
        bool hasOthers = false;
        // Two passes over the same list put own requests first and keep the list's order within
        // each group. With another's request, an own one and another's again, the rows come out as
        // second, first, third.
        for (const bool own : {true, false})
            for (const auto& [id, request] : unionMgr().getHelpList()) {
                if (isOwn(request) != own)
                    continue;
                list.addData<HelpCell>(own ? "Panel_alliancehelp_self" : "Panel_alliancehelp", id);
                // One request from someone else is enough to show the help-all button; a list of
                // only own requests leaves it hidden.
                hasOthers = hasOthers || !own;
            }
        if (!isEmpty)
            list.addData<BannerCellData>("Panel_edge");
        list.refresh();
        setShown("Text_emptymessage", isEmpty);
        setShown("Button_creatalliance", hasOthers);
    }
};
REGISTER_VIEW(UnionCDList);

} // namespace brim
