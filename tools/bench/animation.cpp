/*
 * Builds scenes on an offscreen director and holds them to limits: first the allocations and draw
 * calls of a crowd of armatures with particle systems, then the frame time and memory of a huge
 * tile map. The armatures and sparks come from the scripts below, the maps from a file that is
 * generated and loaded on the spot. The allocation count needs a warm-up run before it, and the
 * frame time is judged as a ratio to a small map.
 */
#include <GLES3/gl3.h>

#include "platform/animation/Armature.h"
#include "platform/animation/Movement.h"
#include "platform/base/Files.h"
#include "platform/base/codec.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Director.h"
#include "platform/tilemap/TiledMap.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr Seconds kFrame{1.0 / 60};

// Five arms with a tip each make the ten bones. The arms stand at 72, 144, 216, 288 and 360, and
// their events at 10 to 50, inside the movement's 60.
constexpr std::string_view kTenBones = R"(
movement turn 60 loop
  for n in 1..5
    bone arm{n} fx_debris1.png turn {72 * n}
      sway 20 60
      event {10 * n} step
      bone tip{n} fx_dot.png at 0 20 add
        pulse 1.5 30
)";

// At a rate of 100 and a life of 1, about 100 particles live at a time, so fifty systems hold the
// 5,000 that the figure names.
constexpr std::string_view kHundredSparks = R"(
emitter add rate 100 life 1 speed 20..60 spin -90..90
  picture fx_star.png fx_spark.png
  color #ffffff #ff802000
)";

// Both calls write the same bench.tmx, so each map is loaded before the next call replaces the
// file.
Ref<TiledMap> fullMap(int side) {
    std::string ids(side * side * sizeof(uint32_t), '\0');
    // TMX ids are little-endian 32-bit numbers, so a 1 in the first byte of each four gives id 1,
    // the tileset's firstgid, and leaves no cell empty.
    for (size_t i = 0; i < ids.size(); i += sizeof(uint32_t))
        ids[i] = 1;
    const std::string layer =
        fmt::format(R"(<layer name="ground"><data encoding="base64" compression="zlib">{}</data></layer>)",
                    codec::toBase64(codec::deflate(ids)));
    // The layer goes in twice, which makes the two full layers. The image source is the frame name
    // that the tilemap figure puts into the frame cache beforehand.
    const std::string text =
        fmt::format(R"(<map orientation="isometric" width="{0}" height="{0}" tilewidth="256" tileheight="128">
        <tileset firstgid="1"><tile id="0"><image source="tile"/></tile></tileset>{1}{1}</map>)",
                    side, layer);
    if (!files::writeAtomically(files::patchFolder() / "bench.tmx", text))
        fail("can't write the map");
    const auto map = make<TiledMap>("bench.tmx");
    map->setPosition(screenSize().center() - map->size().center());
    return map;
}

} // namespace

FIGURES(animation) {
    Director director({.isOffscreen = true});
    const auto scene = make<Scene>();
    const auto figure = make<ArmatureData>();
    figure->addFile(kTenBones, "bench");
    const auto sparks = make<ParticleEffect>(ParticleEffect::parse(kHundredSparks, "bench"));
    Random random(1);
    for (int i = 0; i < 200; ++i) {
        const Vec2 place = director.size().at({random.real(0.1, 0.9), random.real(0.1, 0.9)});
        scene->add<Armature>(figure).play("turn").onFrameEvent([] {}).setPosition(place);
        if (i % 4 == 0)
            scene->add<ParticleSystem>(sparks).setPosition(place);
    }
    director.replaceScene(scene);
    const Work twoSeconds = [&] {
        for (int frame = 0; frame < 120; ++frame)
            director.update(kFrame);
        director.draw();
    };
    // An uncounted run first: the emitters reach their full number and buffers grow to size, which
    // would otherwise break the limit of zero.
    twoSeconds();
    atMost("allocations of 200 armatures of 10 bones and 5,000 particles", countAllocations(twoSeconds), 0);
    atMost(fmt::format("drawing their {} quads", director.stats().quads), director.stats().drawCalls, 4, "calls");
}

FIGURES(tilemap) {
    Director director({.isOffscreen = true});
    frameCache().add("tile", Bitmap(256, 128, kWhite));
    const auto scene = make<Scene>();
    director.replaceScene(scene);
    scene->addChild(fullMap(40));
    // Taken once the small map exists, so that the difference holds the large one alone. Two
    // layers of 1,002,001 cells at four bytes each would already take some 8 MB of the 10.
    const size_t heapBefore = heapBytes();
    scene->addChild(fullMap(1001));
    const double megabytes = (heapBytes() - heapBefore) / 1e6;

    const auto frameOf = [&](size_t shown) -> Work {
        // The index is captured by value because the returned work outlives this call's parameter.
        return [&, shown] {
            for (size_t i = 0; i < scene->childCount(); ++i)
                scene->childSpan()[i]->setVisible(i == shown);
            director.update(kFrame);
            director.draw();
            // Waits for the card to finish, so that the time covers the rendering and not just the
            // handing over of commands.
            glFinish();
        };
    };
    const auto ms = medianMs({frameOf(0), frameOf(1)}, 101);
    atMost("a frame of a 1001 x 1001 map, against one of 40 x 40", ms[1] / ms[0], 1.1, "x");
    atMost("its memory, with two full layers", megabytes, 10, "MB");
}

} // namespace brim::bench
