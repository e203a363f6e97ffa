/*
 * Edits the alliance's settings in an accordion whose sections each send their own request.
 * Opening builds the sections, wires each one, starts listening and then fills everything from the
 * alliance's record. Answers and the refresh event all lead to redraw, which writes the record
 * into the widgets again. Most boxes are held in a KeptBox, which compares the text with what was
 * last filled in or saved, so that a redraw caused by one section doesn't wipe typing in another.
 * The dialog's height is worked out again whenever a section is toggled.
 */
#include <array>
#include <charconv>

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/rules/allianceSettings.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/checkStr.h"
#include "app/ui/components/Accordion.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "platform/layout/Placement.h"
#include "platform/widget/Button.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "tables/alliance_languages_alliancelanguage.h"

namespace brim {
namespace {

using namespace ProtocolConst;

// Numbers under which getParaValue finds the prices. The name's is read both for the section's
// label and for the confirmation, so the two agree.
constexpr int kNamePricePara = 59;
constexpr int kTagPricePara = 61;
/// The arrow of a closed section points along its header, and turns down as it opens.
/// The most of the screen's height that the dialog takes, however many sections are open.
constexpr double kTallestShare = 0.86;
/// The dialog stands in the middle of the screen, and its ribbon, which rises 20 above its top, keeps 8 clear of the
/// 88 of the title bar of the screen under it; as much again stays free at its foot.
constexpr double kClearOfTitleBar = 88 + 20 + 8;
constexpr double kOpenArrow = 90;
constexpr double kClosedArrow = 0;

/// A section of the accordion: its header's title and its content's template.
struct Part {
    const char* header;
    const char* title;
    const char* content;
};
// The order is that of the screen, and Section below must follow it.
constexpr std::array kParts = {
    Part{"Panel_changeslogan", "alliance_settings_announcement", "Panel_changeslogan_content"},
    Part{"Panel_changeopenrecruitment", "alliance_settings_recruitment", "Panel_changeopen_content"},
    Part{"Panel_changename", "alliance_settings_name", "Panel_changename_content"},
    Part{"Panel_changenick", "alliance_settings_tag", "Panel_changenick_content"},
    Part{"Panel_changerankname", "alliance_settings_ranks", "Panel_changerankname_content"},
    Part{"Panel_changelanguage", "alliance_settings_language", "Panel_changelanguage_content"},
};
// Indexes _contents, which build fills in the order of kParts: Tag is 3, and kParts[3] is
// Panel_changenick. A section moved in one list must be moved in the other.
enum Section : size_t { Announcement, Recruitment, Name, Tag, Ranks, Language };

// Reads the text as a whole number or not at all. "120" gives 120; an empty text, "12a", " 12" and
// a number too large for 64 bits all give nothing.
std::optional<int64_t> numberIn(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// An edit box that a redraw fills from the record, unless the player has changed it since and not saved it.
class KeptBox {
public:
    // The last filled text starts empty, so a box that already holds text counts as changed and
    // the first fill leaves it alone.
    explicit KeptBox(EditBox& box) : _box(&box) {}

    EditBox& box() const { return *_box; }
    // Compares texts, not events: a player who types something and then restores the old text has
    // changed nothing.
    bool isChanged() const { return _box->string() != _filled; }
    // With "5" filled in and "7" typed, a redraw with "5" is ignored. After saved() the "7" is the
    // known text, and the next fill goes through.
    void fill(std::string_view value) {
        if (isChanged())
            return;
        _box->setString(value);
        // As the box took it: it cuts what is longer than it takes.
        _filled = _box->string();
    }
    /// What it holds has gone to the server, whose answer the next redraw shows.
    void saved() { _filled = _box->string(); }

private:
    EditBox* _box;
    std::string _filled;
};

} // namespace

/// The alliance's settings, in six sections that open and close: the announcement, the conditions for joining, the
/// name, the tag, the titles of the ranks and the language. Each change is a request; the record changes with the
/// server's change items, and a redraw shows them without touching a box that the player is still changing.
class UnionManageChangeInfoLayer final : public BasicLayer {
public:
    // The order matters. The wiring reaches into the contents that build creates, and redraw uses
    // the KeptBoxes that the wiring creates; either one run too early would dereference something
    // empty.
    void open(const route::UnionManageChangeInfoLayer&) {
        const UnionMgr::Summary* alliance = unionMgr().getMyUnionData();
        if (!alliance)
            return close();
        _gangID = alliance->_id;
        // _language must be set before wireLanguages, which marks the chosen cell as it ends.
        _switch = alliance->bTurnOnJoinCond == 1;
        _language = alliance->sLanguage;
        initUI("ui/Layer/alliance_manage_changeinfo");
        build();
        wireAnnouncement();
        wireRecruitment();
        wireName();
        wireTag();
        wireRanks();
        wireLanguages();
        listenToServer();
        redraw();
    }

private:
    Accordion& accordion() { return get<Accordion>("ScrollView_menu"); }
    Node& content(Section section) { return *_contents[section]; }
    const UnionMgr::Summary* alliance() const { return unionMgr().getUnionBasicData(_gangID); }
    // The sections' boxes share the name TextField_1, so each is looked up inside its own section
    // and holder.
    EditBox& boxIn(Section section, std::string_view holder) {
        return content(section).get(holder).get<EditBox>("TextField_1");
    }

