#include "app/ui/BasicLayer.h"

#include "platform/layout/Layouts.h"
#include "platform/scene/ColorLayer.h"

namespace brim {
namespace {

constexpr Color kMaskColor = kBlack.withAlpha(125);
/// Over another dialog: that one's title band and buttons would otherwise read as part of this one.
constexpr double kMaskOverDialog = 190;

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

void BasicLayer::standsOverPartial(bool isOver) {
    // A screen that set a dim of its own keeps it.
    const double from = isOver ? kMaskColor.a : kMaskOverDialog;
    if (_mask.opacity() == from)
        setMaskOpacity(isOver ? kMaskOverDialog : kMaskColor.a);
}

void BasicLayer::setMaskOpacity(double opacity) {
    _mask.setOpacity(opacity);
}

} // namespace brim
