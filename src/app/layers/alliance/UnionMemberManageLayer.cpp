/*
 * Draws one member's card and turns a tap on it into a request through unionMgr() or into another
 * layer. Opening copies the member's record, draws the card from that copy and asks
 * rules::memberActions once what is allowed; the wiring methods then show and connect the buttons
 * by that one answer. The copied record is not changed afterwards, so the card shows the rank and
 * post the member had when it opened.
 */
#include <array>

#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/rules/allianceMembers.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"

namespace brim {
namespace {

using rules::kPosts;

// The entry at index post - 1 belongs to that post, so "Image_dplomacy" stands for post 1 and
// "Image_recruitment" for post 4. Another order would make a tap send the wrong post number.
constexpr std::array<const char*, kPosts> kAppointEntries = {"Image_dplomacy", "Image_warofficer", "Image_overseer",
                                                             "Image_recruitment"};
// In the same order of posts as kAppointEntries, though the layout names some of these panels
// differently.
constexpr std::array<const char*, kPosts> kCardPosts = {"Panel_diplomach", "Panel_war", "Panel_overseer", "Panel_hr"};

} // namespace

/// One member's card, and what the player's rank allows him to do to that member: hand over the leadership, promote,
/// demote, expel, appoint to a post, write or send resources. Each action asks first where it cannot be undone, is
/// sent, and closes the card; the member list takes the answer.
class UnionMemberManageLayer final : public BasicLayer {
public:
    void open(const route::UnionMemberManagLayer& route) {
        // The tap handlers run after open() has returned, so they read this copy and not the
        // route.
        _member = route.member;
        initUI("ui/Layer/alliance_member_manage");
        onTap("Panel_bg", [this] { close(); });
        drawCard(route.gangID);
        const auto& basic = playerinfoMgr().basic();
        // The rules get the member's rank as it was recorded, not the clamped one that drawCard()
        // shows. A member counts as a stranger when the route's alliance differs from the player's
        // own, and a trade center counts as built when its position is above 0.
        const auto actions = rules::memberActions({
            .myRank = unionMgr().getMyNR(),
            .memberRank = _member.nR,
            .isSelf = _member.pid == basic.pid,
            .isOtherAlliance = route.gangID != basic.nGangID,
            .hasTradeCenter = buildingMgr().getBuildingMaxLevelPos(buildingType::kTradeCenter) > 0,
        });
        wireLeft(actions);
        wireRight(actions);
        wireAppointments(actions.appoint);
    }

private:
    void drawCard(int gangID) {
        utils::showHead(image("Image_head"), _member.stIcon);
        setText("Text_username", _member.strName);
        // A rank out of range is drawn as the nearest valid one. This also keeps rank - 1 below
        // from going negative and turning into a huge index.
        const int rank = std::clamp(_member.nR, rules::kLowestRank, rules::kLeaderRank);
        for (int each = rules::kLowestRank; each <= rules::kLeaderRank; ++each)
            setShown("Image_icon_" + std::to_string(each), each == rank);
        setImage("Image_headbg", "ghjm_bj0" + std::to_string(rank) + ".png");
        const UnionMgr::Summary* alliance = unionMgr().getUnionBasicData(gangID);
        const auto index = static_cast<size_t>(rank - 1);
        // Rank 4 reads the alliance's own title at index 3; without a summary, or with fewer
        // titles than that, the text "alliance_rank_name_4" stands in.
        setText("Text_rank", alliance && index < alliance->stGangName.vRame.size()
                                 ? alliance->stGangName.vRame[index].strName
                                 : getText("alliance_rank_name_" + std::to_string(rank)));
        // A career outside 1 to kPosts means no post: the officer panel is hidden, and the loop
        // below matches none of its parts.
        const bool holdsPost = _member.nCareer >= 1 && _member.nCareer <= kPosts;
        setShown("Panel_officer", holdsPost);
        for (int post = 1; post <= kPosts; ++post)
            setShown(kCardPosts[static_cast<size_t>(post - 1)], post == _member.nCareer);
    }

