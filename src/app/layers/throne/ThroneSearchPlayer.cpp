/*
 * Runs the commander search from the request to the confirmed choice. Opening fixes the purpose,
 * draws the matching header and asks for the default list; each answer rebuilds the rows, and each
 * row carries its own copy of the purpose. A row's button leads through a question box to the
 * request, after which the screen closes. The court and pack records in the data binding decide
 * which buttons are grey, so a change in either refills the rows without a new search.
 */
#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/layers/store/storeViews.h"
#include "app/routes/throne.h"
#include "app/rules/throne.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/widget/EditBox.h"
#include "protocol/alliance.h"
#include "protocol/throne.h"
#include "tables/reward_reward.h"
#include "tables/throne_position_kingpack.h"
#include "tables/throne_position_position.h"

namespace brim {
namespace {

// Handed over only with a typed name; the default search passes 0 instead.
constexpr int kNameSearchCount = 20;
// The header's cells are named panel_item1 to panel_item8, so a longer reward shows its first
// eight entries only.
constexpr int kPackCells = 8;

/// What the king looks for a commander for: a post, or a pack of a level.
struct Purpose {
    // Decides which of the two numbers below counts: the post is used only when this is false, the
    // level only when it is true.
    bool isPack = false;
    int post = 0;
    // Counted from 1, so level 2 is entry 1 of the server's list of packs left.
    int packLevel = 0;
};

} // namespace

/// A commander found, with the button that seats him or gives him the pack: grey for one who holds a post of the
/// court already, or has had a pack.
class ThronePlayerCellData final : public CellData<proto::PlayerSearchInfo> {
public:
    // The player and the purpose are copied into the row, but the screen is held by reference and
    // has to outlive it.
    ThronePlayerCellData(proto::PlayerSearchInfo player, Purpose purpose, BasicLayer& screen)
        : CellData(std::move(player)), _purpose(purpose), _screen(screen) {}

    void refresh(WidgetsOf row) override {
        row.root().get<Portrait>("Panel_head").showWithoutTap(_data.stIcon);
        row.setText("Text_username", rules::courtName(_data.sShortName, _data.strName));
        row.setText("num_power", utils::thousands(_data.nFP));
        row.setText("Button_appoint",
                    getText(_purpose.isPack ? "thronewar_kingpack_bestow" : "thronewar_officer_appoint"));
        // While the answer is unknown the button keeps the state it has; a later refill settles
        // it.
        if (const auto taken = isTaken()) {
            row.button("Button_appoint").setEnabled(!*taken);
            row.button("Button_appoint").setGrey(*taken);
        }
        row.setOnTap("Button_appoint", bind([this] { confirm(); }));
    }

private:
    /// None while nothing is known of the court or the packs.
    std::optional<bool> isTaken() const {
        if (_purpose.isPack) {
            const auto* packs = dataBinding().find(store::TroneWarPackInfo);
            if (!packs)
                return std::nullopt;
            // The list of receivers is not split by level: a commander who was given a pack of one
            // level is grey for the others too.
            return std::ranges::find(packs->stInfo.vGivenPids, _data.pid) != packs->stInfo.vGivenPids.end();
        }
        const auto* court = dataBinding().find(store::ThroneWarOfficerDATA);
        if (!court)
            return std::nullopt;
        // The post being filled plays no part here; holding a different one is enough to grey the
        // button.
        return rules::holdsCourtPost(court->stInfo, _data.pid);
    }

    void confirm() {
        if (_purpose.isPack) {
            const auto* pack = table::throne_position_kingpack::find(_purpose.packLevel);
            // The short name "ABC" becomes "[ABC]"; an empty one gives an empty tag, not a bare
            // pair of brackets.
            const std::string tag = _data.sShortName.empty() ? "" : "[" + _data.sShortName + "]";
            return ask(getText("thronewar_kingpack_confirm", pack ? pack->Name() : "", tag, _data.strName),
                       proto::CSGovenorPackInfoReq{.nLevel = _purpose.packLevel, .nToPid = _data.pid});
        }
        const auto* post = table::throne_position_position::find(_purpose.post);
        // The king's post has a question of its own that takes no post name.
        ask(_purpose.post == rules::kKingPost ? getText("throne_confirm_text1")
                                              : getText("throne_confirm_text2", post ? post->Name() : ""),
            proto::CSSetOfficerReq{.nPid = _data.pid, .nPos = _purpose.post});
    }

    /// On confirm the request goes out and the search closes; the screen below shows the answer.
    template <class Request>
    void ask(const std::string& question, Request request) {
        // Bound to the screen and capturing nothing of the row, because an answer that arrives
        // while the box is open clears the list and its rows. The request is captured by value for
        // the same reason.
        UIMgr().showMessageBox(question, _screen.bind([&screen = _screen, request] {
            networkManager().send2Socket(request);
            screen.close();
        }));
    }

