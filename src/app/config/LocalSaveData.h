#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/config/BuildSettings.h"
#include "app/config/ServerAddress.h"
#include "platform/base/Current.h"

namespace brim {

class Json;

/// What is kept on the device, under the names that the file uses. An empty field is left out of the file.
struct LocalSettings {
    /// The guide sequence reached, the highest step reported within it, and the sequence at which it was skipped.
    int nGuideID = 1;
    int Seq = 0;
    int endGuide = 0;

    // 1 once the player has seen the opening story, the alliance search and the active skills.
    std::optional<int> TotorialSeq;
    int joinAllaince = 0;
    std::optional<int> firstOpenSkill;

    // 1 is on.
    int soundBg = 1;
    int soundSfx = 1;
    bool isAutoTranslate = true;
    std::string systemLanguage;

    std::optional<int> chatType;
    /// The kind searched last on the map, and the level searched last for each kind.
    std::optional<int> curSearchType;
    std::map<int, int> curSearch;
    /// The day of the last daily VIP pop-up, and whether the product pop-up is still to follow it.
    std::optional<int> NowDay;
    std::optional<bool> isNotShowVIPInfo;
    /// The client's region, one of the protocol's CLIENT_REGION constants.
    std::optional<int> mainlandMask;

    /// A credential: never log it.
    std::string userToken;
    int gateServerType = GateServerType_Product;
    std::optional<ServerAddress> connectSuccessServer;
    std::string connectServer;

    /// The developer login's account: 1 a typed token, 2 the test device, 3 (or none) this device.
    std::optional<int> dataType;
    std::string testDeviceID;
    std::string DefaultGameServer;

    bool operator==(const LocalSettings&) const = default;
};

/// The settings of this run, and their file. Whoever changes a field calls `save`.
class LocalSaveData : public LocalSettings, public Current<LocalSaveData> {
public:
    explicit LocalSaveData(const BuildSettings& build = {});

    /// Reads the file, if there is one, and writes it back. A file that can't be read gives the defaults.
    void initGameData();
    /// As the file has them.
    Json toJson() const;
    /// A failure is only logged.
    void save() const;
    void removeAccountCacheFile() const;

private:
    std::string _key;
    std::string _salt;
};

inline LocalSaveData& gLocalSaveData() {
    return LocalSaveData::current();
}

} // namespace brim
