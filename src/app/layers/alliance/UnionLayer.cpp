/*
 * Shows the player's own alliance and opens its other screens. Only the alliance's id is kept; the
 * record is looked up again for each redraw, which events and server answers set off. The counts
 * on the menu are polled each frame instead, and touch their widgets only when they change. An
 * edited announcement is shown at once and sent, and _isAnnouncing remembers that its answer is
 * still due, so that a refusal can put the record's text back.
 */
#include <array>

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/chat.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/connection.h"

namespace brim {
namespace {

// Serves both as the edit box's limit and as the total in the counter beside it.
constexpr size_t kLongestAnnouncement = 200;
constexpr int kEditingRank = 4;

// Counts UTF-8 code points by skipping continuation bytes, whose top bits are 10. An "é" stored as
// C3 A9 counts once, where size() would give 2.
size_t characters(std::string_view text) {
    size_t count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

/// The home of the player's own alliance: its figures, its announcement, its features with their counts, and the
/// way to its mail, invitations, store, members and management.
class UnionLayer final : public BasicLayer {
public:
    void open(const route::UnionLayer&) {
        // Without an alliance the screen closes before anything is loaded or wired.
        const UnionMgr::Summary* alliance = unionMgr().getMyUnionData();
        if (!alliance)
            return close();
        _gangID = alliance->_id;
        initFullUI("ui/Layer/alliance_main");
        drawInfo();
        wireMenu();
        wireBottom();
        wireAnnouncement();
        drawAnnouncement();

        listen(event::REFRESH_UNION_BASIC_INFO, [this] { drawInfo(); });
        listen(event::REFRESH_UNION_DECLARE, [this] { drawAnnouncement(); });
        // The badge waits for the details, which come after the page has opened.
        listen<proto::SCGetGangInfoResp>([this] { drawInfo(); });
        // A refused announcement leaves the record's.
        listen<proto::SCErrorMsg>([this] {
            // The error may answer some other request. The flag limits the redraw to a pending
            // announcement, because drawAnnouncement empties the edit box and would wipe what the
            // player is typing.
            if (std::exchange(_isAnnouncing, false))
                drawAnnouncement();
        });
        listen<proto::SCGangMgrModifyNoticeResp>([this] { _isAnnouncing = false; });
        everyFrame([this] { countAll(); });
        countAll();
        // Called last, when the listeners that redraw the page are in place.
        unionMgr().getUnion(_gangID);
    }

    void onExit() override {
        networkManager().send2Socket(proto::CSLevelUI{.nUIType = ProtocolConst::UIType_Gang});
        BasicLayer::onExit();
    }

private:
    // A menu panel and the function that gives its count. A plain function pointer lets the table
    // be constexpr, which is why the counters below are static.
    struct Entry {
        const char* panel;
        int (*count)();
    };

    // For panels that have nothing to count: the first countAll sees 0 and hides their hint.
    static int none() { return 0; }
    static int helps() { return playerinfoMgr().basic().nNeedGangHelp; }
    static int battles() { return unionMgr().getBattleNoticeNum(); }
    static int burning() { return unionMgr().getUnionFlagBurnNum(); }

    static constexpr std::array kEntries = {
        Entry{"Panel_alliancemessage", &none},     Entry{"Panel_alliancehelp", &helps},
        Entry{"Panel_alliancetech", &none},        Entry{"Panel_alliancebattle", &battles},
        Entry{"Panel_allianceteritory", &burning},
    };

    // Null when the record can't be found, so callers check it each time instead of keeping the
    // pointer.
    const UnionMgr::Summary* alliance() const { return unionMgr().getUnionBasicData(_gangID); }

    void drawInfo() {
        const UnionMgr::Summary* summary = alliance();
        if (!summary)
            return;
        setText("Text_alliancename", fmt::format("[{}]{}", summary->sShortName, summary->strName));
        setText("Text_commander", getText("MoBaiRankCommanderName", summary->strLeader));
        setText("num_power", utils::thousands(summary->nFP));
        setText("num_member", fmt::format("{}/{}", summary->nMemNum, summary->nMemMax));
        // The tiles as they are counted, where the power takes separators.
        setText("num_territory", std::to_string(summary->nTileNum));
        setText("text_language", utils::languageName(summary->sLanguage));
        setShown("Image_flag", !summary->country.empty());
        if (!summary->country.empty())
            utils::loadCountryFlag(image("Image_flag"), summary->country);
        // The details only decide whether the badge may be shown; the icon's number itself comes
        // from the summary.
        const bool hasDetails = unionMgr().ganginfo() != nullptr;
        setShown("Image_icon", hasDetails);
        if (hasDetails)
            utils::doUnionIcon(image("Image_icon"), summary->nIcon);
    }

    void wireMenu() {
        // Wraps an action so that it runs only if the details are there. The check is made at the
        // tap, not here, so a panel that does nothing at first begins to work once they arrive.
        const auto ifDetails = [this](auto open) {
            return [open] {
                if (unionMgr().ganginfo())
                    open();
            };
        };
        const int id = _gangID;
        onTap("Panel_alliancemessage", ifDetails([id] { UIMgr().pushView(route::UnionBBSLayer{.gangID = id}); }));
        onTap("Panel_alliancehelp", ifDetails([] { UIMgr().pushView(route::UnionCDList{}); }));
        onTap("Panel_alliancetech", ifDetails([] { UIMgr().pushView(route::UnionTech{}); }));
        onTap("Panel_alliancebattle", ifDetails([] { UIMgr().pushView(route::UnionBattle{}); }));
        onTap("Panel_allianceteritory", ifDetails([] { UIMgr().pushView(route::UnionTerritoryLayer{}); }));
    }

    void wireBottom() {
        onTap("Panel_mailall", [this] {
            // Looked up at the tap, so the title has the current short name, or an empty one if
            // the record is gone.
            const UnionMgr::Summary* summary = alliance();
            UIMgr().pushView(route::MaillAlllLayer{
                .chatId = -1, .title = getText("emailMailAllTitle", summary ? summary->sShortName : "")});
        });
        onTap("Panel_invite", [] {
            if (unionMgr().isCanInvite())
                UIMgr().pushView(route::SearchPlayerLayer{});
            else
                UIMgr().pushView(
                    route::NoticeLayer{.spriteName = "hint_upgrade_disabl.png", .str = getText("unionResultText2")});
        });
        onTap("Panel_store", [] { UIMgr().pushView(route::UnionStoreLayer{}); });
        const int id = _gangID;
        onTap("Panel_member", [id] { UIMgr().pushView(route::UnionMemberLayer{.gangID = id}); });
        onTap("Panel_manage", [] { UIMgr().pushView(route::UnionManagerLayer{}); });
    }

    // The edit box and Text_none take turns. When editing begins the box becomes opaque and the
    // counter replaces the text; when it ends the box fades to 0 and the text returns.
    void wireAnnouncement() {
        auto& box = get<EditBox>("TextField_1");
        box.setMaxLength(kLongestAnnouncement);
        box.setOnBegan(bind([this] {
            get<EditBox>("TextField_1").setOpacity(255);
            setShown("Text_limit", true);
            setShown("Text_none", false);
            // Starts the counter at [0/200], since the box is emptied after each use and doesn't
            // hold the current announcement.
            showTyped("");
        }));
        box.setOnChanged(bind([this](const std::string& text) { showTyped(text); }));
        box.setOnReturn(bind([this](const std::string& text) { announce(text); }));
        box.setOnEnded(bind([this](const std::string&) {
            get<EditBox>("TextField_1").setOpacity(0);
            setShown("Text_limit", false);
            setShown("Text_none", true);
        }));
    }

    void showTyped(std::string_view text) {
        setText("Text_limit", fmt::format("[{}/{}]", characters(text), kLongestAnnouncement));
    }

    // Text equal to the record's is not sent. Other text is shown before the server answers, and
    // the flag is raised first so that a refusal redraws the record's. An empty text counts as a
    // change too, if the record's isn't empty.
    void announce(const std::string& text) {
        const UnionMgr::Summary* summary = alliance();
        if (summary && text != summary->strDeclare) {
            _isAnnouncing = true;
            networkManager().send2Socket(proto::CSGangMgrModifyNoticeReq{
                .sNotice = text, .nValue = 0, .nType = ProtocolConst::GangMgrModifyNotice_TYPE_Announcement});
            showAnnouncement(text);
        }
        get<EditBox>("TextField_1").setString("");
        setShown("Text_limit", false);
        setShown("Text_none", true);
    }

    // An empty announcement is replaced by a standing text, so the line is never blank for lack of
    // one.
    void showAnnouncement(std::string_view text) {
        setText("Text_none", text.empty() ? getText("alliance_main_13") : std::string(text));
    }

    void drawAnnouncement() {
        const UnionMgr::Summary* summary = alliance();
        if (!summary)
            return;
        // A lower rank still reads the announcement, but has neither the edit icon nor a box that
        // takes touches.
        const bool mayEdit = unionMgr().getMyNR() >= kEditingRank;
        setShown("Image_edit", mayEdit);
        auto& box = get<EditBox>("TextField_1");
        box.setTouchEnabled(mayEdit);
        box.setString("");
        showAnnouncement(summary->strDeclare);
        setShown("Text_limit", false);
        setShown("Text_none", true);
    }

    void countAll() {
        for (size_t index = 0; index < kEntries.size(); ++index) {
            const int count = kEntries[index].count();
            // Stores the new count and compares it with the old in one step, so an unchanged count
            // costs no widget work.
            if (std::exchange(_counts[index], count) == count)
                continue;
            Node& entry = node(kEntries[index].panel);
            entry.get("Image_hint").setVisible(count > 0);
            entry.get<TextBlock>("num_font").setString(std::to_string(count));
        }
    }

    int _gangID = 0;
    bool _isAnnouncing = false;
    // -1 differs from a count of 0, so the first pass draws each panel. A new row in kEntries
    // needs its own -1 here: it would otherwise start at 0, and a first count of 0 would be
    // skipped.
    std::array<int, kEntries.size()> _counts{-1, -1, -1, -1, -1};
};
REGISTER_VIEW(UnionLayer);

} // namespace brim
