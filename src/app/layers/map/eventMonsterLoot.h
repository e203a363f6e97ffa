#pragma once

// What the event monster's pop-up and the event's page share: the strip of what a monster may drop.

#include <string_view>

namespace brim {

class ScrollView;

namespace table {
class map_monster_map_monster;
}

/// A tile of that layout for each of the monster's drops that the tables know, side by side. A tap on one tells what it
/// is; a drag still scrolls the strip.
void addEventMonsterLoot(ScrollView& strip, const table::map_monster_map_monster& monster,
                         std::string_view tile = "ui/Node/eventmonster_loot");

} // namespace brim
