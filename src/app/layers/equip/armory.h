#pragma once

#include <string>
#include <vector>

#include "app/ui/WidgetsOf.h"

namespace brim {

class BaseScrollView;
class BuffLines;
struct EquipPiece;

namespace table {
class equipment_equip;
}

// What the armory's screens share.
namespace armory {

int commanderLevel();
/// 0 while the base has no armory.
int armoryLevel();
/// The armory's speed bonus, per mille.
int armoryBonus();

/// Of a quality 1 to 6.
std::string qualityFrame(int quality);
Color qualityColor(int quality);

/// A piece's or a material's picture, from its row's icon name.
std::string iconOf(std::string_view iconName);

/// The bonuses of a piece at one quality, in that quality's colour.
void showBuffs(BuffLines& lines, int equipRowId, int quality);

/// Fills an image in the frame of a quality, named "Image_frame", beside an "Image_icon".
void showInFrame(const WidgetsOf& tile, std::string_view icon, int quality);

/// A piece in its quality's frame, with its name in that quality's colour, its level and its bonuses.
void showPiece(const WidgetsOf& panel, const EquipPiece& piece);

/// Fades a hint out and in without end, or hides it.
void blinkHint(Node& hint, bool isShown);

/// Fills an equipment list, as both show it, with an entry for each piece: the piece, what it gives, what wearing it
/// asks, and the way to its forge, which the title names.
void fillCatalogue(BaseScrollView& list, const std::vector<const table::equipment_equip*>& rows,
                   const std::string& title);

} // namespace armory
} // namespace brim
