/*
 * Builds a label centred on its anchor, sized from its first text.
 */
#include "platform/widget/Text.h"

namespace brim {

Text::Text(std::string_view text, const TextStyle& style) {
    setAnchor(kCenter);
    setStyle(style);
    setString(text);
    onTextChanged();
}

} // namespace brim
