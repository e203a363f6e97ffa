/*
 * Small helpers that cut, search and parse text and keep no state. Trimming and splitting return
 * views into the caller's text, which must outlive them, while replacing and naming build new
 * strings.
 */
#include "platform/base/strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace brim {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // An overflow sets ec, and unread characters leave ptr short of the end, so "12x", " 12" and
    // an empty text all give nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // For "a,,b" the loop stores "a" and an empty piece, and the rest, "b", is stored after it.
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    // Trimming on each round puts a word at the front, so no piece is empty and the text shrinks
    // until the loop ends.
    while (!(text = trim(text)).empty()) {
        found.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(found.back().size());
    }
    return found;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Replacements
    // are not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::optional<int64_t> parseInteger(std::string_view text) {
    return parseWhole<int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // The search for the last colon starts at the first '<', so colons in template arguments don't
    // count: "brim::Box<std::string>" gives "Box<std::string>". Without a colon, npos + 1 wraps to
    // 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

} // namespace brim
