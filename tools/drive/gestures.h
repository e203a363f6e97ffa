#pragma once

#include "app/util/tiles.h"
#include "tools/drive/Journey.h"

namespace brim::drive {

/// The point `X,Y`, the centre of the node at a path, or `PATH+DX,DY` so far from that centre.
Vec2 placeOf(Journey& journey, std::string_view pointOrPath);
/// The map's tile `X,Y`.
Tile tileOf(std::string_view text);

/// Puts a finger on a node as a player would: once it is shown, scrolled into view and at rest, and no blocker or
/// curtain is in the way. Fails if something else takes the touch. Answers where the finger is.
Vec2 pressOn(Journey& journey, std::string_view pointOrPath);
void press(Journey& journey, Vec2 place);
/// Lifts the finger, and gives the game a moment to answer.
void release(Journey& journey, Vec2 place);
void tap(Journey& journey, std::string_view pointOrPath);

/// Moves the finger that is down.
void slide(Journey& journey, Vec2 from, Vec2 to, Seconds duration);

} // namespace brim::drive
