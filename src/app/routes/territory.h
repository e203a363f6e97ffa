#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/util/tiles.h"
#include "framework/EventMgr.h"
#include "protocol/records/OtherAlianceInfo.h"
#include "protocol/records/RMap_Mobai.h"
#include "protocol/records/RMap_Obj.h"
#include "protocol/records/RMap_Res.h"

namespace brim {

/// Tile id to the alliance whose building stands there.
using TileOwners = std::map<int, int>;

/// The layer of the world map that draws the alliances' territories.
class TerritoryObserver {
public:
    /// Replaces everything that the layer holds with the castles and flags of an overlay (`allianceOverlay`) of
    /// `length` bytes.
    virtual void WriteGangData(std::string_view overlay, size_t length) = 0;
    /// The player's own alliance, 0 or less for none.
    virtual void setGangID(int gangID) = 0;
    virtual void AddGangDataBaoLei(int gangID, int tile) = 0;
    virtual void AddGangDataArrowTower(int gangID, int tile) = 0;
    virtual void DelGangDataBaolei(int tile) = 0;
    virtual void DelGangDataArrowTower(int tile) = 0;

protected:
    ~TerritoryObserver() = default;
};

namespace route {

/// Prices and builds an alliance flag on the tile.
struct AllianceBuildingFlagView {
    Tile tile;
};

} // namespace route

/// A change to the garrison of the building on tile `nPos`.
struct GarrisonChange {
    int nPos = 0;
    int value = 0;
};

namespace route {

/// A statue's alliance and the salutes it has had: the statue's record as the map last had it, beside its tile.
struct MoBaiLayer {
    int pos = 0;
    proto::RMap_Mobai statue;
};

/// One of the own alliance's castle and flags: its durability, fire, repair and removal.
struct AllianceBuildingInfoView {
    /// Given by the territory's card alone: the building's row, whose live record the screen then follows.
    std::optional<int> buildingId;
    int pos = 0;
    /// What the map shows of it, when the map opens it.
    std::optional<proto::RMap_Obj> mapObject;
};

/// A super mine: its owners and tax, what is left there, who gathers and what the player's own fleet has taken.
struct AllianceSupermineView {
    int pos = 0;
    /// The mine as the map has it.
    proto::RMap_Res point;
    /// The alliances of the kingdom on the map, when it is not the player's own.
    std::vector<proto::OtherAlianceInfo> otherAlliances;
};

/// The alliances whose statues have had the most salutes.
struct MoBaiRankLayer {};

/// The kingdom's leaderboards.
struct RankMainLayer {};

/// The garrison of the own alliance's castle or flag on this tile.
struct UnionCheckDefenseLayer {
    int pos = 0;
};

} // namespace route

namespace event {

/// With the table id of the building that has been added or replaced.
BRIM_EVENT(REFRESH_UNION_BUILDING, int);
BRIM_EVENT(REFESH_STATUS_BUILDING);
BRIM_EVENT(CHANGE_SUPER_MINE);
/// The value is the troop that has left.
BRIM_EVENT(CHECK_DEFENSE_DELTROOP, GarrisonChange);
/// The value is the garrison's size.
BRIM_EVENT(CHECK_DEFENSE_CurDef, GarrisonChange);
/// The value is its maximum.
BRIM_EVENT(CHECK_DEFENSE_MaxDel, GarrisonChange);

} // namespace event
} // namespace brim
