/*
 * Decides whether a text or a JSON value is what a journey asked for, and proposes names when one
 * is not found. Everything textual ends in `matchesWildcards`; a "$key" is first turned into its
 * text, with the holes as wildcards. When the played language is not English, `matchesShownText`
 * also looks the pattern up among the English texts and tries their translations. The language and
 * the tables built from it are kept in function statics, so `setPlayedLanguage` has to come before
 * the first lookup of a translation.
 */
#include "tools/drive/matching.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "app/config/tables/DataTable.h"
#include "app/config/text.h"
#include "devserver/features/chatLines.h"
#include "platform/base/strings.h"

namespace brim::drive {
namespace {

constexpr size_t kMostSuggestions = 4;

// The first piece is tied to the start, the last to the end, and those between are each taken at
// their earliest place, which leaves the most text for the rest. "a*b*c" on "axbybc" drops "a",
// then "xb", and finds that "ybc" ends in "c". Matched pieces are cut off as they are found, so
// they can't overlap: "ab*ba" does not match "aba".
bool matchesWildcards(std::string_view pattern, std::string_view text) {
    const auto pieces = split(pattern, '*');
    if (pieces.size() == 1)
        return pattern == text;
    if (!text.starts_with(pieces.front()))
        return false;
    text.remove_prefix(pieces.front().size());
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        const size_t found = text.find(pieces[i]);
        if (found == std::string_view::npos)
            return false;
        text.remove_prefix(found + pieces[i].size());
    }
    return text.ends_with(pieces.back());
}

/// What each "*" of the pattern took of the text, as `matchesWildcards` reads it; nothing if they do not match.
std::optional<std::vector<std::string_view>> wildcardsTaken(std::string_view pattern, std::string_view text) {
    if (!matchesWildcards(pattern, text))
        return std::nullopt;
    // Repeats the walk of `matchesWildcards`, which has already shown that each piece is there, so
    // no search needs checking. "* of *" on "3 of 10" takes "3" and then "10".
    const auto pieces = split(pattern, '*');
    std::vector<std::string_view> taken;
    text.remove_prefix(pieces.front().size());
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        const size_t found = text.find(pieces[i]);
        taken.push_back(text.substr(0, found));
        text.remove_prefix(found + pieces[i].size());
    }
    // A pattern without "*" that matches gives an empty list, which differs from the nothing of a
    // mismatch.
    if (pieces.size() > 1)
        taken.push_back(text.substr(0, text.size() - pieces.back().size()));
    return taken;
}

/// A translation's wildcards filled with the numbers that the English's took ("Node 3"), so that a path by a numbered
/// name still tells its rows apart. Words stay wildcards: they may be texts of their own, translated too.
std::string withTakenNumbers(std::string_view translated, const std::vector<std::string_view>& taken) {
    const auto isNumber = [](std::string_view piece) {
        return !piece.empty() && piece.find_first_not_of("0123456789,.-+") == std::string_view::npos;
    };
    std::string pattern;
    size_t hole = 0;
    for (const char c : translated) {
        if (c == '*' && hole < taken.size() && isNumber(taken[hole]))
            pattern += taken[hole];
        else
            pattern += c;
        // Counts each "*", also one that stays a wildcard, so that holes and taken pieces pair up
        // by position. "Knoten *" with "3" taken becomes "Knoten 3"; with a word or a "*" taken it
        // stays as it is.
        hole += c == '*';
    }
    return pattern;
}

// Reads printf holes: after a "%" it skips digits, dots and signs, and the character that follows
// ends the hole. "%.2f%%" becomes "*%", as a doubled "%" is a literal one. A "%" with nothing to
// end it is kept as plain text.
std::string holesToWildcards(std::string_view text) {
    std::string pattern;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t end = text[i] == '%' ? text.find_first_not_of("0123456789.-+", i + 1) : std::string_view::npos;
        if (end == std::string_view::npos) {
            pattern += text[i];
        } else {
            pattern += text[end] == '%' ? '%' : '*';
            i = end;
        }
    }
    return pattern;
}

