#pragma once

// The settings that the commander's screen leads to.
namespace brim::route {

/// The hub of the settings: time, version, flag, language and the ways to the other settings.
struct SettingAll {};
/// The music and sound switches.
struct MainSettingAllLayer {};
/// A switch for each kind of push notification.
struct NotificationConfig {};
/// The text language of the game, and the chat's translation.
struct SettingSystemLanguageView {};
/// The country whose flag stands beside the player's name.
struct SettingNationFlag {};

} // namespace brim::route
