#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "devserver/core/Player.h"

// The server's days, which begin at its midnight, for the features that renew something each day.
namespace brim::server {

inline constexpr int kDaySeconds = 24 * 3600;

/// The server's next midnight, in its seconds.
inline int64_t nextMidnight(const Player& player) {
    return int64_t{player.now()} - player.now() % kDaySeconds + kDaySeconds;
}

/// The number of the server's day, which turns at its midnight.
inline int today(const Player& player) {
    return player.now() / kDaySeconds;
}

/// The moment that the account's notes keep under `key`, for a feature's clock: none until one is kept.
inline std::optional<int64_t> keptMoment(const Account& account, std::string_view key) {
    const Json& at = account.notes[key];
    return at.isNull() ? std::nullopt : std::optional(at.asInt64());
}

} // namespace brim::server