// Takes "<", ">", "<=" or ">=" and a number; other texts are false, so "5" does not match the
// number 5. For "<=5", the value 5 is settled by `orEqual`, and 4 by being on the side that the
// sign asks for.
bool satisfies(std::string_view comparison, double value) {
    const bool orEqual = comparison.size() > 1 && comparison[1] == '=';
    const auto bound = comparison.empty() ? std::nullopt : parseNumber(comparison.substr(orEqual ? 2 : 1));
    if (!bound || !(comparison[0] == '<' || comparison[0] == '>'))
        return false;
    return value == *bound ? orEqual : (value < *bound) == (comparison[0] == '<');
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    // `std::tolower` must not be given a negative value, hence the unsigned parameter.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The Levenshtein distance, kept in a single row: before each letter of `a`, `row[j]` is the cost
// of turning the letters read so far into the first `j` of `b`.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // `diagonal` holds the previous row's value to the upper left, which the exchange below
        // would otherwise overwrite before it is used.
        size_t diagonal = row[0]++;
        for (size_t j = 0; j < b.size(); ++j)
            diagonal = std::exchange(row[j + 1], std::min({row[j] + 1, row[j + 1] + 1, diagonal + (letter != b[j])}));
    }
    return row.back();
}

std::string& played() {
    static std::string language;
    return language;
}

/// An English text worth reading a pattern as: one with some letters of its own beside its holes.
bool isTellingText(std::string_view pattern) {
    return std::ranges::count_if(pattern, [](unsigned char c) { return std::isalpha(c); }) >= 2;
}

/// Of each text, the English and the played language's, both with their holes as wildcards.
const std::vector<std::pair<std::string, std::string>>& translations() {
    // Built once, at the first call, from the language played at that moment; setting another one
    // later does not rebuild it.
    static const auto pairs = [] {
        std::vector<std::pair<std::string, std::string>> found;
        const auto english = table::DataTable::load("text_en");
        const auto other = table::DataTable::load("text_" + played());
        for (const auto& [key, row] : english->numberKeys()) {
            // Rows whose first cell is no text, and keys that the other table lacks, are passed
            // over.
            const auto* text = std::get_if<std::string_view>(&english->row(row).cells().front());
            const auto there = other->find(key);
            const auto* translated = there ? std::get_if<std::string_view>(&there->cells().front()) : nullptr;
            if (!text || !translated)
                continue;
            if (isTellingText(holesToWildcards(*text)))
                found.emplace_back(holesToWildcards(*text), holesToWildcards(*translated));
            // An attribute's text is its label and its value's format, "Total Power&%d": the screens show the two
            // apart, so each part is a text of its own.
            const auto parts = split(*text, '&');
            const auto translatedParts = split(*translated, '&');
            if (parts.size() == 2 && translatedParts.size() == 2)
                for (size_t i = 0; i < 2; ++i)
                    if (isTellingText(holesToWildcards(parts[i])))
                        found.emplace_back(holesToWildcards(parts[i]), holesToWildcards(translatedParts[i]));
        }
        // The stand-in's chat speaks its own lines in the played language once they are translated.
        for (const std::string_view line : server::scriptedLines())
            if (const auto translated = server::translatedLine(line, played()))
                found.emplace_back(std::string(line), std::string(*translated));
        return found;
    }();
    return pairs;
}

