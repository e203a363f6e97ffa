/*
 * Rebuilds a base at a saved guide step by replaying a table of changes onto the opening record.
 * Each row of kProgress names the step it starts from, the power and resource values that hold
 * from then on, and optionally a function for further changes. advanceScriptedBase runs the rows
 * in order up to the wanted step, passing them a Base, which holds references into the caller's
 * record and countdowns. Later rows build on earlier ones, so their order matters.
 */
#include "app/data/guide/scriptedBase.h"

#include "app/config/buildingIds.h"
#include "app/rules/guideEnd.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

constexpr int kMineStorage = 2400;
constexpr int kMineOutput = 240;
/// The interceptors that the guide trains at the dock.
constexpr proto::ForceUnit kFirstShips{.nExlID = 90000001, .nAlive = 600};

/// The parts of the record that the guide's steps change.
struct Base {
    proto::SCUserData& login;
    MineCountdowns& mines;
    // The references below are initialised in the order of their declaration, each from one above
    // it. crystal and electricity point into vRes, which must not be resized while a Base is in
    // use.
    proto::PlayerData& data = login.stData;
    proto::PlayerBasicInfo& basic = data.stBasic;
    proto::ResItem& crystal = data.stResouce.vRes.at(ProtocolConst::GAME_RESOURCE_TYPE_CRYSTAL);
    proto::ResItem& electricity = data.stResouce.vRes.at(ProtocolConst::GAME_RESOURCE_TYPE_ELEC);

    void build(size_t slot) { data.stBuilding.vItem.at(slot).nLevel = 1; }
    void setBatchSize(size_t producer, int size) { data.stBuInfo.stProd.vItem.at(producer).nPdMax = size; }

    // Grows the list if needed but never shrinks it. Place 3 in a list of one makes four entries,
    // with default ones at 1 and 2.
    void setCountdown(size_t place, const proto::CDItem& countdown) {
        auto& countdowns = login.stCD.vCDs;
        countdowns.resize(std::max(countdowns.size(), place + 1));
        countdowns[place] = countdown;
    }

    void setCommanderLevel(const proto::LevelupItem& level) {
        auto& tracks = data.stLevelup.vItem;
        tracks.resize(std::max<size_t>(tracks.size(), ProtocolConst::LEVEUP_TYPE_LEVEL + 1));
        tracks[ProtocolConst::LEVEUP_TYPE_LEVEL] = level;
    }

    /// Ships at home.
    void station(const proto::ForceUnit& ships) { data.stForce.vForce.push_back(ships); }
    void stationDefences(const proto::TrapItem& defences) { data.stTrap.vTrap.push_back(defences); }

    // Sets the count rather than adding to it, so a stack that is already there ends with exactly
    // this number.
    void setBagCount(int item, int count) {
        auto& stacks = login.stItem.vItems;
        const auto stack = std::ranges::find(stacks, item, &proto::itemData::nItemID);
        if (stack != stacks.end())
            stack->nCnt = count;
        else
            stacks.push_back({.nItemID = item, .nCnt = count});
    }

    // The countdown is copied into the record, so a later change to MineCountdowns needs another
    // setCountdown.
    void buildMine(size_t slot, size_t place, const proto::CDItem& filling) {
        build(slot);
        setCountdown(place, filling);
        // Mines are numbered from 0 here but their building slots from 1: slot 6 is entry 5. The
        // mine finds its countdown by id, not by place.
        auto& mine = data.stBuInfo.stRes.vItem.at(slot - 1);
        mine.nPdCDID = filling._id;
        mine.nResMax = kMineStorage;
        mine.nResSpeed = kMineOutput;
    }
};

/// What holds from a step on. A later one overwrites an earlier.
struct Progress {
    int fromStep;
    // An empty value keeps what the earlier rows or the opening record left.
    std::optional<int> power, crystal, electricity;
    // A plain function pointer, so the lambdas capture nothing and reach the record through Base.
    // It is null for rows that change only numbers, such as step 6.
    void (*apply)(Base&) = nullptr;
};

