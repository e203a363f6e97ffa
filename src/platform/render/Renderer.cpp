/*
 * Collects quads into batches and sends each batch to OpenGL as one draw call. The drawing methods
 * cull what lies outside the clip, ask makeRoom for a texture slot and write four vertices;
 * makeRoom flushes first when the new quad can't share the batch. Anything else that changes how
 * waiting quads would come out, such as a new clip, flushes too. Drawing belongs between begin()
 * and end(), which open and empty the stack of clips. A pass to the window can also be recorded at
 * each flush, and replay() sends those calls again without the tree that produced them.
 */
#include "platform/render/Renderer.h"

#include <bit>
#include <cstddef>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <GLES3/gl3.h>

#include "platform/base/Errors.h"
#include "platform/render/GlProgram.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture.h"

namespace brim {
namespace {

/// As many as sixteen-bit indices reach.
constexpr int kMaxQuads = 16384;
// Above every slot number that the shader tests for, so such a quad falls through to plain white
// times its colour.
constexpr uint8_t kNoTexture = 255;
/// A quad that covers more of the target than this is worth a draw call with the cheapest shader.
constexpr double kBackgroundShare = 0.25;

// Adds the time from its making to the end of its scope to a total. It measures the calls on this
// side, not the work of the graphics card.
class GlStopwatch {
public:
    explicit GlStopwatch(Seconds& total) : _total(total) {}
    ~GlStopwatch() { _total += std::chrono::steady_clock::now() - _start; }

private:
    Seconds& _total;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Light that is added is colour that covers nothing.
[[gnu::always_inline]] inline Color vertexColor(Color color, Blend blend) {
    // Half-transparent (200, 100, 0, 128) becomes (100, 50, 0, 128). With an alpha of 0 the Normal
    // blend factors keep all of the target and add the colour to it, which is why Additive can
    // share a batch with Normal.
    const Color scaled = color.a == 255 ? color : premultiplied(color);
    return blend == Blend::Additive ? scaled.withAlpha(0) : scaled;
}

// With nothing in colour and alpha, the other blends leave the target as it is, but Replace still
// writes its zeros and so cuts a hole.
bool isInvisible(const DrawState& state) {
    return state.color.a == 0 && state.blend != Blend::Replace;
}

// Builds a chain of conditions that picks the sampler by slot. Two textures without grey or plain
// quads give "v_slotAndGrey.x < 0.5 ? texture(u_texture, v_texCoord) : texture(u_texture1,
// v_texCoord)". The last texture needs no test then; with plain quads it gets one, and what is
// left over becomes white. A count of 0 needs hasGreyOrPlain, or the expression would be empty.
std::string fragmentSource(int textureCount, bool hasGreyOrPlain) {
    std::string declarations, lookUp;
    for (int slot = 0; slot < textureCount; ++slot) {
        const std::string sampler = slot == 0 ? "u_texture" : fmt::format("u_texture{}", slot);
        if (slot > 0)
            declarations += fmt::format("uniform sampler2D {};\n", sampler);
        if (slot + 1 < textureCount || hasGreyOrPlain)
            lookUp += fmt::format("v_slotAndGrey.x < {}.5 ? ", slot);
        lookUp += fmt::format("texture({}, v_texCoord)", sampler);
        if (slot + 1 < textureCount || hasGreyOrPlain)
            lookUp += " : ";
    }
    if (!hasGreyOrPlain)
        return fmt::format("{}void main() {{ fragColor = ({}) * v_color; }}", declarations, lookUp);
    // The grey is a weighted sum of premultiplied channels, so it is itself premultiplied and the
    // alpha can stay as it is.
    return fmt::format(R"({}void main() {{
    vec4 color = ({}vec4(1.0)) * v_color;
    fragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_slotAndGrey.y), color.a);
}})",
                       declarations, lookUp);
}

