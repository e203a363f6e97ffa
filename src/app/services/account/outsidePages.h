#pragma once

// The pages outside the game to which a player can be sent.
namespace brim {

/// The game's page in the store that this build came from.
void openStorePage();
/// The desktop has none.
void openHelpDesk();

} // namespace brim
