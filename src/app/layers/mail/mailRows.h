#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/data/mail/Mail.h"
#include "app/routes/ViewOpener.h"
#include "protocol/ProtocolConst.h"

// What the mailbox and its lists show of a mail, apart from the widgets that show it.
namespace brim::mailRows {

struct Category {
    int type;
    std::string_view panel;
};

/// The mailbox's categories, in the order in which it shows them.
inline constexpr std::array<Category, 9> kMailbox{{
    {ProtocolConst::EMAIL_TYPE_USR, "Panel_Message"},
    {ProtocolConst::EMAIL_TYPE_UNION, "Panel_Alliance"},
    {ProtocolConst::EMAIL_TYPE_FIGHT, "Panel_BattleReport"},
    {ProtocolConst::EMAIL_TYPE_EVENT, "Panel_Event"},
    {ProtocolConst::EMAIL_TYPE_STUDIO, "Panel_Brimwoldstudio"},
    {ProtocolConst::EMAIL_TYPE_SYSTEM, "Panel_System"},
    {ProtocolConst::EMAIL_TYPE_ResReport, "Panel_Resrep"},
    {ProtocolConst::EMAIL_TYPE_MonsterReport, "Panel_Monrep"},
    {ProtocolConst::EMAIL_TYPE_AlienInvade, "Panel_Aliensiegerep"},
}};

/// The texts of a mail's row. Those of battle reports are made from the report.
struct RowTexts {
    std::string title;
    std::string description;
    std::string description2;
};
RowTexts rowTexts(const Mail& mail);

/// The picture in a row's icon, if the mail's kind has one, and the frame behind it.
std::optional<std::string> rowIcon(const Mail& mail);
std::string_view rowIconBottom(int emailType);

/// The screen that shows the mail, if its kind has one.
std::optional<AnyRoute> detailRoute(const Mail& mail);

/// The name of an alliance building or a resource point, by its row of the building table.
std::string buildingName(int buildingType);
/// "Lv.3 Ember Behemoth"
std::string monsterLabel(int monsterId);
/// "X: 012 Y: 345"
std::string coordinates(int tileId);
/// "[X: 012 Y: 345]", set apart from the line around it, so that in a line that reads from the right it stays whole
/// and its brackets and colons keep their places.
std::string bracketedCoordinates(int tileId);

/// Plays the sound of opening mail, and opens the category's list or report screen.
void openCategory(int emailType);

} // namespace brim::mailRows
