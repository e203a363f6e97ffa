#pragma once

#include <map>
#include <span>

#include "app/data/ChangeItem.h"
#include "app/data/mail/Mail.h"
#include "app/net/Listening.h"
#include "platform/base/Current.h"

namespace brim {

/// The client's copy of the mailbox. No request changes it by itself: that waits for the server's change items. The
/// mails in its lists are valid until the next message.
class EmailMgr : public Listening<>, public Current<EmailMgr> {
public:
    using Mails = std::vector<const Mail*>;

    EmailMgr();

    /// Takes any change item, and ignores those that are not about mail.
    void actionChange(const ChangeItem& change);
    /// Notes the player's answer to an alliance invitation.
    void changeEmailOpt(int id, int answer);
    /// Only for a type that the server's list of unread counts has named.
    void setUnreadNum(int type, int count);

    const Mail* find(int id) const;
    /// Newest first.
    Mails getEmailListByType(int type) const;
    bool isHaveEmailbyType(int type) const;
    /// The mails that have been announced since `clearAddContainer`, in the order of their arrival.
    Mails getAddedMails(int type) const;
    void clearAddContainer() { _addedIds.clear(); }
    /// As the server counts them, which includes mails that are not held.
    int getEmailUnReadNum(int type) const;
    int getTotalUnreadNum() const;

    /// Asks for the next page of older mails.
    void getMoreEmail(int type) const;
    /// Marks the held unread mails of a type as read.
    void sendCheckEmail(int type) const;
    void checkEmail(std::span<const int> ids, int checkAllType = kListedOnly, bool isGetGift = false) const;
    /// Reads every mail of a type and claims the attachments.
    void receiveAllEmail(int type) const;
    /// False if the mail is not held, or if its attachment is unclaimed, which a toast tells.
    bool delEmail(int id) const;
    void sendDelEmailList(std::span<const int> ids) const;
    /// Deletes every unlocked mail of a type.
    void sendDelAllEmail(int type) const;

private:
    static constexpr int kListedOnly = -1;

    template <class Push>
    void listenForReports();
    void onList(const proto::SCGetEmailListResp& list);
    void onChecked(const proto::SCCheckEmailResp& answer);
    void onDeleted(const proto::SCDelEmailResp& answer);
    void onUnreadCounts(const proto::SCEmailNotReadList& counts);
    void announce(int id, int type);

    std::map<int, Mail> _container;
    std::vector<int> _addedIds;
    /// By mail type.
    std::map<int, int> _unReadList;
};

inline EmailMgr& emailMgr() {
    return EmailMgr::current();
}

} // namespace brim
