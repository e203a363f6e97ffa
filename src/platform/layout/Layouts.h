#pragma once

#include "platform/base/Current.h"
#include "platform/layout/Placement.h"
#include "platform/layout/Theme.h"

namespace brim {

struct TextStyle;

/// A kind of element that layouts may use (see docs/layouts.md). It has `make` or `decorate`.
struct ElementType {
    /// Makes the node from the attributes that are its own. Those of every node, and the children, are read after it.
    Ref<Node> (*make)(const Element& element) = nullptr;
    /// For an element that is no node but adds something to its parent, such as a timeline. It comes after the
    /// parent's other children, and reads its own.
    void (*decorate)(Node& parent, const Element& element) = nullptr;
    BoxKind box;
    /// Runs when the node's children are there.
    void (*finish)(Node& node, const Element& element) = nullptr;
};

/// Answers true, so that a file can say `const bool kIsRegistered = registerElement(...)`.
bool registerElement(std::string_view name, ElementType type);

/// Loads layouts. A file is parsed and built once, and then cloned.
class Layouts : public Owner, public Current<Layouts> {
public:
    /// What the game adds to every layout.
    struct Hooks {
        Callback<std::string(std::string_view key)> translate;
        /// The font rules of the language.
        Callback<void(TextStyle&)> adaptText;
        /// Runs on each loaded copy.
        Callback<void(Node& root, std::string_view path)> loaded;
    };

    void setHooks(Hooks hooks);

    /// A copy of the layout, arranged for the screen. A missing file is reported and gives an empty node; a malformed
    /// one throws a ParseError.
    Ref<Node> load(std::string_view path);
    /// The same, arranged for a parent of this size.
    Ref<Node> load(std::string_view path, Size room);
    /// Builds a layout from its text, uncached.
    Ref<Node> build(std::string_view xml, Size room, std::string_view file = "(text)");
    /// Forgets the theme and all that was built, as after a change of language.
    void clearCache();

    /// Has a node arranged at the end of the frame, or by `arrangeQueued` before that.
    void queue(Placement& placement);
    void arrangeQueued();

    const Theme& theme();
    std::string translate(std::string_view key) const;
    void adaptText(TextStyle& style) const { _hooks.adaptText(style); }

private:
    Ref<Node> buildArranged(Element root, Size room);

    Hooks _hooks;
    std::optional<Theme> _theme;
    StringMap<Ref<Node>> _prototypes;
    std::vector<Handle<Placement>> _queued;
    Callback<void()> _arrangeQueued = bind([this] { arrangeQueued(); });
};

inline Layouts& layouts() {
    return Layouts::current();
}

/// A layout as its root's type, for code that adds it somewhere: `addChild(loadLayout("ui/Node/badge"))`.
template <class Root = Node>
Ref<Root> loadLayout(std::string_view path) {
    auto root = std::dynamic_pointer_cast<Root>(layouts().load(path));
    if (!root)
        fail(std::string(path) + " has another kind of root");
    return root;
}

/// A colour of the theme: "text", "dim", "met", "short", "amount", "quality3".
inline Color themeColor(std::string_view name) {
    return layouts().theme().color(name);
}

} // namespace brim
