#pragma once

namespace brim::server {

class Player;

/// What a fleet's attack on an event monster does to it.
struct EventMonsterHit {
    /// Hit points taken, per ten thousand of full, with the damage bonus on it.
    int damage = 0;
    /// How often it has been attacked, this attack counted.
    int attacks = 0;
    /// The damage bonus, per ten thousand, while it lasts.
    int bonus = 0;
};

/// Counts an attack on the event monster there, and works out its damage at the boost's factor.
EventMonsterHit hitEventMonster(Player& player, int tileId, int factor, bool isBoosted);

} // namespace brim::server
