#pragma once

#include <string>
#include <string_view>

namespace brim {

/// A text being edited, with its caret and its rules. Whatever it is given, it holds well-formed UTF-8 within them.
class EditBuffer {
public:
    struct Rules {
        /// In characters, the group marks aside; 0 is no limit.
        size_t maxLength = 0;
        bool isNumeric = false;
        /// A numeric text may also hold this mark, which stands between its digits' groups of thousands.
        char32_t groupMark = 0;
        /// A numeric text may start with a minus, which the reader of the number then answers for.
        bool isSigned = false;
        bool isMultiline = false;
    };

    const Rules& rules() const { return _rules; }
    void setRules(const Rules& rules);

    const std::string& text() const { return _text; }
    /// Leaves the caret at the end.
    void setText(std::string_view text);

    /// A byte offset.
    size_t caret() const { return _caret; }
    void moveCaret(size_t offset);
    void moveLeft();
    void moveRight();

    /// The next insertion or erasure then takes the whole text.
    bool isAllSelected() const { return _isAllSelected; }
    void selectAll() { _isAllSelected = !_text.empty(); }

    /// Leaves out what the rules refuse, and what there is no room for.
    void insert(std::string_view text);
    void eraseBackward();
    void eraseForward();

private:
    void erase(size_t begin, size_t end);

    Rules _rules;
    std::string _text;
    size_t _caret = 0;
    bool _isAllSelected = false;
};

} // namespace brim
