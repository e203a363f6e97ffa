#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/render/SpriteFrame.h"

namespace brim {

class GlProgram;

/// A shader built from source files (see docs/shaders.md). It is compiled when first drawn with; if that fails, the
/// error is reported and its wearers are drawn as if they had none.
class ShaderProgram {
public:
    /// "shaders/x" is read from "shaders/x.frag". Without a vertex file the usual one serves.
    explicit ShaderProgram(std::string_view fragmentFile, std::string_view vertexFile = {});
    ~ShaderProgram();

private:
    friend class Material;
    GlProgram* compiled();

    std::string _name;
    std::string _fragmentSource;
    std::string _vertexSource;
    std::unique_ptr<GlProgram> _compiled;
    bool _isBroken = false;
};

/// A program with values for its uniforms. Nodes that wear one material change together and share a batch; for values
/// of its own a node wears a copy.
class Material {
public:
    explicit Material(Ref<ShaderProgram> program) : _program(std::move(program)) {}

    /// A uniform that the program doesn't have is ignored.
    void set(std::string_view uniform, double value);
    void set(std::string_view uniform, Vec2 value);
    /// A premultiplied vec4.
    void set(std::string_view uniform, Color value);
    /// A sampler. The vec4 named like it with "_area" added tells where the picture lies on its sheet.
    void set(std::string_view uniform, FrameRef picture);
    /// 0 if it was never set.
    double number(std::string_view uniform) const;

private:
    friend class Renderer;
    using Value = std::variant<double, Vec2, Color, TextureArea, Ref<Texture>>;

    struct Uniform {
        std::string name;
        Value value;
    };

    void assign(std::string_view uniform, Value value);
    /// Makes it the active program, with these values. Null if it is broken.
    GlProgram* use() const;

    Ref<ShaderProgram> _program;
    std::vector<Uniform> _uniforms;
};

} // namespace brim
