/*
 * Both setters decide the visibility and write the same label, so whichever was called last
 * determines what the badge shows.
 */
#include "app/ui/components/Badge.h"

namespace brim {

void Badge::setCount(int64_t count) {
    constexpr int64_t kMostShown = 99;
    setVisible(count > 0);
    setText("Text_newnum", count > kMostShown ? fmt::format("{}+", kMostShown) : std::to_string(count));
}

void Badge::setAlert(bool isShown) {
    setVisible(isShown);
    setText("Text_newnum", "!");
}

REGISTER_COMPONENT(Badge);

} // namespace brim
