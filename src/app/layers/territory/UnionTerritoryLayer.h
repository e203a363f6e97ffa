#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/ui/BasicLayer.h"
#include "app/util/tiles.h"
#include "platform/base/containers.h"
#include "protocol/territory.h"

namespace brim {

class Accordion;
class UnionBuildings;

namespace table {
class map_resource_data;
} // namespace table

namespace route {
struct UnionTerritoryLayer;
} // namespace route

/// The alliance's territory: its points, the cards that build its castle and flags, the members' flags, the buildings
/// that burn or are damaged and the super mines that are open. Cards and rows are kept by key and touched only where
/// a value changed; events ask the next frame for the work. Each section is written in a file of its own:
/// `TerritoryCards.cpp`, `TerritoryFlags.cpp`, `TerritoryStatus.cpp` and `TerritoryMines.cpp`.
class UnionTerritoryLayer final : public BasicLayer {
public:
    void open(const route::UnionTerritoryLayer&);

private:
    enum Section : size_t { kBuildings, kFlags, kStatus, kMines };

    struct Card {
        Node* node = nullptr;
        int id = 0;
        std::optional<bool> isBuilt;
        std::optional<bool> isShort;
        std::optional<bool> isBurning;
        int current = -1, maximum = -1, pos = -1;
        std::optional<int> rebuildLeft;
    };
    struct FlagRow {
        Node* node = nullptr;
        bool isUsed = false;
        std::string name;
        int count = -1, rank = -1;
    };
    struct StatusRow {
        Node* node = nullptr;
        bool isUsed = false;
        int kind = 0, pos = -1, current = -1, maximum = -1;
        std::optional<bool> isBurning;
        std::optional<int> fireLeft;
        std::string countdown;
    };
    struct MineRow {
        Node* node = nullptr;
        bool isUsed = false;
        int pos = -1, row = -1, reserves = -1, gatherers = -1;
        std::optional<bool> isMine;
    };

    /// A clone of a hidden template beside it, shown.
    static Node& cloneOf(const Node& model);
    static Tile tileOf(int tileId) { return utils::getPos(tileId); }
    /// The row kept for the tile, else one that is free now, taken over, else a new clone of the list's model.
    template <class Row>
    static Row& rowFor(std::map<int, Row>& rows, int pos, Node& list, std::string_view model) {
        if (Row* kept = findValue(rows, pos))
            return *kept;
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (!it->second.isUsed) {
                Row row = it->second;
                rows.erase(it);
                return rows[pos] = row;
            }
        Row& row = rows[pos];
        row.node = &cloneOf(list.get(model));
        return row;
    }

    Accordion& accordion();
    Node& content(Section section);
    UnionBuildings& buildings();
    int alliancePoints() const;

    void makeSections();
    /// Arranges a section's content, shown or not, so that the accordion knows its height.
    void fit(Section section);
    void relayout(size_t section);
    void showCounts();
    void tick();

    // The buildings' cards.
    void layoutBuildings();
    void refreshCard(Card& card, const proto::GangBDItem& item);
    void refreshCardFire(Card& card);
    void refreshCardFires();
    void colourPrice(Card& card);
    void countDownRebuild(Card& card);
    void build(int id);
    void showOnMap(int id);
    void openDetail(int id);

    // The members' flags.
    void layoutFlags();
    FlagRow* freeFlagRow(Node& list, const std::string& name);
    void placeFlag();

    // The buildings that burn or are damaged.
    void layoutStatus();
    void refreshStatusRow(StatusRow& row, const proto::GangBDStatusItem& record);
    void updateStatusRow(StatusRow& row, const proto::GangBDStatusItem& record);

    // The super mines.
    void layoutMines();
    void refreshMineRow(MineRow& row, const proto::EliteMineItem& mine, const table::map_resource_data* table,
                        bool isMine);
    void updateMineRow(MineRow& row, const proto::EliteMineItem& mine);

    std::map<int, Card> _cards;
    std::map<std::string, FlagRow> _flagRows;
    std::map<int, StatusRow> _statusRows;
    std::map<int, MineRow> _mineRows;
    std::optional<int> _shownPoints;
    std::optional<std::pair<int, int>> _shownFlags;
    bool _minesChanged = false;
};

} // namespace brim
