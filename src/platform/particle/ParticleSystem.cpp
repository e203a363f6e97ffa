/*
 * Runs the emitters of a particle effect and draws what they give off. A tick first warms up a
 * system that has just started, then moves the particles, drops the dead and lets each due emitter
 * spawn, in that order, so that a newborn is advanced by its own age alone. Stream i belongs to
 * emitter i throughout. A particle keeps its offset from the emitter's centre apart from the
 * system's place at its birth, and drawing joins the two by how far the system has moved since.
 */
#include "platform/particle/ParticleSystem.h"

#include "platform/animation/AnimationCache.h"
#include "platform/render/Renderer.h"

namespace brim {
namespace {

/// A system that moves further in one frame was put somewhere else, and leaves no trail on the way.
constexpr double kLongestStride = 150;
constexpr double kWarmUpStep = 0.1;

/// The unit vector of an angle, clockwise from straight up.
Vec2 heading(double degrees) {
    return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
}

/// The value at a share of the way through evenly spaced stops.
template <class T>
T along(const std::vector<T>& stops, double share) {
    using std::lerp;
    // With three stops, a share of 0.75 gives place 1.5, halfway from the second to the third. A
    // single stop, or a share of 1, ends at the last stop.
    const double place = share * (stops.size() - 1);
    const size_t index = static_cast<size_t>(place);
    return index + 1 < stops.size() ? lerp(stops[index], stops[index + 1], place - index) : stops.back();
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view path) : ParticleSystem(animationCache().particles(path)) {}

ParticleSystem::ParticleSystem(Ref<const ParticleEffect> effect)
    : _effect(std::move(effect)), _streams(_effect->emitters.size()), _random(rng().next()),
      _positionType(_effect->position) {
    reserveStreams();
    setTicking(true);
}

// Takes over only the number of streams, not their particles, so room has to be made again.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Node(other), _effect(other._effect), _streams(other._streams.size()), _random(rng().next()),
      _positionType(other._positionType), _isOn(other._isOn), _removesWhenDone(other._removesWhenDone) {
    reserveStreams();
}

void ParticleSystem::reserveStreams() {
    // Made room for at the start, so that a pooled system never allocates while it plays.
    for (size_t i = 0; i < _streams.size(); ++i)
        _streams[i].particles.reserve(_effect->emitters[i].capacity());
}

void ParticleSystem::restart() {
    for (Stream& stream : _streams)
        stream.particles.clear();
    // setEmitting(true) does nothing to a system that is already on, so it is switched off first.
    _isOn = false;
    setEmitting(true);
}

void ParticleSystem::setEmitting(bool isEmitting) {
    // Only a change from off to on goes further. Time 0 also makes the next tick warm up again.
    if (std::exchange(_isOn, isEmitting) || !isEmitting)
        return;
    _time = 0;
    _lastOrigin.reset();
    for (Stream& stream : _streams) {
        stream.emitted = 0;
        stream.hasBurst = false;
    }
}

bool ParticleSystem::isEmitting() const {
    return _isOn && std::ranges::any_of(_effect->emitters, [this](const Emitter& emitter) {
               // A burst goes off once `_time` is past the delay, hence `<=`. A rate with delay 1
               // and duration 2 runs until 3.
               if (emitter.rate == 0)
                   return _time <= emitter.delay;
               return !emitter.duration || _time < emitter.delay + *emitter.duration;
           });
}

size_t ParticleSystem::particleCount() const {
    size_t count = 0;
    for (const Stream& stream : _streams)
        count += stream.particles.size();
    return count;
}

void ParticleSystem::setPositionType(ParticlePosition type) {
    if (std::exchange(_positionType, type) == type)
        return;
    // Places in the old space mean nothing in the new one, so live particles count as born here
    // and lose any distance they lagged.
    _lastOrigin.reset();
    for (Stream& stream : _streams)
        for (Particle& particle : stream.particles)
            particle.birthplace = origin();
}

/// The system's place in the space in which its particles stay behind.
Vec2 ParticleSystem::origin() const {
    switch (_positionType) {
    case ParticlePosition::Free:
        return worldPosition();
    case ParticlePosition::Relative:
        return position();
    default:
        return {};
    }
}

void ParticleSystem::onTick(Seconds elapsed) {
    // The system stands still during these steps, so they leave no trail. A warm-up of 30 takes
    // about 300 of them within this tick.
    if (_isOn && _time == 0)
        while (_time < _effect->warmUp)
            simulate(kWarmUpStep);
    simulate(elapsed.count());
    if (_removesWhenDone && !isEmitting() && particleCount() == 0)
        removeFromParent();
}

void ParticleSystem::simulate(double seconds) {
    const Vec2 to = origin();
    const Vec2 from = _lastOrigin && _lastOrigin->distanceTo(to) < kLongestStride ? *_lastOrigin : to;
    _lastOrigin = to;
    _time += seconds;
    for (size_t i = 0; i < _streams.size(); ++i) {
        const Emitter& emitter = _effect->emitters[i];
        Stream& stream = _streams[i];
        move(emitter, stream.particles, seconds);
        std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.life; });
        if (_isOn && _time > emitter.delay)
            emit(emitter, stream, seconds, from, to);
    }
}

