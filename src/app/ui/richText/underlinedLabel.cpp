/*
 * Makes the text first, as the line's length comes from its width, and adds the line as a child.
 */
#include "app/ui/richText/underlinedLabel.h"

#include "platform/scene/ColorLayer.h"

namespace brim::utils {

Ref<Text> createUnderLineLabel(std::string_view words, const TextStyle& style, Callback<void()> onTap) {
    constexpr Vec2 kLinePosition{1, -1};
    constexpr double kLineShorterBy = 10;
    constexpr double kLineHeight = 3;

    auto label = make<Text>(words, style);
    label->setOnClick(std::move(onTap));
    // A text 8 wide gets a line of width 0, not -2.
    label->add<ColorLayer>(style.color, Size(std::max(0.0, label->width() - kLineShorterBy), kLineHeight))
        .setPosition(kLinePosition);
    return label;
}

} // namespace brim::utils
