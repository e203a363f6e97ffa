/*
 * Lists players and sends them invitations to the alliance. Opening asks for recommended players
 * and reaching the bottom asks for more; those answers are appended, while the answer to a search
 * by name replaces the list. Each cell keeps its own invited mark, sends the invitation after a
 * confirmation and then has the list redrawn through the handle it was given when it was added.
 */
#include "app/data/alliance/UnionMgr.h"
#include "app/layers/alliance/allianceRows.h"
#include "app/routes/alliance.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/portraits.h"
#include "app/ui/widgetHelpers.h"
#include "app/util/numbers.h"
#include "platform/widget/EditBox.h"
#include "protocol/alliance.h"

namespace brim {
namespace {

constexpr int kPage = 20;

/// A player on the list, and whether he has been invited since the list was made.
struct Invitee {
    proto::PlayerSearchInfo player;
    bool isInvited = false;
};

} // namespace

/// A player whom the alliance may invite: portrait, name, power and language, and the way to invite him.
class InviteeCell final : public CellData<Invitee> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        row.root().get<Portrait>("Panel_head").show(_data.player.stIcon);
        row.setText("Text_name", _data.player.strName);
        row.setText("Text_power", utils::thousands(_data.player.nFP));
        row.setText("Text_language", utils::languageName(_data.player.language));
        // The two buttons exclude each other: Button_send shows until the player has been invited
        // from this row, Button_invite afterwards.
        row.setShown("Button_send", !_data.isInvited);
        row.setShown("Button_invite", _data.isInvited);
        row.setOnTap("Button_send", bind([this] { askToInvite(); }));
    }

private:
    void askToInvite() {
        // Nothing is sent until the box is confirmed. The toast and the mark then follow the
        // request at once, without waiting for the server's answer.
        UIMgr().showMessageBox(getText("unionConfirmText6"), bind([this] {
                                   unionMgr().invitePerson(_data.player.pid);
                                   UIMgr().toast(getText("allianceinvitation_sent"));
                                   _data.isInvited = true;
                                   // Setting the mark alone does not swap the buttons; the refill
                                   // does. The handle is tested first, as the list may be gone by
                                   // the time the box is confirmed.
                                   if (_list)
                                       _list->refill();
                               }));
    }

public:
    // Set by SearchPlayerLayer::add right after the cell is made, hence public. While it is empty
    // an invitation is still marked, but nothing is redrawn.
    Handle<BaseScrollView> _list;
};

/// Finds players for the alliance: those the server recommends, page after page, or those of a name.
class SearchPlayerLayer final : public BasicLayer {
public:
    void open(const route::SearchPlayerLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/alliance_invite");
        auto& list = get<BaseScrollView>("List_user");
        utils::addScrollViewScrollBarEvent(list, node("scorllbar"));
        list.setOnScroll(bind([this] { placeThumb(); }));
        // The rows are counted when the bottom is reached, not when the handler is set: with 20
        // listed the request passes 21, while the opening one passes 0.
        list.setOnBottom(bind([this] { unionMgr().getRecommendJoinList(kPage, rows() + 1); }));
        onTap("Button_search", [this] { search(); });

        listen<proto::SCRecommendPlayerToGangResp>([this](const auto& answer) { add(answer.list.vResult, false); });
        listen<proto::SCSearchPlayerResp>([this](const auto& answer) { add(answer.list.vResult, true); });
        // Any result other than 1 leaves the screen open.
        listen<proto::SCGangInvitedToToinResp>([this](const auto& answer) {
            if (answer.nOk == 1)
                close();
        });
        unionMgr().getRecommendJoinList(kPage, 0);
    }

private:
    int rows() { return static_cast<int>(get<BaseScrollView>("List_user").cells().size()); }

    /// Appends, doubles and all, or replaces the list.
    void add(const std::vector<proto::PlayerSearchInfo>& players, bool replace) {
        auto& list = get<BaseScrollView>("List_user");
        // Cleared before the loop, so a search without matches ends in an empty list.
        if (replace)
            list.clear();
        for (const proto::PlayerSearchInfo& player : players)
            list.addData<InviteeCell>("Panel_user", Invitee{player})._list = Handle<BaseScrollView>(list);
        list.refresh();
        placeThumb();
    }

    void search() {
        const std::string text = get<EditBox>("TextField_search").string();
        if (!text.empty())
            return unionMgr().searchPlayer(UnionMgr::PlayerSearch::ByName, text, kPage);
        // An empty search goes back to the recommendations. The list is cleared here because their
        // answer only appends.
        get<BaseScrollView>("List_user").clear();
        get<BaseScrollView>("List_user").refresh();
        unionMgr().getRecommendJoinList(kPage, 0);
    }

    void placeThumb() { placeScrollThumb(get<BaseScrollView>("List_user"), node("scorllbar")); }
};
REGISTER_VIEW(SearchPlayerLayer);

} // namespace brim
