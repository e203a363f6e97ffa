#pragma once

#include <string_view>

namespace brim {

/// Which OpenGL context is alive; 0 for none. An object of an older context went with it, and must not be deleted.
unsigned liveGlContext();
void setGlContextAlive(bool isAlive);

/// A linked pair of shaders that reads the renderer's vertices. Both sources are given our declarations first (see
/// docs/shaders.md).
class GlProgram {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor, kSlotAndGrey };

    /// An empty vertex source is the usual one. Throws with the compiler's complaint.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool isAlive() const { return _context == liveGlContext(); }
    void use() const;
    int location(const char* uniform) const;
    /// A position times `scale` plus `offset` is in clip space.
    void setProjection(float scaleX, float scaleY, float offsetX, float offsetY) const;

private:
    unsigned _name = 0;
    unsigned _context = liveGlContext();
    int _projection = -1;
};

} // namespace brim
