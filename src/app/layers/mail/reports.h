#pragma once

#include <string>
#include <string_view>

#include "app/data/mail/Mail.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/WidgetsOf.h"

// What the report screens share.
namespace brim::reports {

/// The four resources in the order in which reports list them; other ids are not shown.
inline constexpr int kResourceOrder[] = {1, 2, 3, 0};

/// A picture that a table names, or the fallback while the game has none of that name.
std::string shippedFrame(std::string_view frame, std::string_view fallback);
/// The small head of a monster, from its row.
std::string monsterHead(int monsterId);

/// "~" in front of an estimate.
std::string estimate(int64_t value, bool isBlurred);

/// "+15.5%" for an attribute whose format is a percentage, else the plain value.
std::string attributeValue(std::string_view format, int value);

/// The screen's "Button_clean" asks first, then deletes the mail and closes the screen.
void deleteOnTap(BasicLayer& screen, int mailId);

} // namespace brim::reports