/// The played language's patterns for the texts whose English the pattern is.
const std::vector<std::string>& translationsOf(std::string_view pattern) {
    // Keeps the answer for each pattern, an empty one too, so that the whole list is searched once
    // per pattern however many nodes are compared.
    static StringMap<std::vector<std::string>> known;
    if (const auto found = known.find(pattern); found != known.end())
        return found->second;
    // A pattern that pads an English text with wildcards ("*Welcome*") pads its translation likewise.
    std::string_view core = pattern;
    const std::string_view before = core.starts_with('*') ? "*" : "";
    core.remove_prefix(before.size());
    const std::string_view after = core.ends_with('*') ? "*" : "";
    core.remove_suffix(after.size());
    std::vector<std::string> patterns;
    // The roles are turned round here: the table's English is the pattern and the journey's words
    // are the text, so "Node *" takes the "3" of "Node 3". Texts that read alike in English may be
    // translated differently, so all the hits are kept.
    for (const auto& [english, translated] : translations())
        if (const auto taken = wildcardsTaken(english, core))
            patterns.push_back(fmt::format("{}{}{}", before, withTakenNumbers(translated, *taken), after));
    return known.emplace(std::string(pattern), std::move(patterns)).first->second;
}

bool isPlayedInEnglish() {
    return played().empty() || played() == "en";
}

} // namespace

void setPlayedLanguage(std::string language) {
    played() = std::move(language);
}

bool matchesShownText(std::string_view pattern, std::string_view text) {
    // Tried first in any language, which covers names and numbers that read the same everywhere.
    if (matchesText(pattern, text))
        return true;
    if (isPlayedInEnglish() || pattern.starts_with('$'))
        return false;
    return std::ranges::any_of(translationsOf(pattern), [&](const auto& each) { return matchesWildcards(each, text); });
}

bool matchesExpectedText(std::string_view pattern, std::string_view text) {
    // Outside English, a pattern without "$" is thus met by whatever the text reads.
    return matchesText(pattern, text) || (!isPlayedInEnglish() && !pattern.starts_with('$'));
}

bool matchesText(std::string_view pattern, std::string_view text) {
    // A "$" word that is no known key falls through and is matched as it is written, "$" included.
    if (pattern.starts_with('$') && hasText(pattern.substr(1)))
        return matchesWildcards(holesToWildcards(getText(pattern.substr(1))), text);
    return matchesWildcards(pattern, text);
}

bool matchesJson(const Json& expected, const Json& actual) {
    if (expected.isObject()) {
        const auto isMet = [&](const auto& member) { return matchesJson(member.second, actual[member.first]); };
        // Goes by the expected members, so extra ones in `actual` are never looked at.
        return actual.isObject() && std::ranges::all_of(expected.members(), isMet);
    }
    if (expected.isArray())
        return actual.isArray() && std::ranges::equal(expected.items(), actual.items(), matchesJson);
    // Must come before the plain comparison at the end, where a text and a number would be of
    // different kinds.
    if (expected.isString() && actual.isNumber())
        return satisfies(expected.asString(), actual.asNumber());
    if (actual.isString() && (expected.isString() || expected.isNumber()))
        return matchesText(expected.asString(), actual.asString());
    return expected == actual;
}

std::string suggestion(std::string_view name, std::vector<std::string> known) {
    const std::string wanted = lowered(name);
    // The set orders by distance and then by name, and drops repeated names, which are common
    // since many nodes may share one.
    std::set<std::pair<size_t, std::string>> close;
    for (std::string& candidate : known) {
        const std::string lower = lowered(candidate);
        const size_t distance = editDistance(wanted, lower);
        // Allows one edit, and one more for every three letters: a name of seven letters may be 3
        // off. A candidate that contains the name counts at any distance, so that a short name
        // still finds longer ones.
        if (!candidate.empty() && (distance <= 1 + wanted.size() / 3 || lower.find(wanted) != std::string::npos))
            close.emplace(distance, std::move(candidate));
    }
    std::vector<std::string> best;
    for (const auto& each : close | std::views::take(kMostSuggestions))
        best.push_back(each.second);
    return best.empty() ? "" : fmt::format(" Did you mean {}?", fmt::join(best, " or "));
}

} // namespace brim::drive
