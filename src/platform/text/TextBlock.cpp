#include "platform/text/TextBlock.h"

#include <array>

#include "platform/render/FrameCache.h"
#include "platform/render/Renderer.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/GlyphAtlas.h"

namespace brim {
namespace {

/// A scaled text is drawn from glyphs of the next of these sizes, so that a zoom does not fill the atlas.
constexpr std::array kZoomSteps{0.5, 1.0, 1.5, 2.0, 3.0};
constexpr double kToleratedBlowUp = 1.15;
/// Small glyphs are kept at several offsets within a pixel, which spaces them evenly. Large ones do without.
constexpr int kSubpixelPositions = 3;
constexpr double kLargeGlyphPixels = 48;

double zoomStep(const Affine& transform) {
    const double zoom = std::max(Vec2(transform.a, transform.b).length(), Vec2(transform.c, transform.d).length());
    for (const double step : kZoomSteps)
        if (zoom <= step * kToleratedBlowUp)
            return step;
    return kZoomSteps.back();
}

/// Puts the origin of an unscaled, upright text on a pixel's corner: its glyphs then meet the pixels one to one.
DrawState snapped(DrawState state, Vec2 origin, Vec2 pixelScale) {
    state = state.moved({.tx = origin.x, .ty = origin.y});
    Affine& to = state.transform;
    if (to.a == 1 && to.d == 1 && to.b == 0 && to.c == 0) {
        to.tx = std::round(to.tx * pixelScale.x) / pixelScale.x;
        to.ty = std::round(to.ty * pixelScale.y) / pixelScale.y;
    }
    return state;
}

int toSteps(double pixels) {
    return static_cast<int>(std::lround(pixels * GlyphAtlas::kStepsPerPixel));
}

/// A text that is given its first string, and one that outgrows its room, take room for half as long again, as a
/// layout does for its glyphs: a row of a list that is reused, or a counter, is then given a longer text than its
/// first ("Leader10" after "Leader9") without asking for memory, even where the first fitted the room that a short
/// string has in place. A text that fits its room takes none, so that a row given a string of its length asks for
/// nothing as it scrolls.
size_t roomFor(std::string_view text) {
    return text.size() + text.size() / 2;
}

bool needsRoom(const std::string& string, std::string_view text) {
    return string.capacity() < (string.empty() ? roomFor(text) : text.size());
}

} // namespace

TextBlock::TextBlock(const TextBlock& other)
    : _style(other._style), _box(other._box), _layout(other._layout), _isLaidOut(other._isLaidOut),
      _letters(other._letters), _outlines(other._outlines), _pixelsPerPoint(other._pixelsPerPoint) {
    if (needsRoom(_string, other._string))
        _string.reserve(roomFor(other._string));
    _string = other._string;
    if (_isLaidOut)
        reserveQuads();
}

TextBlock& TextBlock::operator=(const TextBlock& other) {
    if (this == &other)
        return *this;
    if (needsRoom(_string, other._string))
        _string.reserve(roomFor(other._string));
    _string = other._string;
    _style = other._style;
    _box = other._box;
    _layout = other._layout;
    _isLaidOut = other._isLaidOut;
    _letters = other._letters;
    _outlines = other._outlines;
    _pixelsPerPoint = other._pixelsPerPoint;
    if (_isLaidOut)
        reserveQuads();
    return *this;
}

void TextBlock::setString(std::string_view text) {
    if (text == _string)
        return;
    if (needsRoom(_string, text)) {
        // Made apart, as the text may be a part of the old one.
        std::string string;
        string.reserve(roomFor(text));
        _string = std::move(string.assign(text));
    } else {
        _string = text;
    }
    invalidate();
}

void TextBlock::setStyle(const TextStyle& style) {
    if (style == _style)
        return;
    _style = style;
    invalidate();
}

void TextBlock::setTextBox(Size box) {
    restyle(_box, box);
}

void TextBlock::invalidate() {
    _isLaidOut = false;
    _pixelsPerPoint = 0;
    onTextChanged();
}

const TextLayout& TextBlock::textLayout() const {
    if (!std::exchange(_isLaidOut, true)) {
        _layout.set(_string, _style, _box);
        reserveQuads();
    }
    return _layout;
}

void TextBlock::reserveQuads() const {
    // As much room as the layout has, so that the quads grow when the layout does and only then. It is made with the
    // layout, so that a text first shown later, in a screen that is playing, asks for none.
    const size_t room = _layout.glyphRoom();
    if (_letters.capacity() < _layout.glyphs().size())
        _letters.reserve(room);
    if (_style.outline.width > 0 && _outlines.capacity() < _layout.glyphs().size())
        _outlines.reserve(room);
}

void TextBlock::drawText(Renderer& renderer, const DrawState& state, Vec2 origin, Color color) {
    if (_string.empty())
        return;
    const TextLayout& layout = textLayout();
    const Rect lines = layout.lines().front().bounds.united(layout.lines().back().bounds);
    const Rect reach = lines.united({0, 0, layout.textSize().width, 0}).expanded(layout.fontSize(), layout.fontSize());
    const DrawState at = snapped(state, origin, renderer.pixelScale());
    if (!renderer.isVisible(reach.united({Vec2(), layout.size()}), at))
        return;

    const double pixelsPerPoint = renderer.pixelScale().y * zoomStep(state.transform);
    if (pixelsPerPoint != _pixelsPerPoint)
        makeQuads(pixelsPerPoint);

    const auto drawAll = [&](const std::vector<Quad>& quads, const DrawState& look) {
        for (const Quad& quad : quads)
            renderer.drawQuad(*quad.texture, quad.area, quad.box, look);
    };
    if (_style.shadow.offset != Vec2() && _style.font != FontKind::Bitmap)
        drawAll(_outlines.empty() ? _letters : _outlines,
                snapped(at, _style.shadow.offset, renderer.pixelScale()).tinted(_style.shadow.color));
    drawAll(_outlines, at.tinted(_style.outline.color));
    drawAll(_letters, at.tinted(color));
}

void TextBlock::makeQuads(double pixelsPerPoint) {
    _pixelsPerPoint = pixelsPerPoint;
    _letters.clear();
    _outlines.clear();
    for (const PlacedGlyph& glyph : _layout.glyphs()) {
        if (!glyph.face) {
            addBitmapQuad(glyph);
            continue;
        }
        addQuad(_letters, glyph, 0);
        if (_style.outline.width > 0)
            addQuad(_outlines, glyph, _style.outline.width);
    }
}

void TextBlock::addQuad(std::vector<Quad>& quads, const PlacedGlyph& glyph, double outline) const {
    const double size = _layout.fontSize() * _pixelsPerPoint;
    const int positions = size < kLargeGlyphPixels ? kSubpixelPositions : 1;
    const double x = std::round((glyph.pen.x + glyph.offset.x) * _pixelsPerPoint * positions) / positions;
    const Vec2 pen(std::floor(x),
                   std::round(glyph.pen.y * _pixelsPerPoint) + std::round(glyph.offset.y * _pixelsPerPoint));
    const GlyphAtlas::Entry& entry = GlyphAtlas::current().get({.face = glyph.face,
                                                                .glyph = glyph.id,
                                                                .size = toSteps(size),
                                                                .outline = toSteps(outline * _pixelsPerPoint),
                                                                .shift = toSteps(x - pen.x)});
    if (entry.page)
        quads.push_back({entry.page,
                         entry.area,
                         {(pen + entry.box.origin()) / _pixelsPerPoint, entry.box.size() * (1 / _pixelsPerPoint)}});
}

void TextBlock::addBitmapQuad(const PlacedGlyph& glyph) {
    const BitmapFont& font = BitmapFont::named(_style.bitmapFont);
    const BitmapFont::Glyph* found = font.find(glyph.id);
    const FrameRef frame = found && !found->frame.empty() ? frameCache().load(found->frame) : nullptr;
    if (!frame)
        return;
    const Size size = frame->size * (_layout.fontSize() / font.height());
    _letters.push_back({frame->texture, frame->area, {glyph.pen + Vec2(glyph.advance / 2, 0) - size.center(), size}});
}

} // namespace brim