    Purpose _purpose;
    BasicLayer& _screen;
};

/// The king finds a commander, among those the server offers or by name: to seat him on a post, or to give him a
/// pack. The header shows the post's emblem and bonuses, or what the pack holds and how many of its level are given.
class ThroneSearchPlayer final : public BasicLayer {
public:
    void open(const route::ThroneSearchPlayer& route) {
        _isFull = true;
        initFullUI("ui/Layer/thronewar_officer_search");
        // Any kind other than "ThronePack" means a post. This has to be set before the header is
        // drawn and before any row copies it.
        _purpose = {.isPack = route.kind == "ThronePack", .post = route.post, .packLevel = route.packLevel};
        WidgetsOf(node("Panel_title"))
            .setText("Text_title", getText(_purpose.isPack ? "thronewar_kingpack1" : "thronewar_officer_search2"));
        if (_purpose.isPack)
            drawPack();
        else
            drawPost();
        onTap("Button_search", [this] { search(); });
        listen<proto::SCSearchPlayerResp>(
            [this](const proto::SCSearchPlayerResp& answer) { show(answer.list.vResult); });
        // The buttons follow the court and the packs as they change.
        observe(store::ThroneWarOfficerDATA, [this](const proto::SCOfficerInfoResp&) { refill(); });
        // The count in the pack header comes from this same record, so it is redrawn along with
        // the rows.
        observe(store::TroneWarPackInfo, [this](const proto::SCGovenorPackInfoResp&) {
            refill();
            if (_purpose.isPack)
                drawPack();
        });
        // The same call as a tap on the search button with an empty field.
        unionMgr().searchPlayer(UnionMgr::PlayerSearch::Default, "", 0);
    }

private:
    void drawPost() {
        setShown("Panel_officertitle", true);
        const WidgetsOf header(node("Panel_officertitle"));
        if (const auto* row = table::throne_position_position::find(_purpose.post)) {
            header.setText("Text_title", row->Name());
            // "-1" in the table stands for no icon; the image is then left as the layout has it.
            if (row->Icon() != "-1")
                header.setImage("Image_icon", row->Icon());
        }
        // Looked up by post number, so the bonuses are drawn even when the table has no row for
        // the post.
        header.root().get<BuffLines>("Panel_att").show(utils::officerBuffLines(_purpose.post));
    }

    void drawPack() {
        setShown("Panel_kingpack", true);
        const auto* pack = table::throne_position_kingpack::find(_purpose.packLevel);
        if (!pack)
            return;
        const WidgetsOf header(node("Panel_kingpack"));
        header.setText("Text_packname", pack->Name());
        // Given is the level's total less what is left: with a total of 10 and 7 left the title
        // reads "3/10". It stays 0 while the record is absent or its list is too short for this
        // level.
        int given = 0;
        if (const auto* packs = dataBinding().find(store::TroneWarPackInfo);
            packs && _purpose.packLevel <= std::ssize(packs->stInfo.vLeftCnt))
            given = pack->kingpack_num() - packs->stInfo.vLeftCnt[_purpose.packLevel - 1];
        formatTextInto(_given, "%d/%d", given, pack->kingpack_num());
        header.setText("Text_title", _given);
        // Each change of the record comes through here again, but only the title depends on it;
        // the items are filled once. The flag is set after the table lookup, so a level without a
        // row never counts as drawn.
        if (_isPackDrawn)
            return;
        _isPackDrawn = true;
        const auto* reward = table::reward_reward::find(pack->kingpack_rewardid());
        for (int i = 0; i < kPackCells; ++i) {
            Node& cell = header.root().get(fmt::format("panel_item{}", i + 1));
            // Item and amount are parallel lists, and a cell needs an entry in both. With three
            // entries in each, cells 1 to 3 are shown and 4 to 8 hidden.
            const bool isFilled = reward && i < std::ssize(reward->dis()) && i < std::ssize(reward->num());
            cell.setVisible(isFilled);
            if (isFilled)
                store::showPackItem(cell, reward->dis()[i], reward->num()[i]);
        }
    }

    void search() {
        const std::string& name = get<EditBox>("TextField_1").string();
        if (name.empty())
            unionMgr().searchPlayer(UnionMgr::PlayerSearch::Default, "", 0);
        else
            unionMgr().searchPlayer(UnionMgr::PlayerSearch::ByName, name, kNameSearchCount);
    }

    // An answer replaces the earlier rows instead of adding to them, and an empty one brings up
    // the no-result text.
    void show(const std::vector<proto::PlayerSearchInfo>& players) {
        auto& list = get<BaseScrollView>("scrollView");
        list.clear();
        for (const proto::PlayerSearchInfo& player : players)
            list.addData<ThronePlayerCellData>("Panel_user", player, _purpose, *this);
        list.refresh();
        setShown("Text_noresult", players.empty());
    }

    void refill() { get<BaseScrollView>("scrollView").refill(); }

    Purpose _purpose;
    bool _isPackDrawn = false;
    std::string _given;
};
REGISTER_VIEW(ThroneSearchPlayer);

} // namespace brim
