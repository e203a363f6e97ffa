#pragma once

#include <set>
#include <string>

// What a large scene (a fight, the opening story) brings to the card leaves with it.
namespace brim::cardSheets {

/// The sheets on the card now: those that were there before the scene.
std::set<std::string> onCard();

/// The readers' copies of the layouts, which hold their pictures, the frames that nothing uses, and every sheet that
/// came to the card since `before`: it comes back when it is drawn again.
void dropSince(const std::set<std::string>& before);

} // namespace brim::cardSheets
