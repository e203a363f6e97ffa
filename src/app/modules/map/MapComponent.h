#pragma once

#include "app/net/Listening.h"
#include "platform/base/Clock.h"

namespace brim {

class WorldMap;

/// One concern of the world map. It lives as long as the screen: taps are bound once, in the constructor, and
/// listeners on entry, to `visit`.
class MapComponent : public Owner {
public:
    explicit MapComponent(WorldMap& map);
    virtual ~MapComponent() = default;

    virtual void enter() {}
    virtual void exit() {}
    /// The map is seen again after a full screen covered it; the kingdom shown may have changed meanwhile.
    virtual void show() {}
    /// Twenty times a second while the map is seen.
    virtual void tick() {}

    /// What listens through it ends when the map is left.
    Listening<> visit;

protected:
    WorldMap& map;
};

} // namespace brim
