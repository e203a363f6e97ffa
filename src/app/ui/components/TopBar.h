#pragma once

#include "app/ui/Component.h"

namespace brim {

/// The counters of the four resources, of which gas and antimatter wait for their command-center levels. A tap opens
/// the resource items. It follows the player's record, unless it is given `live="false"`.
class TopBar final : public ComponentOf<TopBar> {
public:
    void read(const Element& element) { _isLive = element.flag("live").value_or(true); }

    void refresh();
    /// Shows and hides gas and antimatter, and leaves the figures alone.
    void judgeTopBarDisplay();

    /// By GAME_RESOURCE_TYPE, for things that fly to a counter.
    Image& icon(int type) const;
    Text& figure(int type) const;

private:
    void wire() override;

    bool _isLive = true;
};

} // namespace brim
