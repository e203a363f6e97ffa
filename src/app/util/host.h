#pragma once

#include <string_view>

// The store channel of this build, and the phone's crash reporter.
namespace brim::utils {

bool isGooglePlay();
bool isMainOrJPChannel();
bool isMainLandAndroidChannelBuild();

/// For a fault that the game gets over. It is logged, and on a phone also sent to the crash reporter.
void reportException(std::string_view message, std::string_view stackTrace = {});

} // namespace brim::utils
