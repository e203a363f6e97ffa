/*
 * Sets up a text node and sizes it even when both setters return early.
 */
#include "platform/text/Label.h"

namespace brim {

Label::Label(std::string_view text, const TextStyle& style) {
    setAnchor(kCenter);
    setStyle(style);
    setString(text);
    onTextChanged();
}

} // namespace brim
