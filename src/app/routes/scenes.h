#pragma once

#include "app/routes/ViewOpener.h"

// The scenes, for `gApp().enterScene`.
namespace brim::route {

/// The logo, at which every run starts.
struct IconScene {};

/// The developers' choice of a portal and an account, between the logo and the login.
struct AccountInput {};

struct LoginScene {};

/// The opening story.
struct TutorialScene {};

/// The game proper: the city, the world map and every screen over them.
struct MainScene {};

/// Shows the curtain for a moment, and then enters the next scene.
struct LoadingScene {
    AnyRoute next{MainScene{}};
};

} // namespace brim::route
