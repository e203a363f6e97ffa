#pragma once

// What the two screens that take a texted code share.
namespace brim::smsCodes {

/// The message box of a code that is out of date or wrong, for the result of a bind or of a switch; false for any
/// other result. The two kinds of answer number their results apart.
bool showBindCodeError(int result);
bool showSwitchCodeError(int result);

} // namespace brim::smsCodes
