/*
 * Lays out a row of cloned stars and switches their pictures, arrow and pulse. `build` fills
 * `_stars` in order, and `show` may then be called again and again, with `_pulsing` remembering
 * which star already moves.
 */
#include "app/layers/alliance/techStars.h"

#include "app/config/ui/shops.h"
#include "platform/action/actions.h"
#include "platform/text/Fonts.h"
#include "platform/widget/Image.h"

namespace brim {
namespace {

constexpr int kPulseTag = 7302;
constexpr std::string_view kLit = "alliance_star_on.png";
constexpr std::string_view kUnlit = "alliance_star_off.png";

} // namespace

void TechStars::build(Node& starTemplate, int count, double firstX, double gap) {
    starTemplate.setVisible(false);
    Node& parent = *starTemplate.parent();
    // They light from where lines start, as bars fill.
    const bool fromRight = fonts().readsRightToLeft();
    for (int index = 0; index < count; ++index) {
        Node& star = parent.addChild(starTemplate.clone());
        star.setVisible(true);
        const double x = firstX + index * gap;
        // With a parent 400 wide, `firstX` 30 and `gap` 40, the second star stands at 70, or at
        // 330 when lines start at the right.
        star.setPosition({fromRight ? parent.width() - x : x, starTemplate.position().y});
        _stars.push_back(&star);
    }
}

void TechStars::show(int lit, bool pulses) {
    for (size_t index = 0; index < _stars.size(); ++index) {
        Node& star = *_stars[index];
        const int number = static_cast<int>(index) + 1;
        star.get<Image>("Image_star").setFrame(number <= lit ? kLit : kUnlit);
        if (Node* arrow = star.find("Image_arrow"))
            arrow->setVisible(number == lit);
        const bool shouldPulse = pulses && number == lit;
        // A star that already pulses matches neither branch, so a repeated call does not restart
        // its fade.
        if (shouldPulse && _pulsing != number) {
            star.stopAction(kPulseTag);
            using namespace uiConfig;
            star.runAction(
                act::forever(act::sequence(
                    act::fadeTo(itemRmbShopFadeOut, itemRmbShopFadeOutOpacity, ease::out(itemRmbShopFadeOutRate)),
                    act::fadeTo(itemRmbShopFadeIn, kOpaque, ease::in(itemRmbShopFadeInRate)))),
                kPulseTag);
        } else if (!shouldPulse) {
            star.stopAction(kPulseTag);
            star.setOpacity(kOpaque);
        }
    }
    // Star numbers begin at 1, so -1 matches none and the next pulse starts afresh.
    _pulsing = pulses ? lit : -1;
}

} // namespace brim
