#pragma once

// The scenes, for `gApp().enterScene`.
namespace brim::route {

/// The logo, at which every run starts.
struct IconScene {};

} // namespace brim::route
