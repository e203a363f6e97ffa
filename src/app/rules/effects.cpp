/*
 * Gathers bonuses from technologies, running buffs and the base skin into one sum per kind, then
 * applies chosen kinds to a figure. The sums are stored raw; whether a kind is plain or per mille,
 * and whether it reduces, is looked up in the effect table only when a figure is worked out.
 * Callers therefore build the sums first with `effectsOf` and name the kinds that matter to each
 * figure.
 */
#include "app/rules/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/rules/research.h"
#include "tables/Enhance_data.h"
#include "tables/baseskin_baseskin.h"
#include "tables/items_Item.h"
#include "tables/technology_data.h"

namespace brim::rules {
namespace {

constexpr int kPlainFigure = 1;
constexpr int kReduction = 0;
constexpr double kPerMille = 1000;

/// By resource type: antimatter, crystal, electricity, gas.
constexpr std::array kOutputEffects = {4007, 4001, 4003, 4005};
// Must keep the same order as the output kinds above, since the resource type indexes both.
constexpr std::array kGatheringEffects = {4008, 4002, 4004, 4006};

constexpr std::array kBattleEffects = {
    // Ships by class: attack, shield and hull, then against aliens, damage dealt and resisted, and when raiding.
    1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1022, 1023, 1024, 1025,
    // The whole fleet.
    1030, 1031, 1032,
    // Defences, the cannon and the garrison.
    2002, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2020, 2021, 2022,
    // The campaign, and the attack and shield boosts.
    7001, 7002, 7003, 9008, 9009};

struct Kind {
    bool isPlain = false;
    bool reduces = false;
};

// A kind without a row counts as per mille and increasing.
Kind kindOf(int id) {
    const auto* row = table::Enhance_data::find(id);
    return row ? Kind{.isPlain = row->Type() == kPlainFigure, .reduces = row->Sign() == kReduction} : Kind{};
}

} // namespace

void Effects::add(int kind, int value) {
    // Table rows without an effect carry kind 0 or value 0, and are dropped here so that callers
    // need not check.
    if (kind > 0 && value != 0)
        _values[kind] += value;
}

int Effects::operator[](int kind) const {
    const auto found = _values.find(kind);
    return found != _values.end() ? found->second : 0;
}

// Shares are summed before they are applied, so they don't compound: two of 100 turn 1000 into
// 1200, not 1210. Plain amounts come last and are not scaled: 200 with a share of 100 and a plain
// 5 gives 225.
double Effects::applied(double figure, std::initializer_list<int> kinds) const {
    double plain = 0, share = 0;
    for (const int id : kinds) {
        const Kind kind = kindOf(id);
        const double value = (kind.reduces ? -1 : 1) * (*this)[id];
        (kind.isPlain ? plain : share) += value;
    }
    return figure * (kPerMille + share) / kPerMille + plain;
}

int Effects::rate(std::initializer_list<int> kinds) const {
    return std::max(0, static_cast<int>(std::lround(applied(kPerMille, kinds))));
}

Effects effectsOf(const std::map<int, int>& levelByUnit, std::span<const int> buffItems, int skin) {
    Effects effects;
    // Each level's value is the whole effect at that level, not what it adds.
    for (const auto& [technology, level] : levelByUnit)
        if (const auto* row = techLevelRow(technology, level))
            effects.add(row->BffType(), row->BuffValue());
    // An item listed twice counts twice.
    for (const int itemId : buffItems)
        if (const auto* item = table::items_Item::find(itemId))
            effects.add(item->enhance(), item->enhance_value());
    if (const auto* look = table::baseskin_baseskin::find(skin))
        effects.add(look->buff_id(), look->buff_value());
    return effects;
}

int outputEffect(int resourceType) {
    // `at` throws for a type outside 0 to 3.
    return kOutputEffects.at(resourceType);
}

int gatheringEffect(int resourceType) {
    return kGatheringEffects.at(resourceType);
}

// Uses the raw sums, without the table's type or sign. The result rounds down: an output of 250 at
// 100 + 50 per mille gives 37.5, so 37.
int mineBonus(int output, int resourceType, const Effects& effects, int boostPerMille) {
    const double perMille =
        effects[outputEffect(resourceType)] + effects[effect::kResourceOutput] + static_cast<double>(boostPerMille);
    return static_cast<int>(std::floor(output * perMille / kPerMille));
}

std::span<const int> battleEffects() {
    return kBattleEffects;
}

} // namespace brim::rules
