#include "platform/widget/EditBox.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

/// Ahead of the screens, so that the back key leaves the field before it closes anything.
constexpr int kKeyPriority = -1000;
constexpr Seconds kBlinkPeriod = 1s;
constexpr double kCaretWidth = 2;
constexpr uint8_t kSelectionAlpha = 80;

} // namespace

/// Leads keys and typed text to the box that is being edited, and watches from the overlay for a touch elsewhere.
class EditBox::Keyboard : public Owner, public Current<Keyboard> {
public:
    explicit Keyboard(EditBox& box) : _box(box), _watcher(director().overlay().add()) {
        input().textTyped.connect(bind([&box](std::string_view text) { box.type(text); }));
        input().textComposed.connect(bind([&box](std::string_view text) { box.compose(text); }));
        input().addKeyListener(kKeyPriority, bind([&box](Key key) { return box.press(key); }));
        _watcher->addTouchListener({.began = bind([&box](const Touch& touch) {
                                        if (!box.isHit(touch.position))
                                            box.endEditing();
                                        return false;
                                    })});
    }

    /// Null once it is closed.
    EditBox* box() const { return _box.get(); }

    /// It may outlive this call, if one of its callbacks is running.
    void close() {
        cancelCallbacks();
        _box.reset();
        if (_watcher)
            _watcher->removeFromParent();
        input().stopTextInput();
    }

private:
    Handle<EditBox> _box;
    Handle<Node> _watcher;
};

EditBox::EditBox() {
    becomeControl();
    setStyle({});
}

EditBox::~EditBox() = default;

void EditBox::setString(std::string_view text) {
    if (text == string())
        return;
    _buffer.setText(text);
    show();
}

void EditBox::setFrame(std::string_view name) {
    _frame = frameNamed(name);
    if (_frame)
        setNaturalSize(_frame->size);
}

void EditBox::setStyle(TextStyle style) {
    const bool isMultiline = _buffer.rules().isMultiline;
    style.verticalAlign = isMultiline ? VerticalAlign::Top : VerticalAlign::Middle;
    style.overflow = isMultiline ? Overflow::Wrap : Overflow::Grow;
    _shown.setStyle(style);
    style.overflow = Overflow::Ellipsis;
    _placeholder.setStyle(style);
    refit();
}

void EditBox::setPadding(Insets padding) {
    _padding = padding;
    refit();
}

void EditBox::setMaxLength(size_t characters) {
    EditBuffer::Rules rules = _buffer.rules();
    rules.maxLength = characters;
    changeRules(rules);
}

void EditBox::setNumeric(bool isNumeric) {
    EditBuffer::Rules rules = _buffer.rules();
    rules.isNumeric = isNumeric;
    changeRules(rules);
}

void EditBox::setSigned(bool isSigned) {
    EditBuffer::Rules rules = _buffer.rules();
    rules.isSigned = isSigned;
    changeRules(rules);
}

void EditBox::setGroupMark(char32_t mark) {
    EditBuffer::Rules rules = _buffer.rules();
    rules.groupMark = mark;
    changeRules(rules);
}

void EditBox::setMultiline(bool isMultiline) {
    EditBuffer::Rules rules = _buffer.rules();
    rules.isMultiline = isMultiline;
    changeRules(rules);
}

void EditBox::changeRules(const EditBuffer::Rules& rules) {
    _buffer.setRules(rules);
    setStyle(style());
}

void EditBox::refit() {
    const Size area = textArea().size();
    _placeholder.setTextBox(area);
    _shown.setTextBox({area.width, _buffer.rules().isMultiline ? 0 : area.height});
    show();
}

void EditBox::beginEditing() {
    if (const Keyboard* other = Keyboard::findCurrent(); other && other->box() && other->box() != this)
        other->box()->endEditing();
    if (isEditing() || !isOnStage())
        return;
    _live.keyboard = make<Keyboard>(*this);
    input().startTextInput(worldBox());
    setTicking(true);
    if (_buffer.rules().isNumeric)
        _buffer.selectAll();
    show();
    _live.onBegan();
}

void EditBox::endEditing() {
    if (!isEditing())
        return;
    releaseKeyboard();
    _live.onEnded(std::string(string()));
}

void EditBox::onExit() {
    if (isEditing())
        releaseKeyboard();
}

void EditBox::releaseKeyboard() {
    std::exchange(_live.keyboard, nullptr)->close();
    _live.composition.clear();
    _buffer.moveCaret(string().size());
    setTicking(false);
    show();
}

void EditBox::onTick(Seconds elapsed) {
    _live.sinceCaretMoved += elapsed;
    if (!isEditing())
        setTicking(false);
    else if (!isShown() || !isUsable())
        endEditing();
    else
        input().startTextInput(worldBox());
}

void EditBox::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Ended && isPressed() && _live.composition.empty()) {
        _buffer.moveCaret(_shown.textLayout().offsetAt(toLocal(touch.position) - textOrigin()));
        show();
    }
    Widget::handleTouch(phase, touch);
}

void EditBox::type(std::string_view text) {
    const std::string before = string();
    _live.composition.clear();
    _buffer.insert(text);
    announceChange(before);
}

