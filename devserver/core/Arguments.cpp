/*
 * Reads a command line from the left and turns its pieces into words, numbers, durations, sizes or
 * JSON. `_rest` is the trimmed remainder: `peek` finds where its next word ends, `takeRaw` cuts
 * that off, and the typed readers convert what they get. They take the word before they check it,
 * so a failed read has used it up. Only a view is kept, so the text must outlive the object.
 */
#include "devserver/core/Arguments.h"

#include "platform/base/strings.h"

namespace brim {
namespace {

// Quoted text is read as a JSON string, which also resolves its escapes. If it doesn't parse, it
// stays as it is, quotes included.
std::string unquoted(std::string_view text) {
    const auto json = text.starts_with('"') ? Json::parse(text) : std::nullopt;
    return json ? json->asString() : std::string(text);
}

// The count of pieces is checked along with the numbers: `1,2,3` would give 1 and 3, and a lone
// `5` would give 5 twice, but neither has two pieces.
std::optional<Vec2> parsePair(std::string_view text, char separator) {
    const auto pieces = split(text, separator);
    const auto first = parseNumber(pieces.front()), second = parseNumber(pieces.back());
    return pieces.size() == 2 && first && second ? std::optional(Vec2{*first, *second}) : std::nullopt;
}

} // namespace

std::optional<Vec2> parsePoint(std::string_view text) {
    return parsePair(text, ',');
}

// In `{"a b": 1} x` the blanks at 3 and 7 lie inside the braces, so a search for a blank returns
// 10. An unclosed quote or bracket makes the rest of the text one piece.
size_t findOutsideBrackets(std::string_view text, std::string_view separators) {
    int depth = 0;
    bool isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips the character after a backslash, so an escaped quote doesn't end the string.
        if (isQuoted && c == '\\')
            ++i;
        else if (c == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            continue;
        else if (depth == 0 && separators.find(c) != std::string_view::npos)
            return i;
        else
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    }
    return text.size();
}

Arguments::Arguments(std::string_view text) : _rest(trim(text)) {}

std::string_view Arguments::peek() const {
    return _rest.substr(0, findOutsideBrackets(_rest, " \t"));
}

std::string_view Arguments::takeRaw() {
    if (isEmpty())
        failWith("an argument is missing");
    const std::string_view raw = peek();
    _rest = trim(_rest.substr(raw.size()));
    return raw;
}

std::string Arguments::word() {
    return unquoted(takeRaw());
}

// Compares the raw word, so a quoted keyword doesn't match. `takeRaw` runs only after a match; its
// result is not empty then, so the second half just takes the word and yields true.
bool Arguments::take(std::string_view keyword) {
    return peek() == keyword && !takeRaw().empty();
}

std::vector<std::string> Arguments::words() {
    std::vector<std::string> all;
    while (!isEmpty())
        all.push_back(word());
    return all;
}

// Takes the whole remainder, blanks included, and leaves the arguments empty, which
// `expectAllTaken` relies on.
std::string Arguments::text() {
    if (isEmpty())
        failWith("a text is missing (the empty one is \"\")");
    return unquoted(std::exchange(_rest, {}));
}

// The range check refuses a number such as 3000000000 instead of cutting it down to an int.
int Arguments::integer() {
    const std::string_view raw = takeRaw();
    const auto value = parseInteger(raw);
    if (!value || !std::in_range<int>(*value))
        failWith("{} is no whole number", raw);
    return static_cast<int>(*value);
}

double Arguments::number() {
    const std::string_view raw = takeRaw();
    const auto value = parseNumber(raw);
    if (!value)
        failWith("{} is no number", raw);
    return *value;
}

// `200ms` meets the suffix ms first and gives 200 times 1ms; `1.5s` passes that one by and gives
// 1.5 times 1s. A bare number has no suffix and fails, as does a negative count.
Seconds Arguments::duration() {
    constexpr std::pair<std::string_view, Seconds> kUnits[] = {
        {"ms", 1ms}, {"s", 1s}, {"m", 1min}, {"h", 1h}, {"d", 24h}};
    const std::string_view raw = takeRaw();
    for (const auto& [suffix, unit] : kUnits)
        if (raw.ends_with(suffix))
            if (const auto count = parseNumber(raw.substr(0, raw.size() - suffix.size())); count && *count >= 0)
                return *count * unit;
    failWith("{} is no duration such as 200ms, 1.5s, 10m, 2h or 3d", raw);
}

Size Arguments::size() {
    const std::string_view raw = takeRaw();
    const auto pair = parsePair(raw, 'x');
    if (!pair || pair->x < 1 || pair->y < 1)
        failWith("{} is no size such as 640x960", raw);
    return {pair->x, pair->y};
}

// JSON is tried first, so `5` becomes a number and `abc` a text. A word that opens with a bracket
// was meant as JSON, so it fails instead of turning into a text.
Json Arguments::value() {
    const std::string_view raw = takeRaw();
    if (auto json = Json::parse(raw))
        return std::move(*json);
    if (raw.starts_with('{') || raw.starts_with('['))
        failWith("{} is no JSON", raw);
    return raw;
}

Json Arguments::object() {
    const Json json = isEmpty() ? Json::object() : value();
    if (!json.isObject())
        failWith("{} is no JSON object", json.dump());
    return json;
}

} // namespace brim
