/*
 * Packs the castle and flag tables into one byte string and unpacks it again, checking the layout
 * on the way back.
 */
#include "app/data/alliance/AllianceOverlay.h"

#include "protocol/WireBuffer.h"

namespace brim::allianceOverlay {

namespace {

constexpr size_t kLengthBytes = 2;
constexpr size_t kTileBytes = 4;
constexpr size_t kAllianceBytes = 2;

void writeBlock(proto::WireWriter& out, const TileOwners& buildings) {
    // The cap keeps the length within its two bytes: 10922 entries take 65532 bytes, one more
    // would need 65538.
    const size_t count = std::min(buildings.size(), kMostEntries);
    out.writeNumber(static_cast<uint32_t>(count * kEntryBytes), kLengthBytes);
    size_t written = 0;
    for (const auto& [tile, gangID] : buildings) {
        if (written++ == count)
            break;
        out.writeNumber(static_cast<uint32_t>(tile), kTileBytes);
        out.writeNumber(static_cast<uint32_t>(gangID), kAllianceBytes);
    }
}

bool readBlock(proto::WireReader& in, TileOwners& buildings) {
    const size_t length = in.readNumber(kLengthBytes);
    // Checked before any entry is read, so the loop below cannot run past the end. A length of 12
    // means two entries.
    if (in.isCutShort() || length % kEntryBytes != 0 || length > in.remaining())
        return false;
    for (size_t entry = 0; entry < length / kEntryBytes; ++entry) {
        const auto tile = static_cast<int>(in.readNumber(kTileBytes));
        buildings[tile] = static_cast<int>(in.readNumber(kAllianceBytes));
    }
    return true;
}

} // namespace

std::string encode(const TileOwners& castles, const TileOwners& flags) {
    std::string bytes;
    bytes.reserve(2 * kLengthBytes + kEntryBytes * (castles.size() + flags.size()));
    proto::WireWriter out(bytes);
    writeBlock(out, castles);
    writeBlock(out, flags);
    return bytes;
}

std::optional<Tables> decode(std::string_view bytes) {
    proto::WireReader in(bytes);
    Tables tables;
    // The order matters: the flags' length stands right after the last castle, so a bad first
    // block ends the reading.
    if (!readBlock(in, tables.castles) || !readBlock(in, tables.flags) || in.remaining() != 0)
        return std::nullopt;
    return tables;
}

} // namespace brim::allianceOverlay
