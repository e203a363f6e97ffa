#pragma once

#include <any>

#include "platform/base/Geometry.h"
#include "platform/widget/ScrollView.h"

namespace brim {

class BaseWidgetFactory;

/// One record of a BaseListView: its data, its place in the scroll content, its slot, and the widget that it holds
/// while it is in view.
class BaseItemData {
public:
    BaseItemData(std::any data, std::string_view renderType, int counter = 0)
        : _data(std::move(data)), _renderType(renderType), _counter(counter) {}
    virtual ~BaseItemData();
    BaseItemData(const BaseItemData&) = delete;
    BaseItemData& operator=(const BaseItemData&) = delete;

    /// Unless `bNoMargin`, the margins along the list's direction, as they are now, are added to the slot.
    void setItemSize(double width, double height, bool bNoMargin = false);
    Size getItemSize() const { return {_width, _height}; }
    void setMargin(const Insets& margin) { _margin = margin; }
    const Insets& getMargin() const { return _margin; }
    void setDirction(ScrollDirection direction) { _lvDirection = direction; }
    void setCounter(int counter) { _counter = counter; }
    void setAnchorPoint(Vec2 point) { _anchorPoint = point; }
    double getAnchorPointX() const { return _anchorPoint.x; }
    double getAnchorPointY() const { return _anchorPoint.y; }

    /// Whether the record is to hold a widget, with the content's node at `nowScrollPos` and a view of that size.
    virtual bool isInVisibleRect(Vec2 nowScrollPos, Size visibleRect) const;
    /// Gives the record a widget and moves it to its place, or takes the widget away.
    void setVisible(bool isVisible);
    void releaseWidget();
    /// What the list calls when it removes the record.
    void release() { releaseWidget(); }
    /// For removal by value.
    virtual bool compareValue(const std::any&) const { return false; }

    const std::any& data() const { return _data; }
    const std::string& renderType() const { return _renderType; }
    Vec2 position() const { return _pos; }
    void setPosition(Vec2 position) { _pos = position; }
    Node* widget() const { return _widget.get(); }
    void setWidgetFactory(BaseWidgetFactory* factory) { _widgetFactory = factory; }

protected:
    /// A widget of the record's kind. The base places widgets by their top left corner.
    virtual Node* findDisplayNode();
    /// Fills the widget from the data, each time the record is given one.
    virtual void _updateData() {}

    std::any _data;
    /// Where the widget stands in the scroll content.
    Vec2 _pos;
    /// The slot, margins included along the list's direction.
    double _width = 0;
    double _height = 0;
    Insets _margin;
    ScrollDirection _lvDirection = ScrollDirection::Vertical;
    std::string _renderType;
    int _counter = 0;
    BaseWidgetFactory* _widgetFactory = nullptr;
    Handle<Node> _widget;
    Vec2 _anchorPoint;
};

} // namespace brim
