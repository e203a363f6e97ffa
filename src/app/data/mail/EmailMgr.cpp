/*
 * Keeps the held mails by id, together with a separate list of unread counts by type, and sends
 * the requests that read, claim and delete mail. Mails enter through list answers and report
 * pushes, and both announce them by an event. Their later state comes mostly through actionChange,
 * so a request leaves the mailbox as it is until the server replies. The handlers update the data
 * first and send REFRESH_EMAIL_INFO afterwards.
 */
#include "app/data/mail/EmailMgr.h"

#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/mail.h"
#include "framework/Audio.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

namespace {

constexpr int kPageSize = 20;

void refresh() {
    eventMgr().sendMessage(event::REFRESH_EMAIL_INFO);
}

// Only the id is filled in; the other fields keep their defaults.
std::vector<proto::EmailItem> asItems(std::span<const int> ids) {
    std::vector<proto::EmailItem> items;
    for (const int id : ids)
        items.push_back({._id = id});
    return items;
}

// The flag is chosen by the caller: with bRead this gives the unread mails, with bLock the
// unlocked ones.
std::vector<int> idsWithout(const EmailMgr::Mails& mails, bool Mail::*flag) {
    std::vector<int> ids;
    for (const Mail* mail : mails)
        if (!(mail->*flag))
            ids.push_back(mail->_id);
    return ids;
}

} // namespace

// Serves the three report pushes, which share the fields used here. A report with a held id
// replaces that mail and is announced again, unlike a repeated mail in onList.
template <class Push>
void EmailMgr::listenForReports() {
    listen<Push>([this](const Push& push) {
        // The reference is to the stored mail, so the lines below complete it in place before it
        // is announced.
        Mail& mail = _container[push._id] = mailHead(push);
        mail.text.subType = push.text.subType;
        mail.details = push.text;
        announce(push._id, push.nType);
        eventMgr().sendMessage(event::REFRESH_GET_MORE);
        refresh();
    });
}

EmailMgr::EmailMgr() {
    listen<proto::SCGetEmailListResp>([this](const auto& list) { onList(list); });
    listen<proto::SCCheckEmailResp>([this](const auto& answer) { onChecked(answer); });
    listen<proto::SCDelEmailResp>([this](const auto& answer) { onDeleted(answer); });
    listen<proto::SCEmailNotReadList>([this](const auto& counts) { onUnreadCounts(counts); });
    // The answer only triggers a refresh; the lock itself is set by a change item in actionChange.
    listen<proto::SCLockEmailResp>([] { refresh(); });
    listenForReports<proto::SCFightResultEMail>();
    listenForReports<proto::SCDetectEMail>();
    listenForReports<proto::SCDetectBuEMail>();
}

void EmailMgr::onList(const proto::SCGetEmailListResp& list) {
    for (const proto::EMail& received : list.stList.vEmail) {
        auto mail = readMail(received);
        // A mail that readMail can't turn into a Mail also removes any held one with its id.
        // Otherwise insert_or_assign reports true only for a new id, so a mail received again is
        // updated without being announced.
        if (!mail)
            _container.erase(received._id);
        else if (_container.insert_or_assign(received._id, std::move(*mail)).second)
            announce(received._id, received.nType);
    }
    eventMgr().sendMessage(event::REFRESH_GET_MORE);
    refresh();
}

void EmailMgr::announce(int id, int type) {
    eventMgr().sendMessage(event::EMAIL_ADD, {.addID = id, .emailType = type});
    // Ids stay here until clearAddContainer, even if their mail is deleted in the meantime.
    _addedIds.push_back(id);
}

// Only an answer for a whole type changes mails here, marking them read with nothing left to
// claim. For listed ids, the read marks come as EMAIL_CHANGE_READED.
void EmailMgr::onChecked(const proto::SCCheckEmailResp& answer) {
    for (auto& [id, mail] : _container) {
        if (answer.nCheckAllType != kListedOnly && mail.nType == answer.nCheckAllType) {
            mail.bRead = true;
            mail.text.isCanGet = 0;
        }
    }
    refresh();
}

void EmailMgr::onDeleted(const proto::SCDelEmailResp& answer) {
    // Success only decides the sound and the toast. The mail leaves the container with
    // EMAIL_CHANGE_Del.
    if (answer.nOK == 1) {
        audio().playSound("sound/common_deletemail.wav");
        UIMgr().toast(getText("mail_delete_done"));
    }
    refresh();
}

void EmailMgr::onUnreadCounts(const proto::SCEmailNotReadList& counts) {
    // The new list replaces the old one, so a type it doesn't name counts as 0 from now on.
    _unReadList.clear();
    for (const auto& unread : counts.emailType)
        _unReadList[unread.type] = unread.number;
    refresh();
}