// clang-format off
constexpr Progress kProgress[] = {
    {3, 1085, 19900, {}, [](Base& base) {
        base.buildMine(1, 1, base.mines.crystalMine);
        base.crystal.nBasePdu = kMineOutput;
        base.data.stDaily.taskRewardInfo.vRewardState.at(0).nState = 1;
    }},
    {4, 1097, 19700, 19750, [](Base& base) {
        base.build(buildingSlot::kInterceptorDock);
        base.setBatchSize(0, 600);
    }},
    {5, {}, 19390, 19360, [](Base& base) {
        base.buildMine(6, 2, base.mines.firstPlant);
        base.electricity.nBasePdu = kMineOutput;
        base.basic.nSkillPoints = 3;
        // The plant's experience makes the commander level 3.
        base.setCommanderLevel({.nValue = 20, .nSumValue = 920, .nMax = 1200, .nLevel = 3});
        // A game left in the training comes back past it, to a first fight that needs the ships.
        base.station(kFirstShips);
    }},
    {6, 1147, 20160, 20590},
    {9, {}, 20360, 21040, [](Base& base) {
        base.basic.nTili = 95;
        base.data.stDun.nCurDunID = 110102;
    }},
    {10, 1152, {}, {}, [](Base& base) {
        base.build(buildingSlot::kSupplyCenter);
        base.basic.nFMUnitLimit = 2000;
    }},
    {11, {}, 21160, 22240, [](Base& base) { base.basic.nTili = 96; }},
    {12, 1154, 21060, {}, [](Base& base) {
        base.buildMine(7, 3, base.mines.secondPlant);
        // This also changes the caller's countdown, which getUserData writes back to the script.
        // The record still holds the copy from step 5, so place 2 is set again.
        base.mines.firstPlant.nCurFinTime = 2400;
        base.setCountdown(2, base.mines.firstPlant);
    }},
    {13, {}, 21160, 22240},
    {14, {}, {}, {}, [](Base& base) {
        base.build(buildingSlot::kRadar);
        // The second plant has stood since step 12, but the total output counts it only from here:
        // 2 * 240 = 480.
        base.electricity.nBasePdu = 2 * kMineOutput;
    }},
    {15, {}, 20735, {}},
    {17, 1181, {}, {}, [](Base& base) {
        base.build(buildingSlot::kDefenseCenter);
        base.setBatchSize(4, 200);
    }},
    {18, {}, 14655, 16335, [](Base& base) {
        // A game left after the defences were collected keeps them.
        base.stationDefences({.nID = rules::kGuideEnd.defenceType, .nCnt = rules::kGuideEnd.defences});
    }},
    // The third claim has been made: its resources, experience and speed-up stay with a game left after it.
    {21, {}, rules::kGuideEnd.crystal, rules::kGuideEnd.electricity, [](Base& base) {
        // The row for step 5 has already made this entry, since rows run in order. Only the
        // experience changes; the level stays 3.
        base.data.stLevelup.vItem.at(ProtocolConst::LEVEUP_TYPE_LEVEL).nValue = rules::kGuideEnd.experience;
        for (const auto& [item, count] : rules::kGuideEnd.bag)
            base.setBagCount(item, count);
    }},
};
// clang-format on

} // namespace

// Step 10 runs the rows 3, 4, 5, 6, 9 and 10: power ends at 1152 from row 10, crystal at 20360 and
// electricity at 21040 from row 9. A step below 3 changes nothing, and one above 21 gets the whole
// table. Call it once for a record, because a second pass would append the ships again.
void advanceScriptedBase(proto::SCUserData& login, MineCountdowns& mines, int step) {
    Base base{login, mines};
    for (const Progress& progress : kProgress) {
        // Stopping at the first later row relies on the table being sorted by fromStep.
        if (progress.fromStep > step)
            break;
        base.basic.nFP = progress.power.value_or(base.basic.nFP);
        base.crystal.nValue = progress.crystal.value_or(base.crystal.nValue);
        base.electricity.nValue = progress.electricity.value_or(base.electricity.nValue);
        if (progress.apply)
            progress.apply(base);
    }
}

} // namespace brim
