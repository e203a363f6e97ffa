#pragma once

#include "app/rules/Resources.h"
#include "devserver/core/Account.h"
#include "devserver/core/Refusal.h"
#include "platform/base/containers.h"
#include "protocol/Message.h"
#include "protocol/ProtocolConst.h"

namespace brim::table {
class commander_lv_Sheet1;
}

namespace brim::server {

class World;

/// Ids of reward lists that are no items. Those below are the four resources.
namespace rewardId {
inline constexpr int kCredits = 100;
inline constexpr int kVipPoints = 101;
inline constexpr int kEnergy = 102;
inline constexpr int kExperience = 104;
/// Ids above this are materials.
inline constexpr int kLastItem = 500'000;
} // namespace rewardId

/// An account in the hands of one request, countdown or command. A handler simply changes the record: when it is done,
/// the differences go to the client as countdowns and change items, and after them what it has sent.
class Player {
public:
    Player(World& world, Account& account, int64_t now) : _world(world), _account(account), _now(now) {}

    World& world() const { return _world; }
    Account& account() const { return _account; }
    proto::SCUserData& user() const { return _account.user; }
    proto::PlayerData& data() const { return user().stData; }
    proto::PlayerBasicInfo& basic() const { return data().stBasic; }
    /// Unix seconds. For a countdown's job it is the moment at which that ended, however late the job runs.
    int now() const { return static_cast<int>(_now); }

    /// Follows the change items.
    void send(proto::Message message) { _after.push_back(std::move(message)); }

    /// All three take the ids of reward lists: a resource, a `rewardId`, an item or a material.
    int countOf(int id) const;
    void grant(int id, int64_t count);
    /// Refuses if the player has too few, or if the count is negative.
    void pay(int id, int64_t count);
    void pay(const Resources& cost);
    void payCredits(int64_t credits) { pay(rewardId::kCredits, credits); }
    /// For work done at once: as much of the cost as he holds, and the price that makes up for the rest.
    void payWithCredits(const Resources& cost, double price);

    /// Refuses a slot that the base lacks.
    proto::BuildingItem& building(int slot) const;
    /// Of the highest building of the type.
    int buildingLevel(int type) const;
    /// These three make the entry if there is none.
    proto::ForceUnit& force(int shipType) const;
    proto::TrapItem& trap(int trapType) const;
    proto::TechItem& tech(int unit) const;

    /// Answers its id. The server's `--speed` shortens it.
    int startCountdown(std::string job, int64_t seconds, int kind = 0, int position = 0);
    /// The pointer is good until a countdown is started or removed.
    Countdown* findCountdown(int id) const;
    /// Also clears the field that held the id.
    void removeCountdown(int& id);
    /// Its job runs before the answers go out, if this ends it. Refuses an id that is not running.
    void speedUp(int id, int64_t seconds);

private:
    friend class World;

    int& amountOf(int id) const;
    void addLevelPoints(int track, int64_t points);
    void reachCommanderLevel(const table::commander_lv_Sheet1& row);

    World& _world;
    Account& _account;
    int64_t _now;
    std::vector<proto::Message> _after;
};

/// The entry whose `key` is `value`, made if there is none.
template <class Entry>
Entry& entryFor(std::vector<Entry>& entries, int Entry::*key, int value) {
    if (!findBy(entries, key, value))
        entries.emplace_back().*key = value;
    return *findBy(entries, key, value);
}

/// The points from this level of the commander or of VIP to the next, or nothing at the top.
std::optional<int> pointsToNextLevel(int track, int level);

} // namespace brim::server
