#pragma once

#include <string>
#include <vector>

#include "app/config/ui/buildingMenus.h"
#include "app/data/city/BuildingRecord.h"

// What a building does, in numbers.
namespace brim {

class Node;

struct Figure {
    std::string icon;
    std::string label;
    std::string value;
    /// What the next level or the player's bonuses add.
    std::string plus;
};

/// Each present figure with what the next level adds to it. The building is built, and below the top level.
std::vector<Figure> nextLevelFigures(const BuildingRecord& building);
/// The figures of the information screen. The building is built.
std::vector<Figure> presentFigures(const BuildingRecord& building);

/// A cell of the table of levels.
std::string levelCell(const rules::LevelRow* level, const uiConfig::DetailsColumn& column);

/// Gives a column one row for each figure, in place of those that it had.
void showFigures(Node& column, const std::vector<Figure>& figures);
/// Gives a grid one cell for each figure, in place of those that it had.
void showFigureCells(Node& grid, const std::vector<Figure>& figures);

} // namespace brim