    void wireLeft(const rules::MemberActions& actions) {
        // Taken by value, so the question and the request both rest on the rank at opening:
        // promoting a member of rank 3 asks about rank 4 and sends 4.
        const int pid = _member.pid, rank = _member.nR;
        const std::string name = _member.strName;
        offer("Button_commandertransfer", actions.transfer, getText("unionConfirmText13", name),
              [pid] { unionMgr().transformCommander(pid); });
        offer("Button_increaserank", actions.promote, getText("unionConfirmText2", name, rank + 1),
              [pid, rank] { unionMgr().changeMemberNR(pid, rank + 1); });
        offer("Button_decreaserank_0", actions.demote, getText("unionConfirmText1", name, rank - 1),
              [pid, rank] { unionMgr().changeMemberNR(pid, rank - 1); });
        // Expelling needs the manager's consent for this member as well as the right by rank; the
        // manager is asked only when the rank allows it.
        offer("Button_kick", actions.kick && unionMgr().isCanKickOut(pid), getText("unionConfirmText3", name),
              [pid] { unionMgr().kickOut(pid); });
    }

    /// A button that asks, then sends and closes.
    template <class Send>
    void offer(std::string_view name, bool isShown, std::string question, Send send) {
        setShown(name, isShown);
        if (!isShown)
            return;
        // The question is worded when the card opens and kept in the handler. Sending and closing
        // both wait for the confirmation, so the card stays open while the question shows.
        onTap(name, [this, question = std::move(question), send] {
            UIMgr().showMessageBox(question, bind([this, send] {
                                       send();
                                       close();
                                   }));
        });
    }

    void wireRight(const rules::MemberActions& actions) {
        setShown("Button_teleportinvitation", actions.teleport);
        auto& teleport = button("Button_teleportinvitation");
        teleport.setGrey(true);
        teleport.setTouchEnabled(false);
        setShown("Button_reinforce", false);

        setShown("Button_mail", actions.mail);
        onTap("Button_mail", [this] {
            UIMgr().pushView(route::ChatUserLayer{.chatId = _member.pid, .title = _member.strName});
            close();
        });
        // The route carries the member's base position, which the resource screen uses both to
        // forecast the march and as its target.
        setShown("Button_trade", actions.trade);
        onTap("Button_trade", [this] {
            UIMgr().pushView(
                route::UnionResHelpLayer{.pid = _member.pid, .name = _member.strName, .pos = _member.nPos});
            close();
        });
    }

    /// Every post but the member's own, at a tap and without asking.
    void wireAppointments(bool isShown) {
        setShown("Panel_officerappoint", isShown);
        if (!isShown)
            return;
        for (int post = 1; post <= kPosts; ++post) {
            Node& entry = node(kAppointEntries[static_cast<size_t>(post - 1)]);
            // For a member with post 2, the second entry shows its disabled button and gets no
            // handler, while the other three can be tapped.
            const bool isHeld = post == _member.nCareer;
            WidgetsOf widgets(entry);
            widgets.setShown("Button_enable", !isHeld);
            widgets.setShown("Button_disable", isHeld);
            if (isHeld)
                continue;
            // The post is captured by value because the loop moves on before any tap comes.
            const auto appoint = [this, post] {
                unionMgr().changeMemberCareer(_member.pid, post);
                close();
            };
            // The button and the entry around it share one action, so a tap on either appoints.
            // node() gives a plain Node, and the click can be set only where it is a Widget.
            widgets.setOnTap("Button_enable", bind(appoint));
            if (auto* widget = dynamic_cast<Widget*>(&entry))
                widget->setOnClick(bind(appoint));
        }
    }

    proto::GangMember _member;
};
// The route's name is spelled differently from the class, so both have to be given here.
REGISTER_VIEW_OF(UnionMemberManageLayer, UnionMemberManagLayer);

} // namespace brim
