#pragma once

// The looks of the player's base.
namespace brim::route {

/// The skins that the player owns and those on sale.
struct MainCitySkin {};

} // namespace brim::route
