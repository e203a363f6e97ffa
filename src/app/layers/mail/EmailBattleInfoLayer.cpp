/*
 * Turns the fight result in one mail into a full report screen. open picks the title, place and
 * outcome, then hands the parts to three helpers: showGains fills fixed resource panels, showSide
 * runs once for each side, and showAttributes appends cloned lines to a bonus column. The mail and
 * its report are read only while open runs; the buttons keep just the mail's id. An icon type
 * above 10 marks a building instead of a player, both in the title and in showSide.
 */
#include "app/config/ui/mail.h"
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/labels.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/base/strings.h"
#include "platform/widget/Bar.h"
#include "tables/alliance_building_index.h"
#include "tables/battle_report_Sheet1.h"
#include "tables/items_Item.h"

namespace brim {

using namespace ProtocolConst;

/// A battle: its outcome, the resources taken or lost, the burning base, both sides and their bonuses.
class EmaillBattleInfoLayer final : public BasicLayer {
public:
    void open(const route::EmailBattleInfoLayer& route) {
        initFullUI("ui/Layer/mail_battle_rep");
        const Mail* mail = emailMgr().find(route.mailId);
        const auto* battle = mail ? mail->find<proto::CFightResultInfo>() : nullptr;
        if (!battle)
            return close();

        // The callbacks capture this number and not the mail pointer, so they do not rely on the
        // store still holding the mail when a button is tapped.
        const int id = mail->_id;
        reports::deleteOnTap(*this, id);
        onTap("Button_detail", [id] { UIMgr().pushView(route::EmailBattleDetailView{id}); });

        const bool won = battle->isWin == 1;
        const auto& enemyIcon = battle->enemyInfo.stIcon;
        // The title is one text of its own in each language, as the report's row in the list is: the words of an
        // attack and of a win put side by side read in the wrong order where the language puts them otherwise.
        const bool isAgainstBuilding = enemyIcon.nType > 10;
        const std::string_view title = uiConfig::emailBattleTile(battle->isDefense == 1, won, isAgainstBuilding);
        setText("Text_title",
                isAgainstBuilding ? getText(title, mailRows::buildingName(enemyIcon.nType)) : getText(title));
        // The battle took place at the defender's position: the player's own when defending, the
        // enemy's when attacking.
        const int place = battle->isDefense == 1 ? battle->mineInfo.nPos : battle->enemyInfo.nPos;
        setText("Text_location", getText("BattleAtTips") + " " + mailRows::bracketedCoordinates(place));
        utils::doLabelTime(&text("Text_Date"), &text("Text_Time"), mail->nCreateTime);

        setShown("Image_victory", won);
        setShown("Image_defeat", !won);
        setText("Text_result", getText(won ? "VictoryTips" : "DefeatedTips"));
        setText("Text_battleid", getText("mail_battleid") + battle->sBatUid);

        showGains(battle->mineResInfo.vGainInfo);
        // The panel needs a burning time above zero. The text is set in either case, which does no
        // harm while the panel is hidden.
        setShown("Panel_burn", battle->nBrTime > 0);
        setText("Text_burntime", utils::durationText(battle->nBrTime));
        setText("Text_defence", fmt::format("{}/{}", battle->nCurDef, battle->nMaxDef));
        showSide(node("Panel_mineside"), battle->mineInfo);
        showSide(node("Panel_enemyside"), battle->enemyInfo);
        // The column under the player's own side shows the bonuses that the server files as the enemy's.
        showAttributes(node("panel_mine"), battle->enemyForcesAttr.vAttr);
        showAttributes(node("panel_enemy"), battle->mineForcesAttr.vAttr);
    }

private:
    // Fills the resource panels from the top in the order of kResourceOrder, whatever order the
    // report uses. A resource that the report or the item table lacks is skipped without leaving a
    // gap.
    void showGains(const std::vector<proto::BattleSideGainInfo>& gains) {
        setShown("Panel_resources", !gains.empty());
        int row = 0;
        for (const int resource : reports::kResourceOrder) {
            const auto gain = std::ranges::find(gains, resource, &proto::BattleSideGainInfo::id);
            const auto* item = table::items_Item::find(resource);
            if (gain == gains.end() || !item)
                continue;
            // The row number grows only for a resource that is shown: if the first and third of
            // the order are present, they take Panel_res1 and Panel_res2.
            WidgetsOf panel(node(fmt::format("Panel_res{}", ++row)));
            panel.setImage("Image_icon", std::string(item->item_icon()) + ".png");
            panel.setText("Text_name", item->name());
            // The text keeps the sign of the amount, while the bar compares sizes: -200 against
            // 1000 prints a negative number and fills 0.2 of the bar.
            panel.setText("Text_num", utils::thousands(gain->plunderNum));
            // A bar against nothing stays empty.
            panel.bar("Bar_res").setFraction(
                gain->bNum == 0 ? 0 : std::abs(double(gain->plunderNum)) / std::abs(double(gain->bNum)));
        }
        // Hides the panels that got no resource. With three filled, row is 3 and Panel_res4 goes;
        // with none, all four go.
        for (int hidden = row + 1; hidden <= 4; ++hidden)
            setShown(fmt::format("Panel_res{}", hidden), false);
    }

