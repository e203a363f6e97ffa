#pragma once

#include "app/net/Listening.h"
#include "platform/base/Clock.h"

namespace brim {

class City;

/// One concern of the city screen (see docs/city.md). It lives as long as the screen, which a battle leaves and enters
/// again: taps are bound once, with `bind`, in the constructor, and listeners on each entry, to `visit`.
class CityComponent : public Owner {
public:
    explicit CityComponent(City& city);

    /// Fills what it shows from the records, and starts to listen.
    virtual void enter() {}
    virtual void exit() {}
    /// A full screen that covered the city has gone; one has covered it.
    virtual void show() {}
    virtual void hide() {}
    /// Twenty times a second while the city is seen, and once after each entry.
    virtual void tick() {}
    /// Every frame of a visit, also while the city is covered.
    virtual void update(Seconds) {}
    /// Idle animations run from each entry, and rest while a building's screen has zoomed in.
    virtual void runLayerAction() {}
    virtual void stopLayerAction() {}

    /// What is bound to it, or listens through it, ends when the city is left.
    Listening<> visit;

protected:
    City& city;
};

} // namespace brim
