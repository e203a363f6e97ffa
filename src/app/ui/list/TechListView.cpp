/*
 * Works out the content height of the technology tree and the centre of each tile, then has the
 * view updated. Tiles are judged and drawn by their centres, so the visibility test and the
 * widget's anchor both depend on what computeData stores.
 */
#include "app/ui/list/TechListView.h"

#include <optional>

#include "app/config/listViewConfig.h"

namespace brim {

bool TechListView::Tile::isInVisibleRect(Vec2 nowScrollPos, Size visibleRect) const {
    if (_lvDirection == ScrollDirection::Horizontal)
        return BaseItemData::isInVisibleRect(nowScrollPos, visibleRect);
    // With a tile 100 high in a view 400 high, y may run from -50 to 450.
    const double y = _pos.y + nowScrollPos.y;
    return y >= -_height / 2 && y <= visibleRect.height + _height / 2;
}

Node* TechListView::Tile::findDisplayNode() {
    Node* widget = BaseItemData::findDisplayNode();
    if (widget)
        widget->setAnchor({0.5, 0.5});
    return widget;
}

TechListView::TechListView(ScrollView& listView, std::unique_ptr<BaseListFactory> factory,
                           std::unique_ptr<BaseWidgetFactory> widgets)
    : BaseListView(listView, std::move(factory), std::move(widgets)) {
    _margin = listViewConfig::techRDView::margin;
}

void TechListView::computeData() {
    // Lowers the flag as it reads it, so a further call does nothing until it is raised again.
    if (!std::exchange(_computeArrayFlag, false))
        return;
    const auto tileOf = [](BaseItemData& item) { return dynamic_cast<Tile*>(&item); };

    double height = _margin.top;
    // Starts empty, so the first tile's height counts whatever its row number.
    std::optional<int> lastRow;
    for (const auto& item : _listItemArray)
        if (const Tile* tile = tileOf(*item); tile && tile->row() != lastRow) {
            height += item->getItemSize().height;
            lastRow = tile->row();
        }
    resizeContent(height + _margin.bottom);

    // Read after resizeContent, since positions are measured from the bottom of the resized
    // content.
    double cursor = _listView.innerSize().height - _margin.top;
    int row = 1;
    for (const auto& item : _listItemArray) {
        Tile* tile = tileOf(*item);
        if (!tile)
            continue;
        const double tileHeight = item->getItemSize().height;
        if (tile->row() != row) {
            cursor -= tileHeight;
            row = tile->row();
        }
        // Comes before the position is written, as that keeps the x found there.
        tile->setPosX(_size.width);
        item->setPosition({item->position().x, cursor - item->getMargin().top - tileHeight / 2});
    }
    update();
}

} // namespace brim
