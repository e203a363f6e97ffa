#pragma once

#include <optional>
#include <span>
#include <vector>

#include "protocol/records/ServerItem.h"

namespace brim {

/// The kingdoms on their map: the first in the middle, the others in rings around it. Rows and columns count from 1.
class ServerGrid {
public:
    struct Cell {
        int row;
        int column;
        bool operator==(const Cell&) const = default;
    };

    explicit ServerGrid(std::span<const proto::ServerItem> servers);

    /// The number of rows, and of columns. It is odd.
    int side() const { return _side; }
    /// Null for an empty cell, and outside the grid.
    const proto::ServerItem* at(Cell cell) const;
    std::optional<Cell> find(int serverId) const;

private:
    int _side;
    /// In the order of the spiral.
    std::vector<std::pair<Cell, proto::ServerItem>> _servers;
};

namespace utils {

/// Lays the servers out, and notes the cell of the player's own in `GlobalVar`.
ServerGrid getServerList(std::span<const proto::ServerItem> servers);

} // namespace utils
} // namespace brim
