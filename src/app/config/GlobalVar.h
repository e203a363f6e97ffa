#pragma once

#include <string>
#include <utility>

#include "app/config/BuildSettings.h"
#include "platform/base/Current.h"

namespace brim {

/// One run's copy of the build settings, and what the run learns about its device and its login.
class GlobalVar : public BuildSettings, public Current<GlobalVar> {
public:
    explicit GlobalVar(BuildSettings settings = {}) : BuildSettings(std::move(settings)) {}

    /// The store channel, one of the protocol's CHANNEL_ID constants.
    int ChannelID = 0;
    /// The device's country and language.
    std::string CountryCode;
    std::string LanguageCode;
    /// The language of the texts. Setting it switches every later lookup.
    std::string systemLanguage = "en";

    std::string deviceId;
    /// The id that a mainland channel's login gave.
    std::string OpenId;
    /// Whether the phone has Google's store, as its own layer has told the account service.
    bool PlayStoreFound = false;
    /// The game server typed at the developer login.
    std::string innerip;
    /// The portal has sent this account to the whitelist portal, which the next login scene is to ask.
    bool isWhitelistPending = false;
    /// From the portal: the store's page, and the address that it saw.
    std::string StoreUrl;
    std::string RemoteAddr;

    /// The player's own kingdom, and its cell in the grid of kingdoms (from 1).
    int ConnectServerID = 0;
    int mcRow = 0;
    int mcCol = 0;
    /// The day of the month of the login.
    int NowDay = 0;
    int nThroneOpenTimeStamp = 0;

    /// The name of the open analytics mission.
    std::string strFormat;
    int nGuideID = 0;
    /// Chosen in the opening story: 1 boy, 2 girl.
    int playerSex = 0;
};

inline GlobalVar& globalVar() {
    return GlobalVar::current();
}

} // namespace brim
