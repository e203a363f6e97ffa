/*
 * Checks how a mail is shown in the list and opened: rowTexts gives its title and description,
 * rowIcon its picture and detailRoute its screen. The tests build Mail values by hand, with the
 * kind in nType, the sub-type in text.subType and any report or thread in details. Expected texts
 * go through getText too, so what is held is the choice of key and arguments, not the wording.
 */
#include "app/layers/mail/mailRows.h"

#include <gtest/gtest.h>

#include "app/config/text.h"
#include "app/routes/chat.h"
#include "app/routes/mail.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class MailRows : public testing::Test, public test::PlayerRun {
protected:
    MailRows() { logIn(); }

    // The sub-type is set in both the report and the mail's text. Kills (7) and losses (2) differ,
    // so swapping them in the description would fail.
    static Mail battle(int isWin, int isDefense, int enemyType = 1) {
        CFightResultInfo report{.subType = EMAIL_SUB_TYPE_FIGHT, .isWin = isWin, .isDefense = isDefense};
        report.enemyInfo.stIcon.nType = enemyType;
        report.mineInfo.killNum = 7;
        report.mineInfo.lossNum = 2;
        Mail mail{._id = 1, .nType = EMAIL_TYPE_FIGHT, .details = report};
        mail.text.subType = EMAIL_SUB_TYPE_FIGHT;
        return mail;
    }
};

TEST_F(MailRows, ABattleReportIsNamedAndPicturedByItsOutcome) {
    // Columns are isWin, isDefense, title key and picture: {0, 1} is a lost defence.
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {1, 0, "emailBattleTile3", "eml_xtb074.png"},
        {0, 0, "emailBattleTile4", "eml_xtb075.png"},
        {1, 1, "emailBattleTile1", "eml_xtb13.png"},
        {0, 1, "emailBattleTile2", "eml_xtb14.png"},
    };
    for (const auto& [isWin, isDefense, title, icon] : cases) {
        const Mail mail = battle(isWin, isDefense);
        EXPECT_EQ(mailRows::rowTexts(mail).title, getText(title));
        EXPECT_EQ(mailRows::rowTexts(mail).description, getText("KillAndLoseTips", 7, 2));
        EXPECT_EQ(mailRows::rowIcon(mail), icon);
    }
    // A won attack would be titled emailBattleTile3, but a flag as the enemy takes precedence and
    // adds the building's name.
    const Mail flag = battle(1, 0, RMAP_ITEM_TYPE_Flag);
    EXPECT_EQ(mailRows::rowTexts(flag).title, getText("emailBattleTile5", mailRows::buildingName(RMAP_ITEM_TYPE_Flag)));
}

TEST_F(MailRows, OnlyAllianceBuildingsCarryTheirAlliancesTag) {
    // Both reports carry "ORB", so the empty tag for type 301 can only come from the building's
    // type.
    for (const auto& [type, tag] : {std::pair(RMAP_ITEM_TYPE_Castle, "[ORB]"), std::pair(301, "")}) {
        Mail mail{.nType = EMAIL_TYPE_FIGHT,
                  .details = EmailDetectBu{
                      .subType = EMAIL_SUB_TYPE_DETECTBU, .sGangShortName = "ORB", .stIcon = {.nType = type}}};
        mail.text.subType = EMAIL_SUB_TYPE_DETECTBU;
        EXPECT_EQ(mailRows::rowTexts(mail).description,
                  getText("mail_scout_rep_9", std::string(tag), mailRows::buildingName(type)));
        EXPECT_EQ(mailRows::rowIcon(mail), "eml_xtb09.png");
    }
}

TEST_F(MailRows, EachKindOpensItsScreen) {
    Mail thread{._id = 4,
                .nType = EMAIL_TYPE_USR,
                .sender = "Vex",
                .details = MailThread{.type = SEND_EMIAL_TYPE_MASS, .chatid = 70, .gs = "ORB"}};
    // The title takes the thread's gs, "ORB", not its sender, "Vex".
    const auto mass = mailRows::detailRoute(thread);
    ASSERT_TRUE(mass);
    EXPECT_EQ(mass->find<route::ChatUserLayer>()->title, getText("emailMailAllTitle", "ORB"));
    EXPECT_EQ(mass->find<route::ChatUserLayer>()->channel, SEND_EMIAL_TYPE_MASS);

    Mail invitation{._id = 5, .nType = EMAIL_TYPE_UNION};
    invitation.text.subType = EMAIL_SUB_TYPE_INVIDE;
    EXPECT_EQ(mailRows::detailRoute(invitation)->name(), "EmailInviteLayer");
    // Only the sub-type changes here, so it alone decides that no route comes back.
    invitation.text.subType = 999;
    EXPECT_FALSE(mailRows::detailRoute(invitation)) << "an alliance mail of another kind has no screen";
    EXPECT_EQ(mailRows::detailRoute(Mail{.nType = EMAIL_TYPE_STUDIO})->name(), "EmailSystemInfoLayer");
}

} // namespace
} // namespace brim
