/*
 * Carries out gains, payments and waits directly on the account's record. One range of ids covers
 * resources, credits, energy, items and materials; `amountOf` finds the number behind an id, and
 * granting and paying build on it, while experience and VIP points turn into levels. Countdowns
 * are entered, moved or removed here, and `World` ends them. A refusal may come after part of a
 * change, so callers rely on `World::act` to put the account back.
 */
#include "devserver/core/Player.h"

#include "app/rules/buildings.h"
#include "devserver/core/World.h"
#include "tables/commander_lv_Sheet1.h"
#include "tables/items_Item.h"
#include "tables/vip_vip_score.h"

namespace brim::server {
namespace {

using namespace ProtocolConst;

int saturated(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

bool isResource(int id) {
    return id >= 0 && id < GAME_RESOURCE_TYPE_NUM;
}

bool isStacked(int id) {
    return !isResource(id) && (id < rewardId::kCredits || id > rewardId::kExperience);
}

std::vector<proto::itemData>& stacksFor(proto::SCUserData& user, int id) {
    return (id > rewardId::kLastItem ? user.stMaterial : user.stItem).vItems;
}

ErrorCode shortageOf(int id) {
    return isResource(id)             ? ErrorCode::NotEnoughResources
           : id == rewardId::kCredits ? ErrorCode::NotEnoughCredits
           : id == rewardId::kEnergy  ? ErrorCode::NotEnoughEnergy
                                      : ErrorCode::NotEnoughItems;
}

} // namespace

std::optional<int> pointsToNextLevel(int track, int level) {
    if (track == LEVEUP_TYPE_VIP)
        return table::vip_vip_score::find(level + 1) ? std::optional(table::vip_vip_score::get(level).Need_score())
                                                     : std::nullopt;
    // The row of a level holds the points for leaving it, so the last row's points lead nowhere:
    // without a row for `level + 1` there is no next level.
    return table::commander_lv_Sheet1::find(level + 1) ? std::optional(table::commander_lv_Sheet1::get(level).lv_exp())
                                                       : std::nullopt;
}

int& Player::amountOf(int id) const {
    if (isResource(id))
        return data().stResouce.vRes.at(id).nValue;
    if (id == rewardId::kCredits)
        return basic().nRMB;
    if (id == rewardId::kEnergy)
        return basic().nTili;
    // An item must have a row in the table, while a material is taken as it is. The ids 101, 103
    // and 104 have no amount and are refused.
    require(isStacked(id) && (id > rewardId::kLastItem || table::items_Item::find(id)));
    return entryFor(stacksFor(user(), id), &proto::itemData::nItemID, id).nCnt;
}

int Player::countOf(int id) const {
    if (!isStacked(id))
        return amountOf(id);
    // Looks without making an entry, so that asking leaves the record as it was.
    const auto* stack = findBy(stacksFor(user(), id), &proto::itemData::nItemID, id);
    return stack ? stack->nCnt : 0;
}

void Player::grant(int id, int64_t count) {
    if (count <= 0)
        return;
    if (id == rewardId::kExperience || id == rewardId::kVipPoints)
        return addLevelPoints(id == rewardId::kExperience ? LEVEUP_TYPE_LEVEL : LEVEUP_TYPE_VIP, count);
    int& amount = amountOf(id);
    amount = saturated(amount + count);
    if (isStacked(id)) {
        auto& stack = entryFor(stacksFor(user(), id), &proto::itemData::nItemID, id);
        stack.nUpdateTime = now();
        stack.bNew = 1;
    }
}

void Player::pay(int id, int64_t count) {
    require(count >= 0);
    require(count <= countOf(id), shortageOf(id));
    // The count is at most what he holds, so the cast loses nothing and the amount stays at 0 or
    // more.
    amountOf(id) -= static_cast<int>(count);
    // Paying 0 of an item that he lacks makes an entry in `amountOf`; it goes again here, like a
    // stack that is used up.
    std::erase_if(stacksFor(user(), id), [](const proto::itemData& stack) { return stack.nCnt == 0; });
}

void Player::pay(const Resources& cost) {
    for (int type = 0; type < Resources::kTypes; ++type)
        pay(type, cost[type]);
}

void Player::payWithCredits(const Resources& cost, double price) {
    // Rounded up: a price of 2.1 costs 3 credits. With 300 held of a cost of 500, the loop below
    // takes the 300.
    payCredits(static_cast<int64_t>(std::ceil(price)));
    for (int type = 0; type < Resources::kTypes; ++type)
        pay(type, std::min<int64_t>(cost[type], countOf(type)));
}

/// A level's skill points and rewards.
void Player::reachCommanderLevel(const table::commander_lv_Sheet1& row) {
    basic().nSkillPoints += row.sp_get();
    const std::pair<int, int> rewards[] = {{row.lvup_bonus1(), row.lvup_num1()}, {row.lvup_bonus2(), row.lvup_num2()},
                                           {row.lvup_bonus3(), row.lvup_num3()}, {row.lvup_bonus4(), row.lvup_num4()},
                                           {row.lvup_bonus5(), row.lvup_num5()}, {row.lvup_bonus6(), row.lvup_num6()}};
    for (const auto& [item, count] : rewards)
        if (item > 0 && count > 0)
            grant(item, count);
}

void Player::addLevelPoints(int track, int64_t points) {
    proto::LevelupItem& level = data().stLevelup.vItem.at(track);
    level.nSumValue = saturated(level.nSumValue + points);
    points += level.nValue;
    // One grant may cross several levels, and the rewards of each are given. With 50 points kept,
    // 100 granted and 120 needed, the level rises and 30 remain.
    for (std::optional<int> needed; (needed = pointsToNextLevel(track, level.nLevel)) && points >= *needed;) {
        points -= *needed;
        // At the top there is no next amount, so the last one stays as the maximum and caps the
        // value after the loop.
        level.nMax = pointsToNextLevel(track, ++level.nLevel).value_or(*needed);
        if (track == LEVEUP_TYPE_LEVEL)
            reachCommanderLevel(table::commander_lv_Sheet1::get(level.nLevel));
    }
    level.nValue = saturated(std::min<int64_t>(points, level.nMax));
}

proto::BuildingItem& Player::building(int slot) const {
    require(table::building_data_building_order::find(slot) != nullptr);
    return data().stBuilding.vItem.at(slot);
}

int Player::buildingLevel(int type) const {
    return rules::BuildingLevels(data().stBuilding)[type];
}

proto::ForceUnit& Player::force(int shipType) const {
    return entryFor(data().stForce.vForce, &proto::ForceUnit::nExlID, shipType);
}

proto::TrapItem& Player::trap(int trapType) const {
    return entryFor(data().stTrap.vTrap, &proto::TrapItem::nID, trapType);
}

proto::TechItem& Player::tech(int unit) const {
    return entryFor(data().stTech.vTech, &proto::TechItem::nUnit, unit);
}

int Player::startCountdown(std::string job, int64_t seconds, int kind, int position) {
    // Rounded up, and at least 1 below: 100 seconds at speed 3 last 34. As the start is `_now`, a
    // countdown begun in the job of another follows on from that one's end.
    const auto shortened = static_cast<int64_t>(std::ceil(static_cast<double>(seconds) / _world.options().speed));
    _account.countdowns.push_back({.id = ++_account.lastCountdownId,
                                   .job = std::move(job),
                                   .kind = kind,
                                   .position = position,
                                   .start = _now,
                                   .seconds = std::max(saturated(shortened), 1),
                                   .mayAskHelp = kind != 0});
    return _account.lastCountdownId;
}

Countdown* Player::findCountdown(int id) const {
    return findBy(_account.countdowns, &Countdown::id, id);
}

void Player::removeCountdown(int& id) {
    std::erase_if(_account.countdowns, [gone = std::exchange(id, 0)](const auto& each) { return each.id == gone; });
}

void Player::speedUp(int id, int64_t seconds) {
    Countdown& countdown = required(findCountdown(id));
    require(!countdown.hasEnded && seconds >= 0);
    // Moves the start back and leaves the length, by no more than what remains: 300 seconds spent
    // on the last 100 move it by 100.
    countdown.start -= std::min(seconds, countdown.end() - _now);
}

} // namespace brim::server
