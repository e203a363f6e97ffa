#pragma once

#include "app/ui/Component.h"
#include "app/ui/portraits.h"

namespace brim {

/// A commander's head in its rim.
class Portrait final : public ComponentOf<Portrait> {
public:
    /// A tap opens the profile of the record's `pid`, unless that is 0.
    void show(const proto::SIcon& icon) { utils::loadPlayerIcon(head(), icon); }
    /// For a head on a button, or in a row that has a tap of its own.
    void showWithoutTap(const proto::SIcon& icon) { utils::showHead(head(), icon); }
    void showMine() { showWithoutTap(utils::myPortrait()); }
    /// Someone who is no player: a monster, an adviser.
    void showPicture(std::string_view frame) { utils::showHead(head(), frame); }

private:
    Image& head() const { return image("Image_head"); }
};

} // namespace brim
