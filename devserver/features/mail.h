#pragma once

#include <string>

#include "devserver/core/Player.h"
#include "protocol/mail.h"

namespace brim::server {

/// A player who writes to the account in the presets, and answers in chat.
inline constexpr int kVexPid = 9001;
/// The thread of alliance mail in the presets.
inline constexpr int kMassThread = 70001;
inline constexpr int kEventMonsterSubType = 210;

/// Files a thread's newest line in its mail, which is made if there is none.
void updateThread(Player& player, int chatId, int threadType, const std::string& otherParty,
                  const proto::SIcon& otherIcon, const std::string& line, const std::string& tag);

/// Files the report of a scout that has reached its target, and brings it as a new mail comes.
void deliverScoutReport(Player& player, const proto::EmailDetectPara& report);

} // namespace brim::server
