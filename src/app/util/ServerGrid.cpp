/*
 * Lays servers out on a square grid in a spiral from the middle, and looks them up by cell or by
 * id with a linear search.
 */
#include "app/util/ServerGrid.h"

#include <cmath>

#include "app/config/GlobalVar.h"

namespace brim {

// The `| 1` makes the side odd, so that there is a middle cell: 10 servers give 4, then 5; none
// give 1.
ServerGrid::ServerGrid(std::span<const proto::ServerItem> servers)
    : _side(static_cast<int>(std::ceil(std::sqrt(servers.size()))) | 1) {
    const auto place = [&](int row, int column) {
        if (_servers.size() < servers.size())
            _servers.emplace_back(Cell{row, column}, servers[_servers.size()]);
    };
    const int middle = (_side + 1) / 2;
    place(middle, middle);
    // Each ring runs up the left column, along row `low`, down the right column and back along row
    // `high`. With side 5 the first ring has low 2 and high 4, and starts at row 3, column 2.
    for (int low = middle - 1, high = middle + 1; low >= 1; --low, ++high) {
        for (int row = high - 1; row > low; --row)
            place(row, low);
        for (int column = low; column <= high; ++column)
            place(low, column);
        for (int row = low + 1; row < high; ++row)
            place(row, high);
        for (int column = high; column >= low; --column)
            place(high, column);
    }
}

const proto::ServerItem* ServerGrid::at(Cell cell) const {
    for (const auto& [place, server] : _servers)
        if (place == cell)
            return &server;
    return nullptr;
}

std::optional<ServerGrid::Cell> ServerGrid::find(int serverId) const {
    for (const auto& [place, server] : _servers)
        if (server.ID == serverId)
            return place;
    return std::nullopt;
}

ServerGrid utils::getServerList(std::span<const proto::ServerItem> servers) {
    ServerGrid grid(servers);
    GlobalVar& run = globalVar();
    // If the player's server is not in the list, the old cell stays.
    if (const auto own = grid.find(run.ConnectServerID)) {
        run.mcRow = own->row;
        run.mcCol = own->column;
    }
    return grid;
}

} // namespace brim
