#pragma once

#include <string_view>

namespace brim {
class BaseScrollView;
}

// What the events' screens are held to, on an offline player.
namespace brim::bench {

/// The frames of a screen at rest: its countdowns change their text once a second, and the other frames must not
/// allocate.
void measureRest(std::string_view name);

/// A long list scrolled from end to end: the rows that hold a widget, against a screenful of its smallest rows and
/// one more for each kind of row, and its frames.
void measureScrolling(std::string_view name, BaseScrollView& list, double smallestRowHeight, int rowKinds = 1);

} // namespace brim::bench
