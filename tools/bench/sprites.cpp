/*
 * Compares the scene's way of drawing ten thousand moving sprites with a bare OpenGL loop that
 * draws quads of the same size and picture. Both works move the same list of movers, write the new
 * positions and wait for the graphics processor, so their medians can be divided. The client's
 * share without its OpenGL time is collected on the side. The director has to exist before
 * `PlainGl`, whose construction already makes OpenGL calls.
 */
#include <GLES3/gl3.h>

#include "platform/base/Random.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

// Four corners each make 40,000 vertices, whose highest index, 39,999, fits the 16-bit indices
// below. Above 16,384 sprites the indices would wrap.
constexpr int kSprites = 10'000;
constexpr int kSide = 16;
// A fixed step, so the scene advances equally in each frame however long the frame really took.
constexpr Seconds kFrame{1.0 / 60};

/// Drifts across the screen and comes back on the other side.
struct Mover {
    Vec2 position;
    Vec2 step;

    // On a screen 1,000 wide, 1,000.5 becomes 0.5. Just the far edges are tested, so steps must
    // not be negative, and one subtraction is enough while a step is shorter than the screen.
    Vec2 next(Size screen) {
        position += step;
        position.x -= position.x > screen.width ? screen.width : 0;
        position.y -= position.y > screen.height ? screen.height : 0;
        return position;
    }
};

/// The same quads with nothing between them and OpenGL.
class PlainGl {
public:
    explicit PlainGl(const Bitmap& picture) : _vertices(kSprites * 4) {
        std::vector<uint16_t> indices;
        for (int quad = 0; quad < kSprites; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(quad * 4 + corner);
        glGenVertexArrays(1, &_array);
        glBindVertexArray(_array);
        glGenBuffers(2, _buffers.data());
        // The vertex array remembers this binding, so it must be bound first; `draw` then gets the
        // indices back by binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor})
            glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, false, sizeof(Vertex), nullptr);
        glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, false, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, u)));
        // Normalised, so a byte of 255 reaches the shader as 1.0 and one of 51 as 0.2.
        glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        // The default filter reads mipmaps. With the single level uploaded here, the texture would
        // be incomplete and would not sample its picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Reads 16 by 16 pixels of four bytes, 1,024 in all, so the picture must have at least
        // that many.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    }

    void draw(std::span<Mover> movers, Size screen) {
        Vertex* vertex = _vertices.data();
        for (Mover& mover : movers) {
            // Moves the mover itself, so each draw goes on from where the last work left it.
            const Vec2 center = mover.next(screen);
            // The corners go round the quad in the order that the indices 0, 1, 2 and 0, 2, 3
            // expect. A centre at 100 gives edges at 92 and 108.
            for (const auto& [u, v] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
                *vertex++ = {static_cast<float>(center.x + (u - 0.5) * kSide),
                             static_cast<float>(center.y + (v - 0.5) * kSide), u, v, kWhite};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        _program.use();
        // Maps 0 to -1 and the full width or height to 1, the range that OpenGL clips to.
        _program.setProjection(2 / screen.width, 2 / screen.height, -1, -1);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glBindVertexArray(_array);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        // Hands over the whole buffer anew, so the driver can give it fresh storage instead of
        // waiting for the previous frame's draw.
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    struct Vertex {
        float x, y, u, v;
        Color color;
    };

    GlProgram _program{"", "void main() { fragColor = texture(u_texture, v_texCoord) * v_color; }"};
    std::vector<Vertex> _vertices;
    GLuint _array = 0;
    std::array<GLuint, 2> _buffers{};
    GLuint _texture = 0;
};

} // namespace

FIGURES(sprites) {
    Director director({.isOffscreen = true});
    const Size screen = director.size();
    const Bitmap picture(kSide, kSide, Color::hex(0x4fe3ff, 200));
    const FrameRef frame = frameCache().add("dot", picture);
    const auto scene = make<Scene>();
    Random random(1);
    std::vector<Mover> movers;
    for (int i = 0; i < kSprites; ++i) {
        scene->add<Sprite>(frame);
        movers.push_back({screen.at({random.real(), random.real()}), {random.real(), random.real()}});
    }
    director.replaceScene(scene);
    // A first frame outside the timing, so that the work of showing the scene for the first time
    // stays out of the figures.
    director.draw();
    PlainGl plainGl(picture);

    std::vector<double> ownMs;
    const Work ours = [&] {
        const auto start = std::chrono::steady_clock::now();
        // Sprites and movers are paired by order alone, which needs the scene to hold these
        // sprites and no other children.
        for (auto mover = movers.begin(); const auto& sprite : scene->childSpan())
            sprite->setPosition((mover++)->next(screen));
        director.update(kFrame);
        director.draw();
        // Taken before `glFinish`, so the wait for the graphics processor is not counted as the
        // client's work.
        ownMs.push_back((std::chrono::steady_clock::now() - start - director.renderer().stats().glTime) / 1ms);
        // Drawing calls may return before the drawing is done. Both works wait here, so their
        // times include it.
        glFinish();
    };
    const Work straight = [&] {
        plainGl.draw(movers, screen);
        glFinish();
    };
    const auto ms = medianMs({ours, straight}, 101);
    // Sorted for the median: of 101 times, index 50 is the middle one.
    std::ranges::sort(ownMs);
    atMost("10,000 moving sprites of one sheet", director.stats().drawCalls, 1, "calls");
    atMost("their frame, against the same quads sent straight to OpenGL", ms[0] / ms[1], 1.10, "x");
    atMost("the client's own work in that frame", ownMs[ownMs.size() / 2], 1, "ms");

    // Moves no sprite, unlike the works above, so what is counted is the cost of a frame by
    // itself.
    const Work idleFrame = [&] {
        director.update(kFrame);
        director.draw();
    };
    atMost("allocations in a frame that changes nothing", countAllocations(idleFrame), 0);
}

} // namespace brim::bench
