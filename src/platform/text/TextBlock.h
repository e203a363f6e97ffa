#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawState.h"
#include "platform/render/SpriteFrame.h"
#include "platform/text/TextLayout.h"

namespace brim {

class Renderer;

/// A text with its style and box, laid out and ready to draw. Every node that shows text is one, so all have the same
/// setters, and `dynamic_cast<const TextBlock*>` reads any of them. Setting what it already has costs nothing.
class TextBlock {
public:
    TextBlock() = default;
    /// A copy has room for its quads as the original had, so that a copied layout's texts draw without asking for it.
    TextBlock(const TextBlock& other);
    TextBlock& operator=(const TextBlock& other);
    virtual ~TextBlock() = default;

    const std::string& string() const { return _string; }
    void setString(std::string_view text);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    /// The letters' own colour. A node's tint also darkens outline and shadow.
    void setTextColor(Color color) { _style.color = color; }
    void setFontSize(double size) { restyle(_style.size, size); }
    void setOutline(TextOutline outline) { restyle(_style.outline, outline); }
    void setShadow(TextShadow shadow) { _style.shadow = shadow; }
    void setOverflow(Overflow overflow) { restyle(_style.overflow, overflow); }

    /// A side that is 0 follows the text.
    Size textBox() const { return _box; }
    void setTextBox(Size box);

    const TextLayout& textLayout() const;
    /// What the lines cover, whatever the box.
    Size textSize() const { return textLayout().textSize(); }
    size_t lineCount() const { return textLayout().lines().size(); }
    bool overflows() const { return textLayout().overflows(); }

    /// With the lower left corner of its layout at `origin`.
    void drawText(Renderer& renderer, const DrawState& state, Vec2 origin = {}) {
        drawText(renderer, state, origin, _style.color);
    }
    void drawText(Renderer& renderer, const DrawState& state, Vec2 origin, Color color);

protected:
    /// The text, its style or its box has changed.
    virtual void onTextChanged() {}

private:
    struct Quad {
        Ref<Texture> texture;
        TextureArea area;
        Rect box;
    };

    template <class T>
    void restyle(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            invalidate();
    }

    void invalidate();
    void reserveQuads() const;
    void makeQuads(double pixelsPerPoint);
    void addQuad(std::vector<Quad>& quads, const PlacedGlyph& glyph, double outline) const;
    void addBitmapQuad(const PlacedGlyph& glyph);

    std::string _string;
    TextStyle _style;
    Size _box;
    mutable TextLayout _layout;
    mutable bool _isLaidOut = false;
    mutable std::vector<Quad> _letters;
    mutable std::vector<Quad> _outlines;
    /// The scale that the quads were made for; 0 when they are stale.
    double _pixelsPerPoint = 0;
};

} // namespace brim
