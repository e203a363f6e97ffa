#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/render/DrawState.h"
#include "platform/render/SpriteFrame.h"

namespace brim {

class Bitmap;
class GlProgram;

/// A corner of a free-form quad. Its colour multiplies the state's.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    /// The part of the frame that was spent inside OpenGL.
    Seconds glTime{};
};

/// Draws quads in the order in which they come, in as few calls as it can, and leaves out what can't be seen. Boxes are
/// in the space of the state's transform. It needs a current OpenGL context for all its life.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Stretches a picture over the box, in nine slices if it has insets.
    void drawFrame(const SpriteFrame& frame, const Rect& box, const DrawState& state) {
        if (box.size() != frame.size && frame.isSliced())
            drawSliced(frame, frame.insets, box, state);
        else
            drawBox(frame.texture.get(), frame.area, box, state);
    }
    /// The same with borders of the caller's choice, in points.
    void drawSliced(const SpriteFrame& frame, const Insets& insets, const Rect& box, const DrawState& state);
    /// Repeats a picture at its own size from the box's top left corner.
    void drawTiled(const SpriteFrame& frame, const Rect& box, const DrawState& state);
    void drawQuad(Texture& texture, const TextureArea& area, const Rect& box, const DrawState& state);
    /// Corners go round the quad; a triangle repeats its last. Without a texture it is plain colour.
    void drawCorners(Texture* texture, const std::array<Corner, 4>& corners, const DrawState& state);
    /// In the state's colour.
    void fillRect(const Rect& box, const DrawState& state);

    /// Narrows drawing to a rectangle of the screen, until the matching `popClip`.
    void pushClip(const Rect& area);
    void popClip();
    /// The part of the screen, in points, that drawing can reach now.
    const Rect& visibleArea() const { return _clips.back(); }
    bool isVisible(const Rect& box, const DrawState& state) const {
        return state.transform.bounds(box).intersects(visibleArea());
    }
    /// Pixels to a point, along each axis.
    Vec2 pixelScale() const {
        return {_target.pixels.width / _target.points.width, _target.pixels.height / _target.points.height};
    }

    /// What a pass draws into: a texture or, without one, the window.
    struct Target {
        Texture* texture = nullptr;
        Size pixels;
        Size points;
    };

    /// Passes don't nest.
    void begin(const Target& target, std::optional<Color> clearTo);
    /// What the pass has drawn so far.
    Bitmap readPixels();
    void end();

    /// A pass's draw calls as they went to OpenGL, with their vertices, so that they can be sent again without the
    /// scene that made them: what a scene adds to its frame is measured against this. Its textures and programs must
    /// live until it is sent again.
    class Recording;
    /// Records the passes on the window into `recording`, each in place of the last, until it is called with null.
    void record(Recording* recording) { _recordsInto = recording; }
    /// Sends a recording's calls to the window again, straight to OpenGL. Not inside a pass.
    void replay(const Recording& recording);

    /// Sends a texture to the card now, so that its first frame doesn't stutter.
    void preload(Texture& texture);
    /// Of the last pass.
    const RenderStats& stats() const { return _stats; }

private:
    /// On a software renderer every pixel pays for every sampler of its shader.
    static constexpr int kMaxTextures = 4;

    struct Vertex {
        float x, y, u, v;
        Color color;
        uint8_t slot;
        uint8_t grey;
    };

    /// What the quads that wait for the next draw call have in common.
    struct Batch {
        std::array<Texture*, kMaxTextures> textures{};
        int textureCount = 0;
        int textureLimit = kMaxTextures;
        int quadCount = 0;
        Blend blend = Blend::Normal;
        const Material* material = nullptr;
        bool hasGreyOrPlain = false;
    };

public:
    class Recording {
    public:
        int drawCalls() const { return static_cast<int>(_calls.size()); }

    private:
        friend class Renderer;
        struct Call {
            const GlProgram* program;
            std::array<Texture*, kMaxTextures> textures;
            int textureCount;
            Blend blend;
            std::array<int, 4> scissor;
            size_t firstVertex;
            int quadCount;
        };

        Target _target;
        std::optional<Color> _clearTo;
        std::vector<Call> _calls;
        std::vector<Vertex> _vertices;
    };

private:
    void drawBox(Texture* texture, const TextureArea& area, const Rect& box, const DrawState& state);
    uint8_t makeRoom(Texture* texture, const DrawState& state, double coveredArea);
    void flush();
    const GlProgram* useBatchProgram();
    /// Left, bottom, width and height, in the target's pixels.
    std::array<int, 4> scissorBox() const;
    void applyClip();

    Target _target;
    std::vector<Rect> _clips;
    Batch _batch;
    std::unique_ptr<Vertex[]> _vertices;
    std::array<std::array<std::unique_ptr<GlProgram>, 2>, kMaxTextures + 1> _programs;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _framebuffer = 0;
    RenderStats _stats;
    Recording* _recordsInto = nullptr;
    /// The pass being recorded.
    Recording* _recording = nullptr;
};

} // namespace brim
