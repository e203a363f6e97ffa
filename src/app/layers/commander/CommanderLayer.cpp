/*
 * Draws the player's commander and opens the screens that belong to him. Opening wires the
 * widgets, draws the parts that events keep up to date, and then calls enter, which show repeats
 * on each return for the slots, statistics and signature. Changes of equipment only set a flag,
 * which tick takes up in the next frame along with the skill points. Shown values are read from
 * the managers at each drawing; the screen itself keeps only the flag and the last count of
 * points.
 */
#include "app/config/text.h"
#include "app/config/ui/commander.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/commander/SkillMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/commander/EquipSlot.h"
#include "app/net/NetworkManager.h"
#include "app/routes/account.h"
#include "app/routes/buildings.h"
#include "app/routes/commander.h"
#include "app/routes/equip.h"
#include "app/routes/player.h"
#include "app/routes/settings.h"
#include "app/routes/territory.h"
#include "app/rules/commander.h"
#include "app/rules/equipment.h"
#include "app/rules/equipmentSets.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Badge.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/portraits.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/text/utf8.h"
#include "platform/widget/EditBox.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "protocol/player.h"
#include "tables/throne_position_position.h"

namespace brim {
namespace {

using namespace ProtocolConst;

constexpr int kArmorySlot = 45;
constexpr int kCommandCenter = 6;
constexpr int kRankingsLevelPara = 76;

// Slots count from 1 in the layout's names, as they do in the rules and in equipMgr.
std::string slotName(int slot) {
    return fmt::format("Panel_slot{}", slot);
}

/// The worn pieces' item ids, slot by slot; 0 for an empty one.
std::array<int, rules::kEquipSlotCount> wornItems() {
    // The braces set every entry to 0, so a slot whose piece is not found needs no step of its
    // own.
    std::array<int, rules::kEquipSlotCount> items{};
    for (int slot = 1; slot <= rules::kEquipSlotCount; ++slot)
        if (const EquipPiece* piece = equipMgr().findPiece(equipMgr().wornIn(slot)))
            items[slot - 1] = piece->nExclID;
    return items;
}

} // namespace

/// The player's own commander: who he is, what he wears, how he has fought, and the ways to his attributes, skills,
/// VIP, rankings and settings.
class CommanderLayer final : public BasicLayer {
public:
    void open(const route::CommanderLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/commander_main");
        wireTop();
        wireBottom();
        wireEquipment();
        wireSignature();
        drawHeader();
        drawOfficer();
        listenToAny([this] { drawAccountDot(); }, event::THIRD_PARTY_ACCOUNT_BOUND,
                    event::THIRD_PARTY_ACCOUNT_UN_BOUND);
        listenToAny([this] { drawHeader(); }, event::REFRESH_NICKNAME, event::REFRESH_PLAYER_ICON);
        // However many change items a message brings, the slots are drawn once, in the next frame.
        listen(event::REFRESH_COMMANDER_EQUIP_INFO, [this] { _slotsStale = true; });
        listen(event::REFRESH_POWER, [this] { drawStatistics(); });
        // The drawing reads the rank from playerinfoMgr, not from the answer, and the zero delay
        // puts it off until this handler has returned.
        listen<proto::SCPowerRankResp>([this] { after(0s, [this] { drawStatistics(); }); });
        listen<proto::SCSetSignatureResp>([this](const proto::SCSetSignatureResp& answer) { onSignature(answer); });
        everyFrame([this] { tick(); });
        drawAccountDot();
        enter();
    }

    void show() override { enter(); }

private:
    /// What each return to the screen draws again.
    void enter() {
        drawSlots();
        drawStatistics();
        drawSignature();
    }

    void tick() {
        // The flag is cleared before the drawing, so a change that comes in meanwhile is kept for
        // the next frame.
        if (std::exchange(_slotsStale, false))
            drawSlots();
        const int points = skillMgr().getLeftSkillPoints();
        // The new count is stored and the old one compared with it, so the badge is drawn only on
        // a change: from -1 to 3 it is drawn, from 3 to 3 it is not.
        if (std::exchange(_shownPoints, points) != points)
            drawSkillBadge(points);
    }

    void wireTop() {
        onTap("Image_changename", [] { UIMgr().pushView(route::CommanderRenameView{}); });
        onTap("Button_changeicon", [] { UIMgr().pushView(route::ChangeCommanderIconLayer{}); });
        get<Portrait>("Portrait_head").setOnClick(bind([] { UIMgr().pushView(route::ChangeCommanderIconLayer{}); }));
        onTap("Button_showcommander", [this] { showFigurePanel(true); });
        onTap("Button_showequip", [this] { showFigurePanel(false); });
    }

    // Shows either the large figure or the equipment, with the button that leads to the other one.
    // The details and set buttons belong to the equipment.
    void showFigurePanel(bool isFigure) {
        setShown("Panel_commander", isFigure);
        setShown("Panel_equip", !isFigure);
        setShown("Button_showequip", isFigure);
        setShown("Button_showcommander", !isFigure);
        setShown("Button_details", !isFigure);
        // drawSetButton asks whether Panel_equip is visible, so it has to come after the panels
        // have been switched.
        if (isFigure)
            setShown("Button_setbuff", false);
        else
            drawSetButton();
    }

