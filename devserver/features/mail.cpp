// The mailbox: mails with bodies in JSON, battle and scout reports, attachments and invitations.

#include "devserver/features/mail.h"

#include <algorithm>

#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/alliance.h"
#include "devserver/features/mailbox.h"
#include "platform/base/Json.h"
#include "protocol/change.h"
#include "protocol/json.h"
#include "protocol/mail.h"

namespace brim::server {

using namespace proto;
using namespace ProtocolConst;

namespace {

// Serves the mailbox's requests and files the game's reports as mails. Mailbox reads the mails
// from the account's notes when it is made and writes them all back when it is destroyed, so each
// handler makes one, changes mails through pointers into it and lets the scope's end save them.
// Two boxes open at once for one player would overwrite each other, the last destroyed winning.
// Handlers gather change items as they go and send these first, then the new unread counts, then
// their answer.
constexpr std::string_view kNotes = "mail";
// Bounds both a single request for more mails and what greet sends of each type.
constexpr int kPageSize = 20;
// The types that greet sends and unreadCounts counts; a mail of a type not listed here would be in
// neither.
constexpr std::array kTypes{EMAIL_TYPE_USR,       EMAIL_TYPE_UNION,         EMAIL_TYPE_FIGHT,
                            EMAIL_TYPE_EVENT,     EMAIL_TYPE_STUDIO,        EMAIL_TYPE_SYSTEM,
                            EMAIL_TYPE_ResReport, EMAIL_TYPE_MonsterReport, EMAIL_TYPE_AlienInvade};

} // namespace

namespace mails {
namespace {

// These words are saved in the notes and read back by Mailbox's constructor, so both places must
// change together.
constexpr std::string_view kindName(Kind kind) {
    switch (kind) {
    case Kind::Fight:
        return "fight";
    case Kind::Detect:
        return "detect";
    case Kind::DetectBu:
        return "detectbu";
    default:
        return "listed";
    }
}

} // namespace

// A kind that isn't recognised is read as Listed, which matches the default of kindName.
Mailbox::Mailbox(Player& player) : _player(player) {
    const Json& notes = player.account().notes[kNotes];
    _lastId = notes["last"].asInt();
    for (const Json& entry : notes["mails"].items()) {
        const std::string kind = entry["kind"].asString();
        _mails.push_back({kind == "fight"      ? Kind::Fight
                          : kind == "detect"   ? Kind::Detect
                          : kind == "detectbu" ? Kind::DetectBu
                                               : Kind::Listed,
                          entry["m"]});
    }
}

// Runs also when a handler leaves by an exception, so whatever was changed before the throw is
// saved too. That is why the handlers make their checks before they touch a mail.
Mailbox::~Mailbox() {
    Json mails = Json::array();
    for (const Stored& mail : _mails)
        mails.push(Json::object({{"kind", kindName(mail.kind)}, {"m", mail.message}}));
    _player.account().notes.set(kNotes, Json::object({{"last", _lastId}, {"mails", std::move(mails)}}));
}

// The pointers lead to the box's own mails: a change made through them is saved with the box, and
// they must not outlive it.
std::vector<Stored*> Mailbox::ofType(int type) {
    std::vector<Stored*> mails;
    for (Stored& mail : _mails)
        if (mail.type() == type)
            mails.push_back(&mail);
    // Newest first, and on equal times the higher id first. The tie-break gives one fixed order,
    // on which getMore relies to find where the last page ended.
    std::ranges::sort(mails, std::greater(), [](const Stored* mail) { return std::pair(mail->time(), mail->id()); });
    return mails;
}

SCEmailNotReadList Mailbox::unreadCounts() {
    SCEmailNotReadList counts;
    // A type without unread mails is reported too, with the number 0.
    for (const int type : kTypes) {
        const auto mails = ofType(type);
        counts.emailType.push_back({.pid = _player.basic().pid,
                                    .type = type,
                                    .number = static_cast<int>(std::ranges::count_if(
                                        mails, [](const Stored* mail) { return !mail->isRead(); }))});
    }
    return counts;
}

// Listed mails travel together in one message, left out if there are none, and go before all
// others whatever their place in `mails`. The other kinds each need a message of their own type.
void Mailbox::send(const std::vector<Stored*>& mails) {
    SCGetEmailListResp list;
    for (const Stored* mail : mails)
        if (mail->kind == Kind::Listed)
            list.stList.vEmail.push_back(fromJson<EMail>(mail->message));
    if (!list.stList.vEmail.empty())
        _player.send(list);
    for (const Stored* mail : mails) {
        switch (mail->kind) {
        case Kind::Listed:
            break;
        case Kind::Fight:
            _player.send(fromJson<SCFightResultEMail>(mail->message));
            break;
        case Kind::Detect:
            _player.send(fromJson<SCDetectEMail>(mail->message));
            break;
        case Kind::DetectBu:
            _player.send(fromJson<SCDetectBuEMail>(mail->message));
            break;
        }
    }
}

} // namespace mails

using namespace mails;

namespace {

void sendChanges(Player& player, std::vector<ItemChangeItem> items) {
    if (!items.empty())
        player.send(SCPlayerInfoChange{.vItems = std::move(items)});
}

// Where the mail's id goes depends on the code: markRead and remove pass it as the value with 0 as
// the id, while claim passes it as the id.
ItemChangeItem changeOf(int code, int id, int value) {
    return {code, static_cast<uint32_t>(id), static_cast<uint32_t>(value)};
}

/// Grants the attachment, once.
void claim(Player& player, Stored& mail, std::vector<ItemChangeItem>& changes) {
    // This is a copy of the mail's body, so edits to it count only once setBody has put them back.
    Json body = mail.body();
    // A body without the member reads as 0, so mails that carry nothing stop here as well.
    if (body["isCanGet"].asInt() != 1)
        return;
    for (const Json& reward : body["rewords"]["vRewards"].items())
        player.grant(reward["nExlID"].asInt(), reward["nCnt"].asInt64());
    // Clearing the mark is what keeps a second request from granting the same goods again.
    body.set("isCanGet", 0);
    mail.setBody(body);
    changes.push_back(changeOf(Email_Attachments_OPEN_STATE_CHANGE, mail.id(), 0));
}

// A mail that is already read adds no change item, so the client hears only of real changes.
void markRead(Stored& mail, std::vector<ItemChangeItem>& changes) {
    if (mail.isRead())
        return;
    mail.message.set("bRead", 1);
    changes.push_back(changeOf(EMAIL_CHANGE_READED, 0, mail.id()));
}

// Works in two ways: with -1 on the mails named in the request, skipping ids that aren't in the
// box, otherwise on every mail of the given type. Reading is always done, claiming only if asked
// for.
void check(Player& player, const CSCheckEmailReq& request) {
    Mailbox box(player);
    std::vector<ItemChangeItem> changes;
    const auto handle = [&](Stored& mail) {
        markRead(mail, changes);
        if (request.nGetAttch == 1)
            claim(player, mail, changes);
    };
    if (request.nCheckAllType == -1) {
        for (const EmailItem& item : request.vEmails)
            if (Stored* mail = box.find(item._id))
                handle(*mail);
    } else {
        for (Stored* mail : box.ofType(request.nCheckAllType))
            handle(*mail);
    }
    sendChanges(player, std::move(changes));
    // Counted after the marking, so that the numbers already reflect it.
    player.send(box.unreadCounts());
    player.send(SCCheckEmailResp{.nCheckAllType = request.nCheckAllType});
}

void remove(Player& player, const CSDelEmailReq& request) {
    Mailbox box(player);
    std::vector<ItemChangeItem> changes;
    for (const EmailItem& item : request.vEmails) {
        const Stored* mail = box.find(item._id);
        // A mail with goods still to claim is kept without an error. The answer is the same either
        // way, and only the change items tell which mails went.
        if (!mail || mail->hasUnclaimedAttachment())
            continue;
        // From here `mail` may point at nothing, so the lines below use the id from the request.
        box.remove(item._id);
        changes.push_back(changeOf(EMAIL_CHANGE_Del, 0, item._id));
    }
    sendChanges(player, std::move(changes));
    player.send(box.unreadCounts());
    player.send(SCDelEmailResp{.nOK = 1});
}

void getMore(Player& player, const CSGetMoreEmailReq& request) {
    Mailbox box(player);
    const auto mails = box.ofType(request.nType);
    auto from = mails.begin();
    // A page starts after the mail that the client names as its last, or at the newest for -1.
    // With 45 mails and pages of 20, naming the mail at index 19 brings 20 to 39, and naming the
    // one at 39 brings the last five. An id that isn't found leaves `from` at the end, so nothing
    // is added.
    if (request.nBeginEmailID != -1) {
        from = std::ranges::find(mails, request.nBeginEmailID, &Stored::id);
        if (from != mails.end())
            ++from;
    }
    // The clamp turns a negative count into 0 and a larger one than a page into 20; the minimum
    // stops at the end of the list.
    const auto count = std::min<ptrdiff_t>(std::clamp(request.nCnt, 0, kPageSize), mails.end() - from);
    box.send({from, from + count});
    player.send(SCGetMoreEmailResp{.nOK = 1, .nType = request.nType, .nAddCnt = static_cast<int>(count)});
}

void claimAttachment(Player& player, const CSGetEMailAttachmentsRewardReq& request) {
    Mailbox box(player);
    Stored& mail = required(box.find(request.id));
    // Checked here because claim passes silently over a mail with nothing to give, and the client
    // would then be told of a success.
    require(mail.hasUnclaimedAttachment(), ErrorCode::NotPossibleNow);
    std::vector<ItemChangeItem> changes;
    markRead(mail, changes);
    claim(player, mail, changes);
    sendChanges(player, std::move(changes));
    player.send(box.unreadCounts());
    player.send(SCGetEMailAttachmentsRewardResp{.nOk = 1});
}

void answerInvitation(Player& player, const CSInvitationJoinNoticeReq& request) {
    Mailbox box(player);
    Stored& mail = required(box.find(request.nEMailId));
    Json body = mail.body();
    // An invitation can be answered once: nOpt is 0 until then and 1 or 2 afterwards.
    require(body["subType"].asInt() == EMAIL_SUB_TYPE_INVIDE && body["nOpt"].asInt() == 0, ErrorCode::NotPossibleNow);
    const bool joins = request.nJoin == 1;
    // Only joining needs the player to be without an alliance; a member may still refuse.
    require(!joins || player.basic().nGangID <= 0, ErrorCode::NotPossibleNow);

    constexpr int kJoined = 1;
    constexpr int kRefused = 2;
    body.set("nOpt", joins ? kJoined : kRefused);
    // The answer is put into the mail before the alliance is entered, so a second request finds
    // nOpt set.
    mail.setBody(body);
    std::vector<ItemChangeItem> changes{
        changeOf(INVITATION_JOIN_OPT_STATE_CHANGE, mail.id(), joins ? kJoined : kRefused)};
    sendChanges(player, std::move(changes));
    // As a member who is let in: no conditions, no room, and no bubble of the newly joined.
    if (joins)
        enterAlliance(player, body["gangID"].asInt(), 1);
    player.send(SCInvitationJoinNoticeResp{.nOk = 1});
}

// Brings at most 20 mails of each of the nine types, so 180 in all; the rest come through getMore.
void greet(Player& player) {
    Mailbox box(player);
    std::vector<Stored*> newest;
    for (const int type : kTypes) {
        auto mails = box.ofType(type);
        // The list is sorted newest first, so cutting its end drops the oldest.
        mails.resize(std::min<size_t>(mails.size(), kPageSize));
        newest.insert(newest.end(), mails.begin(), mails.end());
    }
    box.send(newest);
    player.send(box.unreadCounts());
}

void mail(Features& features) {
    features.onRequest(check);
    features.onRequest(remove);
    features.onRequest(getMore);
    features.onRequest(claimAttachment);
    features.onRequest(answerInvitation);
    features.onLogin(greet);
}
REGISTER_FEATURE(mail);

} // namespace

// Looks for a mail with both the chat's id and the thread's type, since the id alone could belong
// to threads of two types. A found mail gets the new line, becomes unread and moves to the front
// by its time, but keeps its sender, icon and tag, so those three arguments matter only for a new
// one.
void updateThread(Player& player, int chatId, int threadType, const std::string& otherParty, const SIcon& otherIcon,
                  const std::string& line, const std::string& tag) {
    Mailbox box(player);
    for (Stored* mail : box.ofType(EMAIL_TYPE_USR)) {
        if (mail->body()["chatid"].asInt() != chatId || mail->body()["type"].asInt() != threadType)
            continue;
        mail->message.set("title", line);
        mail->message.set("bRead", 0);
        mail->message.set("nCreateTime", player.now());
        // A known thread needs only its changed line sent; a new one, below, is sent as a whole
        // mail.
        player.send(
            SCPlayerInfoChange{.vStrs = {{.nId = mail->id(), .nType = CHAT_LOG_CONTENT_CHANGE, .sChangeTo = line}}});
        player.send(box.unreadCounts());
        return;
    }
    const Json body = Json::object({{"type", threadType}, {"chatid", chatId}, {"gs", tag}});
    EMail mail{._id = box.nextId(),
               .nType = EMAIL_TYPE_USR,
               .nCreateTime = player.now(),
               .sender = otherParty,
               .title = line,
               .text = body.dump(),
               .stIcon = otherIcon};
    box.add({Kind::Listed, toJson(mail)});
    player.send(SCGetEmailListResp{.stList = {.vEmail = {mail}}});
    player.send(box.unreadCounts());
}

void deliverScoutReport(Player& player, const EmailDetectPara& report) {
    Postman post(player);
    // The 0 is the mail's age in seconds, so the report is dated now.
    post.deliver(post.report(Kind::Detect, SCDetectEMail{.text = report}, 0));
}

// The member names have to be spelled as they are here, "ResouceType" included, because
// resourceReport in the samples writes the same ones.
void deliverGatheringReport(Player& player, int tileId, int resource, int level, int64_t gain) {
    const Tile tile = utils::getPos(tileId);
    Postman post(player);
    post.deliver(post.listed(
        EMAIL_TYPE_ResReport,
        Json::object({{"x", tile.x}, {"y", tile.y}, {"ResouceType", resource}, {"Level", level}, {"Gain", gain}}), 0));
}

void deliverMonsterReport(Player& player, const AlienFight& fight) {
    const Tile tile = utils::getPos(fight.tileId);
    Json items = Json::array();
    for (const auto& [id, count] : fight.drops)
        items.push(Json::object({{"id", id}, {"num", count}}));
    // The number of kinds of items, not the sum of their counts.
    const int drops = static_cast<int>(fight.drops.size());
    Postman post(player);
    post.deliver(post.listed(EMAIL_TYPE_MonsterReport,
                             Json::object({{"x", tile.x},
                                           {"y", tile.y},
                                           {"MonsterID", fight.monsterId},
                                           {"Level", fight.level},
                                           {"Win", fight.isWon ? 1 : 0},
                                           {"Damage", fight.shipsLost},
                                           {"Power", fight.powerChange},
                                           {"Alive", fight.shipsLeft},
                                           {"dropGroup", Json::object({{"nCnt", drops}, {"vItems", std::move(items)}})},
                                           {"isFirstKill", fight.isFirstKill ? 1 : 0}}),
                             0));
}

// Filed among the fights but as a listed mail, told apart from others by its subType. Unlike the
// alien's report it gives the place as one tile id instead of x and y, and its drops come without
// a count.
void deliverEventMonsterReport(Player& player, const EventMonsterFight& fight) {
    Json items = Json::array();
    for (const auto& [id, count] : fight.drops)
        items.push(Json::object({{"id", id}, {"num", count}}));
    Postman post(player);
    post.deliver(post.listed(EMAIL_TYPE_FIGHT,
                             Json::object({{"subType", kEventMonsterSubType},
                                           {"id", fight.monsterId},
                                           {"pos", fight.tileId},
                                           {"dropGroup", Json::object({{"vItems", std::move(items)}})},
                                           {"exp", fight.experience},
                                           {"dmgTime", fight.multiple},
                                           {"leftHp", fight.hpLeft},
                                           {"lostHpRatio", fight.hpLost},
                                           {"attackedNums", fight.attacks},
                                           {"attackBonusRatio", fight.bonus}}),
                             0));
}

} // namespace brim::server
