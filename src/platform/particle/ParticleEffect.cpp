/*
 * Turns the text of a particle file into emitters and the settings of the whole effect. The
 * effect's parse goes line by line and hands an emitter line, with the lines under it, to
 * Emitter::parse, which finds each setting in a table of small readers that consume their own
 * values. An emitter is checked once all its lines are read, so its settings may come in any
 * order. Its capacity rests on the limits checked there.
 */
#include "platform/particle/ParticleEffect.h"

#include "platform/animation/Script.h"
#include "platform/base/strings.h"
#include "platform/render/FrameCache.h"

namespace brim {
namespace {

constexpr double kMostParticles = 10'000;
constexpr double kLongestWarmUp = 30;

/// "3", or "2..5".
Emitter::Range readRange(WordReader& words) {
    const std::string_view text = words.word("a number or a range");
    const size_t dots = text.find("..");
    const auto low = parseNumber(text.substr(0, dots));
    const auto high = dots == text.npos ? low : parseNumber(text.substr(dots + 2));
    // Negated, so that a NaN on either side fails too. A lone "3" becomes 3 to 3, while "5..2" is
    // refused.
    if (!low || !high || !(*low <= *high))
        words.line().fail(fmt::format("\"{}\" is no number and no rising range", text));
    return {*low, *high};
}

template <class T>
std::vector<T> readList(WordReader& words, auto readOne) {
    std::vector<T> list;
    // Reads at least one value, so no list comes back empty: ParticleSystem takes the last of the
    // sizes and colours without a check.
    do
        list.push_back(readOne());
    while (!words.isDone());
    return list;
}

template <Emitter::Shape shape>
void readShape(WordReader& words, Emitter& emitter) {
    emitter.shape = shape;
    emitter.reach = words.pair();
}

using Setting = void (*)(WordReader&, Emitter&);

const StringMap<Setting>& settings() {
    using W = WordReader&;
    using E = Emitter&;
    // The entries capture nothing, which lets them convert to plain function pointers. A burst is
    // cut to 10,001 before the cast, so that a huge number fits an int and still fails the limit
    // in Emitter::parse.
    static const StringMap<Setting> kSettings{
        {"picture", [](W w, E e) { e.pictures = readList<FrameRef>(w, [&] { return frameCache().load(w.word()); }); }},
        {"add", [](W, E e) { e.blend = Blend::Additive; }},
        {"delay", [](W w, E e) { e.delay = w.number(); }},
        {"burst", [](W w, E e) { e.burst = static_cast<int>(std::min(w.positive(), kMostParticles + 1)); }},
        {"rate", [](W w, E e) { e.rate = w.positive(); }},
        {"duration", [](W w, E e) { e.duration = w.positive(); }},
        {"life", [](W w, E e) { e.life = readRange(w); }},
        {"at",
         [](W w, E e) {
             // Braces read x before y; the arguments of a plain call would have no fixed order.
             e.center = {w.number(), w.number()};
         }},
        {"box", readShape<Emitter::Shape::Box>},
        {"disc", readShape<Emitter::Shape::Disc>},
        {"ring", readShape<Emitter::Shape::Ring>},
        {"direction", [](W w, E e) { e.direction = readRange(w); }},
        {"speed", [](W w, E e) { e.speed = readRange(w); }},
        {"squash", [](W w, E e) { e.squash = w.number(); }},
        {"gravity",
         [](W w, E e) {
             e.gravity = {w.number(), w.number()};
         }},
        {"drag", [](W w, E e) { e.drag = w.positive(); }},
        {"swirl", [](W w, E e) { e.swirl = w.number(); }},
        {"size", [](W w, E e) { e.sizes = readList<double>(w, [&] { return w.number(); }); }},
        {"color", [](W w, E e) { e.colors = readList<Color>(w, [&] { return w.color(); }); }},
        {"vary", [](W w, E e) { e.sizeFactor = readRange(w); }},
        {"angle", [](W w, E e) { e.angle = readRange(w); }},
        {"spin", [](W w, E e) { e.spin = readRange(w); }},
        {"stretch", [](W w, E e) { e.stretch = w.positive(); }},
    };
    return kSettings;
}

/// Settings may share a line. One that takes a list takes the rest of it.
void readSettings(WordReader words, Emitter& emitter) {
    while (!words.isDone()) {
        const std::string_view name = words.word();
        const auto setting = settings().find(name);
        if (setting == settings().end())
            words.line().fail(fmt::format("an emitter has no \"{}\"", name));
        setting->second(words, emitter);
    }
}

ParticlePosition readPosition(WordReader& words) {
    if (words.accept("free"))
        return ParticlePosition::Free;
    if (words.accept("grouped"))
        return ParticlePosition::Grouped;
    if (!words.accept("relative"))
        words.line().fail("expected free, relative or grouped");
    return ParticlePosition::Relative;
}

} // namespace

Emitter Emitter::parse(const ScriptLine& line) {
    Emitter emitter;
    readSettings(WordReader(line, 1), emitter);
    for (const ScriptLine& child : line.children)
        readSettings(WordReader(child), emitter);
    // A life above 0 also keeps age / life finite when a particle is drawn.
    if (emitter.pictures.empty() || (emitter.burst == 0 && emitter.rate == 0) || emitter.life.low <= 0)
        line.fail("an emitter needs a picture, a rate or a burst, and a life above 0");
    // A burst of 50 and a rate of 100 with lives of 2 to 5 seconds count as 550, whatever the
    // duration.
    if (emitter.burst + emitter.rate * emitter.life.high > kMostParticles)
        line.fail("too many particles would be alive at once");
    return emitter;
}

// That emitter gets 551: births at both ends of a 5-second span make 501, not 500.
size_t Emitter::capacity() const {
    return burst + static_cast<size_t>(std::ceil(rate * life.high)) + 1;
}

ParticleEffect ParticleEffect::parse(std::string_view text, std::string_view file) {
    ParticleEffect effect;
    for (const ScriptLine& line : parseScript(text, file)) {
        WordReader words(line);
        if (words.accept("emitter")) {
            effect.emitters.push_back(Emitter::parse(line));
            continue;
        }
        if (words.accept("position"))
            effect.position = readPosition(words);
        else if (words.accept("warm"))
            effect.warmUp = std::min(words.positive(), kLongestWarmUp);
        // A first word that matched nothing is still unread here, as are leftovers. Emitter lines
        // have gone on before this, since their settings are read elsewhere.
        words.expectEnd();
    }
    return effect;
}

} // namespace brim