    void wireBottom() {
        onTap("Button_leaderboard", [] {
            // The level needed comes from the parameter table and is checked at each tap, so the
            // button works as soon as the building reaches it.
            const int needed = utils::getParaValue(kRankingsLevelPara);
            if (playerDataMgr().getBuildingLevelByType(kCommandCenter) >= needed)
                UIMgr().pushView(route::RankMainLayer{});
            else
                UIMgr().toast(getText("unLockRankTips", needed));
        });
        onTap("Button_vip", [] { UIMgr().pushView(route::CommanderVipMainLayer{}); });
        onTap("Button_skill", [] { UIMgr().pushView(route::CommanderSkillMainLayer{}); });
        onTap("Button_setting", [] { UIMgr().pushView(route::SettingAll{}); });
        Node& badge = node("Badge_skill");
        // The offset is vertical, whatever the constant's name suggests. The second move undoes
        // the first, so the badge does not drift however long it bobs.
        const Vec2 bob(0, uiConfig::SkillPointArrowTipsMoveX);
        badge.runAction(act::forever(act::sequence(act::moveBy(uiConfig::SkillPointArrowTipsMoveTime, bob),
                                                   act::moveBy(uiConfig::SkillPointArrowTipsMoveTime, -bob))));
    }

    void drawSkillBadge(int points) { get<Badge>("Badge_skill").setCount(points); }

    void drawAccountDot() { setShown("Image_reddot", !playerDataMgr().isThirdPartyAccountBound()); }

    // Runs on opening and again when the name or the icon changes, and then draws the level,
    // experience and energy anew as well.
    void drawHeader() {
        const proto::PlayerBasicInfo& basic = playerinfoMgr().basic();
        const proto::LevelupItem& level = playerinfoMgr().getLevelInfo(LEVEUP_TYPE_LEVEL);
        setText("Text_name", basic.strName);
        setText("Text_level", getText("common_level", level.nLevel));
        bar("LoadingBar_exp").setFraction(utils::share(level.nValue, level.nMax));
        setText("LoadingBar_exp", fmt::format("{}/{}", level.nValue, level.nMax));
        bar("LoadingBar_energy").setFraction(utils::share(basic.nTili, basic.nTiliMax));
        setText("LoadingBar_energy", fmt::format("{}/{}", basic.nTili, basic.nTiliMax));
        get<Portrait>("Portrait_head").showMine();
        utils::loadBigPortrait(image("Image_figure"), utils::myPortrait());
        utils::loadBigPortrait(image("Image_bigfigure"), utils::myPortrait());
    }

    void drawOfficer() {
        const int post = playerinfoMgr().loginInfo().nOfficer;
        // No post, or one that the table does not know, ends in a null row, which hides the whole
        // panel.
        const auto* row = post > 0 ? table::throne_position_position::find(post) : nullptr;
        setShown("Panel_officer", row != nullptr);
        if (!row)
            return;
        get<BuffLines>("BuffLines_officer").show(utils::officerBuffLines(post));
        // The table writes "-1" where a post has no icon; the panel then shows its bonus lines
        // alone.
        setShown("Image_officer", row->Icon() != "-1");
        if (row->Icon() != "-1")
            setImage("Image_officer", row->Icon());
    }

    // The equipment.

