/*
 * Shows the result of a hit as short-lived labels on a layer given by the caller. The kind of hit
 * picks a word, a number or both, and each label runs its own sequence that ends by removing it,
 * so nothing has to be tracked or cleaned up afterwards. A separate call readies the fonts and the
 * words beforehand.
 */
#include "app/modules/battle/HitFigures.h"

#include <cmath>

#include "app/config/text.h"
#include "app/config/ui/campaign.h"
#include "platform/action/actions.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Label.h"
#include "platform/text/TextLayout.h"

namespace brim::battle {
namespace {

using battleConfig::gb_num_type;

constexpr std::string_view kDamageFont = "battle/font/ig_damagenum.fnt";
constexpr std::string_view kCriticalFont = "battle/font/crihit_font.fnt";

// The figures over a hit ship.
using namespace uiConfig::actor;

/// The words over a hit ship: "Critical" and "Miss".
TextStyle wordStyle(Color color) {
    return {.font = FontKind::Game,
            .bold = true,
            .size = 24,
            .color = color,
            .outline = {.width = 3},
            .align = TextAlign::Center};
}

} // namespace

// The results are dropped. The fonts, text keys and word style are those that addNumberEffect
// draws with, so a new one there belongs here too.
void readyHitFigures() {
    BitmapFont::named(kDamageFont);
    BitmapFont::named(kCriticalFont);
    for (const std::string_view key : {"battle_critical", "battle_miss"})
        TextLayout(getText(key), wordStyle({}));
}

void addNumberEffect(Node& layer, double number, Vec2 at, gb_num_type kind) {
    // The sign is dropped and fractions round up: 12.2 and -12.2 both show 13. The tiny
    // subtraction keeps rounding noise from adding one, so 5.0000000001 shows 5.
    const int shown = static_cast<int>(std::ceil(std::abs(number) - 1e-9));
    // The word starts at one scale, passes through two more, stays, fades and then removes itself.
    const auto word = [&](std::string_view key, Color color, Vec2 place) {
        auto& label = layer.add<Label>(getText(key), wordStyle(color));
        label.setPosition(place);
        label.setScale(cri_font_scale_size1);
        label.runAction(act::sequence(act::scaleTo(cri_font_scale_dt, cri_font_scale_size2),
                                      act::scaleTo(cri_font_scale_dt_2, cri_font_scale_size2_2),
                                      act::delay(cri_font_stay_dt), act::fadeTo(cri_font_fade_dt, cri_font_fade_value),
                                      act::removeSelf()));
    };
    switch (kind) {
    // A critical hit shows two labels, the word and an unsigned number in a font of its own, each
    // timed by its own sequence.
    case gb_num_type::cri: {
        word("battle_critical", Color::hex(0xffd666), at + Vec2(cri_font_offX, cri_font_offY));
        auto& label = layer.add<Label>(std::to_string(shown),
                                       TextStyle{.font = FontKind::Bitmap, .bitmapFont = std::string(kCriticalFont)});
        label.setPosition(at + Vec2(0, -20));
        label.runAction(act::sequence(act::scaleTo(cri_number_scale_dt1, cri_number_scale_size1),
                                      act::scaleTo(cri_number_scale_dt2, cri_number_scale_size2),
                                      act::delay(dt_number_effect_stay_crit),
                                      act::spawn(act::moveBy(dt_number_effect, {0, distance_number_effect}),
                                                 act::fadeOut(dt_number_effect, ease::sineIn)),
                                      act::removeSelf()));
        break;
    }
    // Both kinds show the same word and no number, whatever `number` holds.
    case gb_num_type::dodge:
    case gb_num_type::mianyi:
        word("battle_miss", Color::hex(0x9db4dc), at + Vec2(0, cri_font_offY));
        break;
    default: {
        const bool gain =
            kind == gb_num_type::add || kind == gb_num_type::addShield || kind == gb_num_type::cri_addShield;
        // The sign comes from the kind, not from the number: -35 as `add` reads "+35". Kinds that
        // are neither a gain nor `atkup` get a minus. A critical shield gain lands here as well,
        // so it has a plus but no "Critical" word.
        const std::string text = (kind == gb_num_type::atkup ? "*" : gain ? "+" : "-") + std::to_string(shown);
        auto& label =
            layer.add<Label>(text, TextStyle{.font = FontKind::Bitmap, .bitmapFont = std::string(kDamageFont)});
        label.setPosition(at + Vec2(0, offy_number_effect));
        // The figure stands still first, then rises and fades at the same time, and is removed
        // only after both have ended.
        label.runAction(
            act::sequence(act::delay(dt_number_effect_stay),
                          act::spawn(act::moveBy(dt_number_effect, {0, distance_number_effect}, ease::sineIn),
                                     act::fadeOut(dt_number_effect)),
                          act::removeSelf()));
    }
    }
}

} // namespace brim::battle