void applyBlend(Blend blend) {
    switch (blend) {
    case Blend::Normal:
    case Blend::Additive:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Replace:
        return glBlendFunc(GL_ONE, GL_ZERO);
    case Blend::Multiply:
        // Gives source times target, plus the target times what the source leaves uncovered: clear
        // parts of a picture change nothing and opaque ones multiply.
        return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// The four edges of three slices along one axis. Borders that don't fit shrink together.
std::array<double, 4> sliceEdges(double start, double length, double low, double high) {
    // Borders of 8 and 12 in a length of 10 are halved to 4 and 6, so the edges lie at 0, 4, 4 and
    // 10 and the middle slice is empty.
    const double fit = low + high > length ? length / (low + high) : 1;
    return {start, start + low * fit, start + length - high * fit, start + length};
}

/// Vertices are written once and read next by OpenGL, so they go past the caches instead of evicting the tree that
/// is being drawn. Each is put together in registers: reading back a vertex just stored field by field stalls.
template <typename Vertex>
void stream(Vertex& to, Vec2 place, float u, float v, Color color, uint8_t slot, bool isGrey) {
    // The three words below are laid over the vertex as raw bytes, so a change to the fields of
    // Vertex has to be matched here.
    static_assert(sizeof(Vertex) == 24 && offsetof(Vertex, u) == 8 && offsetof(Vertex, color) == 16 &&
                  offsetof(Vertex, slot) == 20 && offsetof(Vertex, grey) == 21);
    const auto pair = [](double first, double second) {
        return std::bit_cast<int64_t>(std::array{static_cast<float>(first), static_cast<float>(second)});
    };
    // The third word holds the colour in its low 32 bits, the slot in the next eight and the grey
    // flag in the eight after, which on a little-endian machine are bytes 16 to 19, 20 and 21.
    const std::array<int64_t, 3> words{
        pair(place.x, place.y), pair(u, v),
        static_cast<int64_t>(std::bit_cast<uint32_t>(color) | uint64_t{slot} << 32 | uint64_t{isGrey} << 40)};
#if defined(__x86_64__)
    // These stores are weakly ordered and may still be on their way when the function returns;
    // flush() fences them before the buffer is handed over.
    auto* out = reinterpret_cast<long long*>(&to);
    for (size_t i = 0; i < words.size(); ++i)
        _mm_stream_si64(out + i, words[i]);
#else
    std::memcpy(&to, words.data(), sizeof(words));
#endif
}

} // namespace

// The vertices start uninitialised, since a batch sends just the ones its quads have written. The
// index buffer never changes: quad n uses vertices 4n to 4n + 3, and the last of 16384 quads ends
// at 65535.
Renderer::Renderer() : _vertices(std::make_unique_for_overwrite<Vertex[]>(kMaxQuads * 4)) {
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (int quad = 0; quad < kMaxQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array remembers this binding, so binding the array later brings the indices back.
    // It doesn't remember the GL_ARRAY_BUFFER binding, so begin() and replay() bind that buffer
    // themselves.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto describe = [](GLuint attribute, int count, GLenum type, bool isNormalized, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, isNormalized, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(GlProgram::kPosition, 2, GL_FLOAT, false, offsetof(Vertex, x));
    describe(GlProgram::kTexCoord, 2, GL_FLOAT, false, offsetof(Vertex, u));
    // Normalized, so a channel of 255 reaches the shader as 1.0. The slot below is not, so slot 3
    // arrives as 3.0.
    describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describe(GlProgram::kSlotAndGrey, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slot));

    glGenFramebuffers(1, &_framebuffer);
    // Rows of pixels to upload follow each other without padding, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // It stays on, and it limits glClear as well as drawing, so a clear has to set its scissor box
    // first.
    glEnable(GL_SCISSOR_TEST);
}

Renderer::~Renderer() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

// Corners keep their size while the slices between them stretch. A frame 30 wide with insets of
// 10, in a box of 100, is cut at 0, 10, 90 and 100 in the box and at 0, 1/3, 2/3 and 1 in the
// picture. If the borders shrink to fit the box, the picture's cuts stay put, so borders are
// squeezed and not cropped.
void Renderer::drawSliced(const SpriteFrame& frame, const Insets& insets, const Rect& box, const DrawState& state) {
    if (box.isEmpty() || !isVisible(box, state))
        return;
    const auto xs = sliceEdges(box.x, box.width, insets.left, insets.right);
    const auto ys = sliceEdges(box.y, box.height, insets.bottom, insets.top);
    const auto us = sliceEdges(0, 1, insets.left / frame.size.width, insets.right / frame.size.width);
    const auto vs = sliceEdges(0, 1, insets.bottom / frame.size.height, insets.top / frame.size.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect slice(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            // Without insets only the middle slice is left, so a plain picture costs one quad.
            if (!slice.isEmpty())
                drawQuad(*frame.texture, frame.area.part({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), slice,
                         state);
        }
}

void Renderer::drawTiled(const SpriteFrame& frame, const Rect& box, const DrawState& state) {
    const Size tile = frame.size;
    // A frame that fills its texture can let the sampler wrap: a box of 100 with tiles of 40 runs
    // to 2.5 in texture coordinates, all in one quad.
    if (frame.area == TextureArea()) {
        frame.texture->setRepeats(true);
        const TextureArea repeated{0, 0, static_cast<float>(box.width / tile.width),
                                   static_cast<float>(box.height / tile.height)};
        return drawQuad(*frame.texture, repeated, box, state);
    }
    // A picture that shares its sheet can't wrap, so it takes a quad for each tile in sight.
    const Rect seen = state.transform.inverse().bounds(visibleArea()).intersection(box);
    // An empty tile would divide by zero below and keep the loops from moving on.
    if (seen.isEmpty() || Rect(Vec2(), tile).isEmpty())
        return;
    // Steps back to the edge of the first tile in sight, on a grid that starts at the box's top
    // left: with tiles of 40 and sight beginning at 100, the first starts at 80.
    const double firstLeft = box.x + std::floor((seen.x - box.x) / tile.width) * tile.width;
    const double firstTop = box.top() - std::floor((box.top() - seen.top()) / tile.height) * tile.height;
    for (double top = firstTop; top > seen.y; top -= tile.height)
        for (double left = firstLeft; left < seen.right(); left += tile.width) {
            // Tiles at the right and bottom are cut by the box and keep their left and top parts.
            // One with 10 of its 40 points of height shows the picture from 0.75 to 1, counted
            // from the bottom.
            const Rect part = Rect({left, top - tile.height}, tile).intersection(box);
            drawQuad(*frame.texture, frame.area.part({0, 1 - part.height / tile.height}, {part.width / tile.width, 1}),
                     part, state);
        }
}

void Renderer::drawQuad(Texture& texture, const TextureArea& area, const Rect& box, const DrawState& state) {
    drawBox(&texture, area, box, state);
}

void Renderer::fillRect(const Rect& box, const DrawState& state) {
    drawBox(nullptr, {}, box, state);
}

/// Ends the batch if one more quad of this kind can't join it, and answers the slot of the quad's texture.
[[gnu::always_inline]] inline uint8_t Renderer::makeRoom(Texture* texture, const DrawState& state, double coveredArea) {
    const Blend blend = state.blend == Blend::Additive ? Blend::Normal : state.blend;
    const bool isBackground = coveredArea > kBackgroundShare * _target.points.width * _target.points.height;
    // A background, or a quad with a material, has the batch to one texture, or to none if it is
    // plain.
    const int limit = isBackground || state.material ? (texture ? 1 : 0) : kMaxTextures;

    int slot = 0;
    while (slot < _batch.textureCount && _batch.textures[slot] != texture)
        ++slot;
    // The number of textures the batch would hold with this quad in it. It is measured against the
    // quad's own limit and the batch's, so a small sprite with a second texture can't slip in
    // behind a background either.
    const int needed = texture ? std::max(_batch.textureCount, slot + 1) : _batch.textureCount;
    if (_batch.quadCount == kMaxQuads || blend != _batch.blend || state.material != _batch.material ||
        needed > std::min(limit, _batch.textureLimit)) {
        flush();
        _batch.blend = blend;
        _batch.material = state.material;
        // The flush emptied the list of textures, so the slot found above no longer holds.
        slot = 0;
    }
    _batch.textureLimit = std::min(limit, _batch.textureLimit);
    // One grey or plain quad moves the whole batch to the longer shader.
    _batch.hasGreyOrPlain |= state.isGrey || !texture;
    if (!texture)
        return kNoTexture;
    if (slot == _batch.textureCount)
        _batch.textures[_batch.textureCount++] = texture;
    return static_cast<uint8_t>(slot);
}

void Renderer::drawBox(Texture* texture, const TextureArea& area, const Rect& box, const DrawState& state) {
    const Affine& m = state.transform;
    // An affine transform keeps the box a parallelogram, so one corner and two edge vectors give
    // the other corners. Turned by 90 degrees, a box of 10 x 4 has edges (0, 10) and (-4, 0), and
    // its bounds are 4 x 10.
    const Vec2 origin = m.apply(box.origin());
    const Vec2 across(m.a * box.width, m.b * box.width), up(m.c * box.height, m.d * box.height);
    const Size reach(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    const Rect bounds(origin + (across + up) / 2 - reach.center(), reach);
    if (isInvisible(state) || bounds.isEmpty() || !bounds.intersects(visibleArea()))
        return;

    // This has to come before the vertices are addressed, because it may flush and set the quad
    // count back to 0.
    const uint8_t slot = makeRoom(texture, state, reach.width * reach.height);
    const Color color = vertexColor(state.color, state.blend);
    Vertex* vertex = &_vertices[_batch.quadCount++ * 4];
    stream(vertex[0], origin, area.left, area.bottom, color, slot, state.isGrey);
    stream(vertex[1], origin + across, area.right, area.bottom, color, slot, state.isGrey);
    stream(vertex[2], origin + across + up, area.right, area.top, color, slot, state.isGrey);
    stream(vertex[3], origin + up, area.left, area.top, color, slot, state.isGrey);
}

// Draws a free quadrilateral whose corners have their own place, texture point and tint. The
// indices split it along the line from corner 0 to corner 2, so the corners must go round in
// order.
void Renderer::drawCorners(Texture* texture, const std::array<Corner, 4>& corners, const DrawState& state) {
    std::array<Vec2, 4> places;
    std::ranges::transform(corners, places.begin(), [&](const Corner& c) { return state.transform.apply(c.position); });
    Rect bounds(places[0], Size());
    for (const Vec2 place : places)
        bounds = bounds.united({place, Size()});
    if (isInvisible(state) || !bounds.intersects(visibleArea()))
        return;

    // An area of 0 keeps such a quad from ever counting as a background.
    const uint8_t slot = makeRoom(texture, state, 0);
    Vertex* vertex = &_vertices[_batch.quadCount++ * 4];
    for (size_t i = 0; i < corners.size(); ++i)
        stream(vertex[i], places[i], static_cast<float>(corners[i].uv.x), static_cast<float>(corners[i].uv.y),
               vertexColor(state.color * corners[i].color, state.blend), slot, state.isGrey);
}

void Renderer::flush() {
    if (_batch.quadCount > 0) {
        const GlStopwatch stopwatch(_stats.glTime);
        // The program has to be in use before its projection is set, and it is chosen now because
        // the number of textures and the need for grey are known only when the batch is complete.
        const GlProgram* program = useBatchProgram();
        for (int slot = 0; slot < _batch.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            _batch.textures[slot]->bind();
        }
        applyBlend(_batch.blend);
        applyClip();
#if defined(__x86_64__)
        _mm_sfence(); // the streamed vertices must be in memory before OpenGL reads them
#endif
        glBufferData(GL_ARRAY_BUFFER, _batch.quadCount * 4 * sizeof(Vertex), _vertices.get(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, _batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
        ++_stats.drawCalls;
        _stats.quads += _batch.quadCount;
        if (_recording) {
            // The first vertex is the recording's size before this batch is appended. The program
            // is kept as a pointer, so it must still exist when the recording is replayed.
            _recording->_calls.push_back({program, _batch.textures, _batch.textureCount, _batch.blend, scissorBox(),
                                          _recording->_vertices.size(), _batch.quadCount});
            _recording->_vertices.insert(_recording->_vertices.end(), _vertices.get(),
                                         _vertices.get() + _batch.quadCount * 4);
        }
    }
    // Done for an empty batch too, so that no blend, material or texture limit carries over.
    _batch = {};
}

// Sends a recorded window pass again. Scissor boxes were stored in pixels, so neither the clips
// nor the current target is needed, but the bindings and the viewport change, hence no pass may be
// open.
void Renderer::replay(const Recording& recording) {
    if (!_clips.empty())
        fail("a recording was sent again inside a drawing pass");
    const Size& points = recording._target.points;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, recording._target.pixels.width, recording._target.pixels.height);
    if (recording._clearTo) {
        const Color color = premultiplied(*recording._clearTo);
        glScissor(0, 0, recording._target.pixels.width, recording._target.pixels.height);
        glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Recording::Call& call : recording._calls) {
        call.program->use();
        // Recorded passes go to the window, so y is never flipped: in a width of 400 points, 0
        // lands at -1 and 400 at 1.
        call.program->setProjection(2 / points.width, 2 / points.height, -1, -1);
        for (int slot = 0; slot < call.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            call.textures[slot]->bind();
        }
        applyBlend(call.blend);
        glScissor(call.scissor[0], call.scissor[1], call.scissor[2], call.scissor[3]);
        glBufferData(GL_ARRAY_BUFFER, call.quadCount * 4 * sizeof(Vertex), &recording._vertices[call.firstVertex],
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, call.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

const GlProgram* Renderer::useBatchProgram() {
    GlProgram* program = _batch.material ? _batch.material->use() : nullptr;
    if (!program) {
        // Built-in shaders are made on first need, one for each number of textures with and
        // without grey or plain quads.
        auto& builtIn = _programs[_batch.textureCount][_batch.hasGreyOrPlain];
        if (!builtIn) {
            builtIn = std::make_unique<GlProgram>("", fragmentSource(_batch.textureCount, _batch.hasGreyOrPlain));
            // glUniform1i writes to the program in use. Samplers start at unit 0 and keep what
            // they are given, so u_texture needs no call and the others need just one.
            builtIn->use();
            for (int slot = 1; slot < _batch.textureCount; ++slot)
                glUniform1i(builtIn->location(fmt::format("u_texture{}", slot).c_str()), slot);
        }
        program = builtIn.get();
        program->use();
    }
    // A texture's first row is its top, and the window's is its bottom.
    const float up = _target.texture ? -1 : 1;
    // In a height of 300, y = 0 lands at -1 for the window and at 1 for a texture, and 300 the
    // other way round.
    program->setProjection(2 / _target.points.width, up * 2 / _target.points.height, -1, -up);
    return program;
}

std::array<int, 4> Renderer::scissorBox() const {
    const Rect& clip = visibleArea();
    const Vec2 scale = pixelScale();
    // Edges are rounded, not sizes, so that neighbouring clips meet without a gap: at a scale of
    // 1.5, a clip from 1 to 3 covers pixels 2 to 5 and the next one starts at 5.
    const auto left = static_cast<int>(std::lround(clip.x * scale.x));
    const auto right = static_cast<int>(std::lround(clip.right() * scale.x));
    const auto bottom = static_cast<int>(std::lround(clip.y * scale.y));
    const auto top = static_cast<int>(std::lround(clip.top() * scale.y));
    // Follows the flip of the projection: in a texture 100 high, a clip from 10 to 30 starts at
    // row 70.
    return {left, _target.texture ? _target.texture->height() - top : bottom, right - left, top - bottom};
}

void Renderer::applyClip() {
    const auto [left, bottom, width, height] = scissorBox();
    glScissor(left, bottom, width, height);
}

void Renderer::pushClip(const Rect& area) {
    const Rect narrowed = area.intersection(visibleArea());
    // Waiting quads belong to the old clip. One that narrows nothing leaves the batch whole.
    if (narrowed != visibleArea())
        flush();
    _clips.push_back(narrowed);
}

void Renderer::popClip() {
    // Looks at the clip beneath, so it needs a pushClip() to match; the one from begin() stays
    // until end().
    if (_clips[_clips.size() - 2] != visibleArea())
        flush();
    _clips.pop_back();
}

void Renderer::begin(const Target& target, std::optional<Color> clearTo) {
    if (!_clips.empty())
        fail("a drawing pass was begun inside another");
    _target = target;
    // The whole target is the outermost clip. It and the target must be set before applyClip()
    // below, which works from both.
    _clips.push_back({Vec2(), target.points});
    _stats = {};
    // A pass into a texture is not recorded and leaves the last recording as it was.
    _recording = target.texture ? nullptr : _recordsInto;
    if (_recording) {
        _recording->_target = target;
        _recording->_clearTo = clearTo;
        _recording->_calls.clear();
        _recording->_vertices.clear();
    }

    const GlStopwatch stopwatch(_stats.glTime);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? _framebuffer : 0);
    if (target.texture) {
        // bind() is what reads a texture in, so it comes before the name is used. Then the texture
        // is unbound, because one that is drawn into must not be sampled at the same time.
        target.texture->bind();
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture->_name, 0);
    }
    glViewport(0, 0, target.pixels.width, target.pixels.height);
    if (clearTo) {
        const Color color = premultiplied(*clearTo);
        applyClip();
        glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

Bitmap Renderer::readPixels() {
    // Quads still waiting have to reach the target before it is read.
    flush();
    Bitmap pixels(static_cast<int>(_target.pixels.width), static_cast<int>(_target.pixels.height));
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels().data());
    // OpenGL gives the window's bottom row first and a Bitmap wants the top, so rows are swapped
    // in pairs: of five, 0 with 4 and 1 with 3, and the middle one stays.
    if (!_target.texture)
        for (int y = 0; y < pixels.height() / 2; ++y)
            std::swap_ranges(&pixels.at(0, y), &pixels.at(0, y + 1), &pixels.at(0, pixels.height() - 1 - y));
    return pixels;
}

void Renderer::end() {
    flush();
    // An empty stack is how begin() and replay() know that no pass is open.
    _clips.clear();
    _recording = nullptr;
}

void Renderer::preload(Texture& texture) {
    // Binding reads the texture in. It may displace another from its unit, but flush() binds all
    // of its batch's textures anew.
    texture.bind();
}

} // namespace brim
