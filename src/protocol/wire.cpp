/*
 * Turns objects into big-endian message bodies and back by walking the fields of their Type.
 * Encoder and Decoder each recurse through the records inside an object and take the fields in
 * schema order; the bytes carry no tags, so both ends must agree on the Type. The encoder is
 * strict and throws when a number does not fit its field. The decoder is lenient: it reports
 * nothing, and a body that ends early gives zeros, empty texts and shortened lists for what is
 * missing.
 */
#include "protocol/wire.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "protocol/WireBuffer.h"
#include "protocol/walk.h"

namespace brim::proto {
namespace {

constexpr std::size_t kWord = 4;

// The exact width of a number, but only a lower bound for a text or a record: an empty text still
// has its 4 length bytes. writeSigned takes it as a width, and readList bounds a count with it.
std::size_t smallestSizeOf(const Field& field) {
    switch (field.kind) {
    case Kind::Char:
        return 1;
    case Kind::Short:
        return 2;
    case Kind::Record:
        return field.record->smallestWireSize;
    default:
        return kWord;
    }
}

class Encoder {
public:
    explicit Encoder(std::string& out) : _out(out) {}

    void writeObject(const Type& type, const void* object) {
        for (const Field& field : type.fields) {
            switch (field.shape) {
            case Shape::Single:
                writeValue(type, field, walk::member(object, field));
                break;
            case Shape::Count:
                writeSigned(type, field, static_cast<std::int64_t>(walk::entryCount(object, field)));
                break;
            case Shape::List:
                for (std::size_t i = 0, count = walk::entryCount(object, field); i < count; ++i)
                    writeValue(type, field, walk::entry(object, field, i));
                break;
            case Shape::Conditional:
                if (walk::isPresent(type, object, field))
                    writeConditional(object, field);
                break;
            }
        }
    }

private:
    void writeValue(const Type& owner, const Field& field, const void* value) {
        switch (field.kind) {
        case Kind::UInt:
            return _out.writeNumber(*static_cast<const std::uint32_t*>(value), kWord);
        case Kind::StringUInt:
            return _out.writeText(*static_cast<const std::string*>(value));
        case Kind::Record:
            return writeObject(*field.record, value);
        default:
            return writeSigned(owner, field, *static_cast<const int*>(value));
        }
    }

    void writeSigned(const Type& owner, const Field& field, std::int64_t value) {
        const std::size_t width = smallestSizeOf(field);
        // Kept in 64 bits, since for a 4-byte field the limit is 2147483648, which an int cannot
        // hold. For 1 byte it is 128, so -128 to 127 pass.
        const std::int64_t limit = std::int64_t(1) << (8 * width - 1);
        if (value < -limit || value >= limit)
            throw EncodeError(fmt::format("{}.{} cannot carry {}", owner.name, field.name, value));
        _out.writeNumber(static_cast<std::uint32_t>(value), width);
    }

    /// The receiver will read the record, so one that was left out goes as its defaults, which are all zero bytes.
    void writeConditional(const void* object, const Field& field) {
        if (walk::entryCount(object, field) > 0)
            writeObject(*field.record, walk::entry(object, field));
        else
            _out.writeZeros(field.record->smallestWireSize);
    }

    WireWriter _out;
};

class Decoder {
public:
    explicit Decoder(std::string_view body) : _in(body) {}

    void readObject(const Type& type, void* object) {
        // With fewer bytes left than the struct needs, the path field by field takes over: of 12
        // bytes with 9 left, two words are read and the third is zero.
        if (type.isAllWords && _in.remaining() >= type.size)
            return readWords(object, type.size);

        // A count need not stand next to its list, so counts are kept until their object ends.
        const std::size_t firstCount = _counts.size();
        for (const Field& field : type.fields) {
            switch (field.shape) {
            case Shape::Single:
                readValue(field, walk::member(object, field));
                break;
            case Shape::Count:
                _counts.push_back({&field, readSigned(field.kind)});
                break;
            case Shape::List:
                readList(object, field, countIn(type.fields[field.decider]));
                break;
            case Shape::Conditional:
                if (walk::isPresent(type, object, field)) {
                    walk::resetEntries(object, field, 1);
                    readObject(*field.record, walk::entry(object, field));
                }
                break;
            }
        }
        // Takes off this object's counts only; lists still to come in the objects around it may
        // need theirs.
        _counts.resize(firstCount);
    }

private:
    struct Count {
        const Field* field;
        int value;
    };

