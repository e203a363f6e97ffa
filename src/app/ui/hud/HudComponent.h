#pragma once

#include "app/ui/Component.h"

namespace brim {

/// How often the display looks at what no event announces.
inline constexpr Seconds kHudInterval = 0.05s;

/// A part of the display over the base or the world map. It follows the player's state only while it is on stage, so
/// it sleeps through a battle and fills itself anew afterwards.
template <class Self>
class HudComponent : public ComponentOf<Self> {
protected:
    /// Fills the widgets, and listens through `_visit`.
    virtual void enter() = 0;
    virtual void leave() {}
    /// On entering, and then every `kHudInterval` while it can be seen.
    virtual void poll() {}

    Listening<> _visit;
    /// For one that shows and hides itself: it polls while its parent is seen.
    bool _pollsWhileHidden = false;

private:
    bool isSeen() const {
        const Node* parent = this->parent();
        return _pollsWhileHidden ? parent && parent->isShown() : this->isShown();
    }

    void onEnter() final {
        enter();
        poll();
        this->every(kHudInterval, [this] {
            if (isSeen())
                poll();
        });
    }

    void onExit() final {
        _visit.cancelCallbacks();
        this->cancelTimers();
        leave();
    }
};

} // namespace brim
