/*
 * Asks fontconfig once for the installed fonts, keeps one ordered list of files for regular and
 * one for bold, and then answers which face draws a character. The constructor copies paths and
 * character sets out of fontconfig and shuts it down, so later lookups work on those copies alone.
 * A lookup walks a list from the entry where its font kind starts; the first file whose set has
 * the character is opened through FreeType and kept. The order in which files are added is
 * therefore the order of preference.
 */
#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/text/FontFace.h"

namespace brim {
namespace {

constexpr std::array kGameFamilies{"Play", "Noto Sans"};
/// Named so that a serif or calligraphic face of the same script does not come first.
constexpr std::array kSystemFamilies{"Noto Sans",      "Noto Sans Arabic",     "Noto Sans Hebrew",
                                     "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans CJK SC"};

constexpr std::array<std::string_view, 4> kRightToLeftLanguages{"ar", "fa", "he", "ur"};

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

struct FontFile {
    std::string path;
    int index = 0;
    Owned<FcCharSet, FcCharSetDestroy> characters;
    std::unique_ptr<FontFace> face;
};

Pattern request(FcConfig* config, std::span<const char* const> families, bool bold) {
    Pattern pattern(FcPatternCreate());
    for (const char* family : families)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    // The desktop's language must not reorder the fonts: a text looks the same on every machine.
    FcPatternDel(pattern.get(), FC_LANG);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

/// Copies all that it needs, so that nothing refers to fontconfig's caches afterwards.
void addFile(std::vector<FontFile>& files, FcPattern* font) {
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    FcBool hasOutlines = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
    // A font without outlines, a path or a character set is turned away before an entry is made,
    // so the list holds no half-filled one.
    if (!hasOutlines || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
        FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch)
        return;
    FontFile& file = files.emplace_back();
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
    // The pattern owns the set it hands out, so the characters are merged into a new one that
    // outlives it.
    file.characters.reset(FcCharSetCreate());
    FcCharSetMerge(file.characters.get(), characters, nullptr);
}

/// The game font, the system font, then every font that adds a character to those before it.
std::vector<FontFile> findFiles(FcConfig* config, bool bold) {
    std::vector<FontFile> files;
    FcResult result{};
    if (const Pattern game{FcFontMatch(config, request(config, kGameFamilies, bold).get(), &result)})
        addFile(files, game.get());
    const Owned<FcFontSet, FcFontSetDestroy> sorted(
        FcFontSort(config, request(config, kSystemFamilies, bold).get(), FcTrue, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i)
        addFile(files, sorted->fonts[i]);
    // firstFileOf may answer 1, and primary indexes with it unchecked, so both entries must exist.
    if (files.size() < 2)
        fail("no fonts are installed");
    return files;
}

size_t firstFileOf(FontKind kind) {
    return kind == FontKind::Game ? 0 : 1;
}

} // namespace

struct Fonts::Catalogue {
    // Declared before the weights so that it is destroyed after them: faces must be released while
    // their FreeType library still lives.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Regular, then bold.
    std::array<std::vector<FontFile>, 2> weights;

    const FontFace& open(FontFile& file) const {
        if (!file.face)
            file.face = std::make_unique<FontFace>(library.get(), file.path, file.index);
        return *file.face;
    }
};

Fonts::Fonts() : _catalogue(std::make_unique<Catalogue>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        fail("cannot start FreeType");
    _catalogue->library.reset(library);
    {
        // The inner scope releases the configuration before FcFini ends fontconfig.
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        _catalogue->weights = {findFiles(config.get(), false), findFiles(config.get(), true)};
    }
    FcFini();
}

Fonts::~Fonts() = default;

void Fonts::setLanguage(std::string_view tag) {
    _language = tag;
    // The part before the first hyphen decides: "ar-EG" gives "ar", and a tag without a hyphen is
    // taken whole.
    const std::string_view language = tag.substr(0, tag.find('-'));
    _readsRightToLeft = std::ranges::find(kRightToLeftLanguages, language) != kRightToLeftLanguages.end();
}

const FontFace& Fonts::primary(FontKind kind, bool bold) {
    return _catalogue->open(_catalogue->weights[bold][firstFileOf(kind)]);
}

const FontFace& Fonts::faceFor(char32_t character, FontKind kind, bool bold) {
    // System text starts at entry 1 and so passes over the first file. The copied sets tell what a
    // file has without opening it.
    for (FontFile& file : std::span(_catalogue->weights[bold]).subspan(firstFileOf(kind)))
        if (FcCharSetHasChar(file.characters.get(), character))
            return _catalogue->open(file);
    return primary(FontKind::System, bold);
}

Fonts& fonts() {
    static Fonts installed;
    return installed;
}

} // namespace brim
