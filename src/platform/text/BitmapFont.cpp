/*
 * Reads bitmap fonts from text files and keeps them in a table shared by the whole program. A
 * lookup tries the table first, then parses the file line by line into a height and a map of
 * glyphs.
 */
#include "platform/text/BitmapFont.h"

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

StringMap<BitmapFont> loaded;

} // namespace

// Ends the life of the loaded fonts, so references got from named() must not be used afterwards.
void BitmapFont::forgetAll() {
    loaded.clear();
}

const BitmapFont& BitmapFont::named(std::string_view path) {
    static const BitmapFont kEmpty;
    // The key is the stem alone, so paths that share a stem share the font loaded first.
    if (const auto found = loaded.find(files::stem(path)); found != loaded.end())
        return found->second;
    const std::string file = files::withSuffix(path, ".font");
    if (const auto source = files::read(file))
        return loaded.emplace(files::stem(path), BitmapFont(file, *source)).first->second;
    // Nothing is stored for a missing font, so the next lookup tries the file and reports again.
    reportMissing("font", path);
    return kEmpty;
}

BitmapFont::BitmapFont(std::string_view file, std::string_view source) {
    int lineNumber = 0;
    const auto positive = [&](std::string_view word) {
        const auto value = parseNumber(word);
        // Written as a negation so that a NaN fails too. The upper limit keeps codes within range
        // of the cast to char32_t.
        if (!value || !(*value > 0 && *value <= 0x10ffff))
            throw ParseError(file, lineNumber, "expected a positive number");
        return *value;
    };
    for (const std::string_view line : split(source, '\n')) {
        ++lineNumber;
        // "glyph 65 12 a.png" gives character 65 an advance of 12 and that frame; without the
        // fourth word the frame stays empty. A repeated code replaces the earlier glyph.
        const auto fields = words(line);
        if (fields.empty() || fields[0].starts_with('#'))
            continue;
        if (fields[0] == "height" && fields.size() == 2)
            _height = positive(fields[1]);
        else if (fields[0] == "glyph" && (fields.size() == 3 || fields.size() == 4))
            _glyphs[static_cast<char32_t>(positive(fields[1]))] = {std::string(fields.size() == 4 ? fields[3] : ""),
                                                                   positive(fields[2])};
        else
            throw ParseError(file, lineNumber, "expected 'height POINTS' or 'glyph CODE ADVANCE [FRAME]'");
    }
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

} // namespace brim
