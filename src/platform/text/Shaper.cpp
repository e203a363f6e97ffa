#include "platform/text/Shaper.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "platform/text/BitmapFont.h"
#include "platform/text/FontFace.h"
#include "platform/text/Fonts.h"
#include "platform/text/utf8.h"

namespace brim {
namespace {

/// No character below this one reads from right to left.
constexpr char16_t kFirstRightToLeft = 0x0590;

char32_t toCapital(char32_t character) {
    if (character == 'i' && fonts().language().starts_with("tr"))
        return U'İ';
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

/// Marks, joiners and selectors are drawn by the font of the letter before them.
bool staysWithPrevious(char32_t character, const FontFace& previous) {
    const auto code = static_cast<UChar32>(character);
    return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           ((U_GET_GC_MASK(code) & U_GC_M_MASK) != 0 && previous.has(character));
}

bool isSharedByScripts(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

bool joinsLetters(hb_script_t script) {
    return script == HB_SCRIPT_ARABIC || script == HB_SCRIPT_DEVANAGARI;
}

/// Korean is written in words parted by spaces, and its readers expect a line to break there, not between two
/// syllables of one word. Breaks beside punctuation, and between Chinese characters, stay where the common rules
/// put them.
bool keepsWordsWhole(std::string_view language) {
    return language == "ko" || language.starts_with("ko-");
}

bool isHangul(UChar32 code) {
    switch (u_getIntPropertyValue(code, UCHAR_LINE_BREAK)) {
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT:
        return true;
    default:
        return false;
    }
}

bool isPartOfWord(UChar32 code) {
    switch (u_getIntPropertyValue(code, UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_AMBIGUOUS:
    case U_LB_NUMERIC:
        return true;
    default:
        return isHangul(code);
    }
}

/// A bracket that reads from the right is drawn as its pair, which the shaper puts in its place. A font whose
/// right-to-left alternates hold those pairs as well (the game's own does) would turn it back, so they stay off for
/// such a bracket. `first` is the index of the run's first unit in the text, by which the shaper counts.
void keepMirrors(std::u16string_view run, size_t first, const FontFace& face, std::vector<hb_feature_t>& features) {
    for (size_t i = 0; i < run.size(); ++i) {
        const UChar32 code = run[i];
        if (U16_IS_SURROGATE(code) || !u_isMirrored(code))
            continue;
        if (const UChar32 pair = u_charMirror(code); pair != code && face.has(static_cast<char32_t>(pair)))
            features.push_back({.tag = HB_TAG('r', 't', 'l', 'a'),
                                .value = 0,
                                .start = static_cast<unsigned>(first + i),
                                .end = static_cast<unsigned>(first + i + 1)});
    }
}

} // namespace

struct Shaper::Libraries {
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer{hb_buffer_create(), hb_buffer_destroy};
    std::vector<hb_feature_t> features;
    icu::LocalUBiDiPointer bidi{ubidi_open()};
    icu::LocalUBreakIteratorPointer lineBreaks;
};

Shaper::Shaper() : _libraries(std::make_unique<Libraries>()) {}
Shaper::~Shaper() = default;

std::span<const ShapedGlyph> Shaper::shape(std::string_view text, const TextStyle& style, bool findBreaks) {
    _glyphs.clear();
    decode(text, style);
    resolveDirections(style);
    if (findBreaks)
        markBreaks();
    if (style.font == FontKind::Bitmap)
        shapeBitmap(style);
    else
        shapeOutlines(style);
    return _glyphs;
}

void Shaper::decode(std::string_view text, const TextStyle& style) {
    _text.clear();
    _units.clear();
    Unit unit{.script = HB_SCRIPT_COMMON};
    for (size_t offset = 0; offset < text.size();) {
        unit.byte = static_cast<uint32_t>(offset);
        char32_t character = utf8::next(text, offset);
        if (character == '\t')
            character = ' ';
        if (character != '\n' && u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR)
            continue;
        if (style.capitals)
            character = toCapital(character);

        if (character == '\n' || style.font == FontKind::Bitmap)
            unit.face = nullptr;
        else if (!unit.face || !staysWithPrevious(character, *unit.face))
            unit.face = &fonts().faceFor(character, style.font, style.bold);
        if (const auto script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
            !isSharedByScripts(script))
            unit.script = script;

        if (U_IS_BMP(character))
            _text.push_back(static_cast<char16_t>(character));
        else
            _text.append({U16_LEAD(character), U16_TRAIL(character)});
        _units.resize(_text.size(), unit);
    }
}

/// Where the language reads from the left, each paragraph takes the direction of its first strong letter. Where it
/// reads from the right, a paragraph that has a letter of a script read from the right reads from the right, even when
/// it begins with a name in Latin letters; any other (an English line of a chat, a figure) reads from the left. A text
/// that keeps its alignment stands in a row that keeps its order, and reads from the left as the row does; one aligned
/// to where lines end reads as any other.
void Shaper::resolveDirections(const TextStyle& style) {
    if (std::ranges::all_of(_text, [](char16_t unit) { return unit < kFirstRightToLeft; }))
        return;
    const bool readsAsItsRow = style.keepsAlignment && !style.isAlignedToEnd;
    const UBiDiLevel level = readsAsItsRow ? 0 : fonts().readsRightToLeft() ? 1 : UBIDI_DEFAULT_LTR;
    for (size_t begin = 0; begin < _text.size();) {
        const size_t feed = _text.find(u'\n', begin);
        const size_t end = feed == std::u16string::npos ? _text.size() : feed + 1;
        resolveParagraph(begin, end, level);
        begin = end;
    }
}

void Shaper::resolveParagraph(size_t begin, size_t end, uint8_t level) {
    bool hasRightToLeft = false;
    for (size_t i = begin; i < end && !hasRightToLeft;) {
        UChar32 code = 0;
        U16_NEXT(_text.data(), i, end, code);
        const UCharDirection direction = u_charDirection(code);
        hasRightToLeft = direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    }
    if (!hasRightToLeft)
        return;
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* bidi = _libraries->bidi.getAlias();
    ubidi_setPara(bidi, _text.data() + begin, static_cast<int32_t>(end - begin), level, nullptr, &status);
    for (size_t i = begin; U_SUCCESS(status) && i < end; ++i)
        _units[i].level = ubidi_getLevelAt(bidi, static_cast<int32_t>(i - begin));
}

void Shaper::markBreaks() {
    UErrorCode status = U_ZERO_ERROR;
    if (_libraries->lineBreaks.isNull())
        _libraries->lineBreaks.adoptInstead(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    if (U_FAILURE(status))
        return;
    UBreakIterator* breaks = _libraries->lineBreaks.getAlias();
    const auto length = static_cast<int32_t>(_text.size());
    ubrk_setText(breaks, _text.data(), length, &status);
    const bool inWords = keepsWordsWhole(fonts().language());
    const auto isInsideWord = [&](int32_t at) {
        UChar32 before = 0, after = 0;
        int32_t back = at;
        U16_PREV(_text.data(), 0, back, before);
        U16_GET(_text.data(), 0, at, length, after);
        return isPartOfWord(before) && isPartOfWord(after) && (isHangul(before) || isHangul(after));
    };
    for (int32_t at = ubrk_next(breaks); at != UBRK_DONE && at < length; at = ubrk_next(breaks))
        if (!inWords || !isInsideWord(at))
            _units[static_cast<size_t>(at)].mayBreakBefore = true;
}

ShapedGlyph Shaper::glyphAt(size_t unit) const {
    return {.face = _units[unit].face,
            .id = _text[unit],
            .cluster = _units[unit].byte,
            .level = _units[unit].level,
            .isSpace = _text[unit] == u' ' || _text[unit] == u'\u3000',
            .isLineFeed = _text[unit] == u'\n',
            .mayBreakBefore = _units[unit].mayBreakBefore,
            .followsHyphen = unit > 0 && (_text[unit - 1] == u'-' || _text[unit - 1] == u'\u2010')};
}

void Shaper::shapeOutlines(const TextStyle& style) {
    for (size_t begin = 0, end = 0; begin < _units.size(); begin = end) {
        const Unit& first = _units[begin];
        const auto isInRun = [&](const Unit& unit) {
            return unit.face == first.face && unit.script == first.script && unit.level == first.level;
        };
        end = begin + 1;
        while (first.face && end < _units.size() && isInRun(_units[end]))
            ++end;
        if (first.face)
            shapeRun(begin, end, style);
        else
            _glyphs.push_back(glyphAt(begin));
    }
}

void Shaper::shapeRun(size_t begin, size_t end, const TextStyle& style) {
    const Unit& first = _units[begin];
    const auto script = static_cast<hb_script_t>(first.script);
    const bool rightToLeft = first.level % 2 != 0;

    hb_buffer_t* buffer = _libraries->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(_text.data()), static_cast<int>(_text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, hb_language_from_string(fonts().language().c_str(), -1));
    std::vector<hb_feature_t>& features = _libraries->features;
    features.clear();
    if (rightToLeft)
        keepMirrors(std::u16string_view(_text).substr(begin, end - begin), begin, *first.face, features);
    hb_shape(first.face->shaper(), buffer, features.data(), static_cast<unsigned>(features.size()));
    if (rightToLeft)
        hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double em = first.face->unitsPerEm();
    const double spacing = joinsLetters(script) ? 0 : style.letterSpacing / style.size;
    for (unsigned i = 0; i < count; ++i) {
        const bool opensCluster = i == 0 || infos[i - 1].cluster != infos[i].cluster;
        const bool closesCluster = i + 1 == count || infos[i + 1].cluster != infos[i].cluster;
        ShapedGlyph& glyph = _glyphs.emplace_back(glyphAt(infos[i].cluster));
        glyph.id = infos[i].codepoint;
        glyph.advance = positions[i].x_advance / em + (closesCluster ? spacing : 0);
        glyph.offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em;
        glyph.mayBreakBefore = glyph.mayBreakBefore && opensCluster;
    }
}

/// A bitmap font's em is its height. Characters that it lacks take no room.
void Shaper::shapeBitmap(const TextStyle& style) {
    const BitmapFont& font = BitmapFont::named(style.bitmapFont);
    for (size_t unit = 0; unit < _units.size(); ++unit) {
        ShapedGlyph& glyph = _glyphs.emplace_back(glyphAt(unit));
        if (const auto* found = font.find(glyph.id))
            glyph.advance = (found->advance + style.letterSpacing) / font.height();
    }
}

} // namespace brim
