#pragma once

#include <map>

#include "app/data/ChangeItem.h"
#include "app/net/Listening.h"
#include "protocol/territory.h"

namespace brim {

/// What the player's own alliance has on the map: its buildings, their alarms, its flags and its super mines.
class UnionBuildings : public Listening<> {
public:
    /// Rows of the alliance building table.
    static constexpr int kCastleId = 10201;
    static constexpr int kFlagId = 10301;

    UnionBuildings();

    /// Takes any change item, and ignores those that are not about buildings or their alarms.
    void infoChangeMyUnionBuilding(const ChangeItem& change);
    void changeSuperMine(const ChangeItem& change);
    /// The player has left the alliance.
    void clearData();

    /// By table id.
    const std::map<int, proto::GangBDItem>& buildings() const { return _gangbuildingdata; }
    const proto::GangFlagInfo& flagInfo() const { return _gangFlagdata; }
    /// The buildings that are burning or damaged, by tile id.
    const std::map<int, proto::GangBDStatusItem>& alarms() const { return _gangFlagStatusdata; }
    /// By tile id.
    const std::map<int, proto::EliteMineItem>& superMines() const { return _gangSuperMine; }
    /// Flags need a castle that stands on the map.
    bool canbuildAllicanceBuilding() const;

private:
    void initMyBuildingData(const proto::GangBuilding& all);
    void addMyBuildingData(const proto::GangBDItem& building);
    void updateMyBdStatus(const proto::GangBDStatusItem& alarm);

    std::map<int, proto::GangBDItem> _gangbuildingdata;
    proto::GangFlagInfo _gangFlagdata;
    std::map<int, proto::GangBDStatusItem> _gangFlagStatusdata;
    std::map<int, proto::EliteMineItem> _gangSuperMine;
};

} // namespace brim
