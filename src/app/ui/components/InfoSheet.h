#pragma once

#include "app/ui/Component.h"

namespace brim {

/// A sheet that explains a screen, over all of it: `<InfoSheet name="Panel_info" title="key" text="key"/>`. The screen
/// opens it, and its panel pops out of the middle; a tap anywhere on it shrinks the panel away and hides it.
class InfoSheet final : public ComponentOf<InfoSheet> {
public:
    void open();

private:
    void wire() override;
    void close();
    Node& panel() const { return node("Panel_sheet"); }

    bool _isClosing = false;
};

} // namespace brim
