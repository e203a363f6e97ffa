/*
 * Lists alliances to join, and lets a player who has none found one. The list opens with the
 * summaries that unionMgr gives at once and grows with the server's answers; a search replaces it
 * with the matches among the summaries, and later answers are appended. All rows pass through
 * addRecords, which keeps _unionMap in step with the list and uses _searched to word the empty
 * text. Founding runs beside this in its own panel, where the name is checked as it is entered and
 * create either founds at once or first asks for the price.
 */
#include <set>

#include "app/config/LocalSaveData.h"
#include "app/config/buildingIds.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/alliance/allianceRows.h"
#include "app/routes/alliance.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/checkStr.h"
#include "app/ui/widgetHelpers.h"
#include "app/util/parameters.h"
#include "platform/widget/EditBox.h"
#include "protocol/alliance.h"

namespace brim {
namespace {

/// The command centre's level from which founding is free, and its price below it.
constexpr int kFreeFoundingLevelPara = 63;
constexpr int kFoundingPricePara = 64;
// How long after the screen opens the join reward page is pushed.
constexpr Seconds kOpening = 0.3s;

} // namespace

/// One alliance of the search. Its buttons find the alliance's summary by the id, and do nothing without one. They
/// live as long as the screen.
class UnionCellData final : public CellData<AllianceFigures> {
public:
    UnionCellData(AllianceFigures alliance, const Owner& screen) : CellData(std::move(alliance)), _screen(screen) {}

    void refresh(WidgetsOf row) override {
        showAllianceFigures(row, _data, "img_icon", "Image_flag");
        row.setShown("Button_join", !playerDataMgr().isHaveUnion());
        // Copied for the handlers, so that a tap does not reach into the cell.
        const int id = _data.id;
        row.setOnTap("Button_join", _screen.bind([id] { unionMgr().joinIfAllowed(id); }));
        dynamic_cast<Widget&>(row.root()).setOnClick(_screen.bind([id] {
            if (unionMgr().getUnionBasicData(id))
                UIMgr().pushView(route::ViewUnionLayer{.gangID = id, .allowJoin = true});
        }));
    }

private:
    const Owner& _screen;
};

/// Finds, joins and founds alliances. A member comes here only to look at the others.
class SearchUnionLayer final : public BasicLayer {
public:
    void open(const route::SearchUnionLayer&) {
        initFullUI("ui/Layer/alliance_joinalliance");
        const bool isMember = playerDataMgr().isHaveUnion();
        if (isMember)
            node("Panel_title").get<TextBlock>("Text_title").setString(getText("alliance_manage_4"));
        setShown("Panel_footer", !isMember);
        setShown("Panel_bottom", !isMember);
        setShown("Button_create", !isMember);
        const std::string price = std::to_string(utils::getParaValue(kFoundingPricePara));
        node("Button_creatalliance").get<TextBlock>("Text_price").setString(price);
        node("Button_create").get<TextBlock>("Text_price").setString(price);

        auto& list = get<BaseScrollView>("List_alliance");
        Node& bar = node("scorllbar");
        utils::addScrollViewScrollBarEvent(list, bar);
        list.setOnScroll(bind([this] { placeThumb(); }));

        // The summaries are returned directly, so the first rows stand before any answer from the
        // server.
        const auto open = unionMgr().getRecommndUnionList(0, unionMgr().getUnionCount());
        std::vector<AllianceFigures> opening;
        for (const UnionMgr::Summary* summary : open)
            opening.push_back(AllianceFigures::of(*summary));
        // _searched is still empty here, so an empty opening list shows the general text and not
        // the one about a search without matches.
        addRecords(opening, false);

        auto& search = get<EditBox>("TextField_search");
        // Ending the edit and pressing return only run the check, which wipes text that is not
        // allowed; the search itself waits for Button_search.
        search.setOnEnded(bind([this] { checkSearch(); }));
        search.setOnReturn(bind([this] { checkSearch(); }));
        onTap("Button_search", [this] { searchNow(); });

        onTap("Button_creatalliance", [this] { showCreation(true); });
        onTap("Button_close", [this] { showCreation(false); });
        get<EditBox>("TextField_name").setOnReturn(bind([this] { checkName(); }));
        onTap("Button_create", [this] { create(); });

        // Recommendations and search results take the same path: both are appended, and alliances
        // already listed are skipped.
        listen<proto::SCRecommendGangResp>([this](const auto& answer) { addFound(answer.list.vResult); });
        listen<proto::SCSearchGangResp>([this](const auto& answer) { addFound(answer.list.vResult); });
        listen<proto::SCGangCheckDunNameResp>([this](const auto& answer) { onNameChecked(answer.nOK); });

        // Remembers in the local save that this screen has been opened. Later openings find the 1
        // and write nothing.
        if (gLocalSaveData().joinAllaince != 1) {
            gLocalSaveData().joinAllaince = 1;
            gLocalSaveData().save();
        }
        // Only a player whose nJoinedGang is 0 sees the reward page.
        if (playerinfoMgr().basic().nJoinedGang == 0)
            after(kOpening, [] {
                UIMgr().pushView(route::SimpleLayer{"ui/Layer/activity_join_reward", "Panel_donate_bg"});
            });
    }

