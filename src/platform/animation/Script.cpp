/*
 * Parses an indented script into a tree of lines, each a list of words. The raw rows are first
 * nested by their indentation; an Expander then walks them, fills in the braces, carries out for,
 * let, macro, use and include, and outputs what is left. A WordReader takes a finished line apart
 * word by word, and reports a missing or unfit word with the line's file and number. Line count
 * and nesting depth are shared by the whole expansion, so that runaway repetition ends in an
 * error.
 */
#include "platform/animation/Script.h"

#include <charconv>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Random.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

constexpr int kDeepestNesting = 32;
constexpr int kMostLines = 100'000;

using Variables = std::map<std::string, std::string, std::less<>>;

/// A line as it was written.
struct Source {
    std::string text;
    std::string file;
    int number = 0;
    std::vector<Source> children;

    [[noreturn]] void fail(std::string_view problem) const { throw ParseError(file, number, problem); }
};

/// A "#" that begins a word is a comment, unless a colour follows.
std::string_view withoutComment(std::string_view row) {
    if (trim(row).starts_with('#'))
        return {};
    return row.substr(0, row.find(" # "));
}

std::vector<Source> readSources(std::string_view text, std::string_view file, int number) {
    struct Level {
        size_t indent;
        std::vector<Source>* lines;
    };
    std::vector<Source> top;
    std::vector<Level> levels;
    for (const std::string_view row : split(text, '\n')) {
        // Blank and comment rows count too, so that the numbers match the text.
        const Source line{std::string(trim(withoutComment(row))), std::string(file), number++};
        if (line.text.empty())
            continue;
        const size_t indent = row.find_first_not_of(" \t");
        if (levels.empty())
            levels.push_back({indent, &top});
        else if (indent > levels.back().indent)
            levels.push_back({indent, &levels.back().lines->back().children});
        // Each level points into the last line of the level above. Appending to a shallower list
        // could move that line, but the deeper levels are popped first.
        while (levels.size() > 1 && indent < levels.back().indent)
            levels.pop_back();
        // A row must return to an indentation that is still open: after 0 and 4, a 2 pops back to
        // 0 and fails.
        if (indent != levels.back().indent || levels.size() > kDeepestNesting)
            line.fail("this indentation matches no line above");
        levels.back().lines->push_back(line);
    }
    return top;
}

/// Arithmetic with + - * / %, brackets, variables, sin and cos of degrees, and random(low, high).
class Expression {
public:
    Expression(std::string_view text, const Variables& variables, Random& random, const Source& line)
        : _rest(text), _variables(variables), _random(random), _line(line) {}

    double evaluate() {
        const double value = sum();
        // Rejects leftover text as well as infinities and NaN, such as from 1/0.
        if (!trim(_rest).empty() || !std::isfinite(value))
            _line.fail("this expression has no value");
        return value;
    }

private:
    bool accept(char symbol) {
        _rest = trim(_rest);
        const bool isThere = _rest.starts_with(symbol);
        // Removes one character if it matched, and none otherwise.
        _rest.remove_prefix(isThere);
        return isThere;
    }

    double sumUpTo(char closing) {
        const double value = sum();
        if (!accept(closing))
            _line.fail(fmt::format("expected {}", closing));
        return value;
    }