    void build() {
        Accordion& list = accordion();
        list.setArrowTurns(kOpenArrow, kClosedArrow);
        // Each header stands 5 above what follows it; an open section's content runs on to the next header.
        list.setSpacing({.afterHeader = Accordion::kHeaderGap, .afterItem = 0});
        for (size_t index = 0; index < kParts.size(); ++index) {
            Node& header = list.addSection("Panel_header", false);
            // Sections are added from one header template, so each header gets its own name here.
            header.setName(kParts[index].header);
            header.get<TextBlock>("Text_title").setString(getText(kParts[index].title));
            _contents[index] = &list.addItem(index, kParts[index].content);
        }
        // Each toggle changes the height of the contents, so the dialog is fitted again; the call
        // after this one gives the first fit with the sections closed.
        list.setOnToggle(bind([this](size_t) { fitToSections(); }));
        fitToSections();
    }

    /// The dialog is as tall as its headers and open sections, up to most of the screen; past that its list scrolls.
    void fitToSections() {
        Node& member = get("Panel_member");
        Node& dialog = get("Panel_root");
        auto* placement = member.behaviour<Placement>();
        // Brings the heights read below up to date with the sections now open.
        doLayout(layout());
        // What the dialog takes besides the list. It is measured each time, so a change in the
        // layout's margins needs no change here.
        const double around = dialog.height() - member.height();
        const double screen = layout().height();
        // Each bound wins on some screens. At a height of 1000, 860 and 1000 - 232 = 768 give 768;
        // at 2000, 1720 and 1768 give 1720.
        const double tallest = std::min(kTallestShare * screen, screen - 2 * kClearOfTitleBar) - around;
        BoxRules rules = placement->rules();
        // The list gets its own height if that fits, otherwise the most that is left, and never
        // less than 0 on a very low screen.
        rules.height = {Length::Kind::Points, std::max(0.0, std::min(accordion().contentHeight(), tallest))};
        placement->setRules(rules);
        // The second pass applies the height just set.
        doLayout(layout());
    }

    void wireAnnouncement() {
        Node& part = content(Announcement);
        _announcement.emplace(boxIn(Announcement, "Image_bg"));
        // The announcement is read in a label and written in a box in the same place. The label is
        // hidden and the box shown before editing begins; redraw swaps them back.
        WidgetsOf(part).setOnTap("Button_edit", bind([this] {
                                     Node& bg = content(Announcement).get("Image_bg");
                                     bg.get("label_content").setVisible(false);
                                     _announcement->box().setVisible(true);
                                     _announcement->box().beginEditing();
                                 }));
        WidgetsOf(part).setOnTap("Button_save", bind([this] {
                                     networkManager().send2Socket(proto::CSGangMgrModifyNoticeReq{
                                         .sNotice = _announcement->box().string(),
                                         .nValue = 0,
                                         .nType = GangMgrModifyNotice_TYPE_Announcement});
                                     // Marks the text as sent, so the redraw that follows the
                                     // answer may fill the box and return to the label.
                                     _announcement->saved();
                                 }));
    }

