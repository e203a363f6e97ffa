/*
 * Keeps shader sources and uniform values on the program's side and hands them to OpenGL only when
 * something is drawn. Sources are read at construction, `compiled` builds them at first need, and
 * `Material::use` activates the result and sends the stored values by name. Since values wait in a
 * list, they can be set before the program has been compiled. A failure in reading or compiling is
 * remembered, and `use` then answers null.
 */
#include "platform/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Texture.h"

namespace brim {

ShaderProgram::ShaderProgram(std::string_view fragmentFile, std::string_view vertexFile)
    : _name(files::withSuffix(fragmentFile, ".frag")) {
    const auto read = [this](const std::string& path) {
        auto source = files::read(path);
        if (!source) {
            reportMissing("shader", path);
            _isBroken = true;
        }
        return source.value_or("");
    };
    _fragmentSource = read(_name);
    if (!vertexFile.empty())
        _vertexSource = read(files::withSuffix(vertexFile, ".vert"));
}

ShaderProgram::~ShaderProgram() = default;

GlProgram* ShaderProgram::compiled() {
    if (_isBroken)
        return nullptr;
    // A program that is no longer alive is built again from the sources, which are kept for this.
    if (!_compiled || !_compiled->isAlive()) {
        try {
            _compiled = std::make_unique<GlProgram>(_vertexSource, _fragmentSource);
        } catch (const std::runtime_error& error) {
            reportError(fmt::format("{}: {}", _name, error.what()));
            // Remembered, so that a faulty shader is reported once and not compiled again at every
            // draw.
            _isBroken = true;
            return nullptr;
        }
    }
    return _compiled.get();
}

void Material::set(std::string_view uniform, double value) {
    assign(uniform, value);
}

void Material::set(std::string_view uniform, Vec2 value) {
    assign(uniform, value);
}

void Material::set(std::string_view uniform, Color value) {
    assign(uniform, premultiplied(value));
}

void Material::set(std::string_view uniform, FrameRef picture) {
    if (!picture)
        return;
    // A sampler "mask" gets its area as "mask_area". A null picture leaves both values as they
    // were.
    assign(std::string(uniform) + "_area", picture->area);
    assign(uniform, picture->texture);
}

double Material::number(std::string_view uniform) const {
    const auto found = std::ranges::find(_uniforms, uniform, &Uniform::name);
    // A uniform that holds another type also counts as 0.
    const double* value = found == _uniforms.end() ? nullptr : std::get_if<double>(&found->value);
    return value ? *value : 0;
}

void Material::assign(std::string_view uniform, Value value) {
    // Names stay unique: a second value replaces the first in its place, even if its type differs.
    if (const auto found = std::ranges::find(_uniforms, uniform, &Uniform::name); found != _uniforms.end())
        found->value = std::move(value);
    else
        _uniforms.push_back({std::string(uniform), std::move(value)});
}

GlProgram* Material::use() const {
    GlProgram* program = _program->compiled();
    if (!program)
        return nullptr;
    // `glUniform` calls act on the active program, so this comes before the loop.
    program->use();
    int unit = 0;
    for (const auto& [name, value] : _uniforms) {
        const int location = program->location(name.c_str());
        if (const auto* number = std::get_if<double>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* pair = std::get_if<Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else if (const auto* color = std::get_if<Color>(&value)) {
            glUniform4f(location, color->r / 255.f, color->g / 255.f, color->b / 255.f, color->a / 255.f);
        } else if (const auto* area = std::get_if<TextureArea>(&value)) {
            glUniform4f(location, area->left, area->top, area->right, area->bottom);
        } else {
            // Counting up first leaves unit 0 alone: the first texture goes to unit 1, the second
            // to unit 2. The unit must be active before `bind`, which binds to whichever one is.
            glActiveTexture(GL_TEXTURE0 + ++unit);
            std::get<Ref<Texture>>(value)->bind();
            glUniform1i(location, unit);
        }
    }
    return program;
}

} // namespace brim