void EmailMgr::actionChange(const ChangeItem& change) {
    // The codes of the mail's own state name it by their value, the others by their id.
    Mail* byValue = findValue(_container, change.nChangeTo);
    Mail* byId = findValue(_container, change.nID);
    switch (change.nType) {
    case EMAIL_CHANGE_READED:
        if (byValue)
            byValue->bRead = true;
        break;
    case EMAIL_CHANGE_LOCK:
    case EMAIL_CHANGE_UNLOCK:
        if (byValue)
            byValue->bLock = change.nType == EMAIL_CHANGE_LOCK;
        break;
    case EMAIL_CHANGE_Del:
        _container.erase(change.nChangeTo);
        // Sent after the erase, and also when the mail wasn't held, so a listener can't look the
        // mail up any more.
        eventMgr().sendMessage(event::DELETE_EMAIL, change.nChangeTo);
        break;
    case CHAT_LOG_CONTENT_CHANGE:
        if (byId) {
            // New chat content makes the mail unread and gives it the current time, which moves it
            // up in getEmailListByType.
            byId->title = change.sChangeTo;
            byId->bRead = false;
            byId->nCreateTime = static_cast<int>(gameTime());
        }
        break;
    case Email_Attachments_OPEN_STATE_CHANGE:
        if (!byId)
            return;
        byId->text.isCanGet = change.nChangeTo;
        break;
    }
    refresh();
}

void EmailMgr::changeEmailOpt(int id, int answer) {
    Mail* mail = findValue(_container, id);
    // get_if gives null when the details are of another kind, so only an invitation takes the
    // answer. Nothing is sent to the server.
    if (auto* invitation = mail ? std::get_if<proto::InvitationJoinNotice>(&mail->details) : nullptr) {
        invitation->nOpt = answer;
        refresh();
    }
}

void EmailMgr::setUnreadNum(int type, int count) {
    if (int* unread = findValue(_unReadList, type))
        *unread = count;
    refresh();
}

const Mail* EmailMgr::find(int id) const {
    return findValue(_container, id);
}

EmailMgr::Mails EmailMgr::getEmailListByType(int type) const {
    Mails mails = valuesOf(_container, [&](const Mail& mail) { return mail.nType == type; });
    // Compares by time, then by id, both descending. Mails 7 and 9 from time 100 and mail 12 from
    // time 90 come out as 9, 7, 12. getMoreEmail relies on the oldest being last.
    std::ranges::sort(mails, std::greater(), [](const Mail* mail) { return std::pair(mail->nCreateTime, mail->_id); });
    return mails;
}

bool EmailMgr::isHaveEmailbyType(int type) const {
    return countValues(_container, [&](const Mail& mail) { return mail.nType == type; }) > 0;
}

EmailMgr::Mails EmailMgr::getAddedMails(int type) const {
    Mails mails;
    for (const int id : _addedIds)
        if (const Mail* mail = find(id); mail && mail->nType == type)
            mails.push_back(mail);
    return mails;
}

int EmailMgr::getEmailUnReadNum(int type) const {
    const int* unread = findValue(_unReadList, type);
    return unread ? *unread : 0;
}

int EmailMgr::getTotalUnreadNum() const {
    // The sum runs in 64 bits, so adding up the counts can't overflow an int on the way.
    int64_t total = 0;
    for (const auto& [type, unread] : _unReadList)
        total += unread;
    return static_cast<int>(total);
}

// The oldest held mail marks where the next page begins: with 9, 7, 12 held, the request names 12.
// With none held it sends -1.
void EmailMgr::getMoreEmail(int type) const {
    const Mails held = getEmailListByType(type);
    networkManager().send2Socket(proto::CSGetMoreEmailReq{
        .nCnt = kPageSize, .nType = type, .nBeginEmailID = held.empty() ? -1 : held.back()->_id});
}

// Sends the ids one by one as a list, not the type, and sends nothing when all held mails are
// read.
void EmailMgr::sendCheckEmail(int type) const {
    if (const auto unread = idsWithout(getEmailListByType(type), &Mail::bRead); !unread.empty())
        checkEmail(unread);
}

void EmailMgr::checkEmail(std::span<const int> ids, int checkAllType, bool isGetGift) const {
    networkManager().send2Socket(
        proto::CSCheckEmailReq{.nCheckAllType = checkAllType, .nGetAttch = isGetGift, .vEmails = asItems(ids)});
}

// The type goes out as nCheckAllType; an answer that carries it back makes onChecked update the
// held mails of that type.
void EmailMgr::receiveAllEmail(int type) const {
    // The server wants one id, which it does not read.
    checkEmail(std::array{1}, type, true);
}

// True means that the request was sent. The mail can still be found until the server's change item
// removes it.
bool EmailMgr::delEmail(int id) const {
    const Mail* mail = find(id);
    if (!mail)
        return false;
    if (mail->hasUnclaimedAttachment()) {
        UIMgr().toast(getText("canNotDellGiftEmail"));
        return false;
    }
    sendDelEmailList(std::array{id});
    return true;
}

void EmailMgr::sendDelEmailList(std::span<const int> ids) const {
    if (!ids.empty())
        networkManager().send2Socket(proto::CSDelEmailReq{.vEmails = asItems(ids)});
}

void EmailMgr::sendDelAllEmail(int type) const {
    // Only held mails are named, so older ones not yet fetched by getMoreEmail are not in the
    // request.
    const auto unlocked = idsWithout(getEmailListByType(type), &Mail::bLock);
    networkManager().send2Socket(proto::CSDelEmailReq{.vEmails = asItems(unlocked)});
}

} // namespace brim