    void wireRecruitment() {
        _level.emplace(boxIn(Recruitment, "input_baselevel"));
        _power.emplace(boxIn(Recruitment, "input_power"));
        // Bounds are applied when editing ends, not while typing, where a half-typed number could
        // be out of range.
        _level->box().setOnEnded(bind([this](const std::string&) { clamp(*_level, rules::kJoinLevels); }));
        _power->box().setOnEnded(bind([this](const std::string&) { clamp(*_power, rules::kJoinPowers); }));
        WidgetsOf widgets(content(Recruitment));
        widgets.setOnTap("Image_open", bind([this] { flip(true); }));
        widgets.setOnTap("Image_close", bind([this] { flip(false); }));
        widgets.setOnTap("Button_save", bind([this] { sendConditions(); }));
    }

    /// A number is kept within its bounds; anything else is left for the player to mend.
    static void clamp(KeptBox& kept, rules::Bounds bounds) {
        if (const auto number = numberIn(kept.box().string()))
            kept.box().setString(std::to_string(rules::clamped(*number, bounds)));
    }

    // The switch takes effect at once, without the save button, and sends the level and power in
    // the boxes with it.
    void flip(bool isOn) {
        _switch = isOn;
        showSwitch();
        sendConditions();
    }

    void showSwitch() {
        WidgetsOf widgets(content(Recruitment));
        // Image_open is the one to tap while the condition is off, so the image shown is the
        // opposite of the state.
        widgets.setShown("Image_open", !_switch);
        widgets.setShown("Image_close", _switch);
    }

    // Level, power and switch travel in one request. If either box doesn't hold a whole number
    // nothing is sent, and the boxes stay marked as changed.
    void sendConditions() {
        const auto level = numberIn(_level->box().string());
        const auto power = numberIn(_power->box().string());
        if (!level || !power)
            return;
        networkManager().send2Socket(proto::CSModifyGangJoinConReq{.nFp = static_cast<int>(*power),
                                                                   .nCommandLevel = static_cast<int>(*level),
                                                                   .bTurnOnJoinCond = _switch ? 1 : 0,
                                                                   .nType = rules::kJoinConditionsKind});
        _level->saved();
        _power->saved();
    }

    void wireName() {
        EditBox& box = boxIn(Name, "inpute_bg");
        box.setOnEnded(bind([this](const std::string&) { checkName(Name, UnionMgr::NameKind::Name); }));
        WidgetsOf widgets(content(Name));
        widgets.setText("Text_price", utils::thousands(utils::getParaValue(kNamePricePara)));
        widgets.setOnTap("Button_change", bind([this] { rename(); }));
    }

    void wireTag() {
        EditBox& box = boxIn(Tag, "inpute_bg");
        box.setOnEnded(bind([this](const std::string&) { checkName(Tag, UnionMgr::NameKind::Tag); }));
        WidgetsOf widgets(content(Tag));
        widgets.setText("num_gold", utils::thousands(utils::getParaValue(kTagPricePara)));
        widgets.setOnTap("Button_change", bind([this] { retag(); }));
    }

    // Three states: free, taken, and not known. An empty optional equals neither true nor false,
    // so both marks are hidden.
    void showMarks(Section section, std::optional<bool> isFree) {
        Node& holder = content(section).get("inpute_bg");
        holder.get("Image_valid").setVisible(isFree == true);
        holder.get("Image_invalid").setVisible(isFree == false);
    }

    /// A name that breaks the rule is emptied, with a toast that says why; the server says whether another is free.
    void checkName(Section section, UnionMgr::NameKind kind) {
        EditBox& box = boxIn(section, "inpute_bg");
        if (utils::checkStr(box.string()) != utils::NameCheck::Valid) {
            // The marks go with the text, since they would otherwise still speak of a name checked
            // earlier.
            box.setString("");
            return showMarks(section, std::nullopt);
        }
        unionMgr().checkUnionName(box.string(), kind);
    }

    // The purchase is confirmed first. The name is read from the box when the player confirms, not
    // when the dialog opens, and an empty one sends nothing.
    void rename() {
        UIMgr().pushView(route::BuyConfirmCommonView{
            .message = getText("unionConfirmText8"),
            .caption = getText("unionConfirmText9"),
            .price = static_cast<double>(utils::getParaValue(kNamePricePara)),
            .callback = bind([this] {
                const std::string name = boxIn(Name, "inpute_bg").string();
                if (!name.empty())
                    networkManager().send2Socket(proto::CSGangMgrModifyNoticeReq{
                        .sNotice = name, .nValue = 0, .nType = GangMgrModifyNotice_TYPE_GName});
            }),
        });
    }

