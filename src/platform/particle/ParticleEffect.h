#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/DrawState.h"
#include "platform/render/SpriteFrame.h"

namespace brim {

struct ScriptLine;

inline constexpr std::string_view kParticleSuffix = ".particle";

/// What a particle does when its system moves after its birth.
enum class ParticlePosition {
    Free,     ///< It stays where it is on the screen.
    Relative, ///< It stays where it is in the system's parent, and so moves with a map.
    Grouped,  ///< It moves along.
};

/// One kind of particle, and how it is given off (see docs/particles.md). Times are seconds.
struct Emitter {
    /// Each particle draws its own value.
    struct Range {
        double low = 0;
        double high = 0;
    };

    std::vector<FrameRef> pictures;
    Blend blend = Blend::Normal;

    double delay = 0;
    int burst = 0;
    double rate = 0;
    std::optional<double> duration;
    Range life{1, 1};

    enum class Shape { Box, Disc, Ring };
    Shape shape = Shape::Box;
    Vec2 center;
    Vec2 reach;

    /// Clockwise from straight up; without it, away from the centre.
    std::optional<Range> direction;
    Range speed;
    /// Scales the upward part of the speed, for what spreads over the ground.
    double squash = 1;
    Vec2 gravity;
    double drag = 0;
    double swirl = 0;

    // Evenly spaced over a particle's life.
    std::vector<double> sizes{16};
    std::vector<Color> colors{kWhite};
    Range sizeFactor{1, 1};
    Range angle;
    Range spin;
    /// Above 0, a particle points along its way and is this many times as long as it is wide.
    double stretch = 0;

    /// From an "emitter" line and those under it. Throws a ParseError.
    static Emitter parse(const ScriptLine& line);
    /// How many can be alive at once.
    size_t capacity() const;
};

/// A particle file.
struct ParticleEffect {
    std::vector<Emitter> emitters;
    ParticlePosition position = ParticlePosition::Relative;
    /// It starts as if it had already run for this many seconds.
    double warmUp = 0;

    static ParticleEffect parse(std::string_view text, std::string_view file);
};

} // namespace brim
