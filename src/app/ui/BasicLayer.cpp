#include "app/ui/BasicLayer.h"

#include "platform/layout/Layouts.h"
#include "platform/scene/ColorLayer.h"

namespace brim {
namespace {

constexpr Color kMaskColor = kBlack.withAlpha(125);

} // namespace

BasicLayer::BasicLayer() : WidgetsOf(static_cast<Node&>(*this)), _mask(addChild(make<ColorLayer>(kMaskColor), -1)) {}

Node& BasicLayer::initUI(std::string_view path) {
    if (!_widget || !_isCache) {
        if (_widget)
            _widget->removeFromParent();
        _widget = addChild(loadLayout(path));
        _widget->setAnchor(kCenter);
        _widget->setPosition(size().center());
    }
    for (const auto name : {"Button_back", "Button_close"})
        if (find<Widget>(name))
            closeOnTap(name);
    return *_widget;
}

Node& BasicLayer::initFullUI(std::string_view path) {
    _isFull = true;
    setMaskOpacity(0);
    return initUI(path);
}

void BasicLayer::closeOnTap(std::string_view name) {
    onTap(name, [this] { close(); });
}

void BasicLayer::setMaskOpacity(double opacity) {
    _mask.setOpacity(opacity);
}

} // namespace brim
