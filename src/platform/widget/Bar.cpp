#include "platform/widget/Bar.h"

#include "platform/render/Renderer.h"
#include "platform/text/Fonts.h"

namespace brim {

Bar::Bar() {
    setAnchor(kCenter);
    setStyle({.font = FontKind::Game,
              .bold = true,
              .size = 18,
              .outline = {.width = 2},
              .align = TextAlign::Center,
              .overflow = Overflow::Shrink});
}

void Bar::setTrackFrame(std::string_view name) {
    _track = frameNamed(name);
    if (_track)
        setNaturalSize(_track->size);
}

void Bar::setFillFrame(std::string_view name) {
    _fill = frameNamed(name);
    if (_fill && !_track)
        setNaturalSize(_fill->size);
}

bool Bar::fillsFromRight() const {
    return !_keepsOrder && fonts().readsRightToLeft();
}

void Bar::draw(Renderer& renderer, const DrawState& state) {
    drawBar(renderer, state, localBox(), _fraction);
    drawText(renderer, state);
}

Rect Bar::fillBoxOf(const Rect& track, double filled) const {
    const double padding = _track ? std::min(_fillPadding, track.height / 4) : 0;
    Rect box = track.expanded(-padding, -padding);
    const double empty = box.width * (1 - filled);
    box.width -= empty;
    if (fillsFromRight())
        box.x += empty;
    return box;
}

void Bar::drawBar(Renderer& renderer, const DrawState& state, const Rect& track, double filled) const {
    // From the right, the whole bar is drawn turned round its track's middle, so that the fill's lit end leads.
    const DrawState look = fillsFromRight() ? state.moved({.a = -1, .tx = 2 * track.x + track.width}) : state;
    if (_track)
        renderer.drawFrame(*_track, track, look);
    Rect box = fillBoxOf(track, filled);
    if (fillsFromRight())
        box.x = 2 * track.x + track.width - box.right();
    if (!_fill || box.isEmpty())
        return;
    if (_fill->isSliced() && _squeezesFill) {
        // Sliced at its whole length and squeezed towards its start, ends and all.
        const Rect whole = fillBoxOf(track, 1);
        renderer.drawFrame(*_fill, whole, look.moved({.a = filled, .tx = whole.x * (1 - filled)}));
    } else if (_fill->isSliced())
        renderer.drawFrame(*_fill, box, look);
    else if (_squeezesFill)
        renderer.drawQuad(*_fill->texture, _fill->area, box, look);
    else
        renderer.drawQuad(*_fill->texture, _fill->area.part({0, 0}, {filled, 1}), box, look);
}

} // namespace brim
