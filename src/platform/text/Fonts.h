#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/TextStyle.h"

namespace brim {

class FontFace;

/// The installed fonts: Play as the game's own, Noto Sans as the system's, and the rest as fallbacks. Files are
/// opened when a character first needs them.
class Fonts {
public:
    Fonts();
    ~Fonts();

    const FontFace& primary(FontKind kind, bool bold);
    /// The best face that has the character, or the system font (which draws an empty box) if none has.
    const FontFace& faceFor(char32_t character, FontKind kind, bool bold);

    /// A tag such as "ja" or "zh-TW". It chooses regional letter forms and capitals, and the direction in which
    /// texts and rows read, for all that is laid out from now on.
    void setLanguage(std::string_view tag);
    const std::string& language() const { return _language; }
    /// Arabic, Persian, Hebrew and Urdu read from the right: so do their paragraphs, texts start at the right and
    /// rows run from the right.
    bool readsRightToLeft() const { return _readsRightToLeft; }

private:
    struct Catalogue;

    std::unique_ptr<Catalogue> _catalogue;
    std::string _language = "en";
    bool _readsRightToLeft = false;
};

/// They belong to the process, and are looked up at the first call.
Fonts& fonts();

} // namespace brim