    double sum() {
        // Works from left to right, so 7-2-1 is 4. Each part is a whole product, so * / % bind
        // tighter.
        for (double value = product();;) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept('*'))
                value *= factor();
            else if (accept('/'))
                value /= factor();
            else if (accept('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (accept('-'))
            return -factor();
        if (accept('('))
            return sumUpTo(')');
        const std::string_view token = _rest.substr(0, _rest.find_first_of("+-*/%(), "));
        _rest.remove_prefix(token.size());
        if (accept('('))
            return call(token);
        // A variable goes before a number of the same spelling, and its text must itself be a
        // plain number; it is not evaluated again.
        const auto variable = _variables.find(token);
        const auto value = parseNumber(variable == _variables.end() ? token : variable->second);
        if (!value)
            _line.fail(fmt::format("\"{}\" is no number", token));
        return *value;
    }

    double call(std::string_view function) {
        if (function == "sin")
            return std::sin(toRadians(sumUpTo(')')));
        if (function == "cos")
            return std::cos(toRadians(sumUpTo(')')));
        if (function != "random")
            _line.fail(fmt::format("there is no function {}", function));
        // Read in a statement of its own, so the lower bound is parsed before the upper.
        const double low = sumUpTo(',');
        return _random.real(low, sumUpTo(')'));
    }

    std::string_view _rest;
    const Variables& _variables;
    Random& _random;
    const Source& _line;
};

// Turns sources into script lines. Macros stay known for the rest of the run, also those from an
// included file or a nested block, while variables are copied for each block and end with it.
class Expander {
public:
    void expand(const std::vector<Source>& lines, Variables variables, std::vector<ScriptLine>& out) {
        for (const Source& line : lines) {
            // A macro that uses itself stops at the depth limit, and loops that multiply each
            // other at the line limit.
            if (++_lineCount > kMostLines || _depth > kDeepestNesting)
                line.fail("this repeats without end");
            ++_depth;
            expandLine(line, variables, out);
            --_depth;
        }
    }

private:
    struct Macro {
        std::vector<std::string> parameters;
        std::vector<Source> body;
    };

    void expandLine(const Source& source, Variables& variables, std::vector<ScriptLine>& out) {
        // Comes before the split into words, so a variable may stand for several words, or for the
        // keyword itself.
        const std::string text = substitute(source, variables);
        ScriptLine line{.file = source.file, .number = source.number};
        for (const std::string_view word : words(text))
            line.words.emplace_back(word);
        WordReader reader(line);
        if (reader.accept("for")) {
            repeat(reader, source, variables, out);
        } else if (reader.accept("let")) {
            const std::string name(reader.word("a name"));
            variables[name] = reader.rest();
        } else if (reader.accept("macro")) {
            const std::string name(reader.word("a name"));
            // The body is kept as written, so its braces are worked out anew at each use, with the
            // variables of that place.
            _macros[name] = {{line.words.begin() + 2, line.words.end()}, source.children};
        } else if (reader.accept("use")) {
            use(reader, variables, out);
        } else if (reader.accept("include")) {
            const std::string_view path = reader.word("a path");
            const auto included = files::read(path);
            if (!included)
                line.fail(fmt::format("there is no file {}", path));
            // Hands over a copy of the variables: the file sees them, but its own let lines don't
            // reach back here.
            expand(readSources(*included, path, 1), variables, out);
        } else if (!reader.isDone()) {
            expand(source.children, variables, line.children);
            out.push_back(std::move(line));
        }
    }

    /// "for n in 1..8", or "for kind,size in s,1 m,1.5".
    void repeat(WordReader& reader, const Source& source, Variables variables, std::vector<ScriptLine>& out) {
        const auto names = split(reader.word("a name"), ',');
        if (!reader.accept("in"))
            source.fail("expected: for NAME in VALUES");
        const auto once = [&](std::string_view item) {
            const auto values = split(item, ',');
            // Rounds count as lines, so even a long loop with an empty body runs into the limit.
            if (values.size() != names.size() || ++_lineCount > kMostLines)
                source.fail(fmt::format("\"{}\" doesn't fit this loop", item));
            for (size_t i = 0; i < names.size(); ++i)
                variables[std::string(names[i])] = values[i];
            expand(source.children, variables, out);
        };
        while (!reader.isDone()) {
            const std::string_view item = reader.word();
            const size_t dots = item.find("..");
            // "1..8" gives both ends and runs eight rounds, "8..1" runs none, and an item without
            // two whole numbers, such as "s,1", is a single round.
            const auto first = parseInteger(item.substr(0, dots));
            const auto last = dots == item.npos ? std::nullopt : parseInteger(item.substr(dots + 2));
            if (!first || !last)
                once(item);
            else
                for (int64_t n = *first; n <= *last; ++n)
                    once(std::to_string(n));
        }
    }

