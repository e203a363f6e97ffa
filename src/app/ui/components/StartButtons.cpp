/*
 * Writes the time and the price on the two buttons, and greys out a button together with its
 * caption.
 */
#include "app/ui/components/StartButtons.h"

#include "app/util/numbers.h"
#include "app/util/times.h"

namespace brim {
namespace {

// The caption's parent has to be the button itself, since the static_cast checks nothing. The
// colour is a name in the theme, and gives way to "disabledText" while the button is off.
void allow(Text& caption, bool isAllowed, std::string_view color) {
    static_cast<Button&>(*caption.parent()).setEnabled(isAllowed);
    caption.setTextColor(themeColor(isAllowed ? color : "disabledText"));
}

} // namespace

void StartButtons::show(double seconds, double price) {
    setText("Text_startTime", utils::durationText(seconds));
    setText("Text_nowPrice", utils::thousands(price));
}

void StartButtons::setAllowed(bool mayStart, bool mayFinishNow) {
    allow(text("Text_startCaption"), mayStart, "text");
    allow(text("Text_nowCaption"), mayFinishNow, "premiumText");
}

REGISTER_COMPONENT(StartButtons);

} // namespace brim
