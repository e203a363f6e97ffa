// The parser needs nothing but `base`, so it is compiled here and its own room need not build with clang.
#include "app/util/richMarkup.cpp"

#include <cstdlib>

namespace brim {
namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

void checkBounds(const RichElement& element) {
    const double size = element.size.value_or(RichElement::kLeastSize);
    const double outline = element.outline ? element.outline->width : 0;
    require(size >= RichElement::kLeastSize && size <= RichElement::kMostSize);
    require(element.scale >= RichElement::kLeastScale && element.scale <= RichElement::kMostScale);
    require(outline >= 0 && outline <= RichElement::kMostOutline);
    require(element.kind != RichElement::Kind::Text || !element.content.empty());
}

/// Literal words add no image or link, take on no style, and leave the tags around them working.
void checkLiteral(std::string_view words) {
    const auto elements = parseRichMarkup(richColored(words, kBlack) + ".");
    for (const RichElement& element : elements) {
        const bool isText = element.kind == RichElement::Kind::Text;
        require(isText || element.kind == RichElement::Kind::LineBreak);
        require(!element.size && !element.outline && !element.tag);
        require(!isText || (element.color == kBlack) == (&element != &elements.back()));
    }
}

} // namespace
} // namespace brim

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    for (const auto& element : brim::parseRichMarkup(markup))
        brim::checkBounds(element);
    brim::checkLiteral(markup);
    return 0;
}
