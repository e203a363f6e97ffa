#pragma once

#include <initializer_list>
#include <map>
#include <span>

// What research, the buffs that run and the skin in use do for the player's figures.
namespace brim::rules {

/// Kinds of effect, the rows of `Enhance_data`, that the base's figures follow.
namespace effect {
inline constexpr int kMarchingFleets = 1001;
inline constexpr int kFleetSize = 1002;
inline constexpr int kShipsPerBatch = 1003;
inline constexpr int kTrainingSpeed = 1004;
inline constexpr int kTrainingCost = 1005;
inline constexpr int kFleetSizeBonus = 1033;
inline constexpr int kBaseDefense = 2001;
inline constexpr int kDefenseBuildingSpeed = 2003;
inline constexpr int kDefenseCapacity = 2004;
inline constexpr int kDefensesPerBatch = 2019;
inline constexpr int kConstructionSpeed = 3001;
inline constexpr int kResearchSpeed = 3002;
inline constexpr int kRepairSpeed = 3005;
inline constexpr int kRepairCapacity = 3006;
inline constexpr int kRepairCost = 3009;
inline constexpr int kForgingSpeed = 3010;
/// Then one for each ship class, interceptors first.
inline constexpr int kClassTrainingSpeed = 3013;
inline constexpr int kClassCost = 3021;
inline constexpr int kDefenseCost = 3025;
inline constexpr int kDepotCapacity = 4010;
inline constexpr int kFleetLoad = 4011;
inline constexpr int kResourceOutput = 4012;
inline constexpr int kGatheringSpeed = 4013;
inline constexpr int kCreditGathering = 4009;
inline constexpr int kGatheringBoost = 9005;
inline constexpr int kFleetSizeBoost = 9006;
inline constexpr int kUpkeepReduction = 9007;
} // namespace effect

/// Effects summed by kind: per mille, or plain figures for the kinds of type 1.
class Effects {
public:
    void add(int kind, int value);
    /// 0 for a kind that nothing gives.
    int operator[](int kind) const;
    const std::map<int, int>& all() const { return _values; }

    /// A figure with these kinds applied: plain ones added, per-mille ones as shares of the figure, and both taken off
    /// for the kinds that reduce.
    double applied(double figure, std::initializer_list<int> kinds) const;
    /// A per-mille rate that starts at 1000: a speed, or a cost factor for the kinds that reduce. Never below 0.
    int rate(std::initializer_list<int> kinds) const;

private:
    std::map<int, int> _values;
};

/// `levelByUnit` holds the level of each technology that has one; `buffItems` the items that started the buffs that
/// run; `skin` the base's skin, 0 for none.
Effects effectsOf(const std::map<int, int>& levelByUnit, std::span<const int> buffItems, int skin);

/// A resource's own output kind: by resource type, antimatter first.
int outputEffect(int resourceType);
/// Its gathering kind on the map.
int gatheringEffect(int resourceType);

/// What a mine makes an hour above its level's `output`: per mille of it from research and from a boost that runs.
int mineBonus(int output, int resourceType, const Effects& effects, int boostPerMille);

/// The kinds that strengthen ships and defences in battle, which the player's battle buffs list.
std::span<const int> battleEffects();

} // namespace brim::rules
