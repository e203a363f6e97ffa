/*
 * Sets a named text block's string, then its colour, which `themeColor` finds by name.
 */
#include "app/ui/WidgetsOf.h"

#include "platform/layout/Layouts.h"

namespace brim {

void WidgetsOf::setText(std::string_view name, std::string_view value, std::string_view color) const {
    auto& block = _root.get<TextBlock>(name);
    block.setString(value);
    block.setTextColor(themeColor(color));
}

} // namespace brim
