#pragma once

#include "platform/base/Random.h"
#include "platform/particle/ParticleEffect.h"
#include "platform/scene/Node.h"

namespace brim {

/// Gives off the particles of a file from its position, as soon as it is on stage. It may be scaled, turned, mirrored,
/// faded and tinted like any node, and allocates nothing while it runs.
class ParticleSystem final : public Node {
public:
    /// Whatever suffix the path has. A missing file is reported and gives off nothing.
    explicit ParticleSystem(std::string_view path);
    explicit ParticleSystem(Ref<const ParticleEffect> effect);
    /// The copy starts afresh.
    ParticleSystem(const ParticleSystem& other);

    Ref<Node> clone() const override { return make<ParticleSystem>(*this); }

    const Ref<const ParticleEffect>& effect() const { return _effect; }
    /// Drops the live particles and begins again.
    void restart();
    /// Draws its own numbers afresh from the game's, as a new one does, for a kept system to stand in for a new one.
    void reseed() { _random = Random(rng().next()); }
    /// The live particles finish.
    void stop() { setEmitting(false); }
    /// Switching it on begins again, and leaves the live particles.
    void setEmitting(bool isEmitting);
    /// False once it is stopped, or has given off all that it has.
    bool isEmitting() const;
    size_t particleCount() const;
    /// Removes itself when it has stopped emitting and its last particle is gone.
    void removeWhenDone() { _removesWhenDone = true; }

    void setPositionType(ParticlePosition type);

protected:
    void onTick(Seconds elapsed) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        /// Where the system was at its birth, as `origin` counts it.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float sizeFactor;
        float angle;
        float spin;
        int picture;
    };

    /// The state of one emitter.
    struct Stream {
        std::vector<Particle> particles;
        int64_t emitted = 0;
        bool hasBurst = false;
    };

    Vec2 origin() const;
    void simulate(double seconds);
    void reserveStreams();
    void emit(const Emitter& emitter, Stream& stream, double seconds, Vec2 from, Vec2 to);
    void spawn(const Emitter& emitter, Stream& stream, Vec2 birthplace, double age);
    static void move(const Emitter& emitter, std::span<Particle> particles, double seconds);

    Ref<const ParticleEffect> _effect;
    std::vector<Stream> _streams;
    Random _random;
    ParticlePosition _positionType;
    /// Nothing until the first frame after a start.
    std::optional<Vec2> _lastOrigin;
    double _time = 0;
    bool _isOn = true;
    bool _removesWhenDone = false;
};

} // namespace brim
