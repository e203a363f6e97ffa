#include "app/ui/list/TechListView.h"

#include "app/config/listViewConfig.h"

namespace brim {
namespace {

namespace config = listViewConfig::techRDView;

constexpr double kTileHeight = 200;
/// The margins are negative, so the tiles of two lines overlap.
constexpr double kLinePitch = kTileHeight + config::techItemMargin.top + config::techItemMargin.bottom;

} // namespace

TechListView::TechListView(VirtualList& list) : _list(list), _lineTop(config::margin.top + config::techItemMargin.top) {
    list.clear();
    list.setPadding({.bottom = config::margin.bottom - config::techItemMargin.top});
}

Rect TechListView::nextBox(int line, std::span<const int> posXIndex) {
    if (_line && line != *_line)
        _lineTop += kLinePitch;
    _line = line;
    if (posXIndex.size() != 3)
        fail("a technology's place on its line takes three numbers");
    return {config::posX(posXIndex[0], posXIndex[1], posXIndex[2], _list.width()), _lineTop, 0, kLinePitch};
}

} // namespace brim
