#pragma once

// An account's mailbox as the stand-in keeps it, for the features that file mails in it.

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/core/Player.h"
#include "platform/base/Json.h"
#include "protocol/json.h"
#include "protocol/mail.h"

namespace brim::server::mails {

/// The kinds in which a mail is stored and sent.
enum class Kind { Listed, Fight, Detect, DetectBu };

/// A mail as the mailbox keeps it.
struct Stored {
    Kind kind = Kind::Listed;
    /// The message or the `EMail`, as JSON.
    Json message;

    int id() const { return message["_id"].asInt(); }
    int type() const { return message["nType"].asInt(); }
    int time() const { return message["nCreateTime"].asInt(); }
    bool isRead() const { return message["bRead"].asInt() == 1; }
    bool isLocked() const { return message["bLock"].asInt() == 1; }
    /// A listed mail's body; null for a report.
    Json body() const {
        return kind == Kind::Listed ? Json::parse(message["text"].asString()).value_or(Json()) : Json();
    }
    void setBody(const Json& body) { message.set("text", body.dump()); }
    bool hasUnclaimedAttachment() const { return body()["isCanGet"].asInt() == 1; }
};

/// The account's mails, newest first, kept in its notes while this lives.
class Mailbox {
public:
    explicit Mailbox(Player& player);
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    int nextId() { return ++_lastId; }

    Stored& add(Stored mail) {
        _mails.push_back(std::move(mail));
        return _mails.back();
    }

    Stored* find(int id) {
        const auto at = std::ranges::find(_mails, id, &Stored::id);
        return at == _mails.end() ? nullptr : &*at;
    }

    void remove(int id) {
        std::erase_if(_mails, [id](const Stored& mail) { return mail.id() == id; });
    }

    /// Newest first; of equal times the later one first.
    std::vector<Stored*> ofType(int type);
    proto::SCEmailNotReadList unreadCounts();
    /// Sends mails as the client receives them: the listed ones in one list, each report on its own.
    void send(const std::vector<Stored*>& mails);

private:
    Player& _player;
    int _lastId = 0;
    std::vector<Stored> _mails;
};

/// Files mails in an account's mailbox, and brings them to the client as a new mail comes.
class Postman {
public:
    explicit Postman(Player& player) : _player(player), _box(player) {}

    int listed(int type, const Json& body, int age, std::string sender = {}, std::string title = {},
               proto::SIcon icon = {}) {
        const int id = _box.nextId();
        const proto::EMail mail{._id = id,
                                .nType = type,
                                .nCreateTime = _player.now() - age,
                                .sender = std::move(sender),
                                .title = std::move(title),
                                .text = body.dump(),
                                .nSubType = body["subType"].asInt(),
                                .stIcon = icon};
        _box.add({Kind::Listed, toJson(mail)});
        return id;
    }

    template <class Push>
    int report(Kind kind, Push push, int age) {
        push._id = _box.nextId();
        push.nType = ProtocolConst::EMAIL_TYPE_FIGHT;
        push.nCreateTime = _player.now() - age;
        push.nSubType = push.text.subType;
        if constexpr (requires { push.text.time; })
            push.text.time = push.nCreateTime;
        _box.add({kind, toJson(push)});
        return push._id;
    }

    /// Sends what has been added since, as a new mail comes.
    void deliver(int id) {
        if (Stored* mail = _box.find(id))
            _box.send({mail});
        _player.send(_box.unreadCounts());
    }

private:
    Player& _player;
    Mailbox _box;
};

} // namespace brim::server::mails
