#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace brim {

/// What the client tells the analytics service and the install and payment tracker. It only forwards, and holds
/// nothing; on the desktop it does nothing.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    /// Both name the account by a digest of its token, which is a credential.
    static void setCrashReportUser(std::string_view userToken);
    static void onStart(std::string_view userToken, std::string_view serverName);
    static void setLevel(int level);
    static void onEvent(std::string_view key, std::initializer_list<std::pair<std::string, std::string>> values);

    static void beginMission(std::string_view name);
    /// Both forget the name of the open mission, `globalVar().strFormat`.
    static void endMission(std::string_view name);
    static void failedMission(std::string_view name);
};

} // namespace brim