    // Fills one side's panel. Both sides use the same widget names, so every lookup has to go
    // through the given panel and not through the whole screen.
    void showSide(Node& panel, const proto::BattleSideInfo& side) {
        WidgetsOf widgets(panel);
        const int type = side.stIcon.nType;
        const bool isBuilding = type > 10;
        // A building goes by its type's name. A player goes by name, with the alliance's short
        // name in brackets in front if there is one, as in "[ABC]Name".
        if (isBuilding)
            widgets.setText("Text_playerid", mailRows::buildingName(type));
        else
            widgets.setText("Text_playerid", side.gStName.empty() ? side.name : "[" + side.gStName + "]" + side.name);
        widgets.setText("Text_location", mailRows::coordinates(side.nPos));
        utils::addPosListenr(widgets.text("Text_location"));
        // A loss of zero leaves the text that the layout came with.
        if (side.powerLoss != 0)
            widgets.setText("num_power", std::to_string(side.powerLoss));
        widgets.setText("num_kills", utils::thousands(side.killNum));
        widgets.setText("num_losses", utils::thousands(side.lossNum));
        widgets.setText("num_damaged", utils::thousands(side.hurtNum));
        widgets.setText("num_survive", utils::thousands(side.surviveNum));
        widgets.setText("num_traploss", utils::thousands(side.lossTrapNum));

        // One of the three pictures shows: the portrait for a player, the banner for a flag, the
        // building image for the rest. This relies on the flag's type being above 10, as the
        // branches below do too.
        widgets.setShown("Portrait", !isBuilding);
        widgets.setShown("Image_banner", type == RMAP_ITEM_TYPE_Flag);
        widgets.setShown("Image_building", isBuilding && type != RMAP_ITEM_TYPE_Flag);
        if (!isBuilding) {
            panel.get<Portrait>("Portrait").show(side.stIcon);
        } else if (type == RMAP_ITEM_TYPE_Flag) {
            utils::doUnionIcon(widgets.image("Image_banner"), side.stIcon.nIconID);
        } else {
            // Without a table row the frame name is empty, and shippedFrame is given
            // mailbox_union.png as the alternative.
            const auto* row = table::alliance_building_index::find(type);
            widgets.setImage("Image_building",
                             reports::shippedFrame(row ? row->buildingicon() : "", "mailbox_union.png"));
        }
    }

    // Adds one line to the column for each attribute that the table knows. The model is taken from
    // the column itself, so each column needs its own Panel_attr.
    void showAttributes(Node& column, const std::vector<proto::TroopForcesAttrItem>& attributes) {
        const Node& model = column.get("Panel_attr");
        for (const auto& attribute : attributes) {
            // An attribute without a row says nothing that a player could read.
            const auto* row = table::battle_report_Sheet1::find(attribute.nExclID);
            if (!row)
                continue;
            const std::string text = row->en_text();
            // The table's text holds the label and the value's pattern, parted by the first '&':
            // "A&B" gives "A" and "B". Without an '&' the whole text is the label and the pattern
            // is empty. That case must be tested first, since npos + 1 wraps to 0 and would pass
            // the whole text as the pattern.
            const size_t split = text.find('&');
            Node& line = column.addChild(cloneOf(model));
            line.setVisible(true);
            WidgetsOf(line).setText("Text_attr", text.substr(0, split));
            WidgetsOf(line).setText(
                "Text_value",
                reports::attributeValue(split == text.npos ? "" : text.substr(split + 1), attribute.nValue));
        }
    }
};
// The class and its route differ in spelling, so the registration names both.
REGISTER_VIEW_OF(EmaillBattleInfoLayer, EmailBattleInfoLayer);

} // namespace brim
