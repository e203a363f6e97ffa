#pragma once

#include <string>

namespace brim::utils {

/// "1,234,567", with the current language's separator ("1.234.567" in German). A fraction is dropped.
std::string thousands(double number);
/// A number as it is shown, with the current language's decimal mark: "1.5", "1,5" in German.
std::string shownNumber(double number);
/// "999", "1.2K", "15K", "345M", "7.8B". It never rounds up, so nobody seems to own more than he does.
std::string abbreviate(double number);
/// A value in thousandths: "12%", "12.5%" ("12,5%" in German).
std::string perMille(double value);
/// "12.0%" ("12,0%" in German).
std::string perMilleWithDecimal(double value);
/// A percent with one decimal: "4.5%" ("4,5%" in German).
std::string percentWithDecimal(double percent);

/// How full a bar is, from 0 to 1. A whole of 0 or less, as at the top level, reads empty.
double share(double part, double whole);

} // namespace brim::utils