    std::size_t countIn(const Field& field) const {
        // Searched from the back, because a record nested in one of its own type pushes counts
        // with the same Field, and the innermost is meant. The schema has to put a count before
        // its list for it to be found here.
        const auto found = std::ranges::find(_counts.rbegin(), _counts.rend(), &field, &Count::field);
        return static_cast<std::size_t>(std::max(found->value, 0));
    }

    /// Makes no more entries than the remaining bytes could fill, whatever the count says.
    void readList(void* object, const Field& field, std::size_t count) {
        // A count of 1000 Ints with 10 bytes left makes 2 entries; the input is then marked as cut
        // short, so the fields after the list read as zero.
        const std::size_t room = std::min(count, _in.remaining() / smallestSizeOf(field));
        if (room > 0) {
            walk::resetEntries(object, field, room);
            // The room is figured from the smallest entry, so longer ones can use up the bytes
            // sooner. Those not wholly read are taken off the end again.
            const std::size_t whole = readEntries(field, static_cast<std::byte*>(walk::entry(object, field)), room);
            for (std::size_t i = whole; i < room; ++i)
                field.container->dropLast(walk::member(object, field));
        }
        if (room < count)
            _in.markCutShort();
    }

    /// Answers how many were wholly there.
    std::size_t readEntries(const Field& field, std::byte* entries, std::size_t count) {
        const std::size_t entrySize = field.container->entrySize;
        // Vector entries lie side by side, so the list is read as one run of words. readList has
        // already made sure that the bytes are there.
        if (field.kind == Kind::Record && field.record->isAllWords) {
            readWords(entries, count * entrySize);
            return count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            readValue(field, entries + i * entrySize);
            if (_in.isCutShort())
                return i;
        }
        return count;
    }

    void readValue(const Field& field, void* value) {
        switch (field.kind) {
        case Kind::UInt:
            *static_cast<std::uint32_t*>(value) = _in.readNumber(kWord);
            break;
        case Kind::StringUInt:
            *static_cast<std::string*>(value) = _in.readText();
            break;
        case Kind::Record:
            readObject(*field.record, value);
            break;
        default:
            *static_cast<int*>(value) = readSigned(field.kind);
        }
    }

    int readSigned(Kind kind) {
        switch (kind) {
        case Kind::Char:
            return static_cast<std::int8_t>(_in.readNumber(1));
        case Kind::Short:
            return static_cast<std::int16_t>(_in.readNumber(2));
        default:
            return static_cast<std::int32_t>(_in.readNumber(kWord));
        }
    }

    /// Most of a large message is lists of plain numbers, and this is their short cut.
    void readWords(void* destination, std::size_t size) {
        // The callers make sure that `size` bytes remain, because a short read would give a view
        // with no data behind it.
        const auto* from = reinterpret_cast<const std::uint8_t*>(_in.readBytes(size).data());
        for (std::size_t at = 0; at < size; at += kWord, from += kWord) {
            const auto word = std::uint32_t(from[0]) << 24 | from[1] << 16 | from[2] << 8 | from[3];
            std::memcpy(static_cast<std::byte*>(destination) + at, &word, kWord);
        }
    }

    WireReader _in;
    std::vector<Count> _counts;
};

} // namespace

std::string encode(const Type& type, const void* object) {
    std::string body;
    encodeInto(type, object, body);
    return body;
}

// An EncodeError leaves the fields written so far in `out`; a caller who goes on using the string
// has to cut them off, as appendFrame does.
void encodeInto(const Type& type, const void* object, std::string& out) {
    Encoder(out).writeObject(type, object);
}

void decode(const Type& type, void* object, std::string_view body) {
    Decoder(body).readObject(type, object);
}

} // namespace brim::proto
