/*
 * Draws another player's profile from a copy kept in the layer, which the button handlers read
 * when tapped. Two things can change after opening: the power rank, polled each frame from the
 * shared player data, and the block state, updated when the server answers. Blocking and
 * unblocking only send a request; the buttons and the toast follow from the answer. The detail
 * page gets the whole profile, while reports and chats get just the player's id and name.
 */
#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/config/ui/alliance.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/commander/EquipSlot.h"
#include "app/layers/commander/otherProfile.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/chat.h"
#include "app/routes/commander.h"
#include "app/rules/commander.h"
#include "app/rules/equipment.h"
#include "app/rules/equipmentSets.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/portraits.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "protocol/commander.h"
#include "tables/throne_position_position.h"

namespace brim {
namespace {

// Attribute ids by which the headline figures are looked up in the profile.
constexpr int kPower = 6001;
constexpr int kAliensKilled = 6008;
constexpr int kEnemiesKilled = 7008;
// These two values serve both as the operation asked of the server and as the state held in the
// profile's bBlockMsg, so an answer can be stored as it comes.
constexpr int kBlocked = 1;
constexpr int kNotBlocked = 2;

} // namespace

/// Another player's commander: his equipment, figures and post, and chatting with him, inviting, blocking or reporting
/// him. Each answer opens a profile of its own, above any other.
class CommanderOtherLayer final : public BasicLayer, public route::CommanderOtherLayer::Screen {
public:
    int shownPid() const override { return _data.pid; }
    // Turns off the flag that open and show set.
    void allowReturn() override { needMultiplex = false; }
    void show() override { needMultiplex = true; }

    void open(const route::CommanderOtherLayer& route) {
        _isFull = true;
        needMultiplex = true;
        // Copied because handlers, the per-frame rank and the block answer all use it long after
        // the route has been handled.
        _data = route.profile;
        initFullUI("ui/Layer/commander_otheruser");
        setText("Text_title", _data.strName);
        drawInfo();
        drawEquipment();
        drawOfficer();
        wireButtons();
        drawButtons();
        listen<proto::SCBlockMsgResp>([this](const proto::SCBlockMsgResp& answer) { onBlock(answer); });
        // The rank is not part of the profile but sits in a map that may be filled later, so it is
        // polled rather than drawn once.
        everyFrame([this] { drawRank(); });
    }

private:
    void drawInfo() {
        const auto attributes = otherProfile::attributesOf(_data);
        setText("Text_server", std::to_string(shared().nowServerID.value_or(globalVar().ConnectServerID)));
        get<Portrait>("Portrait_head").show(_data.stIcon);
        utils::loadBigPortrait(image("Image_figure"), _data.stIcon);
        setText("Text_baselevel", getText("common_level", _data.nBaseLevel));
        setText("Text_level", getText("AttkLevelTips") + std::to_string(_data.nLevel));
        bar("LoadingBar_exp").setFraction(utils::share(_data.nExp, _data.nExpMax));
        setText("LoadingBar_exp", fmt::format("{}/{}", _data.nExp, _data.nExpMax));
        setText("Text_power", otherProfile::figure(attributes, kPower));
        setText("Text_aliens", otherProfile::figure(attributes, kAliensKilled));
        setText("Text_kills", otherProfile::figure(attributes, kEnemiesKilled));
        // Clears any text from the layout until drawRank has a rank to show.
        setText("Text_rank", "");
        setShown("Panel_signature", !_data.strSignature.empty());
        setText("Text_signature", _data.strSignature);
        onTap("Button_report",
              [this] { UIMgr().pushView(route::CommanderReport{.name = _data.strName, .pid = _data.pid}); });
        onTap("Button_info", [this] { UIMgr().pushView(route::CommanderOtherInfoLayer{_data}); });
    }

    // A player missing from the map counts as rank 0, shown as an empty text. The text is
    // rewritten only when the rank differs from the last one drawn: a change from 0 to 12 writes
    // once, and the following frames with 12 write nothing.
    void drawRank() {
        const auto& ranks = playerinfoMgr().otherPlayerPowerRank;
        const auto found = ranks.find(_data.pid);
        const int rank = found == ranks.end() ? 0 : found->second;
        if (std::exchange(_shownRank, rank) != rank)
            setText("Text_rank", rank > 0 ? getText("commander_main_7") + ":" + std::to_string(rank) : "");
    }