    // Unlike a new name, a new tag is sent without a confirmation. An empty box is ignored
    // silently, while a tag that breaks the rule brings a toast and is cleared along with its
    // marks.
    void retag() {
        EditBox& box = boxIn(Tag, "inpute_bg");
        if (box.string().empty())
            return;
        if (!rules::isAllianceTag(box.string())) {
            UIMgr().toast(getText("setting_account_renname_illegal"));
            box.setString("");
            return showMarks(Tag, std::nullopt);
        }
        networkManager().send2Socket(proto::CSGangMgrModifyNoticeReq{
            .sNotice = box.string(), .nValue = 0, .nType = GangMgrModifyNotice_TYPE_GNickname});
    }

    /// The price shows from the second change on; a change that costs credits has the premium button.
    void showTagPrice() {
        const proto::GangGroupInfo* details = unionMgr().ganginfo();
        // Until the details have come the change is shown as free of charge, because the number of
        // earlier changes isn't known.
        const bool isPriced = details && rules::isTagChangePriced(details->nModifyShotNameNum);
        Node& part = content(Tag);
        auto& button = part.get<Button>("Button_change");
        // The two looks exclude each other: icon, price and premium caption on one side, the plain
        // caption on the other, so each is set on every call.
        button.get("Image_gold").setVisible(isPriced);
        button.get("num_gold").setVisible(isPriced);
        button.setFrame(isPriced ? "button_premium.png" : "button_primary.png");
        button.get("Text_caption").setVisible(!isPriced);
        button.get("Text_caption_premium").setVisible(isPriced);
    }

    void wireRanks() {
        // Ranks count from 1 in the panels' names and from 0 in the array: Panel_r1 belongs to
        // _titles[0].
        for (size_t rank = 1; rank <= _titles.size(); ++rank)
            _titles[rank - 1].emplace(boxIn(Ranks, fmt::format("Panel_r{}", rank)));
        // All five titles are sent, changed or not, because a title's position in the list tells
        // its rank; redraw reads them by the same position.
        WidgetsOf(content(Ranks)).setOnTap("Button_save", bind([this] {
                                               proto::GangRNames names;
                                               for (auto& title : _titles) {
                                                   names.vRame.push_back({title->box().string()});
                                                   title->saved();
                                               }
                                               networkManager().send2Socket(proto::CSModifyRNameReq{.grnames = names});
                                           }));
    }

    // Makes one cell for each language by cloning the model in the grid. The table's rows are
    // sorted by index through pointers, which leaves the table itself as it is.
    void wireLanguages() {
        Node& grid = content(Language).get("Panel_grid");
        const Node& model = grid.get("Panel_1");
        std::vector<const table::alliance_languages_alliancelanguage*> rows;
        for (const auto& row : table::alliance_languages_alliancelanguage::rows())
            rows.push_back(&row);
        std::ranges::sort(rows, {}, [](const auto* row) { return row->index(); });
        for (const auto* row : rows) {
            Ref<Node> cell = model.clone();
            WidgetsOf widgets(*cell);
            widgets.setText("Text_title", row->language());
            // An own copy of the id, which the tap handler and _languageCells keep after this loop
            // has ended.
            const std::string id(row->id());
            // A tap only moves the mark; the request waits for the save button.
            widgets.setOnTap("Image_box", bind([this, id] {
                                 _language = id;
                                 showLanguage();
                             }));
            // The plain pointer is taken before the Ref is moved into the grid, which holds the
            // cell from then on.
            _languageCells.push_back({id, cell.get()});
            grid.addChild(std::move(cell));
        }
        // The model goes only after the last clone. It must not be used below this line.
        grid.get("Panel_1").removeFromParent();
        WidgetsOf(content(Language)).setOnTap("Button_save", bind([this] {
                                                  networkManager().send2Socket(
                                                      proto::CSSetGangLagReq{.sLanguage = _language});
                                              }));
        doLayout(content(Language));
        showLanguage();
    }

