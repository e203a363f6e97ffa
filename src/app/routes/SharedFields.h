#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ServerAddress.h"
#include "app/util/ServerGrid.h"
#include "app/util/tiles.h"
#include "platform/base/Current.h"
#include "platform/base/Owner.h"
#include "platform/base/Ref.h"
#include "protocol/records/DunResultInfo.h"
#include "protocol/records/Formation.h"

namespace brim {

class Node;

namespace proto {
struct PushGuideKillMos;
}

/// What screens and managers hand to each other during one run. A request is cleared by whoever carries it out.
struct SharedFields : Current<SharedFields> {
    // The base.

    /// The city's zoom.
    double scale = 1;
    /// The slot that the city is to scroll to when it next shows.
    std::optional<int> mainCityBuildingPos;
    /// Where rewards fly to, in world points: the bag, the experience bar, and the counter of each resource type.
    Vec2 PackagePos;
    Vec2 btnBagPos;
    Vec2 HeadPos;
    Handle<Node> btnBag;
    std::map<int, Handle<Node>> resPos;
    /// The ship that was produced last.
    Handle<Node> moveship;
    /// While the workshop's screen is open, the city hides the workshop and its timer.
    bool intoWorkShop = false;

    // Rewards and events.

    struct RunningActivity {
        /// -1 for none.
        int nID = -1;
        int nEndTime = 0;
    };
    std::optional<RunningActivity> ActivityTempData;
    bool isCanOpenActivityNotice = true;
    /// The `nPFNextTime` for which the rating prompt has been shown.
    int offeredRatingTime = 0;
    /// The title of the next screen that lists an item's rewards.
    std::string rewardTipsText;
    /// The commander's level that is still to be celebrated, and the levels gained.
    std::optional<int> curCommanderLevelUpValue;
    int curCommanderLevelOffsetValue = 0;

    // The campaign.

    int curDunID = 0;
    std::optional<proto::Formation> stFM;
    std::optional<proto::DunResultInfo> dunData;
    bool dunWin = false;
    /// Both say that the player comes back from a battle: to the pop-ups, and to the city.
    bool isInBattle = false;
    bool isBattleBack = false;
    /// Where the colour cycles of a battle's clouds go on from.
    size_t frontCloudColor = 0;
    size_t backCloudColor = 0;

    // Kingdoms.

    /// The kingdom whose map is viewed.
    std::optional<int> nowServerID;
    int myServerID = 0;
    std::optional<proto::ServerItem> myServer;
    std::vector<proto::ServerItem> serverList;
    std::optional<ServerGrid> serverListItem;

    // The world map, and what it is to show when it opens.

    double mapScale = 1;
    /// The kingdom's tiled map, read once and kept for every opening.
    Ref<Node> kingdomMap;
    struct Placement {
        int reCommndPos = 0;
        std::optional<int> buildType;
    };
    std::optional<Placement> alianceBuilding;
    /// A move next to the alliance's leader: the tile proposed, and the leader's.
    bool isUnionMoveCity = false;
    std::optional<int> reCommndPos;
    std::optional<int> UnionCommanderPos;
    bool isFirstEnterResMap = false;
    bool isTerritoryMoveCity = false;
    Callback<void()> immgrantMoveCallBack;
    bool isUseWormhole = false;
    bool isRebuildBase = false;

    // The guide.

    /// The tile id of the nearest object of a type, -1 if there is none.
    std::map<int, int> guideMapObject;
    std::shared_ptr<const proto::PushGuideKillMos> guideTrigerData;

    // The login.

    /// In the portal's order.
    std::vector<ServerAddress> gameServerList;
    std::optional<ServerAddress> curConnectServerInfo;
    std::optional<ServerAddress> connectSuccessServer;
    std::string smsVersionCode;

    // The settings.

    /// The push-notification switches as the server last sent them, by notification type.
    std::map<int, unsigned> pushNotificationValues;
};

inline SharedFields& shared() {
    return SharedFields::current();
}

} // namespace brim
