/*
 * Fills one screen with report cards for a single mail category, and the same class serves
 * gathering reports and monster reports. The route's type picks the layout, and EmailMgr supplies
 * the mails. Scrolling to the bottom asks EmailMgr for more; REFRESH_GET_MORE then appends what
 * came in, and DELETE_EMAIL takes away cards whose mail EmailMgr no longer finds. Both handlers
 * work from _cards, which ties each mail id to its node, and the screen closes once that list is
 * empty.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/labels.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/widget/ScrollView.h"
#include "tables/items_Item.h"
#include "tables/map_monster_map_monster.h"

namespace brim {

using namespace ProtocolConst;

namespace {

/// The building type of a resource point, by the resource that it yields.
int pointType(const proto::MailResReport& report) {
    // A type given by the report itself wins, and the resource decides only when mapType is 0. So
    // mapType 0 with ResouceType 2 gives 302, while mapType 304 with ResouceType 2 stays 304. The
    // result is a row of the building table, where fillResource looks up the name.
    if (report.mapType != 0)
        return report.mapType;
    switch (report.ResouceType) {
    case 1:
        return 301;
    case 2:
        return 302;
    case 3:
        return 303;
    case 0:
        return 304;
    default:
        return 305;
    }
}

std::string location(int x, int y) {
    return fmt::format("X:{}  Y:{}", x, y);
}

} // namespace

/// Every gathering report, or every monster report, as a card of its own; newest first, older ones below as they come.
/// Opening it reads them all.
class EmailResMonsterLayer final : public BasicLayer {
public:
    void open(const route::EmailResMonsterLayer& route) {
        _type = route.emailType;
        // Both layouts must carry the same names for the list, the scroll view, the clean button
        // and the card template, since all the code from here on looks them up without regard to
        // the type.
        initFullUI(_type == EMAIL_TYPE_ResReport ? "ui/Layer/mail_res_rep" : "ui/Layer/mail_mons_rep");
        // This deletes the whole category, not one card. The cards themselves go only when
        // DELETE_EMAIL arrives and dropDeleted finds their mails gone.
        onTap("Button_clean", [this] { emailMgr().sendDelAllEmail(_type); });
        emailMgr().sendCheckEmail(_type);
        get<ScrollView>("ScrollView_resrep").setOnBottom(bind([this] { emailMgr().getMoreEmail(_type); }));
        listen(event::REFRESH_GET_MORE, [this] { addArrived(); });
        listen(event::DELETE_EMAIL, [this] { dropDeleted(); });

        for (const Mail* mail : emailMgr().getEmailListByType(_type))
            addCard(*mail);
        // The mails held so far have their cards by now, so the container of added mails is
        // emptied and the next REFRESH_GET_MORE starts from new arrivals only.
        emailMgr().clearAddContainer();
        if (_cards.empty())
            return close();
        Node& list = node("ScrollView_resrep");
        // The list is made invisible at once, stays so for 0.3 seconds and then fades in over
        // another 0.3.
        list.setOpacity(0);
        list.runAction(act::sequence(act::delay(0.3s), act::fadeIn(0.3s)));
    }

private:
    // Ties a card on screen to its mail by id rather than by pointer, so that an entry can still
    // be checked after its mail has been deleted.
    struct Card {
        int mailId;
        Handle<Node> node;
    };

    // Appends cards for the mails that came in. A mail that already has a card is skipped by its
    // id, so a mail reported twice is shown once. The container is emptied afterwards, or the next
    // refresh would go through the same mails again.
    void addArrived() {
        for (const Mail* mail : emailMgr().getAddedMails(_type))
            if (std::ranges::find(_cards, mail->_id, &Card::mailId) == _cards.end())
                addCard(*mail);
        emailMgr().clearAddContainer();
    }

    void dropDeleted() {
        // With cards for mails 11, 12 and 13 and mail 12 deleted, the predicate takes the node of
        // 12 off the screen and drops its entry, while 11 and 13 keep their order.
        std::erase_if(_cards, [](const Card& card) {
            if (emailMgr().find(card.mailId))
                return false;
            // The handle is tested first because it may no longer lead to a node; the entry is
            // dropped either way.
            if (card.node)
                card.node->removeFromParent();
            return true;
        });
        if (_cards.empty())
            close();
    }

    void addCard(const Mail& mail) {
        Node& card = node("List_cards").addChild(cloneOf(node("Panel_resrep")));
        // The copy gets a name of its own, which keeps it apart from the template that later calls
        // look up as "Panel_resrep".
        card.setName("Panel_card");
        card.setVisible(true);
        // The card is filled by the kind of report that the mail carries, not by _type.
        if (const auto* report = mail.find<proto::MailResReport>())
            fillResource(card, mail, *report);
        else if (const auto* fight = mail.find<proto::MailMonsterReport>())
            fillMonster(card, mail, *fight);
        _cards.push_back({mail._id, card});
    }

    // A stamp that gives no local time leaves both texts as the layout has them. The short form is
    // month and day with two digits each, so 3 July reads "07-03".
    static void showTime(WidgetsOf card, int stamp, bool isShortDate) {
        const auto time = utils::localTime(stamp);
        if (!time)
            return;
        card.setText("Text_Date", isShortDate ? fmt::format("{:02}-{:02}", time->month, time->day) : time->dateText());
        card.setText("Text_Time", time->timeText());
    }

    void fillResource(Node& node, const Mail& mail, const proto::MailResReport& report) {
        WidgetsOf card(node);
        card.setText("Text_location", location(report.x, report.y));
        utils::addPosListenr(card.text("Text_location"));
        showTime(card, mail.nCreateTime, true);
        const std::string point = mailRows::buildingName(pointType(report));
        // The level goes in front of the name only when it is above 0; a report with level 0 shows
        // the bare name.
        card.setText("Text_respoint",
                     report.Level > 0 ? getText("AttkLevelTips") + std::to_string(report.Level) + " " + point : point);
        // The resource's id doubles as its id in the item table. Without a row there the name is
        // empty and the icon stays as the layout has it, but the amount is still shown.
        const auto* item = table::items_Item::find(report.ResouceType);
        WidgetsOf info(node.get("Panel_info"));
        info.setText("Text_res_id", item ? item->name() : "");
        info.setText("Text_res_changenum", "+" + utils::thousands(report.Gain));
        if (item)
            info.setImage("Image_resicon", std::string(item->item_icon()) + ".png");

        Node& model = node.get("Panel_info1");
        for (const auto& drop : report.stDrop.vItems) {
            Node& row = node.addChild(cloneOf(model));
            row.get<ItemTile>("panel_material").showGoods(drop.id);
            const auto goods = utils::findGoods(drop.id);
            WidgetsOf(row).setText("Text_res_id", goods ? goods->name : "");
            WidgetsOf(row).setText("Text_res_changenum", "+" + utils::thousands(drop.num));
        }
        // The model goes last because every row is cloned from it. With no drops this leaves the
        // card without any drop row.
        model.removeFromParent();
    }

    void fillMonster(Node& node, const Mail& mail, const proto::MailMonsterReport& report) {
        WidgetsOf card(node);
        const auto* monster = table::map_monster_map_monster::find(report.MonsterID);
        const std::string name = monster ? monster->map_monstername() : "";
        card.setImage("Image_alien", reports::monsterHead(report.MonsterID));
        card.setText("Text_location", location(report.x, report.y));
        utils::addPosListenr(card.text("Text_location"));
        card.setText("Text_alien_lv", getText("AttkLevelTips") + std::to_string(report.Level));
        card.setText("Text_alien_id", name);
        showTime(card, mail.nCreateTime, false);
        // Only the value 1 is a victory. The result text, the defeat panel and the title all
        // follow this one flag, so they cannot disagree.
        const bool won = report.Win == 1;
        card.setText("Text_battleresult", getText(won ? "VictoryTips" : "LoseTips"), won ? "met" : "short");
        card.setShown("Panel_defeat", !won);
        card.setText("Text_des", formatText(getText("mail_mons_defeat"), name, report.Level));
        card.setShown("Text_Title", won);
        card.setShown("Panel_firstkill", report.isFirstKill == 1);

        card.setText("Text_force_woundednum", std::to_string(report.Damage));
        card.setText("Text_power_changenum", std::to_string(report.Power));
        // The total is what is left plus what was lost: 1200 alive and 300 damage give 1500. Alive
        // is widened to 64 bits before the addition, so the sum of two large counts does not
        // overflow an int.
        card.setText("Text_force_totalnum", std::to_string(int64_t{report.Alive} + report.Damage));
        card.setText("Text_force_remainingnum", std::to_string(report.Alive));

        Node& model = node.get("Panel_item1");
        for (const auto& drop : report.dropGroup.vItems) {
            Node& cell = node.get("Grid_drops").addChild(cloneOf(model));
            cell.get<ItemTile>("img_icon").showGoods(drop.id);
            const auto goods = utils::findGoods(drop.id);
            WidgetsOf(cell).setText("Text_item_id", goods ? goods->name : "");
            WidgetsOf(cell).setText("Text_item_changenum", "+" + utils::thousands(drop.num));
        }
        model.removeFromParent();
        // An empty grid is hidden as a whole, once its model has been removed.
        card.setShown("Grid_drops", !report.dropGroup.vItems.empty());
    }

    // Set once in open(), before anything else runs; the handlers use it for every later request
    // to EmailMgr.
    int _type = 0;
    std::vector<Card> _cards;
};
REGISTER_VIEW(EmailResMonsterLayer);

} // namespace brim
