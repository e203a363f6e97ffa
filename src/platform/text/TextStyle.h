#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace brim {

/// Characters that the game font or the system font lacks come from whichever installed font has them.
enum class FontKind { Game, System, Bitmap };

/// The smallest type that the game shows, in points: a text that shrinks to fit its box stops here.
constexpr double kSmallestTextSize = 16;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What a text does about its box. A side of the box that is 0 follows the text.
enum class Overflow {
    Grow,    ///< Lines break only at line feeds, and the box is the least size.
    Wrap,    ///< Lines break at the box's width.
    Shrink,  ///< Wraps as far as the box's height allows (one line without one), then the type gets smaller.
    Ellipsis ///< Wraps as far as the box's height allows (one line without one), then ends in "…".
};

struct TextOutline {
    Color color = Color::hex(0x060919);
    /// How far it reaches beyond the letters, in points. 0 is no outline.
    double width = 0;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = Color::hex(0x060919, 200);
    /// (0, 0) is no shadow.
    Vec2 offset;

    bool operator==(const TextShadow&) const = default;
};

/// How a text looks.
struct TextStyle {
    FontKind font = FontKind::System;
    /// The font file of FontKind::Bitmap. Such a font has one size, and no outline or shadow but its own.
    std::string bitmapFont;
    bool bold = false;
    double size = 20;
    Color color = kWhite;
    TextOutline outline;
    TextShadow shadow;
    /// Left is where lines start: the right, in a language that reads from there, unless the text keeps its alignment
    /// (a caption in a row that keeps its order, or a text aligned to where lines end). Such a text reads from the
    /// left, as its row does, unless it is aligned to where lines end, which is the left only where they read from the
    /// right.
    TextAlign align = TextAlign::Left;
    bool keepsAlignment = false;
    bool isAlignedToEnd = false;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Points added between letters, except in scripts whose letters join.
    double letterSpacing = 0;
    /// A factor on the font's line height.
    double lineSpacing = 1;
    bool capitals = false;
    Overflow overflow = Overflow::Grow;

    bool operator==(const TextStyle&) const = default;
};

} // namespace brim
