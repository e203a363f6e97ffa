#pragma once

#include <map>

#include "app/modules/map/MapComponent.h"
#include "app/modules/map/MapEntry.h"

namespace brim {

class Material;

namespace worldMap {

/// What lies behind and around the kingdom: two star fields that drift on their own, and the glow along the edges
/// that the view comes near.
class MapBackdrop final : public MapComponent {
public:
    explicit MapBackdrop(WorldMap& map);
    ~MapBackdrop() override;

    /// The border pieces in place, by edge and tile.
    size_t borderPieceCount() const { return _border.size(); }

private:
    struct Drift {
        Ref<Material> material;
        Vec2 offset;
        Vec2 speed;
    };

    Node& addBG(std::string_view picture, double speed, double opacity, bool drifts);
    void drift(Seconds dt);
    void updateGoundline(Tile corner);

    std::vector<Drift> _drifts;
    std::map<int64_t, std::unique_ptr<PooledPart>> _border;
};

} // namespace worldMap
} // namespace brim