void EditBox::compose(std::string_view text) {
    _live.composition = text;
    show();
}

bool EditBox::press(Key key) {
    // While it composes, the input method has the keys.
    if (!_live.composition.empty())
        return true;
    const std::string before = string();
    if (key == Key::Back || key == Key::Tab) {
        endEditing();
    } else if (key == Key::Enter && !_buffer.rules().isMultiline) {
        endEditing();
        _live.onReturn(std::string(string()));
    } else {
        applyKey(key);
        announceChange(before);
    }
    return true;
}

void EditBox::applyKey(Key key) {
    switch (key) {
    case Key::Enter:
        return _buffer.insert("\n");
    case Key::Backspace:
        return _buffer.eraseBackward();
    case Key::Delete:
        return _buffer.eraseForward();
    case Key::Left:
        return _buffer.moveLeft();
    case Key::Right:
        return _buffer.moveRight();
    case Key::Up:
        return moveCaretByLines(-1);
    case Key::Down:
        return moveCaretByLines(1);
    case Key::Home:
        return _buffer.moveCaret(0);
    case Key::End:
        return _buffer.moveCaret(string().size());
    case Key::SelectAll:
        return _buffer.selectAll();
    case Key::Copy:
        return input().setClipboard(string());
    case Key::Cut:
        input().setClipboard(string());
        return _buffer.setText({});
    case Key::Paste:
        return _buffer.insert(input().clipboard());
    default:
        return;
    }
}

void EditBox::moveCaretByLines(int lines) {
    const Rect caret = caretBox();
    _buffer.moveCaret(_shown.textLayout().offsetAt(caret.center() - Vec2(0, lines * caret.height)));
}

void EditBox::announceChange(const std::string& before) {
    show();
    if (string() != before)
        _live.onChanged(std::string(string()));
}

/// Brings the shown text up to date, and scrolls it so that the caret is in view.
void EditBox::show() {
    _live.sinceCaretMoved = {};
    _shown.setString(_live.composition.empty() ? string()
                                               : std::string(string()).insert(_buffer.caret(), _live.composition));
    if (!isEditing()) {
        _scroll = {};
        return;
    }
    const Size area = textArea().size(), text = _shown.textLayout().size();
    const Rect caret = caretBox();
    const auto reveal = [](double scroll, double from, double to, double room, double length) {
        return std::clamp(std::max(std::min(scroll, from), to - room), 0.0, std::max(0.0, length - room));
    };
    _scroll.x = reveal(_scroll.x, caret.x, caret.x, area.width, text.width);
    _scroll.y = reveal(_scroll.y, text.height - caret.top(), text.height - caret.y, area.height, text.height);
}

Rect EditBox::textArea() const {
    return {_padding.left, _padding.bottom, std::max(1.0, width() - _padding.left - _padding.right),
            std::max(1.0, height() - _padding.top - _padding.bottom)};
}

Vec2 EditBox::textOrigin() const {
    const Rect area = textArea();
    const double spare = area.height - _shown.textLayout().size().height;
    return {area.x - _scroll.x, area.y + (_buffer.rules().isMultiline ? spare + _scroll.y : spare / 2)};
}

Rect EditBox::caretBox() const {
    return _shown.textLayout().caretAt(_buffer.caret() + _live.composition.size());
}

void EditBox::draw(Renderer& renderer, const DrawState& state) {
    if (_frame)
        renderer.drawFrame(*_frame, localBox(), state);
    const Rect area = textArea();
    if (_shown.string().empty())
        _placeholder.drawText(renderer, state, area.origin(), _placeholderColor);

    // Clipping ends a batch, so it is kept for a text that needs it.
    const Size text = _shown.textSize();
    const bool clips = text.width > area.width || (_shown.lineCount() > 1 && text.height > area.height);
    if (clips)
        renderer.pushClip(state.transform.bounds(area.expanded(kCaretWidth, _padding.bottom / 2)));
    const Vec2 origin = textOrigin();
    _shown.drawText(renderer, state, origin);
    if (isEditing())
        drawMarks(renderer, state.moved({.tx = origin.x, .ty = origin.y}));
    if (clips)
        renderer.popClip();
}

/// The selection, or else the caret and the line under a composition.
void EditBox::drawMarks(Renderer& renderer, const DrawState& state) const {
    const TextLayout& layout = _shown.textLayout();
    if (_buffer.isAllSelected()) {
        for (const TextLine& line : layout.lines())
            renderer.fillRect(line.bounds, state.tinted(_caretColor.withAlpha(kSelectionAlpha)));
        return;
    }
    const Rect caret = caretBox(), start = layout.caretAt(_buffer.caret());
    if (start.y == caret.y && start.x != caret.x)
        renderer.fillRect({std::min(start.x, caret.x), caret.y, std::abs(caret.x - start.x), kCaretWidth},
                          state.tinted(_caretColor));
    if (std::fmod(_live.sinceCaretMoved / kBlinkPeriod, 1) < 0.5)
        renderer.fillRect({caret.x, caret.y, kCaretWidth, caret.height}, state.tinted(_caretColor));
}

} // namespace brim
