#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "protocol/player.h"

namespace brim::server {

/// A span of time that the client sees as a `CDItem`.
struct Countdown {
    int id = 0;
    /// The name under which a feature handles its end.
    std::string job;
    /// A CDFUN_TYPE, or 0; and the slot, research unit or ship type that it is about.
    int kind = 0;
    int position = 0;
    /// Speeding it up moves its start back.
    int64_t start = 0;
    int seconds = 0;
    bool mayAskHelp = false;
    /// Its job has run. It stays listed until somebody removes it.
    bool hasEnded = false;

    int64_t end() const { return start + seconds; }
    int elapsedAt(int64_t now) const;
    proto::CDItem toItem(int64_t now) const;
};

/// All that the server keeps of one player.
struct Account {
    /// Opens the account, so it is never logged.
    std::string token;
    std::vector<std::string> deviceIds;
    /// The login message, without its countdowns.
    proto::SCUserData user;
    std::vector<Countdown> countdowns;
    int lastCountdownId = 0;
    /// What features keep that the login message has no place for, each under a key of its own.
    Json notes = Json::object();
    /// Values of the record, by path, that a journey holds fixed.
    Json pins = Json::object();

    int pid() const { return user.stData.stBasic.pid; }

    Json toJson() const;
    static Account fromJson(const Json& json);
};

/// Sets the field at a path such as "stBuilding.vItem.26.nLevel". Throws if the record has none.
void setRecordField(proto::PlayerData& record, std::string_view path, const Json& value);

} // namespace brim::server