    // Marks the cell whose id matches and clears the others; if no id matches, no cell is marked.
    void showLanguage() {
        for (const auto& [id, cell] : _languageCells)
            cell->get("Image_31").setVisible(id == _language);
    }

    void listenToServer() {
        listen<proto::SCModifyGangJoinConResp>([this] {
            UIMgr().toast(getText("alliance_info_changesuccess"));
            redraw();
        });
        listen<proto::SCGangMgrModifyNoticeResp>([this](const auto& answer) {
            // A kind of setting without a message gives null, and then the redraw comes without a
            // toast.
            if (const char* key = rules::settingSavedKey(answer.nType))
                UIMgr().toast(getText(key));
            redraw();
        });
        listen<proto::SCModifyRNameResp>([this] { redraw(); });
        listen<proto::SCGangCheckDunNameResp>([this](const auto& answer) {
            const bool isFree = answer.nOK == 1;
            // Type 0 is the name, and any other type is taken as the tag. The marks then appear in
            // the section that was checked, even if the player has since opened another.
            const Section section = answer.nType == 0 ? Name : Tag;
            showMarks(section, isFree);
            if (!isFree)
                UIMgr().toast(getText(section == Name ? "unionNameExistsText" : "unionNickNameExitstsText"));
            redraw();
        });
        listen<proto::SCSetGangLagResp>([this](const auto& answer) {
            if (answer.nOK == 1)
                UIMgr().toast(getText("settingUnionLanguageOK"));
            redraw();
        });
        // Covers changes to the record that come without an answer to this screen's own requests.
        listen(event::REFRESH_UNION_BASIC_INFO, [this] { redraw(); });
    }

    // May run at any time, several times for one change. Typed text survives through the
    // KeptBoxes, while the switch is always taken back from the record.
    void redraw() {
        const UnionMgr::Summary* summary = alliance();
        if (!summary)
            return;
        // isChanged alone isn't enough: a player who has just opened the editor has typed nothing
        // yet, and the box would be hidden while he is in it.
        if (!_announcement->isChanged() && !_announcement->box().isEditing()) {
            Node& bg = content(Announcement).get("Image_bg");
            bg.get<TextBlock>("label_content").setString(summary->strDeclare);
            bg.get("label_content").setVisible(true);
            _announcement->box().setVisible(false);
            // The box is filled too, though hidden, so that the next edit starts from the current
            // announcement.
            _announcement->fill(summary->strDeclare);
        }
        _level->fill(std::to_string(summary->nJoinLevel));
        _power->fill(std::to_string(summary->nJoinFP));
        _switch = summary->bTurnOnJoinCond == 1;
        showSwitch();
        showTagPrice();
        for (size_t rank = 1; rank <= _titles.size(); ++rank) {
            const auto* title = findAt(summary->stGangName.vRame, rank - 1);
            // The record may hold fewer titles than there are ranks; the missing ones are shown as
            // empty.
            const std::string shown = title ? title->strName : std::string();
            content(Ranks).get(fmt::format("Panel_r{}", rank)).get<TextBlock>("text_old").setString(shown);
            _titles[rank - 1]->fill(shown);
        }
        // The choice itself isn't reset here: _language comes from the record only in open, so a
        // language tapped but not yet saved keeps its mark.
        showLanguage();
    }

    // The pointer leads into the vector itself and is good only as long as that isn't changed.
    template <typename T>
    static const T* findAt(const std::vector<T>& all, size_t index) {
        return index < all.size() ? &all[index] : nullptr;
    }

    int _gangID = 0;
    // Null until build has run, and not owned: the nodes belong to the accordion, and its sections
    // must stay in place while the screen is open.
    std::array<Node*, kParts.size()> _contents{};
    // Optional because a KeptBox needs its box at construction, and the boxes exist only after
    // build. The wiring fills these, and the rest of the class uses them unchecked.
    std::optional<KeptBox> _announcement;
    std::optional<KeptBox> _level;
    std::optional<KeptBox> _power;
    std::array<std::optional<KeptBox>, 5> _titles;
    bool _switch = false;
    std::string _language;
    std::vector<std::pair<std::string, Node*>> _languageCells;
};
REGISTER_VIEW(UnionManageChangeInfoLayer);

} // namespace brim
