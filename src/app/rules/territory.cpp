/*
 * Answers two kinds of questions about alliance territory: which tiles belong to whom and where a
 * building may stand, and how buildings and super mines change between messages. The first part
 * walks squares of tiles through `forEachTile`, and `CanBuild` expects an owner map such as
 * `territoryOwners` makes. The second part projects a stamped record to a given time, so nothing
 * has to be updated in between. Rates and most repair costs come from parameter rows, read anew on
 * each call.
 */
#include "app/rules/territory.h"

#include <algorithm>
#include <cmath>

#include "app/config/formatText.h"
#include "app/util/parameters.h"
#include "protocol/ProtocolConst.h"
#include "tables/alliance_building_data.h"

namespace brim::rules {
namespace {

// Both ends are included, so a castle's -6 to 5 covers 12 × 12 tiles and a flag's -2 to 2 covers 5
// × 5. Tiles off the map are skipped, not reported.
template <class Visit>
void forEachTile(Tile centre, Reach reach, Visit visit) {
    for (int dx = reach.from; dx <= reach.to; ++dx)
        for (int dy = reach.from; dy <= reach.to; ++dy)
            if (const Tile tile{centre.x + dx, centre.y + dy}; tile.isOnMap())
                visit(tile);
}

bool isInThroneSquare(Tile tile) {
    const auto inside = [](int coordinate) { return coordinate >= kThroneSquareFrom && coordinate <= kThroneSquareTo; };
    return inside(tile.x) && inside(tile.y);
}

} // namespace

// `try_emplace` keeps the first owner of a tile, so the order of the loops decides: castles go
// before flags, and the map yields smaller tile ids first.
TileOwners territoryOwners(const TileOwners& castles, const TileOwners& flags) {
    TileOwners owners;
    for (const auto& [tileId, alliance] : castles)
        forEachTile(utils::getPos(tileId), kCastleTerritory,
                    [&](Tile tile) { owners.try_emplace(tile.id(), alliance); });
    for (const auto& [tileId, alliance] : flags)
        forEachTile(utils::getPos(tileId), kFlagTerritory, [&](Tile tile) { owners.try_emplace(tile.id(), alliance); });
    return owners;
}

bool CanBuild(Site site, Tile tile, int allianceId, const TileOwners& owners) {
    if (allianceId <= 0 || !tile.isOnMap())
        return false;
    // A castle starts as allowed and a single bad tile refuses it; a flag starts as refused and a
    // single tile of its own alliance allows it.
    bool isAllowed = site == Site::Castle;
    if (site == Site::Castle) {
        forEachTile(tile, kCastleTerritory, [&](Tile covered) {
            const auto owner = owners.find(covered.id());
            // Because of the uneven reach, a castle clears the square with either coordinate at
            // 488 or less, or at 513 or more.
            if (isInThroneSquare(covered) || (owner != owners.end() && owner->second != allianceId))
                isAllowed = false;
        });
        return isAllowed;
    }
    // A flag's territory, widened by one, has to meet the alliance's own.
    forEachTile(tile, {kFlagTerritory.from - 1, kFlagTerritory.to + 1}, [&](Tile covered) {
        const auto owner = owners.find(covered.id());
        if (owner != owners.end() && owner->second == allianceId)
            isAllowed = true;
    });
    return isAllowed;
}

} // namespace brim::rules