    void wireEquipment() {
        onTap("Button_details", [] {
            // The tap only sends a request, for the player's own id, and opens no screen itself.
            networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = playerDataMgr().getPID(), .nResPos = 0});
        });
        onTap("Button_setbuff", [this] {
            // Read at the tap rather than at wiring, so the bonuses match what is worn now.
            const auto worn = wornItems();
            UIMgr().pushView(route::CommanderBuff{.items = {worn.begin(), worn.end()}});
        });
        for (int slot = 1; slot <= rules::kEquipSlotCount; ++slot) {
            auto& place = get<EquipSlot>(slotName(slot));
            place.setKind(rules::slotKind(slot));
            // The slot is captured by value, since the loop's variable is gone by the time of a
            // tap. onSlot is static and needs nothing of the view.
            place.setOnClick(bind([slot] { onSlot(slot); }));
        }
    }

    // Checks run from the widest to the narrowest: without an armory record nothing happens, a
    // locked armory opens its own screen, a locked slot gives a hint, and only then can a piece be
    // chosen.
    static void onSlot(int slot) {
        const BuildingRecord* armory = buildingMgr().getBuildingDataByPos(kArmorySlot);
        if (!armory)
            return;
        if (!armory->isUnlock) {
            UIMgr().pushView(route::ArmoryLockLayer{});
        } else if (rules::isSlotLocked(slot, commanderLevel())) {
            // Slot 7 has a message of its own; any other locked slot, such as 8, gets the second
            // one.
            UIMgr().toast(getText(slot == 7 ? "armory_unlock2ndslots" : "armory_unlock3rdslots"));
        } else {
            UIMgr().pushView(route::EquipSelectLayer{.equipType = rules::slotKind(slot), .index = slot});
        }
    }

    static int commanderLevel() { return playerinfoMgr().getLevelInfo(LEVEUP_TYPE_LEVEL).nLevel; }

    void drawSlots() {
        const auto worn = wornItems();
        const int level = commanderLevel();
        for (int slot = 1; slot <= rules::kEquipSlotCount; ++slot) {
            auto& place = get<EquipSlot>(slotName(slot));
            const int item = worn[slot - 1];
            place.showPiece(item);
            // Asked of the slot, not of the item id: a worn piece whose record is not found gives
            // item 0 too, but its slot is taken.
            const bool isEmpty = equipMgr().wornIn(slot) == 0;
            // The second value marks an empty slot for which the player has a piece of the right
            // kind that can be worn.
            place.setState(rules::isSlotLocked(slot, level),
                           isEmpty && !equipMgr().getCanEquipByType(rules::slotKind(slot)).empty());
        }
        // Which sets are complete depends on the worn pieces, so the button is drawn again with
        // the slots.
        drawSetButton();
    }

    void drawSetButton() {
        const auto worn = wornItems();
        // The visibility test keeps a redraw of the slots from bringing the button back while the
        // large figure is shown.
        setShown("Button_setbuff", node("Panel_equip").isVisible() && !rules::computeBuff(worn).empty());
    }

    void drawStatistics() {
        const proto::PlayerBasicInfo& basic = playerinfoMgr().basic();
        setText("Text_rank", utils::thousands(playerinfoMgr().nStatPowerRank()));
        setText("Text_power", utils::thousands(basic.nFP));
        setText("Text_kills", utils::thousands(basic.nKillEnemy));
        setText("Text_losses", utils::thousands(basic.nStatFleetLosses));
        setText("Text_attackwon", utils::thousands(basic.nStatAttackVictory));
        setText("Text_attacklost", utils::thousands(basic.nStatAttackFailed));
        setText("Text_defensewon", utils::thousands(basic.nStatDefenseVictory));
    }

    // The signature.

    EditBox& signatureBox() const { return get<EditBox>("TextField_signature"); }

    // The box and the label Text_signature share the work: the label shows the stored signature,
    // and the box holds text only while the player writes. The handlers below hide one where the
    // other has something to show.
    void wireSignature() {
        EditBox& box = signatureBox();
        box.setMaxLength(rules::kSignatureLength);
        box.setOnBegan(bind([this] {
            setShown("Text_count", true);
            setShown("Text_signature", false);
            // Counted at once, so the counter is right before the first key is pressed.
            countSignature(signatureBox().string());
        }));
        box.setOnChanged(bind([this](const std::string& text) { countSignature(text); }));
        box.setOnReturn(bind([this](const std::string& text) { onSignatureTyped(text); }));
        box.setOnEnded(bind([this](const std::string& text) {
            setShown("Text_count", false);
            // Text left in the box keeps the label hidden, so that the two are not shown together.
            if (text.empty())
                setShown("Text_signature", true);
        }));
    }

    void countSignature(std::string_view text) {
        // Counted with utf8::length and not by size, since a letter such as "é" takes two bytes in
        // UTF-8.
        setText("Text_count", fmt::format("[{}/{}]", utf8::length(text), rules::kSignatureLength));
    }

    void onSignatureTyped(const std::string& text) {
        setShown("Text_count", false);
        // An unchanged text is not sent. The label then returns only if the text is empty, because
        // otherwise the box still shows it.
        if (text == playerinfoMgr().basic().strSignature) {
            setShown("Text_signature", text.empty());
            return;
        }
        // The stored signature is not touched here, so the label shows the former one until the
        // answer comes.
        networkManager().send2Socket(proto::CSSetSignatureReq{.strSignature = text});
        setShown("Text_signature", true);
        signatureBox().setString("");
    }

    void onSignature(const proto::SCSetSignatureResp& answer) {
        // A reference into the manager's record, so the assignment below updates what the rest of
        // the screen reads.
        std::string& stored = playerinfoMgr().basic().strSignature;
        // Compared before the new text is stored; the other way round the two would be equal and
        // the message would not appear.
        if (stored != answer.strSignature)
            UIMgr().toast(getText("commander_setting_signatureset"));
        stored = answer.strSignature;
        drawSignature();
    }

    void drawSignature() {
        const std::string& stored = playerinfoMgr().basic().strSignature;
        // An empty signature shows the prompt to write one in its place.
        setText("Text_signature", stored.empty() ? getText("commander_setting_signature") : stored);
        setShown("Text_signature", true);
        setShown("Text_count", false);
        // Since enter also comes here, returning to the screen drops text that was typed but not
        // sent.
        signatureBox().setString("");
    }

    // Set by the equipment event and cleared by tick.
    bool _slotsStale = false;
    // It starts at -1, which differs from a count of 0, so the first tick draws the badge even
    // when no points are left.
    int _shownPoints = -1;
};
REGISTER_VIEW(CommanderLayer);

} // namespace brim
