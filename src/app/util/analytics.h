#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// What the client tells the analytics service and the install and payment tracker. On the desktop, nothing.
namespace brim::analytics {

/// Both name the account by a digest of its token, which is a credential.
void setCrashReportUser(std::string_view userToken);
void onStart(std::string_view userToken, std::string_view serverName);
void setLevel(int level);
void onEvent(std::string_view key, std::initializer_list<std::pair<std::string, std::string>> values);

void beginMission(std::string_view name);
/// Both forget the name of the open mission, `globalVar().strFormat`.
void endMission(std::string_view name);
void failedMission(std::string_view name);

} // namespace brim::analytics