namespace brim::rules {
namespace {

// Rows of para_client_client.
constexpr int kCastlePointsPerCredit = 83;
constexpr int kBurnPer100s = 85;
constexpr int kRecoveryPer100s = 86;
constexpr int kExtinguishPoints = 87;
constexpr int kExtinguishCredits = 88;
constexpr int kRepairPercent = 89;

constexpr double kSecondsPerHour = 3600;
constexpr int kHundredSecondsPerHour = 36;

/// A flag's price rises with every flag that stands.
constexpr Price kFirstFlag{.points = 20'000, .credits = 400};
// With three flags standing, the next costs 20,000 + 3 × 10,000 = 50,000 points or 400 + 3 × 200 =
// 1,000 credits.
constexpr Price kFlagRise{.points = 10'000, .credits = 200};

} // namespace

bool isBurning(int state) {
    return state % 10 == ProtocolConst::SHIP_STATUES_FIREING;
}

bool cannotBeBuilt(int state) {
    return state / ProtocolConst::BD_STATUES_CANNOTBlt % 10 == 1;
}

// The parameter counts per 100 seconds, and an hour has 36 of those: 10 becomes 360 per hour.
int burnPerHour() {
    return utils::getParaValue(kBurnPer100s) * kHundredSecondsPerHour;
}

int recoveryPerHour() {
    return utils::getParaValue(kRecoveryPer100s) * kHundredSecondsPerHour;
}

// The fire is applied first, then the recovery for the time after it. Say 500 burns for 1800
// seconds at 360 per hour, which leaves 320; an hour after the fire, at 72 per hour, it is 392, if
// the maximum allows.
double durabilityAt(const Durability& from, double now) {
    double value = from.current;
    double at = static_cast<double>(from.stamp);
    if (now <= at)
        return value;
    const double fireEnd = static_cast<double>(from.fireEnd);
    if (fireEnd > at) {
        const double burnt = std::min(now, fireEnd) - at;
        value = std::max(0.0, value - burnt * burnPerHour() / kSecondsPerHour);
        // While the fire lasts this equals `now`, so the recovery below adds nothing.
        at = std::min(now, fireEnd);
    }
    // What has burnt down recovers no more: the building has left the map.
    if (value <= 0)
        return 0;
    return std::min<double>(from.maximum, value + (now - at) * recoveryPerHour() / kSecondsPerHour);
}

std::optional<int64_t> burntOutAt(const Durability& from) {
    if (from.fireEnd <= from.stamp)
        return std::nullopt;
    // Rounded up to a whole second, so that the durability has reached 0 by then: 500 at 360 per
    // hour takes 5000 seconds.
    const auto out = from.stamp + static_cast<int64_t>(std::ceil(from.current * kSecondsPerHour / burnPerHour()));
    return out <= from.fireEnd ? std::optional(out) : std::nullopt;
}

std::optional<int64_t> recoveredAt(const Durability& from) {
    // A building that burns out never recovers, in line with `durabilityAt`.
    if (burntOutAt(from))
        return std::nullopt;
    // Recovery starts at the fire's end, or at the stamp if the fire was over by then. Missing 180
    // at 72 per hour takes 9000 seconds from there.
    const int64_t start = std::max(from.stamp, from.fireEnd);
    const double left = from.maximum - durabilityAt(from, static_cast<double>(start));
    if (left <= 0)
        return from.current < from.maximum ? std::optional(start) : std::nullopt;
    return start + static_cast<int64_t>(std::ceil(left * kSecondsPerHour / recoveryPerHour()));
}

int durabilityPercent(int current, int maximum) {
    if (maximum <= 0)
        return 100;
    // The product is widened to 64 bits because `current` × 100 could overflow an int. 5 of 1000
    // divides to 0 and is shown as 1.
    return std::max(1, static_cast<int>(int64_t{current} * 100 / maximum));
}

double durabilityFraction(int current, int maximum) {
    return maximum > 0 ? static_cast<double>(current) / maximum : 1.0;
}

Price extinguishPrice() {
    return {.points = utils::getParaValue(kExtinguishPoints), .credits = utils::getParaValue(kExtinguishCredits)};
}

Price repairPrice(int buildingId, double shown, int maximum, Price nextFlag) {
    if (maximum <= 0)
        return {};
    // The price is the missing share times the rate. A flag at 750 of 1000, at a rate of 50 % and
    // a next flag of 20,000 points or 400 credits, costs 2,500 points or 50 credits.
    const double missing = std::max(0.0, maximum - shown) / maximum;
    const double rate = utils::getParaValue(kRepairPercent) / 100.0;
    if (buildingId == kCastleBuilding) {
        const auto* row = table::alliance_building_data::find(kCastleBuilding);
        const double value = row ? row->building_score() : 0;
        // The credits below derive from these points after rounding, so the order of the two steps
        // affects the result.
        const auto points = static_cast<int64_t>(std::ceil(value * missing * rate));
        return {.points = points,
                .credits = static_cast<int64_t>(
                    std::ceil(static_cast<double>(points) / utils::getParaValue(kCastlePointsPerCredit)))};
    }
    if (buildingId == kFlagBuilding)
        return {.points = static_cast<int64_t>(std::ceil(static_cast<double>(nextFlag.points) * missing * rate)),
                .credits = static_cast<int64_t>(std::ceil(static_cast<double>(nextFlag.credits) * missing * rate))};
    return {};
}

Price nextFlagPrice(int placed) {
    const int64_t standing = std::max(placed, 0);
    return {.points = kFirstFlag.points + kFlagRise.points * standing,
            .credits = kFirstFlag.credits + kFlagRise.credits * standing};
}

// The pointers refer into `records` and hold only as long as its entries do. Equal shares stay in
// key order, and records without a maximum count as whole.
std::vector<const proto::GangBDStatusItem*> statusOrder(const std::map<int, proto::GangBDStatusItem>& records) {
    std::vector<const proto::GangBDStatusItem*> order;
    order.reserve(records.size());
    for (const auto& [tile, record] : records)
        order.push_back(&record);
    std::ranges::stable_sort(order, std::less(), [](const proto::GangBDStatusItem* record) {
        return durabilityFraction(record->nCurDur, record->nMaxDur);
    });
    return order;
}

MineClass classifyMine(const proto::EliteMineItem& mine, int gathererCap) {
    // Reloading is tested first, so it wins over any number of gatherers.
    if (mine.nState == ProtocolConst::RESOUCE_STATE_RELOAD)
        return MineClass::Reloading;
    return mine.nPlayerCnt >= gathererCap ? MineClass::Full : MineClass::Open;
}

bool isListedBefore(const MineOrder& a, const MineOrder& b) {
    constexpr int kAntimatter = 0, kAntimatterLast = 4, kMineFirst = 100;
    // Antimatter's type 0 would sort first, so it is moved to 4. Subtracting 100 puts the player's
    // own mines ahead of the rest: antimatter gathered by the player gets -96.
    const auto key = [](const MineOrder& mine) {
        return (mine.resourceType == kAntimatter ? kAntimatterLast : mine.resourceType) -
               (mine.isGatheredByMe ? kMineFirst : 0);
    };
    if (key(a) != key(b))
        return key(a) < key(b);
    return a.reserves > b.reserves;
}

int64_t reservesAt(int64_t reserve, int64_t stamp, int64_t runsOut, double now) {
    // This test must precede the next one, or a mine that nobody drains would count as empty.
    if (runsOut <= 0)
        return reserve;
    if (runsOut <= stamp)
        return 0;
    const double share =
        std::clamp((now - static_cast<double>(stamp)) / static_cast<double>(runsOut - stamp), 0.0, 1.0);
    // Rounding the drained part down keeps the result from falling short: 1000 draining over 3
    // seconds shows 667 after one.
    return std::max<int64_t>(0, reserve - static_cast<int64_t>(std::floor(static_cast<double>(reserve) * share)));
}

int64_t gatheredAt(int64_t got, int64_t load, int64_t stamp, int64_t full, double now) {
    if (full <= stamp)
        return load;
    const double share = std::clamp((now - static_cast<double>(stamp)) / static_cast<double>(full - stamp), 0.0, 1.0);
    // Rising from 100 to 200 over 3 seconds gives 133.3 after one, shown as 134.
    const auto gathered =
        static_cast<int64_t>(std::ceil(static_cast<double>(got) + static_cast<double>(load - got) * share));
    return std::min(gathered, load);
}

std::vector<const proto::MinerItem*> gathererOrder(const std::vector<proto::MinerItem>& miners, int ownPid) {
    std::vector<const proto::MinerItem*> order;
    order.reserve(miners.size());
    for (const proto::MinerItem& miner : miners)
        order.push_back(&miner);
    // The own fleet is compared before the weights, so it leads even with the smallest load. Equal
    // weights keep the order of `miners`, which the pointers refer into.
    std::ranges::stable_sort(order, [ownPid](const proto::MinerItem* a, const proto::MinerItem* b) {
        if ((a->pid == ownPid) != (b->pid == ownPid))
            return a->pid == ownPid;
        return a->nWeight > b->nWeight;
    });
    return order;
}

std::string taxText(int tax) {
    // Dividing by 100.0 keeps the fraction that an integer division would drop.
    return formatText("%.2f%%", tax / 100.0);
}

} // namespace brim::rules
