#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace brim {

/// A line of the text that animations and particles are written in, with the lines indented under it.
struct ScriptLine {
    std::vector<std::string> words;
    std::vector<ScriptLine> children;
    std::string file;
    int number = 0;

    const std::string& keyword() const { return words.front(); }
    [[noreturn]] void fail(std::string_view problem) const;
};

/// Writes out every `for`, `use`, `include` and `{expression}` (see docs/animation.md). Throws a ParseError.
std::vector<ScriptLine> parseScript(std::string_view text, std::string_view file, int firstLine = 1);

/// Takes a line's words one after another, and throws a ParseError at one that doesn't fit.
class WordReader {
public:
    explicit WordReader(const ScriptLine& line, size_t first = 0) : _line(line), _next(first) {}

    const ScriptLine& line() const { return _line; }
    bool isDone() const { return _next >= _line.words.size(); }
    /// Empty at the end.
    std::string_view peek() const { return isDone() ? std::string_view() : _line.words[_next]; }
    /// Takes the next word if it is this one.
    bool accept(std::string_view word);
    std::optional<double> acceptNumber();

    std::string_view word(std::string_view what = "a word");
    double number();
    double positive();
    /// Two numbers, or one for both.
    Vec2 pair();
    /// "#rrggbb" or "#rrggbbaa".
    Color color();
    /// The remaining words, joined by spaces.
    std::string rest();
    void expectEnd() const;

private:
    const ScriptLine& _line;
    size_t _next;
};

} // namespace brim
