/*
 * Splits the source into marks, names, numbers and quoted texts for a parser that says what it
 * expects next. One cursor moves forward through the source; peek skips the white space before a
 * token and counts the lines for the error messages.
 */
#include "app/config/tables/NotationReader.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/Errors.h"

namespace brim::table {
namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

NotationReader::NotationReader(std::string_view file, std::span<char> source, int firstLine)
    : _file(file), _next(source.data()), _end(source.data() + source.size()), _line(firstLine) {}

char NotationReader::peek() {
    for (; _next != _end; ++_next) {
        if (*_next == '\n')
            ++_line;
        else if (*_next != ' ' && *_next != '\t' && *_next != '\r')
            return *_next;
    }
    return 0;
}

bool NotationReader::atEnd() {
    peek();
    return _next == _end;
}

bool NotationReader::accept(char mark) {
    if (peek() != mark)
        return false;
    ++_next;
    return true;
}

void NotationReader::expect(char mark) {
    if (!accept(mark))
        refuse(fmt::format("expected '{}'", mark));
}

void NotationReader::expectWord(std::string_view expected) {
    // Testing first makes the error name the expected word. Whole words are compared, so rows does
    // not match rowset.
    if (!isWordCharacter(peek()) || word() != expected)
        refuse(fmt::format("expected '{}'", expected));
}

std::string_view NotationReader::word() {
    if (!isWordCharacter(peek()))
        refuse("expected a name");
    const char* start = _next;
    while (_next != _end && isWordCharacter(*_next))
        ++_next;
    return {start, _next};
}

double NotationReader::number() {
    // from_chars skips no white space, hence the peek. The fixed format takes no exponent: of 1e5
    // it reads 1 and leaves e5 for the next call.
    peek();
    double value = 0;
    const auto [stop, error] = std::from_chars(_next, _end, value, std::chars_format::fixed);
    // A word such as inf parses without an error, so finiteness is tested too.
    if (error != std::errc() || !std::isfinite(value))
        refuse("expected a number");
    _next += stop - _next;
    return value;
}

// Unescapes in place: an escape takes two characters and gives one, so writing never overtakes
// reading, and the four characters a\nb become three. A raw line break is refused, which keeps the
// line count right.
std::string_view NotationReader::quoted() {
    expect('"');
    char* const start = _next;
    char* written = start;
    while (_next != _end && *_next != '\n') {
        const char c = *_next++;
        if (c == '"')
            return {start, written};
        *written++ = c == '\\' ? escaped() : c;
    }
    refuse("a text has no closing quote");
}

char NotationReader::escaped() {
    const char c = _next == _end ? '\0' : *_next++;
    if (c != 'n' && c != '"' && c != '\\')
        refuse("unknown escape in a text");
    return c == 'n' ? '\n' : c;
}

void NotationReader::refuse(std::string_view problem) const {
    throw ParseError(_file, _line, problem);
}

} // namespace brim::table
