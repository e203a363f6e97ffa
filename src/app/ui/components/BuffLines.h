#pragma once

#include "app/ui/Component.h"
#include "app/util/itemTexts.h"

namespace brim {

/// A line for each buff of a piece of equipment or of an officer's post: its name, and its value on the right.
class BuffLines final : public ComponentOf<BuffLines> {
public:
    void show(std::span<const utils::BuffLine> lines);
};

} // namespace brim
