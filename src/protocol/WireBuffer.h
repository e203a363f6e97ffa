#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brim::proto {

/// Appends big-endian numbers and texts to a byte string: one of its own, or the caller's, which keeps its room from
/// one message to the next.
class WireWriter {
public:
    WireWriter() : _bytes(_own) {}
    explicit WireWriter(std::string& bytes) : _bytes(bytes) {}
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    /// The lowest `width` bytes of the value.
    void writeNumber(std::uint32_t value, std::size_t width) {
        while (width-- > 0)
            _bytes.push_back(static_cast<char>(value >> (8 * width)));
    }

    void writeBytes(std::string_view bytes) { _bytes += bytes; }

    void writeZeros(std::size_t count) { _bytes.append(count, '\0'); }

    /// Writes a number over bytes already written, `at` bytes from the start: a length known only after its body.
    void rewriteNumber(std::size_t at, std::uint32_t value, std::size_t width) {
        while (width-- > 0)
            _bytes[at++] = static_cast<char>(value >> (8 * width));
    }

    void writeText(std::string_view text) {
        writeNumber(static_cast<std::uint32_t>(text.size()), 4);
        writeBytes(text);
    }

    std::string take() { return std::move(_bytes); }

private:
    std::string _own;
    std::string& _bytes;
};

/// Reads them back. What is not wholly there reads as zero or empty, and so does everything after it.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : _rest(bytes) {}

    std::size_t remaining() const { return _rest.size(); }
    bool isCutShort() const { return _isCutShort; }

    void markCutShort() {
        _rest = {};
        _isCutShort = true;
    }

    std::string_view readBytes(std::size_t count) {
        if (count > _rest.size()) {
            markCutShort();
            return {};
        }
        const std::string_view bytes(_rest.data(), count);
        _rest.remove_prefix(count);
        return bytes;
    }

    std::uint32_t readNumber(std::size_t width) {
        std::uint32_t value = 0;
        for (const char byte : readBytes(width))
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    std::string_view readText() { return readBytes(readNumber(4)); }

private:
    std::string_view _rest;
    bool _isCutShort = false;
};

} // namespace brim::proto
