/*
 * Filters and cuts a text while it is edited, and keeps its caret. Replacing the whole text and
 * inserting at the caret share one filter and one cut to the limit, and new rules send the present
 * text through both again. Offsets are in bytes but the limit is in characters, so cuts and caret
 * steps go by decoded characters.
 */
#include "platform/widget/EditBuffer.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace brim {
namespace {

/// `mayLeadWithMinus` where the part goes at the start of a text that has no minus yet.
std::string allowedPart(std::string_view text, const EditBuffer::Rules& rules, bool mayLeadWithMinus = true) {
    std::string allowed;
    for (size_t offset = 0; offset < text.size();) {
        char32_t character = utf8::next(text, offset);
        if (character == '\t' || (character == '\n' && !rules.isMultiline))
            character = ' ';
        const bool isControl = (character < ' ' && character != '\n') || character == 0x7f;
        const bool isDigit = character >= '0' && character <= '9';
        // Holds only while nothing has been kept yet: in a signed numeric text "--5" gives "-5",
        // and "5-3" gives "53".
        const bool isLeadingMinus = character == '-' && rules.isSigned && mayLeadWithMinus && allowed.empty();
        const bool isGroupMark = rules.groupMark != 0 && character == rules.groupMark;
        if (rules.isNumeric ? isDigit || isLeadingMinus || isGroupMark : !isControl)
            utf8::append(allowed, character);
    }
    return allowed;
}

/// Every character counts towards the limit but the group marks.
bool counts(char32_t character, const EditBuffer::Rules& rules) {
    return rules.groupMark == 0 || character != rules.groupMark;
}

size_t countedLength(std::string_view text, const EditBuffer::Rules& rules) {
    size_t counted = 0;
    for (size_t offset = 0; offset < text.size();)
        counted += counts(utf8::next(text, offset), rules);
    return counted;
}

/// As much of the text as holds that many counted characters, and no mark after them.
std::string_view withinLimit(std::string_view text, size_t room, const EditBuffer::Rules& rules) {
    size_t offset = 0;
    // Stops right after the character that fills the room. With ',' as the mark and room for 3,
    // "1,234" keeps "1,23" and "123,4" keeps "123".
    for (size_t counted = 0; offset < text.size() && counted < room;)
        counted += counts(utf8::next(text, offset), rules);
    return text.substr(0, offset);
}

} // namespace

void EditBuffer::setRules(const Rules& rules) {
    _rules = rules;
    // Needs the new rules in place. It also moves the caret to the end and drops a selection.
    setText(std::string(_text));
}

void EditBuffer::setText(std::string_view text) {
    _text = allowedPart(text, _rules);
    if (_rules.maxLength > 0)
        _text.resize(withinLimit(_text, _rules.maxLength, _rules).size());
    moveCaret(_text.size());
}

void EditBuffer::moveCaret(size_t offset) {
    _caret = std::min(offset, _text.size());
    _isAllSelected = false;
}

void EditBuffer::moveLeft() {
    moveCaret(_isAllSelected ? 0 : utf8::previousBoundary(_text, _caret));
}

void EditBuffer::moveRight() {
    moveCaret(_isAllSelected ? _text.size() : utf8::nextBoundary(_text, _caret));
}

void EditBuffer::insert(std::string_view text) {
    const bool isAtStart = _isAllSelected || (_caret == 0 && !_text.starts_with('-'));
    const std::string allowed = allowedPart(text, _rules, isAtStart);
    // Comes before the erasure, so that a refused key does not wipe a selected text.
    if (allowed.empty())
        return;
    // The range is empty, so this removes something only if all is selected. The room below is
    // then counted on what is left.
    erase(_caret, _caret);
    // The subtraction cannot wrap, since the text is cut to the limit whenever it or the rules
    // change.
    const std::string_view added =
        _rules.maxLength > 0 ? withinLimit(allowed, _rules.maxLength - countedLength(_text, _rules), _rules) : allowed;
    _text.insert(_caret, added);
    _caret += added.size();
}

void EditBuffer::eraseBackward() {
    erase(utf8::previousBoundary(_text, _caret), _caret);
}

void EditBuffer::eraseForward() {
    erase(_caret, utf8::nextBoundary(_text, _caret));
}

/// A selection goes in place of the range.
void EditBuffer::erase(size_t begin, size_t end) {
    if (_isAllSelected)
        return setText({});
    _text.erase(begin, end - begin);
    _caret = begin;
}

} // namespace brim
