/*
 * Fills a new message by walking its Type and drawing the values from one Random. Numbers are cut
 * to what their kind can carry, and conditional records follow the field on which they depend, so
 * the encoder's range check accepts the numbers.
 */
#include "protocol/randomMessage.h"

#include <limits>

#include "protocol/walk.h"

namespace brim::proto {
namespace {

constexpr int kLongestList = 4;
constexpr int kLongestText = 12;
constexpr int kLargestSmallNumber = 60;

struct Filler {
    Random& random;
    std::span<const int> likelyNumbers;

    // Each test sees only what the earlier ones let through: about 5% of the numbers are extremes,
    // 9.5% raw random, 51% likely numbers and 34% small ones. Without likelyNumbers the last two
    // shares all go to the small ones.
    int number() {
        using Limits = std::numeric_limits<int>;
        if (random.chance(0.05))
            return random.chance(0.5) ? Limits::min() : Limits::max();
        if (random.chance(0.1))
            return static_cast<int>(random.next());
        if (!likelyNumbers.empty() && random.chance(0.6))
            return likelyNumbers[random.next() % likelyNumbers.size()];
        return random.between(-1, random.chance(0.5) ? 3 : kLargestSmallNumber);
    }

    std::string text() {
        std::string text(random.between(0, kLongestText), '\0');
        for (char& byte : text)
            byte = static_cast<char>(random.chance(0.9) ? random.between(' ', '~') : random.between(0, 255));
        return text;
    }

    void fillValue(const Field& field, void* value) {
        switch (field.kind) {
        case Kind::Int:
            *static_cast<int*>(value) = number();
            break;
        case Kind::UInt:
            *static_cast<std::uint32_t*>(value) = static_cast<std::uint32_t>(number());
            break;
        // The cast keeps the low 16 bits, so that writeSigned does not refuse the value: the
        // largest int becomes -1 and the smallest 0.
        case Kind::Short:
            *static_cast<int*>(value) = static_cast<std::int16_t>(number());
            break;
        case Kind::Char:
            *static_cast<int*>(value) = static_cast<std::int8_t>(number());
            break;
        case Kind::StringUInt:
            *static_cast<std::string*>(value) = text();
            break;
        case Kind::Record:
            fillObject(*field.record, value);
            break;
        }
    }

    void fillEntries(void* object, const Field& field, std::size_t count) {
        walk::resetEntries(object, field, count);
        for (std::size_t i = 0; i < count; ++i)
            fillValue(field, walk::entry(object, field, i));
    }

    void fillObject(const Type& type, void* object) {
        // isPresent reads the deciding field as filled so far, so that field has to come before
        // its record in the schema. Counts are skipped, as they follow from the lists.
        for (const Field& field : type.fields) {
            if (field.shape == Shape::Single)
                fillValue(field, walk::member(object, field));
            else if (field.shape == Shape::List)
                fillEntries(object, field, random.between(0, kLongestList));
            else if (field.shape == Shape::Conditional)
                fillEntries(object, field, walk::isPresent(type, object, field) ? 1 : 0);
        }
    }
};

} // namespace

Message randomMessage(const Type& type, Random& random, std::span<const int> likelyNumbers) {
    Message message(type);
    Filler{random, likelyNumbers}.fillObject(type, message.objectToFill());
    return message;
}

} // namespace brim::proto
