/*
 * Turns a mail into what the mailbox shows of it: the row's texts and icon, and the route to the
 * screen that opens it. The choice rests on the mail's type, its sub type and the kind of report
 * it carries, and names come from the game's tables. When a table has no row, the functions return
 * an empty string or no value instead of failing, so callers must allow for both. They keep no
 * state; only openCategory has effects of its own, a sound and a new view.
 */
#include "app/layers/mail/mailRows.h"

#include "app/config/text.h"
#include "app/config/ui/mail.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/chat.h"
#include "app/routes/mail.h"
#include "app/util/tiles.h"
#include "framework/Audio.h"
#include "tables/alliance_building_index.h"
#include "tables/mail_data_mail_icon.h"
#include "tables/map_monster_map_monster.h"

namespace brim::mailRows {

using namespace ProtocolConst;

namespace {

/// Types from 200 to 400 are super mines and resource points, which belong to no alliance.
constexpr bool isNeutralPlace(int buildingType) {
    // Both ends belong to the range. The types 301 to 305 that gathering reports use fall inside
    // it.
    return buildingType >= 200 && buildingType <= 400;
}

constexpr bool isBuilding(const proto::SIcon& icon) {
    // An icon of a player and one of a building share the field nType. Above 10 it is a building
    // type and can go to buildingName; 10 itself still counts as a player's.
    return icon.nType > 10;
}

/// 0 attack won, 1 attack lost, 2 defence won, 3 defence lost.
int outcomeCode(const proto::CFightResultInfo& battle) {
    // rowIcon adds this code to an icon key, so the numbers must match the rows of the icon table.
    // A lost defence, isWin 0 and isDefense 1, gives 3.
    if (battle.isWin == 1)
        return battle.isDefense == 1 ? 2 : 0;
    if (battle.isWin == 0)
        return battle.isDefense == 1 ? 3 : 1;
    // An isWin other than 0 or 1 is treated as a won attack, so there is still a code to look up.
    return 0;
}

std::optional<std::string> iconFrame(int key) {
    const auto* row = table::mail_data_mail_icon::find(key);
    if (!row)
        return std::nullopt;
    std::string_view frame = row->mail_icon();
    // The table may write a frame name with a leading "#", which is not part of the name; only one
    // is taken off. A row with an empty cell gives an empty string, not the missing value that
    // stands for no row.
    if (frame.starts_with('#'))
        frame.remove_prefix(1);
    return std::string(frame);
}

} // namespace

std::string monsterLabel(int monsterId) {
    const auto* row = table::map_monster_map_monster::find(monsterId);
    return row ? getText("WorldMapMonsterLvTips", row->map_monsterlv(), row->map_monstername()) : std::string();
}

namespace {

/// The tag of the player's own alliance, or the one the thread was written with.
std::string massMailTag(const proto::MailThread& thread) {
    // The alliance's present data comes first, and the tag stored in the thread is used only when
    // there is none, as for a player without an alliance.
    if (const auto* mine = unionMgr().getUnionBasicData(playerinfoMgr().basic().nGangID))
        return mine->sShortName;
    return thread.gs;
}

RowTexts battleTexts(const Mail& mail) {
    // Sender and title are the starting point and stay in place when the mail carries none of the
    // reports below, or a scouting report of another sub type.
    RowTexts texts{.title = mail.sender, .description = mail.title};
    if (const auto* battle = mail.find<proto::CFightResultInfo>()) {
        const auto& enemy = battle->enemyInfo.stIcon;
        const bool won = battle->isWin == 1;
        // A building as the opponent always gets the wording of an attack, whatever isDefense
        // says, because the title then names the building. Against a player, isDefense chooses the
        // wording.
        texts.title = isBuilding(enemy)
                          ? getText(uiConfig::emailBattleTile(false, won, true), buildingName(enemy.nType))
                          : getText(uiConfig::emailBattleTile(battle->isDefense == 1, won));
        texts.description = getText("KillAndLoseTips", battle->mineInfo.killNum, battle->mineInfo.lossNum);
    } else if (const auto* scout = mail.find<proto::EmailDetectPara>()) {
        if (scout->subType == EMAIL_SUB_TYPE_DETECT) {
            // This is the one case that fills description2. The assignments in braces replace all
            // three texts, so in the others it ends up empty.
            texts = {getText("mail_scout_rep_1"), scout->playerName, getText("EmailBattleResTips")};
        } else if (scout->subType == EMAIL_SUB_TYPE_BEDETECT) {
            const std::string place = buildingName(scout->tarType);
            texts = {getText("mail_scout_rep_2", place), getText("mail_scout_rep_10", scout->playerName, place)};
        }
    } else if (const auto* building = mail.find<proto::EmailDetectBu>()) {
        const int type = building->stIcon.nType;
        // A building of type 301 gets no tag, while one outside the neutral range has its
        // alliance's short name in brackets in front, such as "[ABC]".
        const std::string tag = isNeutralPlace(type) ? "" : "[" + building->sGangShortName + "]";
        texts = {getText("mail_scout_rep_1"), getText("mail_scout_rep_9", tag, buildingName(type))};
    } else if (const auto* monster = mail.find<proto::MailEventMonsterReport>()) {
        texts = {getText("mail_data_sender_title_41"),
                 getText("mail_data_mail_content_411", monsterLabel(monster->id))};
    }
    return texts;
}

} // namespace

RowTexts rowTexts(const Mail& mail) {
    // Only battle mails have their texts made from a report; every other type shows its sender and
    // title as stored.
    if (mail.nType == EMAIL_TYPE_FIGHT)
        return battleTexts(mail);
    return {.title = mail.sender, .description = mail.title};
}

// Two lookups, of which the later one wins. A battle first gets the icon of its outcome, at the
// fight sub type times 1000 plus the code, so plus 1 for a lost attack. A row for the mail's own
// sub type then replaces it, and without such a row the first icon stays.
std::optional<std::string> rowIcon(const Mail& mail) {
    std::optional<std::string> icon;
    if (const auto* battle = mail.find<proto::CFightResultInfo>())
        icon = iconFrame(EMAIL_SUB_TYPE_FIGHT * 1000 + outcomeCode(*battle));
    if (auto bySubType = iconFrame(mail.text.subType))
        icon = std::move(bySubType);
    return icon;
}

std::string_view rowIconBottom(int emailType) {
    // The type itself is the index, so the array needs an entry for every type that is passed in.
    return uiConfig::emailIconBottom[emailType];
}

// Picks the screen by type first and then, for alliance and battle mails, by sub type. No value
// means that the mail has no screen of its own, and callers must check for that before opening.
std::optional<AnyRoute> detailRoute(const Mail& mail) {
    const int subType = mail.text.subType;
    switch (mail.nType) {
    case EMAIL_TYPE_USR: {
        const auto* thread = mail.find<proto::MailThread>();
        if (!thread)
            return std::nullopt;
        // A mass mail has the alliance's tag in its title and passes its type on to the chat
        // screen; any other thread is titled with the sender and leaves that field at its default.
        if (thread->type == SEND_EMIAL_TYPE_MASS)
            return AnyRoute(route::ChatUserLayer{thread->chatid, getText("emailMailAllTitle", massMailTag(*thread)),
                                                 SEND_EMIAL_TYPE_MASS});
        return AnyRoute(route::ChatUserLayer{thread->chatid, mail.sender});
    }
    case EMAIL_TYPE_UNION:
        if (subType == EMAIL_SUB_TYPE_ATENTIONS)
            return AnyRoute(route::EmailSystemInfoLayer{mail._id});
        if (subType == EMAIL_SUB_TYPE_INVIDE)
            return AnyRoute(route::EmailInviteLayer{mail._id});
        return std::nullopt;
    case EMAIL_TYPE_FIGHT:
        if (subType == EMAIL_SUB_TYPE_FIGHT)
            return AnyRoute(route::EmailBattleInfoLayer{mail._id});
        if (subType == EMAIL_SUB_TYPE_DETECT || subType == EMAIL_SUB_TYPE_BEDETECT)
            return AnyRoute(route::EmailScoutLayer{mail._id});
        if (subType == EMAIL_SUB_TYPE_DETECTBU)
            return AnyRoute(route::EmailFortScoutInfoLayer{mail._id});
        if (subType == kEventMonsterReportSubType)
            return AnyRoute(route::EmailEventMonsterInfo{mail._id});
        return std::nullopt;
    case EMAIL_TYPE_EVENT:
    case EMAIL_TYPE_STUDIO:
    case EMAIL_TYPE_SYSTEM:
        return AnyRoute(route::EmailSystemInfoLayer{mail._id});
    // Gathering, monster and alien reports end up here, because openCategory shows each of those
    // categories on a screen of its own instead of mail by mail.
    default:
        return std::nullopt;
    }
}

std::string buildingName(int buildingType) {
    const auto* row = table::alliance_building_index::find(buildingType);
    return row ? row->name() : std::string();
}

std::string coordinates(int tileId) {
    const Tile tile = utils::getPos(tileId);
    // Three digits are the least width, not a limit: 12 becomes "012", and 1205 keeps all four
    // digits.
    return formatText("X: %03d Y: %03d", tile.x, tile.y);
}

std::string bracketedCoordinates(int tileId) {
    // Between a left-to-right isolate and its end, which are drawn as nothing.
    return "\u2066[" + coordinates(tileId) + "]\u2069";
}

// Gathering and monster reports share one screen, which tells them apart by the type it is given.
// Any category not named here opens as an ordinary list, so a new one needs a case only if it has
// a special screen.
void openCategory(int emailType) {
    audio().playSound("sound/common_openmail.wav");
    switch (emailType) {
    case EMAIL_TYPE_ResReport:
    case EMAIL_TYPE_MonsterReport:
        UIMgr().pushView(route::EmailResMonsterLayer{emailType});
        break;
    case EMAIL_TYPE_AlienInvade:
        UIMgr().pushView(route::EmailAlienInfoLayer{});
        break;
    default:
        UIMgr().pushView(route::EmailListLayer{emailType});
    }
}

} // namespace brim::mailRows
