#include "platform/widget/Bar.h"

#include "platform/render/Renderer.h"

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

void Bar::draw(Renderer& renderer, const DrawState& state) {
    drawBar(renderer, state, localBox(), _fraction);
    drawText(renderer, state);
}

void Bar::drawBar(Renderer& renderer, const DrawState& state, const Rect& track, double filled) const {
    if (_track)
        renderer.drawFrame(*_track, track, state);
    const double padding = _track ? std::min(_fillPadding, track.height / 4) : 0;
    Rect box = track.expanded(-padding, -padding);
    box.width *= filled;
    if (!_fill || box.isEmpty())
        return;
    if (_fill->isSliced())
        renderer.drawFrame(*_fill, box, state);
    else
        renderer.drawQuad(*_fill->texture, _fill->area.part({0, 0}, {filled, 1}), box, state);
}

} // namespace brim
