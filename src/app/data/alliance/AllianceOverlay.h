#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/routes/territory.h"

// The bytes in which the alliance manager hands every castle and flag of the kingdom to the map's territory layer.
namespace brim::allianceOverlay {

/// Big-endian: a castle block, then a flag block, each a 2-byte length of 6 bytes an entry followed by its entries,
/// a 4-byte tile id and a 2-byte alliance id, in the tables' order. Empty tables give the 4 bytes 00 00 00 00. The
/// alliance id keeps its lowest 16 bits; a block holds at most `kMostEntries`, and entries past those are left out.
std::string encode(const TileOwners& castles, const TileOwners& flags);

/// The tables back, with each alliance id as its 16 bits read unsigned. Null for bytes that the layout does not
/// describe: cut short, a block length that is no multiple of 6, or bytes after the flags.
struct Tables {
    TileOwners castles;
    TileOwners flags;
};
std::optional<Tables> decode(std::string_view bytes);

/// An alliance id as the overlay carries it, so that the layer's own ids compare with the overlay's. None (0 or
/// less) stays none.
inline int carriedId(int gangID) {
    return gangID > 0 ? gangID & 0xFFFF : gangID;
}

inline constexpr size_t kEntryBytes = 6;
inline constexpr size_t kMostEntries = 0xFFFF / kEntryBytes;

} // namespace brim::allianceOverlay
