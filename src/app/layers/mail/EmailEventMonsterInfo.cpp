/*
 * Shows one attack on an event monster from the report in a single mail, all of it set in open.
 * The monster's name and level come from the table, while damage, remaining health, spoils and
 * bonuses come from the report. The report holds ratios as whole numbers, so they are divided on
 * the way to the screen, by 100 for percent and by 10000 for the bar.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/labels.h"
#include "platform/action/actions.h"
#include "platform/widget/Bar.h"
#include "tables/map_monster_map_monster.h"

namespace brim {

/// One attack on an event monster: the damage, what it still has, and the spoils.
class EmailEventMonsterInfo final : public BasicLayer {
public:
    void open(const route::EmailEventMonsterInfo& route) {
        initFullUI("ui/Layer/mail_eventmonster");
        const Mail* mail = emailMgr().find(route.mailId);
        const auto* report = mail ? mail->find<proto::MailEventMonsterReport>() : nullptr;
        if (!report)
            return close();

        const int id = mail->_id;
        reports::deleteOnTap(*this, id);
        // A monster missing from the table gives an empty name and level 0 instead of ending the
        // view.
        const auto* monster = table::map_monster_map_monster::find(report->id);
        const std::string name = monster ? monster->map_monstername() : "";
        const int level = monster ? monster->map_monsterlv() : 0;
        setText("Text_title", getText("mail_data_mail_content_411", mailRows::monsterLabel(report->id)));
        utils::doLabelTime(&text("Text_Date"), &text("Text_Time"), mail->nCreateTime);
        setText("Text_location", utils::getPosStr(report->pos, text("Text_location")));

        for (const auto& drop : report->dropGroup.vItems) {
            // The cast is to a reference, so a grid model that is not an ItemTile throws
            // std::bad_cast here.
            auto& tile = dynamic_cast<ItemTile&>(node("Grid_drops").addChild(cloneOf(node("FileNode_1"))));
            tile.setVisible(true);
            // The count stands whole, as the report gives it, not shortened as a bag's counts are.
            tile.showGoods(drop.id);
            WidgetsOf(static_cast<Node&>(tile)).setText("item_num", std::to_string(drop.num));
        }
        setShown("Panel_reward", !report->dropGroup.vItems.empty());
        setText("Text_num", fmt::format("+{}", report->exp));

        get<Portrait>("Portrait_me").showMine();
        // The factor is stored in hundredths: 250 becomes 2.5. At 100 or below it adds nothing,
        // and both texts that mention it are hidden.
        const double multiplier = report->dmgTime / 100.0;
        setShown("Text_use", multiplier > 1);
        setShown("Text_deal", multiplier > 1);
        setText("Text_use", getText("mail_data_mail_content_413", fmt::format("{}", multiplier)));
        setText("Text_deal", getText("mail_data_mail_content_414", fmt::format("{}", multiplier)));
        setText("Text_lv", std::to_string(level));
        // Health is in ten-thousandths: 3750 fills 0.375 of the bar and reads "37.50%" beside it.
        bar("Image_hpbar").setFraction(report->leftHp / 10000.0);
        setText("Text_hp_num", fmt::format("{:.2f}%", report->leftHp / 100.0));
        // The lost share uses the same scale, so 1250 reads "-12.50%".
        setText("Text_dmg", fmt::format("-{:.2f}%", report->lostHpRatio / 100.0));
        setImage("Image_monster", reports::monsterHead(report->id));
        setText("Text_title_mons", name);
        // The background turns without end, in jumps of -2 after each wait of 0.01 seconds; the
        // rotation itself takes no time.
        node("Image_bg").runAction(act::forever(act::sequence(act::delay(0.01s), act::rotateBy(0s, -2))));

        // Zero earlier attacks marks the first one. Otherwise the count and its bonus take the
        // place of that text; their words are set in both cases, and only the visibility differs.
        const bool isFirst = report->attackedNums == 0;
        setShown("Text_first", isFirst);
        setShown("Text_row", !isFirst);
        setShown("Text_buff", !isFirst);
        setText("Text_row", getText("mail_data_mail_content_419", report->attackedNums));
        setText("Text_buff",
                getText("mail_data_mail_content_420", fmt::format("{:.2f}%", report->attackBonusRatio / 100.0)));
    }
};
REGISTER_VIEW(EmailEventMonsterInfo);

} // namespace brim
