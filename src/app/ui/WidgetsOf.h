#pragma once

#include "platform/widget/Bar.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"

namespace brim {

/// The widgets below a node, by name. Each look-up throws if the layout has no such widget. Screens and components are
/// one; for a row, `WidgetsOf(row).setText("Text_name", name)`.
class WidgetsOf {
public:
    WidgetsOf(Node& root) : _root(root) {}

    Node& root() const { return _root; }

    Node& node(std::string_view name) const { return _root.get(name); }
    Widget& widget(std::string_view name) const { return _root.get<Widget>(name); }
    Panel& panel(std::string_view name) const { return _root.get<Panel>(name); }
    Text& text(std::string_view name) const { return _root.get<Text>(name); }
    Image& image(std::string_view name) const { return _root.get<Image>(name); }
    Button& button(std::string_view name) const { return _root.get<Button>(name); }
    Bar& bar(std::string_view name) const { return _root.get<Bar>(name); }

    /// For any widget that shows a text: a label, a button's title, a bar's caption.
    void setText(std::string_view name, std::string_view value) const { _root.get<TextBlock>(name).setString(value); }
    /// With a colour of the theme, such as "met" or "short".
    void setText(std::string_view name, std::string_view value, std::string_view color) const;
    void setImage(std::string_view name, std::string_view frame) const { image(name).setFrame(frame); }
    void setShown(std::string_view name, bool isShown) const { node(name).setVisible(isShown); }
    void setOnTap(std::string_view name, Callback<void()> callback) const {
        widget(name).setOnClick(std::move(callback));
    }

private:
    Node& _root;
};

} // namespace brim
