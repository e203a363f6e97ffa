#pragma once

#include <map>

#include "app/modules/map/MapComponent.h"

namespace brim {

class Node;

namespace worldMap {

/// The player's bookmarks, each drawn as its kind's star on its tile while the own kingdom is shown. They follow the
/// store, which only the server's answers change.
class MapBookmarks final : public MapComponent {
public:
    explicit MapBookmarks(WorldMap& map);

    void enter() override;
    void show() override;
    void tick() override;

private:
    /// A star, and the base that stands on its tile, whose picture it stays beside.
    struct Star {
        int type = 0;
        Node* node = nullptr;
        int host = 0;
    };

    void redraw();
    void place(int tileId, Star& star) const;

    Node& _layer;
    /// What is drawn, by tile id.
    std::map<int, Star> _drawn;
    bool _isDirty = true;
    double _labelScale = 1;
};

} // namespace worldMap
} // namespace brim
