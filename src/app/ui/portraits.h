#pragma once

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "protocol/records/SIcon.h"

// Heads, alliance badges and flags. Layouts mostly use `<Portrait>`, which stands on these.
namespace brim::utils {

int getPid();
const proto::SIcon& myPortrait();

/// Shows a player's head at the image's size. The built-in head stands in for a picture of his own until that has been
/// downloaded. Whatever the image was still waiting for is forgotten, and so is its tap.
void showHead(Image& image, const proto::SIcon& icon, Callback<void()> loadCallBack = {});
void showHead(Image& image, std::string_view frame);
/// The same, and a tap opens the profile of the record's `pid`, unless that is 0.
void loadPlayerIcon(Image& image, const proto::SIcon& icon);
/// The half figure of the record's built-in portrait.
void loadBigPortrait(Image& image, const proto::SIcon& icon);
/// The player's own commander screen, or else asks the server for that player's profile.
void openProfile(int pid);

/// An id without a row changes nothing.
void doUnionIcon(Image& image, int badgeId);
void loadMonsterBigIcon(Image& image, int monsterId);

/// A language's name for itself.
std::string languageName(std::string_view code);
/// An empty code hides the image.
void loadCountryFlag(Image& image, std::string_view code);

} // namespace brim::utils
