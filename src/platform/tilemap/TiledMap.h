#pragma once

#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace brim {

/// The diamond of an isometric map. Tile (0, 0) is its top corner; x runs down to the right and y down to the left.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    /// The box around one tile's diamond.
    Size tile;

    Size size() const { return tile * ((columns + rows) / 2.0); }
    bool contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
    /// The lower left corner of a tile's box. The grid goes on beyond the map.
    Vec2 positionOf(int x, int y) const {
        return tile.at({(rows - 1 + x - y) / 2.0, (columns + rows - 2 - x - y) / 2.0});
    }
    /// The whole parts are the tile whose diamond holds the point.
    Vec2 tileAt(Vec2 point) const {
        const double across = point.x / tile.width - rows / 2.0, down = (size().height - point.y) / tile.height;
        return {down + across, down - across};
    }
};

/// One layer of a map. It draws only the tiles in sight, so its size costs no time.
class TileLayer final : public Node {
public:
    /// 0 is no tile.
    using TileId = uint16_t;
    using Tileset = std::vector<SpriteFrame>;

    /// `tiles` runs row by row, or is empty; `tileset` is indexed by id.
    TileLayer(TileGrid grid, Ref<const Tileset> tileset, std::vector<TileId> tiles);

    Ref<Node> clone() const override { return make<TileLayer>(*this); }

    const TileGrid& grid() const { return _grid; }
    Vec2 positionOf(int x, int y) const { return _grid.positionOf(x, y); }
    /// Outside the map there is no tile, and none can be set.
    TileId tile(int x, int y) const;
    void setTile(int x, int y, TileId id);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TileGrid _grid;
    Ref<const Tileset> _tileset;
    std::vector<TileId> _tiles;
    /// A picture may be larger than its tile; it stands on the lower left corner of the tile's box.
    Size _largestPicture;
};

/// An isometric map from a TMX file (see docs/tiled-maps.md). Its layers are its first children, at z 0, 1, 2 and so
/// on.
class TiledMap final : public Node {
public:
    /// Throws if the file is missing, and a ParseError if it is malformed.
    explicit TiledMap(std::string_view path);

    Ref<Node> clone() const override { return make<TiledMap>(*this); }

    const TileGrid& grid() const { return _grid; }
    /// Throws if there is none of that name.
    TileLayer& layer(std::string_view name) const { return get<TileLayer>(name); }

private:
    TileGrid _grid;
};

} // namespace brim
