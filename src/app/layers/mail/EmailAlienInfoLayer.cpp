/*
 * Builds rows for the first twenty mails of the alien siege type, each cloned from one model panel
 * and filled from the siege report that the mail carries. Everything happens once, in open:
 * nothing here listens for changes, so a siege that arrives later needs a new opening to show. The
 * rows keep the order in which the manager hands over the mails.
 */
#include "app/data/mail/EmailMgr.h"
#include "app/layers/mail/reports.h"
#include "app/routes/mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/labels.h"
#include "app/util/numbers.h"
#include "protocol/ProtocolConst.h"
#include "tables/map_monster_map_monster.h"

namespace brim {

/// The 20 newest alien sieges, as they were when it opened.
class EmailAlienInfoLayer final : public BasicLayer {
    static constexpr int kType = ProtocolConst::EMAIL_TYPE_AlienInvade;

public:
    void open(const route::EmailAlienInfoLayer&) {
        initFullUI("ui/Layer/mail_aliensiege_rep");
        constexpr size_t kShown = 20;
        // The request carries the type alone, so it does not depend on which rows are on the
        // screen.
        onTap("Button_clean", [this] {
            emailMgr().sendDelAllEmail(kType);
            close();
        });

        const Node& model = node("Panel_resrep");
        const auto mails = emailMgr().getEmailListByType(kType);
        // The limit counts mails, not rows: if 2 of the first 20 carry no siege report, 18 rows
        // appear.
        for (size_t n = 0; n < std::min(mails.size(), kShown); ++n) {
            const auto* siege = mails[n]->find<proto::MailAlienReport>();
            if (!siege)
                continue;
            Node& row = node("List_rows").addChild(cloneOf(model));
            row.setVisible(true);
            WidgetsOf widgets(row);
            // A win is exactly 1; any other value gives the defeat text.
            widgets.setText("Text_battleresult", getText(siege->nWin == 1 ? "VictoryTips" : "DefeatedTips"),
                            siege->nWin == 1 ? "met" : "short");
            utils::doLabelTime(&widgets.text("Text_Date"), &widgets.text("Text_Time"), siege->nTimeStamp);
            widgets.setImage("Image_alien", reports::monsterHead(siege->MonsterID));
            // A monster that the table does not know leaves the name empty, and the rest of the
            // row is still filled.
            const auto* monster = table::map_monster_map_monster::find(siege->MonsterID);
            widgets.setText("Text_alien_id", monster ? monster->map_monstername() : "");
            widgets.setText("Text_location", fmt::format("X: {} Y: {}", siege->x, siege->y));
            widgets.setText("Text_totalaliens_num", utils::thousands(siege->nTotalAliens));
            widgets.setText("Text_kill_num", utils::thousands(siege->nKills));
            widgets.setText("Text_killratio_num", std::to_string(siege->nKillRate) + "%");
            widgets.setText("Text_force_totalnum", utils::thousands(siege->nHurt));
            widgets.setText("Text_force_remainingnum", utils::thousands(siege->nPoints));
            widgets.setText("Text_power_changenum", utils::thousands(siege->nPower));
            widgets.setText("Text_force_woundednum", utils::thousands(siege->nDamage));
        }
        emailMgr().sendCheckEmail(kType);
    }
};
REGISTER_VIEW(EmailAlienInfoLayer);

} // namespace brim
