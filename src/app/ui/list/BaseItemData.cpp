/*
 * Lends a list record a widget from the factory while it is in view and gives it back afterwards.
 */
#include "app/ui/list/BaseItemData.h"

#include "app/ui/list/BaseWidgetFactory.h"

namespace brim {

BaseItemData::~BaseItemData() = default;

// Reads the direction and margins at the time of the call, so both must be set before it.
void BaseItemData::setItemSize(double width, double height, bool bNoMargin) {
    _width = width;
    _height = height;
    if (bNoMargin)
        return;
    if (_lvDirection == ScrollDirection::Horizontal)
        _width += _margin.left + _margin.right;
    else
        _height += _margin.top + _margin.bottom;
}

bool BaseItemData::isInVisibleRect(Vec2 nowScrollPos, Size visibleRect) const {
    if (_lvDirection == ScrollDirection::Horizontal) {
        const double x = _pos.x + nowScrollPos.x;
        return x >= 0 && x <= visibleRect.width + _width;
    }
    // `y` is the slot's top edge, measured upwards. With a view of 600 and a slot of 100 it counts
    // from 0 to 700, where the slot has just passed the upper edge.
    const double y = _pos.y + nowScrollPos.y;
    return y >= 0 && y <= visibleRect.height + _height;
}

void BaseItemData::setVisible(bool isVisible) {
    if (!isVisible)
        return releaseWidget();
    if (!_widget) {
        Node* widget = findDisplayNode();
        if (!widget)
            return;
        // Stored before filling, so `_updateData` can reach it. A record that already has a widget
        // is only moved.
        _widget = *widget;
        widget->setVisible(true);
        _updateData();
    }
    if (_widget)
        _widget->setPosition(_pos);
}

void BaseItemData::releaseWidget() {
    Node* widget = _widget.get();
    _widget = nullptr;
    if (widget && _widgetFactory)
        _widgetFactory->release(*widget);
}

Node* BaseItemData::findDisplayNode() {
    Node* widget = _widgetFactory ? _widgetFactory->create(_renderType) : nullptr;
    if (widget)
        widget->setAnchor({0, 1});
    return widget;
}

} // namespace brim
