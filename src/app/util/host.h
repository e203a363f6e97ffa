#pragma once

#include <string>
#include <string_view>

// The store channel of this build, and the phone's crash reporter.
namespace brim::utils {

bool isGooglePlay();
bool isMainOrJPChannel();
bool isMainLandAndroidChannelBuild();

/// For a fault that the game gets over. It is logged with the call stack, and on a phone also sent to the crash
/// reporter.
void reportException(std::string_view message);
/// On a phone, hands a message and the present call stack to the crash reporter.
void sendCrashReport(std::string_view message);
/// The present call stack, one frame a line, innermost first.
std::string stackTrace();

} // namespace brim::utils
