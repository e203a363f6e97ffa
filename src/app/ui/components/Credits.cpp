/*
 * Fills its label when wired and again on each `REFRESH_DIAMOND`, reading the balance anew each
 * time.
 */
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/player.h"
#include "app/ui/Component.h"
#include "app/util/numbers.h"

namespace brim {

/// The player's credits, always up to date.
class Credits final : public ComponentOf<Credits> {
    void wire() override {
        listen(event::REFRESH_DIAMOND, [this] { refresh(); });
        refresh();
    }

    void refresh() {
        constexpr int kLeastAbbreviated = 1'000'000;
        const int credits = playerinfoMgr().basic().nRMB;
        // 999,999 is still written out in full; 1,000,000 is the first to be abbreviated.
        setText("Text_credits", credits < kLeastAbbreviated ? utils::thousands(credits) : utils::abbreviate(credits));
    }
};
REGISTER_COMPONENT(Credits);

} // namespace brim
