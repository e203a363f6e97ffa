/*
 * Rebuilds its rows from scratch on each call, one loaded layout per buff, so an empty span clears
 * it.
 */
#include "app/ui/components/BuffLines.h"

namespace brim {

void BuffLines::show(std::span<const utils::BuffLine> lines) {
    removeAllChildren();
    for (const auto& line : lines) {
        const WidgetsOf row = addChild(loadLayout("ui/Node/buff_line"));
        row.setText("Text_title", line.name);
        row.setText("Text_num", line.value);
    }
}

REGISTER_COMPONENT(BuffLines);

} // namespace brim
