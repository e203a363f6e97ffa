#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/ServerAddress.h"
#include "app/services/patch/PatchManifest.h"

// What the portal says. A field of the wrong type reads as one that is absent.
namespace brim {

/// The answer to "getpatch".
struct VersionAnswer {
    bool IsFromChina = false;
    bool NeedUpdateFromStore = false;
    std::string StoreUrl;
    PatchManifest patches;

    /// Nothing unless the body is a JSON object.
    static std::optional<VersionAnswer> parse(std::string_view body);
};

/// The answer to "getserip".
struct AccountAnswer {
    enum Result : int { ESucceed, ENeedUpdateApp, ENeedUpdatePatch, EMaintenance };

    /// A credential: never log it.
    std::string UserToken;
    int Ret = ESucceed;
    /// In seconds since 1970.
    double MaintenanceEndTime = 0;
    bool bWhitelist = false;
    bool DisableMessagePack = false;
    std::optional<int> ClientListenToPort;
    std::optional<int> GuideID;
    /// Without the entries that are no "host:port".
    std::vector<ServerAddress> Servers;
    std::string RemoteAddr;
    std::string sGameServer;

    /// Nothing unless the body is a JSON object with a token.
    static std::optional<AccountAnswer> parse(std::string_view body);
};

} // namespace brim
