/*
 * Packs files into a zip archive in memory and unpacks them again. Writing builds the file records
 * and the directory side by side, then joins them and adds the end record. Reading goes the other
 * way: from the end record to the directory, and from each directory entry to its file's bytes.
 * Running past the archive's end throws inside the cursor, and the public reader turns that into
 * an empty answer.
 */
#include "platform/base/zip.h"

#include <stdexcept>

#include "platform/base/Errors.h"
#include "platform/base/codec.h"

namespace brim::zip {
namespace {

constexpr std::string_view kFileMark = "PK\3\4", kEntryMark = "PK\1\2", kEndMark = "PK\5\6";
// A zip date keeps the month from bit 5 up and the day below it, with years counted from 1980, so
// 1 << 5 | 1 is 0x21. A fixed date keeps the clock out of the archive.
constexpr size_t kVersion = 20, kNamesAreUtf8 = 0x800, kStored = 0, kDeflated = 8, kFirstDayOf1980 = 0x21;

struct Field {
    size_t value;
    size_t bytes;
};

std::string littleEndian(std::initializer_list<Field> fields) {
    std::string result;
    for (const auto& [value, bytes] : fields) {
        // A value that doesn't fit its field fails here instead of being cut off. This is what
        // limits an archive to 65535 files and to sizes and offsets below 4 GiB.
        if (value >> (8 * bytes))
            fail("too much for a zip archive");
        // The lowest byte goes first: 0x0102 in two bytes is written as 02 01.
        for (size_t index = 0; index < bytes; ++index)
            result.push_back(static_cast<char>(value >> (8 * index)));
    }
    return result;
}

/// Throws std::out_of_range at the archive's end.
class Cursor {
public:
    Cursor(std::string_view archive, size_t offset) : _rest(archive.substr(offset)) {}

    std::string_view take(size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        // The first substr would quietly return fewer bytes, but this one throws when count is
        // greater than what is left, so a short piece never gets out.
        _rest = _rest.substr(count);
        return taken;
    }
    Cursor& skip(size_t count) { return take(count), *this; }
    size_t number(size_t bytes) {
        size_t value = 0, shift = 0;
        for (const unsigned char byte : take(bytes))
            value |= size_t{byte} << (8 * shift++);
        return value;
    }

private:
    std::string_view _rest;
};

std::optional<Files> readDirectory(std::string_view archive, size_t limit) {
    // The search runs from the back because packed bytes may contain the same mark. If there is
    // none, rfind gives npos, and the cursor throws on that offset.
    Cursor end(archive, archive.rfind(kEndMark));
    size_t count = end.skip(10).number(2);
    Cursor entry(archive, end.skip(4).number(4));

    Files files;
    while (count-- > 0) {
        if (entry.take(4) != kEntryMark)
            return std::nullopt;
        const size_t method = entry.skip(6).number(2), crc = entry.skip(4).number(4), packedSize = entry.number(4);
        const size_t nameSize = entry.skip(4).number(2), extraSize = entry.number(2), commentSize = entry.number(2);
        Cursor file(archive, entry.skip(8).number(4));
        const std::string name(entry.take(nameSize));
        entry.skip(extraSize + commentSize);

        // The file's own header is read only for the lengths of its name and extra field, which
        // may differ from the directory's. They tell where the packed bytes start.
        const size_t ownNameSize = file.skip(26).number(2), ownExtraSize = file.number(2);
        const std::string_view packed = file.skip(ownNameSize + ownExtraSize).take(packedSize);
        auto bytes = method == kStored ? std::string(packed) : codec::inflate(packed, limit, codec::Framing::Bare);
        if (!bytes || bytes->size() > limit || codec::crc32(*bytes) != crc)
            return std::nullopt;
        // The limit covers all files together: with 100 bytes allowed, a file of 60 leaves 40 for
        // the rest. A repeated name uses up its share too, though the later contents replace the
        // earlier.
        limit -= bytes->size();
        if (!name.ends_with('/'))
            files[name] = std::move(*bytes);
    }
    return files;
}

} // namespace

std::string write(const Files& files, std::string_view comment) {
    std::string archive, directory;
    for (const auto& [name, bytes] : files) {
        const std::string packed = codec::deflate(bytes, codec::Framing::Bare);
        // These 26 bytes are the same in the file's record and in its directory entry, so they are
        // built once.
        const std::string header = littleEndian({{kVersion, 2}, {kNamesAreUtf8, 2}, {kDeflated, 2}, {0, 2}}) +
                                   littleEndian({{kFirstDayOf1980, 2}, {codec::crc32(bytes), 4}, {packed.size(), 4}}) +
                                   littleEndian({{bytes.size(), 4}, {name.size(), 2}, {0, 2}});
        directory.append(kEntryMark).append(littleEndian({{kVersion, 2}})).append(header);
        // The archive's size is the offset at which this file's record will start, so it must be
        // taken before the record is appended below.
        directory.append(littleEndian({{0, 6}, {0, 4}, {archive.size(), 4}})).append(name);
        archive.append(kFileMark).append(header).append(name).append(packed);
    }
    const std::string end = littleEndian({{0, 4},
                                          {files.size(), 2},
                                          {files.size(), 2},
                                          {directory.size(), 4},
                                          {archive.size(), 4},
                                          {comment.size(), 2}});
    return archive.append(directory).append(kEndMark).append(end).append(comment);
}

std::optional<Files> read(std::string_view archive, size_t limit) {
    try {
        return readDirectory(archive, limit);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace brim::zip
