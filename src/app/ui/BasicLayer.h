#pragma once

#include "app/config/text.h"
#include "app/ui/SwipeDetector.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/stack/View.h"

namespace brim {

class ColorLayer;

/// The base of every screen (see docs/screens.md): it dims what lies behind, loads one layout, and binds a button, a
/// listener or a timer in a line each.
class BasicLayer : public View, public WidgetsOf, public SwipeListener {
public:
    BasicLayer();

protected:
    /// Loads the screen's layout, in place of an earlier one; a cached screen keeps the one it has. Buttons named
    /// "Button_back" and "Button_close" close the screen until they are given something else to do.
    Node& initUI(std::string_view layout);
    /// The same for a screen that covers those below.
    Node& initFullUI(std::string_view layout);
    Node& layout() const { return *_widget; }

    void onTap(std::string_view name, auto handler) { setOnTap(name, bind(std::move(handler))); }
    void closeOnTap(std::string_view name);

    /// From 0, for a screen that does not dim what lies behind, to 255.
    void setMaskOpacity(double opacity);
    /// Has drags reported to the hooks of SwipeListener.
    void needSimpleGesture() { detectSwipes(*this, *this); }
    /// Centres the layout on another node, wherever that lies in the tree.
    void convertToNodePos(const Node& node) { layout().setWorldPosition(node.worldPosition()); }

private:
    void standsOverPartial(bool isOver) override;

    ColorLayer& _mask;
    Handle<Node> _widget;
};

} // namespace brim