/// Each particle is born at its own moment of the frame, so that a trail is even whatever the frame rate.
void ParticleSystem::emit(const Emitter& emitter, Stream& stream, double seconds, Vec2 from, Vec2 to) {
    const double running = _time - emitter.delay;
    if (!std::exchange(stream.hasBurst, true))
        for (int i = 0; i < emitter.burst; ++i)
            spawn(emitter, stream, to, running);
    if (emitter.rate == 0)
        return;
    const double end = std::min(running, emitter.duration.value_or(running));
    // Particle n is born at n / rate, so rounding does not build up. After a long frame, those
    // past the longest life are skipped: 10 seconds in, at rate 5 with lives up to 2, counting
    // starts at 40.
    const auto alreadyDead = static_cast<int64_t>((running - emitter.life.high) * emitter.rate);
    for (stream.emitted = std::max(stream.emitted, alreadyDead); stream.emitted / emitter.rate < end;
         ++stream.emitted) {
        // In a frame of 0.02 seconds, an age of 0.005 puts the birth a quarter of the way back
        // from `to`. A frame of 0 seconds never reaches the division.
        const double age = running - stream.emitted / emitter.rate;
        spawn(emitter, stream, age < seconds ? lerp(to, from, age / seconds) : from, age);
    }
}

void ParticleSystem::spawn(const Emitter& emitter, Stream& stream, Vec2 birthplace, double age) {
    const auto pick = [this](Emitter::Range range) { return static_cast<float>(_random.real(range.low, range.high)); };
    const float life = pick(emitter.life);
    // Stopping at capacity keeps push_back within the reserved room.
    if (age >= life || stream.particles.size() >= emitter.capacity())
        return;
    const Vec2 outward = heading(_random.real(0, 360));
    // The root spreads a disc evenly: a draw of 0.25 gives radius 0.5, which encloses a quarter of
    // the area.
    const Vec2 spot = emitter.shape == Emitter::Shape::Box    ? Vec2{_random.real(-1, 1), _random.real(-1, 1)}
                      : emitter.shape == Emitter::Shape::Disc ? outward * std::sqrt(_random.real())
                                                              : outward;
    // Uses the spot before `reach` scales it, so an emitter with no reach still throws its
    // particles outward.
    const Vec2 velocity =
        (emitter.direction ? heading(pick(*emitter.direction)) : spot.normalized()) * pick(emitter.speed);
    stream.particles.push_back({.birthplace = birthplace,
                                .position = {spot.x * emitter.reach.x, spot.y * emitter.reach.y},
                                .velocity = {velocity.x, velocity.y * emitter.squash},
                                .life = life,
                                .sizeFactor = pick(emitter.sizeFactor),
                                .angle = pick(emitter.angle),
                                .spin = pick(emitter.spin),
                                .picture = _random.between(0, static_cast<int>(emitter.pictures.size()) - 1)});
    // `age` is left out above and so starts at 0; this step adds the time already lived.
    move(emitter, {&stream.particles.back(), 1}, age);
}

void ParticleSystem::move(const Emitter& emitter, std::span<Particle> particles, double seconds) {
    // Exponential, so that two steps of half a second slow a particle as much as one of a second.
    const double kept = std::exp(-emitter.drag * seconds);
    const Vec2 turn = heading(emitter.swirl * seconds);
    // Clockwise about the emitter's centre: a quarter turn takes (0, 1) to (1, 0).
    const Affine swirl{turn.y, -turn.x, turn.x, turn.y};
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + emitter.gravity * seconds;
        particle.position += particle.velocity * seconds;
        if (emitter.swirl != 0) {
            particle.position = swirl.apply(particle.position);
            particle.velocity = swirl.apply(particle.velocity);
        }
    }
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const Vec2 here = origin();
    // Turns a way in the space of `origin` into one on the screen.
    Affine wayToScreen =
        _positionType == ParticlePosition::Relative ? state.transform * toParentTransform().inverse() : Affine();
    // It is applied to differences between places, which must not be shifted.
    wayToScreen.tx = wayToScreen.ty = 0;

    for (size_t i = 0; i < _streams.size(); ++i) {
        const Emitter& emitter = _effect->emitters[i];
        DrawState own = state;
        own.blend = state.blend == Blend::Normal ? emitter.blend : state.blend;
        for (const Particle& particle : _streams[i].particles) {
            const FrameRef& picture = emitter.pictures[particle.picture];
            if (!picture)
                continue;
            const double share = particle.age / particle.life;
            const double width = along(emitter.sizes, share) * particle.sizeFactor;
            const bool pointsAlong = emitter.stretch > 0 && particle.velocity != Vec2();
            const Vec2 up =
                pointsAlong ? particle.velocity.normalized() : heading(particle.angle + particle.spin * particle.age);
            // A 64 by 32 picture at width 16 is drawn 16 by 8; a stretch of 3 makes it 16 by 48.
            const Size size(
                width, width * (emitter.stretch > 0 ? emitter.stretch : picture->size.height / picture->size.width));
            // The lag is added after the node's transform, so the node's own turn and scale leave
            // it alone. Born with the system at x 100 and drawn with it at 130, a particle sits 30
            // of the parent's units back.
            const Vec2 place = emitter.center + particle.position, lag = wayToScreen.apply(particle.birthplace - here);
            own.transform = state.transform * Affine{up.y, -up.x, up.x, up.y, place.x, place.y};
            own.transform.tx += lag.x;
            own.transform.ty += lag.y;
            own.color = state.color * along(emitter.colors, share);
            renderer.drawQuad(*picture->texture, picture->area, {-size.center(), size}, own);
        }
    }
}

} // namespace brim