    void use(WordReader& reader, Variables variables, std::vector<ScriptLine>& out) {
        const std::string_view name = reader.word("a name");
        const auto found = _macros.find(name);
        if (found == _macros.end())
            reader.line().fail(fmt::format("there is no macro {}", name));
        // A copy, because the body may define a macro of the same name and so replace this one.
        const Macro macro = found->second;
        for (const std::string& parameter : macro.parameters)
            variables[parameter] = reader.word(parameter);
        reader.expectEnd();
        expand(macro.body, std::move(variables), out);
    }

    std::string substitute(const Source& line, const Variables& variables) {
        std::string result;
        std::string_view rest = line.text;
        for (size_t open; (open = rest.find('{')) != rest.npos;) {
            const size_t close = rest.find('}', open);
            if (close == rest.npos)
                line.fail("expected }");
            const std::string_view inside = rest.substr(open + 1, close - open - 1);
            result += rest.substr(0, open);
            // A variable alone goes in as text, whatever it holds; anything else is worked out as
            // a number, so {10/3} becomes 3.3333.
            if (const auto variable = variables.find(inside); variable != variables.end())
                result += variable->second;
            else // Rounding keeps exponents and "-0" out of names.
                result += fmt::format(
                    "{}", std::round(Expression(inside, variables, _random, line).evaluate() * 1e4) / 1e4 + 0.0);
            rest.remove_prefix(close + 1);
        }
        return result += rest;
    }

    StringMap<Macro> _macros;
    /// The same numbers at every reading.
    Random _random{1};
    int _lineCount = 0;
    int _depth = 0;
};

} // namespace

void ScriptLine::fail(std::string_view problem) const {
    throw ParseError(file, number, problem);
}

std::vector<ScriptLine> parseScript(std::string_view text, std::string_view file, int firstLine) {
    std::vector<ScriptLine> lines;
    Expander().expand(readSources(text, file, firstLine), {}, lines);
    return lines;
}

bool WordReader::accept(std::string_view word) {
    const bool isThere = peek() == word;
    _next += isThere;
    return isThere;
}

std::optional<double> WordReader::acceptNumber() {
    // The word stays unread if it is no finite number, so the caller can read it as something
    // else.
    const auto value = parseNumber(peek());
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    ++_next;
    return value;
}

std::string_view WordReader::word(std::string_view what) {
    if (isDone())
        _line.fail(fmt::format("expected {}", what));
    // The view points into the line, which must outlive it.
    return _line.words[_next++];
}

double WordReader::number() {
    const auto value = acceptNumber();
    if (!value)
        _line.fail(fmt::format("expected a number, not \"{}\"", peek()));
    return *value;
}

double WordReader::positive() {
    const double value = number();
    if (value <= 0)
        _line.fail("expected a number above 0");
    return value;
}

Vec2 WordReader::pair() {
    const double first = number();
    // "2 3" gives (2, 3), and "2" alone gives (2, 2).
    return {first, acceptNumber().value_or(first)};
}

Color WordReader::color() {
    const std::string_view text = word("a colour");
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    uint32_t value = 0;
    // Parsing must reach the end of the text, which rules out a stray letter that from_chars would
    // stop at.
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size()) ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        _line.fail(fmt::format("\"{}\" is no colour", text));
    // With eight digits the lowest byte is the alpha: #11223380 splits into 112233 and 80.
    return hasAlpha ? Color::hex(value >> 8, static_cast<uint8_t>(value)) : Color::hex(value);
}

std::string WordReader::rest() {
    // At least one word is needed; the gaps between words become single spaces.
    std::string text(word());
    while (!isDone())
        text.append(" ").append(word());
    return text;
}

void WordReader::expectEnd() const {
    if (!isDone())
        _line.fail(fmt::format("unexpected \"{}\"", peek()));
}

} // namespace brim
