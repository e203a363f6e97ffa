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
    void redraw();

    Node& _layer;
    /// What is drawn, by tile id: the kind and the star.
    std::map<int, std::pair<int, Node*>> _drawn;
    bool _isDirty = true;
    double _labelScale = 1;
};

} // namespace worldMap
} // namespace brim
