#pragma once

namespace brim {
class View;
}

// What the two screens that take a texted code share.
namespace brim::smsCodes {

/// Closes the screen once the account is bound, or the switch to another has gone through. A code that is out of date
/// or wrong says so in a message box; the other refusals are for the screens below to show. The two kinds of answer
/// number their results apart.
void closeOnBind(View& screen);
void closeOnSwitch(View& screen);

} // namespace brim::smsCodes
