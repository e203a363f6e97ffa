#pragma once

#include "platform/widget/Text.h"

namespace brim::utils {

/// A text that can be tapped, with a line of its own colour under it.
Ref<Text> createUnderLineLabel(std::string_view words, const TextStyle& style, Callback<void()> onTap);

} // namespace brim::utils
