#pragma once

#include "app/ui/Component.h"

namespace brim {

/// One of the commander's eight places for equipment: the piece worn there in its quality frame, or the kind that the
/// place takes, with its lock, or a pulsing plus while a stored piece would fit.
class EquipSlot final : public ComponentOf<EquipSlot> {
public:
    void setKind(int kind);
    /// An equipment item id (row and quality), or 0 for none.
    void showPiece(int itemId);
    /// What an empty place waits for. The animations start and stop only when this changes.
    void setState(bool isLocked, bool isCandidate);

private:
    int _itemId = -1;
    int _state = -1;
};

} // namespace brim
