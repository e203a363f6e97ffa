#pragma once

// The arithmetic of an alliance's daily life: help requests, technology and its donations, shared by the screens and
// the stand-in server.

#include <cstdint>
#include <optional>
#include <string>

namespace brim {

namespace proto {
struct GangTechItem;
} // namespace proto

namespace table {
class alliance_technology_data;
class alliance_technology_index;
} // namespace table

namespace rules {

/// What a help request is about: the name from its table, and the level where the kind has one.
struct HelpSubject {
    std::string name;
    int level = 0;
};
/// Null when the tables lack the row that `pos` names, or the kind has no subject (a repair).
std::optional<HelpSubject> helpSubject(int cdType, int pos);
/// The share of a help bar, from 0 to 1. A request that may receive no help shows an empty bar.
double helpShare(int helps, int most);

/// An alliance technology's level row: technology * 100 + level. Null at level 0 and past the last level.
const table::alliance_technology_data* allianceTechLevel(int technology, int level);

enum class TechState { Researching, Finished, Ready, Collecting };
/// The first state that applies: under research, without a next level, with stars and points full, or collecting.
TechState allianceTechState(const table::alliance_technology_index& technology, const proto::GangTechItem& state,
                            int underResearch);
/// Whether the last lit star pulses: the points are not yet full and a next level exists. A level that asks for
/// 9,000,000 points or more counts as none.
bool isStarPulsing(const table::alliance_technology_index& technology, const proto::GangTechItem& state);

/// The sum of the buff over levels 1 to `level`, written by its kind: a whole number, or tenths of a per cent with one
/// decimal. Empty for a kind that is neither, and for a technology without levels.
std::string allianceTechEffect(int technology, int level);

/// Credits that end a blocking donation cooldown: 125 for each 4 hours, rounded up.
int64_t donationCooldownPrice(double secondsLeft);

/// What arrives of an amount sent as aid, after the tax in per mille.
int64_t aidArrives(int64_t amount, int taxPerMille);

} // namespace rules
} // namespace brim
