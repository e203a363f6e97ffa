#pragma once

#include "platform/text/TextBlock.h"
#include "platform/widget/EditBuffer.h"
#include "platform/widget/Widget.h"

namespace brim {

/// A field to type in, anchored at its centre. A tap begins editing; a touch elsewhere, the back key or (on one line)
/// the return key ends it. One box is edited at a time. Setting its text in code fires nothing.
class EditBox : public Widget {
public:
    EditBox();
    ~EditBox() override;
    EditBox(const EditBox&) = default;

    Ref<Node> clone() const override { return make<EditBox>(*this); }

    const std::string& string() const { return _buffer.text(); }
    /// As far as the limit and the numeric switch allow.
    void setString(std::string_view text);
    const std::string& placeholder() const { return _placeholder.string(); }
    void setPlaceholder(std::string_view text) { _placeholder.setString(text); }

    void setFrame(std::string_view name);
    const TextStyle& style() const { return _shown.style(); }
    /// Also the placeholder's, but for its colour. The box chooses overflow and vertical alignment itself.
    void setStyle(TextStyle style);
    void setTextColor(Color color) { _shown.setTextColor(color); }
    void setPlaceholderColor(Color color) { _placeholderColor = color; }
    void setCaretColor(Color color) { _caretColor = color; }
    void setPadding(Insets padding);

    /// In characters; 0 is no limit.
    size_t maxLength() const { return _buffer.rules().maxLength; }
    void setMaxLength(size_t characters);
    /// Takes only digits. Editing then begins with the number selected, so that typing replaces it.
    void setNumeric(bool isNumeric);
    /// A numeric box that also takes a minus at the start.
    void setSigned(bool isSigned);
    /// A numeric box that also holds this mark between groups of digits, which its limit does not count; 0 for none.
    void setGroupMark(char32_t mark);
    /// Wraps, and the return key starts a new line.
    void setMultiline(bool isMultiline);

    bool isEditing() const { return _live.keyboard != nullptr; }
    void beginEditing();
    void endEditing();

    void setOnBegan(Callback<void()> callback) { _live.onBegan = std::move(callback); }
    void setOnChanged(Callback<void(const std::string&)> callback) { _live.onChanged = std::move(callback); }
    void setOnEnded(Callback<void(const std::string&)> callback) { _live.onEnded = std::move(callback); }
    /// Comes after `ended`.
    void setOnReturn(Callback<void(const std::string&)> callback) { _live.onReturn = std::move(callback); }

    /// Ends editing without an event.
    void onExit() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void onClicked() override { beginEditing(); }
    void onTick(Seconds elapsed) override;
    void refit() override;

private:
    class Keyboard;

    struct Live {
        Callback<void()> onBegan;
        Callback<void(const std::string&)> onChanged;
        Callback<void(const std::string&)> onEnded;
        Callback<void(const std::string&)> onReturn;
        Ref<Keyboard> keyboard;
        /// What an input method has put together so far. It shows at the caret and is not yet part of the text.
        std::string composition;
        Seconds sinceCaretMoved{};
    };

    void changeRules(const EditBuffer::Rules& rules);
    void type(std::string_view text);
    void compose(std::string_view text);
    bool press(Key key);
    void applyKey(Key key);
    void moveCaretByLines(int lines);
    void announceChange(const std::string& before);
    void releaseKeyboard();
    void show();

    Rect textArea() const;
    Vec2 textOrigin() const;
    Rect caretBox() const;
    void drawMarks(Renderer& renderer, const DrawState& state) const;

    NotCloned<Live> _live;
    EditBuffer _buffer;
    TextBlock _shown;
    TextBlock _placeholder;
    FrameRef _frame;
    Insets _padding{16, 8, 16, 8};
    /// How far the text has moved left and up to keep the caret in view.
    Vec2 _scroll;
    Color _placeholderColor = Color::hex(0x6b7fa8);
    Color _caretColor = Color::hex(0x4fe3ff);
};

} // namespace brim
