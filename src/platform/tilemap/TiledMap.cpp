/*
 * Reads an isometric Tiled map into a node with one child for each tile layer, and draws those
 * layers. The map's tilesets are gathered into one table of pictures that the layers share,
 * indexed by the ids in the file; entry 0 stays without a picture and stands for an empty tile.
 * The tilesets have to be read before the layers, because a layer's ids are checked against the
 * finished table, and drawing relies on that check to index it. Malformed input ends in fail,
 * which the code counts on not to return.
 */
#include "platform/tilemap/TiledMap.h"

#include "platform/base/Files.h"
#include "platform/base/codec.h"
#include "platform/base/strings.h"
#include "platform/layout/Element.h"
#include "platform/render/FrameCache.h"
#include "platform/render/Renderer.h"

namespace brim {
namespace {

using TileId = TileLayer::TileId;

constexpr int kLongestSide = 4096;
constexpr int kLastTileId = std::numeric_limits<TileId>::max();
constexpr size_t kBytesPerId = 4;

int readCount(const Element& element, std::string_view name, int least, int most) {
    const auto value = parseInteger(element.required(name));
    if (!value || *value < least || *value > most)
        element.fail(fmt::format("{} is a whole number from {} to {}", name, least, most));
    return static_cast<int>(*value);
}

const Element& childOf(const Element& element, std::string_view type) {
    const auto found = std::ranges::find(element.children, type, &Element::type);
    if (found == element.children.end())
        element.fail(fmt::format("<{}> is missing", type));
    return *found;
}

/// A picture that is missing has no texture, and its tiles are skipped.
SpriteFrame readPicture(const Element& image) {
    const FrameRef frame = frameCache().load(image.required("source"));
    SpriteFrame picture = frame ? *frame : SpriteFrame();
    // The size that the file states wins over the loaded picture's, so a sheet is cut by the map's
    // own numbers and its ids keep their places even when its texture is missing.
    picture.size = {image.number("width").value_or(picture.size.width),
                    image.number("height").value_or(picture.size.height)};
    return picture;
}

void readTileset(const Element& element, TileLayer::Tileset& tileset) {
    const int first = readCount(element, "firstgid", 1, kLastTileId);
    const auto put = [&](int id, SpriteFrame picture) {
        if (id > kLastTileId)
            element.fail("there are too many tiles");
        // The table only grows: with a first id of 5, tile 2 goes to entry 7 and makes the table 8
        // long, and a lower id read later leaves it so. Entries skipped on the way have no texture
        // and are not drawn.
        tileset.resize(std::max<size_t>(tileset.size(), id + 1));
        tileset[id] = std::move(picture);
    };
    for (const Element& child : element.children) {
        if (child.type == "tile") {
            put(first + readCount(child, "id", 0, kLastTileId), readPicture(childOf(child, "image")));
        } else if (child.type == "image") {
            const SpriteFrame sheet = readPicture(child);
            const Size tile(readCount(element, "tilewidth", 1, kLongestSide),
                            readCount(element, "tileheight", 1, kLongestSide));
            // The file counts y downwards, texture areas upwards. In a sheet of 128 by 64 with
            // tiles of 64 by 32, the first tile's lower left corner (0, 32) becomes (0, 0.5) and
            // its upper right corner (64, 0) becomes (0.5, 1).
            const auto fractions = [&](double x, double y) {
                return Vec2(x / sheet.size.width, 1 - y / sheet.size.height);
            };
            // Ids run along each row, from the top row down. A strip at the right or the bottom
            // that is too small for a whole tile gets no id.
            int id = first;
            for (double y = 0; y + tile.height <= sheet.size.height; y += tile.height)
                for (double x = 0; x + tile.width <= sheet.size.width; x += tile.width)
                    put(id++, {sheet.texture,
                               sheet.area.part(fractions(x, y + tile.height), fractions(x + tile.width, y)), tile});
        }
    }
}

std::vector<int64_t> readCsv(const Element& data) {
    std::vector<int64_t> ids;
    // A cell that is no whole number becomes -1, which checkedTiles refuses as an id below 0.
    for (const std::string_view cell : split(data.body, ','))
        ids.push_back(parseInteger(trim(cell)).value_or(-1));
    return ids;
}

/// Four bytes an id, the lowest first.
std::vector<uint32_t> readBase64(const Element& data, size_t count) {
    auto bytes = codec::fromBase64(trim(data.body));
    // A compression other than zlib leaves no bytes, just as broken base64 does, and both fail
    // below.
    if (const auto compression = data.string("compression"); compression && bytes)
        bytes = compression == "zlib" ? codec::inflate(*bytes, count * kBytesPerId) : std::nullopt;
    if (!bytes)
        data.fail("expected base64, plain or with zlib compression");
    std::vector<uint32_t> ids(bytes->size() / kBytesPerId);
    const auto* byte = reinterpret_cast<const uint8_t*>(bytes->data());
    // The highest byte is made unsigned first, because shifting it by 24 as an int could reach the
    // sign bit. The bytes 44, 1, 0, 0 give 44 + 256 = 300.
    for (size_t i = 0; i < ids.size(); ++i, byte += kBytesPerId)
        ids[i] = byte[0] | byte[1] << 8 | byte[2] << 16 | uint32_t{byte[3]} << 24;
    return ids;
}

/// A layer's tiles, once every id is known to be in a tileset; none if every tile is empty.
template <class Id>
std::vector<TileId> checkedTiles(const Element& data, const std::vector<Id>& ids, size_t count, size_t idCount) {
    // This has to come before minmax, which needs at least one id; count is at least 1 because
    // both sides of a map are.
    if (ids.size() != count)
        data.fail(fmt::format("expected {} tiles, not {}", count, ids.size()));
    const auto [lowest, highest] = std::ranges::minmax(ids);
    // Ids that pass also fit TileId, since no tileset may go beyond kLastTileId, so the copy below
    // loses nothing. Tiled keeps flips in the highest bits of an id, so a flipped tile is refused
    // here.
    if (std::cmp_less(lowest, 0) || (highest > 0 && std::cmp_greater_equal(highest, idCount)))
        data.fail("a tile is in no tileset");
    return highest == 0 ? std::vector<TileId>() : std::vector<TileId>(ids.begin(), ids.end());
}

std::vector<TileId> readTiles(const Element& layer, const TileGrid& grid, size_t idCount) {
    const auto data = std::ranges::find(layer.children, "data", &Element::type);
    if (data == layer.children.end())
        return {};
    const size_t count = static_cast<size_t>(grid.columns) * grid.rows;
    if (data->required("encoding") == "csv")
        return checkedTiles(*data, readCsv(*data), count, idCount);
    return checkedTiles(*data, readBase64(*data, count), count, idCount);
}

} // namespace

// The largest width and height may come from two different pictures, and are at least the grid's
// tile. They are taken once, here, so the tileset must already be complete.
TileLayer::TileLayer(TileGrid grid, Ref<const Tileset> tileset, std::vector<TileId> tiles)
    : _grid(grid), _tileset(std::move(tileset)), _tiles(std::move(tiles)), _largestPicture(grid.tile) {
    setSize(grid.size());
    for (const SpriteFrame& picture : *_tileset)
        _largestPicture = {std::max(_largestPicture.width, picture.size.width),
                           std::max(_largestPicture.height, picture.size.height)};
}

// Rows lie one after another: with 10 columns, (3, 2) is entry 23. A place outside the grid
// answers 0, which lets draw ask for any place.
TileId TileLayer::tile(int x, int y) const {
    return _grid.contains(x, y) && !_tiles.empty() ? _tiles[y * _grid.columns + x] : 0;
}

void TileLayer::setTile(int x, int y, TileId id) {
    // An unknown id fails even where the position is outside the grid and would be ignored.
    if (id != 0 && id >= _tileset->size())
        fail(fmt::format("there is no tile {}", id));
    if (!_grid.contains(x, y))
        return;
    // A layer whose tiles were all empty holds no entries, so the first change gives it a 0 for
    // each cell; later calls leave the size as it is.
    _tiles.resize(_grid.columns * _grid.rows);
    _tiles[y * _grid.columns + x] = id;
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    // Where the lower left corners of the pictures in sight can lie.
    const Rect seen = state.transform.inverse()
                          .bounds(renderer.visibleArea())
                          .intersection(localBox().expanded(_largestPicture.width, _largestPicture.height));
    if (_tiles.empty() || seen.isEmpty())
        return;
    // A picture reaches right and up from its corner, so one that starts up to the largest
    // picture's size to the left of the area, or below it, may still show.
    const Vec2 low = seen.origin() - _largestPicture.at({1, 1}), high(seen.right(), seen.top());

    // The tiles of one line across the screen have the same x + y, and those of one line down it the same x - y.
    const Vec2 top = _grid.positionOf(0, 0), half = _grid.tile.center();
    const auto steps = [](double length, double step) { return static_cast<int>(std::ceil(length / step)); };
    // Rounding up at both ends takes the first line and leaves out the end. With top.y 100, half.y
    // 16, high.y 60 and low.y 10, the sums run from 3 up to but not including 6, at heights 52, 36
    // and 20.
    const int firstSum = steps(top.y - high.y, half.y), endSum = steps(top.y - low.y, half.y);
    const int firstDifference = steps(low.x - top.x, half.x), endDifference = steps(high.x - top.x, half.x);
    // Sums rise down the screen, so nearer tiles are drawn over those behind them. The sum and the
    // difference must be both even or both odd to name a tile: for sum 3 and a first difference of
    // -4, the loop starts at -3, tile (0, 3), and goes on to -1, tile (1, 2).
    for (int sum = firstSum; sum < endSum; ++sum)
        for (int difference = firstDifference + ((sum + firstDifference) & 1); difference < endDifference;
             difference += 2) {
            const int x = (sum + difference) / 2, y = (sum - difference) / 2;
            if (const SpriteFrame& picture = (*_tileset)[tile(x, y)]; picture.texture)
                renderer.drawQuad(*picture.texture, picture.area, {_grid.positionOf(x, y), picture.size}, state);
        }
}

TiledMap::TiledMap(std::string_view path) {
    const std::string file = files::withSuffix(path, ".tmx");
    const auto text = files::read(file);
    if (!text)
        fail(fmt::format("there is no map {}", file));
    const Element map = Element::parse(*text, file);
    if (map.type != "map" || map.string("orientation") != "isometric")
        map.fail("expected an isometric map");
    const auto side = [&](std::string_view name) { return readCount(map, name, 1, kLongestSide); };
    _grid = {side("width"), side("height"), {side("tilewidth"), side("tileheight")}};
    setSize(_grid.size());

    const auto tileset = make<TileLayer::Tileset>(1);
    for (const Element& child : map.children)
        if (child.type == "tileset")
            readTileset(child, *tileset);
    for (const Element& child : map.children) {
        if (child.type != "layer")
            continue;
        // The number passed is the count of children so far, so it rises from layer to layer in
        // the file's order.
        TileLayer& layer = addChild(make<TileLayer>(_grid, tileset, readTiles(child, _grid, tileset->size())),
                                    static_cast<int>(childCount()));
        layer.setName(child.required("name"));
        // A missing attribute compares unequal to 0, so a layer is visible unless the file says 0.
        layer.setVisible(child.number("visible") != 0);
        layer.setOpacity(child.number("opacity").value_or(1) * kOpaque);
    }
}

} // namespace brim