    void onExit() override {
        eventMgr().sendMessage(event::EXIT_UNION_LAYER);
        BasicLayer::onExit();
    }

private:
    // The server's result for a name already in use; a result of 1 means that the name may be
    // used.
    static constexpr int kNameTaken = 2;

    /// Each alliance once, in the order given, after those listed unless the list is replaced.
    void addRecords(const std::vector<AllianceFigures>& records, bool replace) {
        auto& list = get<BaseScrollView>("List_alliance");
        // The ids must go with the rows: left behind, they would keep an alliance that was listed
        // before from being listed again.
        if (replace) {
            list.clear();
            _unionMap.clear();
        }
        // insert tells whether the id is new. For the ids 5, 9, 5 two rows are added, and a later
        // answer with 9 adds none.
        for (const AllianceFigures& record : records)
            if (_unionMap.insert(record.id).second)
                list.addData<UnionCellData>("Panel_alliance", record, *this);
        list.refresh();
        // Judged by the cells in the list, not by the records just given, so an answer that brings
        // nothing new does not show the text over rows already there.
        setShown("Text_empty", list.cells().empty());
        // An empty list says why: nothing has room, or nothing that the player searched for.
        setText("Text_empty",
                _searched.empty() ? getText("alliance_search_empty") : getText("alliance_search_nomatch", _searched));
        placeThumb();
    }

    void addFound(const std::vector<proto::GangSearchItem>& found) {
        std::vector<AllianceFigures> records;
        for (const proto::GangSearchItem& item : found)
            records.push_back(AllianceFigures::of(item));
        addRecords(records, false);
    }

    void placeThumb() { placeScrollThumb(get<BaseScrollView>("List_alliance"), node("scorllbar")); }

    void checkSearch() {
        auto& search = get<EditBox>("TextField_search");
        if (utils::checkStr(search.string()) != utils::NameCheck::Valid)
            search.setString("");
    }

    void searchNow() {
        const std::string text = get<EditBox>("TextField_search").string();
        if (text.empty()) {
            // Forgotten so that the empty text no longer names the old search. The rows listed
            // stay, and the answer adds to them.
            _searched.clear();
            return unionMgr().getRecommndUnion();
        }
        std::vector<AllianceFigures> matches;
        for (const UnionMgr::Summary* summary : unionMgr().searchUnion(text))
            matches.push_back(AllianceFigures::of(*summary));
        // Set before addRecords, which reads it to word the empty text.
        _searched = text;
        addRecords(matches, true);
    }

    void showCreation(bool isShown) {
        setShown("Panel_creatalliance_bg", isShown);
        // The name field may still hold text from before, so the marks are worked out again when
        // the panel opens; hiding it needs no such step.
        if (isShown)
            refreshMarks();
    }

    void checkName() {
        auto& name = get<EditBox>("TextField_name");
        // A name that fails is wiped and not sent to the server; refreshMarks then finds the field
        // empty and hides both marks.
        if (utils::checkStr(name.string()) != utils::NameCheck::Valid)
            name.setString("");
        else
            unionMgr().checkUnionName(name.string(), UnionMgr::NameKind::Name);
        refreshMarks();
    }

    /// Without a name neither mark; a name that breaks the rule is marked invalid, and the valid mark waits for the
    /// server.
    void refreshMarks() {
        const std::string& name = get<EditBox>("TextField_name").string();
        if (name.empty()) {
            setShown("Image_valid", false);
            setShown("Image_invalid", false);
            return;
        }
        setShown("Image_invalid", utils::checkName(name) != utils::NameCheck::Valid);
    }

    // Acts on the results 1 and 2; any other leaves both marks as they are.
    void onNameChecked(int result) {
        if (result == 1) {
            setShown("Image_valid", true);
            setShown("Image_invalid", false);
        } else if (result == kNameTaken) {
            UIMgr().toast(getText("unionNameExistsText"));
            setShown("Image_valid", false);
            setShown("Image_invalid", true);
        }
    }

    void create() {
        const std::string name = get<EditBox>("TextField_name").string();
        const std::string slogan = get<EditBox>("TextField_slogan").string();
        // Only the name is required; an empty slogan is passed on as it is.
        if (name.empty())
            return UIMgr().toast("Character length is too short!");
        // Reaching the level is enough: if the parameter were 10, level 10 would found at once,
        // while level 9 would first be asked to pay.
        if (playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter) >=
            utils::getParaValue(kFreeFoundingLevelPara))
            return unionMgr().createUnion(name, slogan);
        // On this path createUnion is called only from the dialog's callback. The name and slogan
        // are captured by copy, so it sends what stood in the fields when the button was tapped.
        UIMgr().pushView(route::BuyConfirmCommonView{
            .message = getText("unionConfirmText11"),
            .caption = getText("unionConfirmText12"),
            .price = static_cast<double>(utils::getParaValue(kFoundingPricePara)),
            .callback = bind([name, slogan] { unionMgr().createUnion(name, slogan); }),
        });
    }

    // The ids of the alliances now in the list; a set, in spite of its name. It is filled and
    // cleared only in addRecords, together with the rows.
    std::set<int> _unionMap;
    /// The text of the last search, while its matches are what the list shows.
    std::string _searched;
};
REGISTER_VIEW(SearchUnionLayer);

} // namespace brim
