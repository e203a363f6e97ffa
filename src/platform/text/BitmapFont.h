#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brim {

/// A font whose glyphs are frames of a sprite sheet. Its file is described in docs/text.md.
class BitmapFont {
public:
    struct Glyph {
        /// Empty for a blank.
        std::string frame;
        double advance = 0;
    };

    /// Found by path and stem, and read once. A missing font is reported and has no glyphs.
    static const BitmapFont& named(std::string_view path);
    /// So that a patch's fonts are found.
    static void forgetAll();

    BitmapFont() = default;
    /// Throws a ParseError.
    BitmapFont(std::string_view file, std::string_view source);

    double height() const { return _height; }
    const Glyph* find(char32_t character) const;

private:
    double _height = 1;
    std::map<char32_t, Glyph> _glyphs;
};

} // namespace brim
