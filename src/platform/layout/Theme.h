#pragma once

#include "platform/base/strings.h"
#include "platform/layout/Element.h"

namespace brim {

/// The looks that layouts share: the colours and styles of theme/*.theme, and the components theme/NAME.layout.
class Theme {
public:
    /// Reads the resource folder's. Throws a ParseError.
    static Theme load();

    std::optional<Color> findColor(std::string_view name) const;
    /// Throws if there is none of that name.
    Color color(std::string_view name) const;

    /// The element with every component and nested layout written out, and every style applied.
    Element resolve(Element element) const { return resolve(std::move(element), 0); }

private:
    void add(const Element& definition);
    Element resolve(Element element, int nesting) const;
    void applyStyles(Element& element) const;
    void fillFrom(Element& element, std::string_view styleName) const;

    StringMap<Color> _colors;
    StringMap<Element> _styles;
    StringMap<Element> _components;
};

/// Parses the layout file of that path, whatever suffix it is given. Nothing if there is none.
std::optional<Element> readLayout(std::string_view path);

} // namespace brim
