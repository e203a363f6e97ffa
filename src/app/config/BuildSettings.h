#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

enum GateServerType : int { GateServerType_Dev = 1, GateServerType_ProductTest = 2, GateServerType_Product = 3 };

/// What a build is configured with. Every address defaults to this machine; the command line and tests change a copy
/// and hand it to the application.
struct BuildSettings {
    static constexpr const char* kLoopbackPortal = "127.0.0.1:30020/qev/url_get/online/world";

    std::string Version = "0.10.11";
    std::string Revision = "35003";
    /// 0 release, 1 less, 2 verbose. Above 0 the game starts at the developer login and shows server errors raw.
    int debugLevel = 0;
    bool CheckMainlandMask = false;
    /// Whether entering the city offers the day's pop-ups (the VIP notice, the sign-in, a pack). Journeys that are not
    /// about them turn them off, so that a restart finds the city bare.
    bool dailyPopUps = true;
    /// A debugging aid of the campaign's fights: every missile and torpedo also draws its curve as a line.
    bool skill_missle_line_see = false;

    /// The portal entries of each server type, tried in turn. An entry is "host[:port][/path]".
    std::array<std::vector<std::string>, 3> GateServerList{{{kLoopbackPortal}, {kLoopbackPortal}, {kLoopbackPortal}}};
    std::string whitelistPortal = kLoopbackPortal;
    /// What the developer login offers first.
    std::string defaultGameServer = "127.0.0.1";
    std::string inviteEndpoint = "http://127.0.0.1:30020/invite";
    std::string profilePictureEndpoint = "https://127.0.0.1";

    /// The Ed25519 key that signs patches, in hexadecimal. Without one, no patch is trusted.
    std::string patchPublicKey;
    /// The same in every build that has to read the same settings files.
    std::string settingsKey = "vuq";
    std::string settingsSalt = "bwld";

    /// An unknown type has the product's list.
    std::vector<std::string>& portals(int gateServerType);
    /// Replaces every list, and the whitelist portal. No entries change nothing.
    void usePortals(const std::vector<std::string>& entries);
    /// Takes "name=value" for a field that is no list. Throws on an unknown name and on a value that does not fit.
    void assign(std::string_view assignment);
};

} // namespace brim
