/*
 * Works out what the alliance screens show and charge for help requests, technologies, donations
 * and aid. The technology functions all go through allianceTechLevel(), whose null for a missing
 * level row is how they notice the last level. The prices and shares are plain arithmetic that
 * tolerates values out of range. Nothing is stored between calls.
 */
#include "app/rules/allianceLife.h"

#include <cmath>

#include <fmt/format.h>

#include "protocol/ProtocolConst.h"
#include "protocol/records/GangTechItem.h"
#include "tables/Enhance_data.h"
#include "tables/alliance_technology_data.h"
#include "tables/alliance_technology_index.h"
#include "tables/building_data_building_data.h"
#include "tables/building_data_building_index.h"
#include "tables/ship_ship.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::rules {
namespace {

using namespace ProtocolConst;

constexpr int kLevelsPerTechnology = 100;
/// A level that asks for this many points is out of reach, and the star that waits for it keeps still.
constexpr int kUnreachablePoints = 9'000'000;
constexpr int kWholeNumber = 1;
constexpr int kPerMille = 0;
constexpr int kPerMilleToo = 2;
constexpr double kCooldownCredits = 125;
constexpr double kCooldownSpan = 14'400;
constexpr int64_t kWholeTax = 1000;

} // namespace

std::optional<HelpSubject> helpSubject(int cdType, int pos) {
    switch (cdType) {
    case CDFUN_TYPE_BLDLVUP:
        // For a building, `pos` is the id of the level row itself, which leads on to the
        // building's name; the name and level come from two tables, and both rows must exist.
        if (const auto* level = table::building_data_building_data::find(pos))
            if (const auto* building = table::building_data_building_index::find(level->building_type()))
                return HelpSubject{std::string(building->building_name()), level->building_lv()};
        return std::nullopt;
    case CDFUN_TYPE_TECH:
        // Here too `pos` is a level row, and dividing by 100 gives the technology: 1203 is a level
        // row of technology 12.
        if (const auto* level = table::technology_data::find(pos))
            if (const auto* technology = table::technology_index::find(pos / kLevelsPerTechnology))
                return HelpSubject{std::string(technology->Name()), level->Level()};
        return std::nullopt;
    case CDFUN_TYPE_TRAIN:
        if (const auto* ship = table::ship_ship::find(pos))
            return HelpSubject{std::string(ship->ship_name()), 0};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

double helpShare(int helps, int most) {
    if (most <= 0)
        return 0;
    return std::clamp(static_cast<double>(helps) / most, 0.0, 1.0);
}

const table::alliance_technology_data* allianceTechLevel(int technology, int level) {
    if (level <= 0)
        return nullptr;
    return table::alliance_technology_data::find(technology * kLevelsPerTechnology + level);
}

TechState allianceTechState(const table::alliance_technology_index& technology, const proto::GangTechItem& state,
                            int underResearch) {
    if (underResearch == technology.id())
        return TechState::Researching;
    // The state holds the level reached, so the points and stars being collected belong to the
    // level above it. This row must be found before its points are read below.
    const auto* next = allianceTechLevel(technology.id(), state.nLevel + 1);
    if (!next)
        return TechState::Finished;
    if (state.nStar == technology.Star() && state.nCurGongxian == next->Points())
        return TechState::Ready;
    return TechState::Collecting;
}

bool isStarPulsing(const table::alliance_technology_index& technology, const proto::GangTechItem& state) {
    const auto* next = allianceTechLevel(technology.id(), state.nLevel + 1);
    return next && next->Points() < kUnreachablePoints && state.nCurGongxian != next->Points();
}

std::string allianceTechEffect(int technology, int level) {
    // At level 0 the kind is taken from level 1, so a technology not yet begun reads "0" or "0.0%"
    // and not an empty text.
    const auto* kindRow = allianceTechLevel(technology, std::max(level, 1));
    if (!kindRow)
        return {};
    const auto* kind = table::Enhance_data::find(kindRow->BffType());
    if (!kind)
        return {};
    int64_t sum = 0;
    // Each row holds only its own level's gain: rows of 25 and 30 per mille make 55 at level 2,
    // written "5.5%".
    for (int each = 1; each <= level; ++each)
        if (const auto* row = allianceTechLevel(technology, each))
            sum += row->BuffValue();
    switch (kind->Type()) {
    case kWholeNumber:
        return fmt::format("{}", sum);
    case kPerMille:
    case kPerMilleToo:
        return fmt::format("{:.1f}%", static_cast<double>(sum) / 10);
    default:
        return {};
    }
}

int64_t donationCooldownPrice(double secondsLeft) {
    if (secondsLeft <= 0)
        return 0;
    // One hour left costs 31.25 credits, rounded up to 32, and the last second still costs 1.
    return static_cast<int64_t>(std::ceil(secondsLeft * kCooldownCredits / kCooldownSpan));
}

int64_t aidArrives(int64_t amount, int taxPerMille) {
    const int64_t tax = std::clamp<int64_t>(taxPerMille, 0, kWholeTax);
    // Multiplying before dividing keeps the fraction until the end, where it is dropped: 999 at a
    // tax of 50 per mille brings 949. A negative amount brings nothing, as does a tax of 1000 or
    // more.
    return std::max<int64_t>(amount, 0) * (kWholeTax - tax) / kWholeTax;
}

} // namespace brim::rules
