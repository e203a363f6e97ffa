#pragma once

#include <span>

#include "app/ui/list/VirtualList.h"

namespace brim {

/// Sets the tiles of the technology tree out in a list. Tiles that follow each other with the same line number share a
/// line. Making one clears the list; add the tiles in order, then `refresh` the list.
class TechListView {
public:
    explicit TechListView(VirtualList& list);

    /// `line` and `posXIndex` are the technology's columns of those names.
    template <class Fill>
    void addTile(int line, std::span<const int> posXIndex, std::string_view row, Fill fill) {
        _list.addRowAt(nextBox(line, posXIndex), row, std::move(fill));
    }

private:
    Rect nextBox(int line, std::span<const int> posXIndex);

    VirtualList& _list;
    std::optional<int> _line;
    double _lineTop = 0;
};

} // namespace brim