    // Goes through all slots, even if the profile lists fewer, so that unused places are drawn
    // empty. Ids of worn pieces are gathered on the way and decide whether the set buff button
    // appears.
    void drawEquipment() {
        std::vector<int> worn;
        const auto& slots = _data.stEquip.vSlot;
        for (int slot = 1; slot <= rules::kEquipSlotCount; ++slot) {
            auto& place = get<EquipSlot>(fmt::format("Panel_slot{}", slot));
            place.setKind(rules::slotKind(slot));
            // Slots count from 1 and the vector from 0. With four entries, slot 4 reads index 3
            // and later slots get 0, which means no piece.
            const int id = slot <= static_cast<int>(slots.size()) ? slots[slot - 1].nEqpID : 0;
            place.showPiece(id > 0 ? id : 0);
            place.setState(false, false);
            if (id > 0)
                worn.push_back(id);
        }
        setShown("Button_setbuff", !rules::computeBuff(worn).empty());
        // The list is local to this method, so the handler keeps its own copy.
        onTap("Button_setbuff", [worn] { UIMgr().pushView(route::CommanderBuff{.items = worn}); });
    }

    void drawOfficer() {
        // No post, or a post without a table row, both give null, and the whole panel is hidden.
        const auto* row = _data.nOfficer > 0 ? table::throne_position_position::find(_data.nOfficer) : nullptr;
        setShown("Panel_officer", row != nullptr);
        if (!row)
            return;
        get<BuffLines>("BuffLines_officer").show(utils::officerBuffLines(_data.nOfficer));
        // An icon of "-1" in the table means that the post has no picture, so it must not be
        // loaded as an image.
        setShown("Image_officer", row->Icon() != "-1");
        if (row->Icon() != "-1")
            setImage("Image_officer", row->Icon());
    }

    void wireButtons() {
        onTap("Button_alliance", [this] { otherProfile::openAlliance(_data.nGangId); });
        onTap("Button_sendmail",
              [this] { UIMgr().pushView(route::ChatUserLayer{.chatId = _data.pid, .title = _data.strName}); });
        // The right to invite is checked at the tap, not when the button is drawn, so a refusal
        // shows up as a toast.
        onTap("Button_alliance_invite", [this] {
            if (!unionMgr().isCanInvite())
                return UIMgr().toast(getText("unionResultText2"), "hint_upgrade_disabl.png");
            unionMgr().invitePerson(_data.pid);
        });
        // Blocking asks for confirmation first, whereas lifting a block is sent at once. Neither
        // touches _data here, so the buttons keep showing the old state until onBlock runs.
        onTap("Button_block", [this] {
            UIMgr().showMessageBox(getText("commander_otheruser_misc4"), bind([this] {
                                       networkManager().send2Socket(
                                           proto::CSBlockMsgReq{.nOperType = kBlocked, .nPid = _data.pid});
                                   }));
        });
        onTap("Button_cancelblock", [this] {
            networkManager().send2Socket(proto::CSBlockMsgReq{.nOperType = kNotBlocked, .nPid = _data.pid});
        });
    }

    // Joining and inviting exclude each other: the first needs the player to have an alliance, the
    // second needs him to have none and the viewer to have one. Called on opening and again after
    // each block answer.
    void drawButtons() {
        const bool isHome = otherProfile::isSameKingdom();
        setShown("Button_alliance", _data.nGangId > 0 && isHome);
        setShown("Button_sendmail", isHome);
        setShown("Button_alliance_invite", _data.nGangId <= 0 && isHome && playerDataMgr().isHaveUnion());
        // At most one of the two block buttons shows, and a state that is neither 1 nor 2 hides
        // both.
        setShown("Button_block", _data.bBlockMsg == kNotBlocked);
        setShown("Button_cancelblock", _data.bBlockMsg == kBlocked);
    }

    // Takes the answered operation as the new state: an answer of 1 hides Button_block and shows
    // Button_cancelblock. The state has to be stored before drawButtons, which reads it.
    void onBlock(const proto::SCBlockMsgResp& answer) {
        _data.bBlockMsg = answer.nOperType;
        UIMgr().toast(getText(answer.nOperType == kBlocked ? "commander_otheruser_misc5" : "commander_otheruser_misc6",
                              _data.strName));
        drawButtons();
    }

    proto::SCOtherCommanderInfoResp _data;
    // Starts at -1, which differs from the 0 of an unranked player, so the first frame counts as a
    // change.
    int _shownRank = -1;
};
REGISTER_VIEW(CommanderOtherLayer);

} // namespace brim
