#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brim {

/// Reports to the analytics service and to the install tracker, through the phone. The desktop reports nothing.
namespace AnalyticsManager {

/// The services get a one-way hash of the token, which is a credential.
void onStart(std::string_view userToken, std::string_view serverName);
void setLevel(int level);
void onEvent(std::string_view key, const std::map<std::string, std::string>& values);
void beginMission(std::string_view name);
void endMission(std::string_view name);
void failedMission(std::string_view name);

} // namespace AnalyticsManager

namespace utils {

/// Hands a message and the present call stack to the phone's crash reporter. The global error handler does this for
/// all that `reportError` is told.
void sendCrashReport(std::string_view message);

} // namespace utils
} // namespace brim
