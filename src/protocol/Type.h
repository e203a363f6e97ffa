#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brim::proto {

/// The names are in protocol/ProtocolCommandID.h; `T::proto_cmd_id` needs none of them.
enum class ProtocolCommandID : std::uint16_t;

struct Type;

enum class Kind : std::uint8_t { Int, UInt, Short, Char, StringUInt, Record };

enum class Shape : std::uint8_t {
    Single,
    /// On the wire but not in the struct: `offset` and `container` are those of the list that it counts.
    Count,
    List,
    Conditional,
};

enum class Comparison : std::uint8_t { Equal, Greater };

/// Reaches into a std::vector, or a std::optional, of entries whose type is not known.
struct Container {
    std::size_t entrySize;
    std::size_t (*size)(const void* container);
    /// Null when there is no entry.
    void* (*entries)(const void* container);
    /// Replaces the content by that many default entries.
    void (*reset)(void* container, std::size_t size);
    void (*dropLast)(void* container);
};

/// One line of a class in the schema.
struct Field {
    const char* name;
    Kind kind;
    Shape shape;
    std::size_t offset;
    const Type* record = nullptr;
    const Container* container = nullptr;
    /// The index of a list's count, or of the field on which a conditional record depends.
    std::size_t decider = 0;
    Comparison comparison = Comparison::Equal;
    int operand = 0;
};

/// What the generator knows about a message or record. Bytes and JSON are both made by walking one of these.
struct Type {
    const char* name;
    std::size_t size;
    std::size_t smallestWireSize;
    std::span<const Field> fields;
    /// Nothing but single Ints and UInts, so the struct is its wire form but for the byte order.
    bool isAllWords = false;

    /// Messages only.
    ProtocolCommandID id{};
    void (*construct)(void* place) = nullptr;
    void (*destroy)(void* object) = nullptr;
};

/// A generated message or record.
template <class T>
concept Described = requires {
    T::kType.fields;
};

template <class T>
concept IsMessage = Described<T> && requires {
    T::proto_cmd_id;
};

} // namespace brim::proto
