/*
 * Walks UTF-8 text by code point and by grapheme cluster, with positions given as byte offsets.
 * Counting and cutting step through next, which moves at least one byte, so their loops end on
 * malformed input too. The two boundary functions share a helper that opens a new ICU iterator at
 * each call, so nothing is kept between calls.
 */
#include "platform/text/utf8.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace brim::utf8 {
namespace {

/// Asks ICU for a grapheme boundary; `seek` is ubrk_following or ubrk_preceding.
size_t findBoundary(std::string_view text, size_t offset, auto seek, size_t atEnd) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_FAILURE(status))
        return atEnd;
    ubrk_setUText(breaks.getAlias(), source.getAlias(), &status);
    const int32_t found = seek(breaks.getAlias(), static_cast<int32_t>(offset));
    // UBRK_DONE means that no boundary lies further that way, as when following from the text's
    // end; the caller's limit is the answer then.
    return found == UBRK_DONE ? atEnd : static_cast<size_t>(found);
}

} // namespace

char32_t next(std::string_view text, size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

void append(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    size_t count = 0;
    // The macro checks nothing, so the character has to be a valid code point.
    U8_APPEND_UNSAFE(bytes, count, character);
    text.append(bytes, count);
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        next(text, offset);
    return count;
}

std::string_view prefix(std::string_view text, size_t characters) {
    size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters)
        next(text, offset);
    // The view points into the caller's bytes and must not outlive them.
    return text.substr(0, offset);
}

size_t nextBoundary(std::string_view text, size_t offset) {
    return findBoundary(text, offset, ubrk_following, text.size());
}

size_t previousBoundary(std::string_view text, size_t offset) {
    return findBoundary(text, offset, ubrk_preceding, 0);
}

} // namespace brim::utf8
