#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

// The levels that the map's search asks for, for its screen and the stand-in alike.
namespace brim::rules {

/// The kinds of the search, by the server's numbers: antimatter, crystal, electricity, gas and credit points, then
/// aliens.
inline constexpr int kSearchKinds = 6;
/// The kind that a first search starts with.
inline constexpr int kFirstSearchKind = 1;

/// The highest level of a kind that may be searched for. The caps list the kinds in their order; a kind that they
/// leave out has 1.
int searchCap(std::span<const int> levelMax, int kind);

/// The kind that was chosen last, when it is one; the first kind before any.
int savedSearchKind(std::optional<int> saved);

/// The level that was chosen last for a kind; 1 before any.
int savedSearchLevel(const std::map<int, int>& saved, int kind);

/// Where the slider stands for a level, in per cent as it is (37.5 for 3 of 8). A saved level above the cap puts it at
/// the end.
double searchSliderPercent(int level, int cap);
/// The level at a place of the slider: never below 1.
int searchLevelAt(int percent, int cap);
/// One up while below the cap, one down while above 1. A level above the cap only comes down.
int searchLevelUp(int level, int cap);
int searchLevelDown(int level);
/// A typed level is taken when it is a number from 1 to the cap.
std::optional<int> typedSearchLevel(std::string_view text, int cap);

} // namespace brim::rules
