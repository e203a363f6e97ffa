/*
 * Builds and moves the backdrop of a fight: a still picture of space, tiled layers of stars,
 * clouds and side strips, and decorations that cross the screen. The constructor makes all of it,
 * and each tick then advances the texture offsets and cloud colours and hands them to the layers'
 * materials. Decorations need no tick code, because each crossing is a chain of actions that ends
 * by starting the next one. The side strips open at their rush speed and ease to their usual one,
 * and `battleEnd` turns that ramp around. The clouds' place in their colour cycle lives outside
 * the object, so it outlasts a battle.
 */
#include "app/modules/battle/BattleMap.h"

#include <cmath>

#include "app/modules/battle/battle_shader.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"

namespace brim::battle {
namespace {

using namespace battleConfig;

constexpr std::string_view kStars = "battle_bg_star.png";
constexpr std::string_view kTileMove = "shader/tile_move1.frag";
constexpr std::string_view kTintedMove = "shader/rgba_sp.frag";
constexpr double kNearWidth = 128, kFarWidth = 256;
/// A texture's offset is kept within one repetition either way.
double wrapped(double offset) {
    // Truncation keeps the sign: 1.25 becomes 0.25 and -1.25 becomes -0.25. The whole repetitions
    // dropped don't show on a tiled texture.
    return offset - std::trunc(offset);
}

/// Which colour of its cycle each cloud starts from; it goes on from battle to battle.
size_t frontStart = 1, backStart = 1;

} // namespace

// The program is made once per fragment name and shared, but each call returns a new material, so
// layers with the same shader keep their own offsets.
Ref<Material> BattleMap::material(std::string_view fragment) {
    auto found = _programs.find(fragment);
    if (found == _programs.end())
        found = _programs.emplace(std::string(fragment), make<ShaderProgram>(std::string(fragment))).first;
    return make<Material>(found->second);
}

BattleMap::BattleMap(Size screen, std::string_view stripPrefix, bool hasClouds, Random& decorations)
    : _screen(screen), _random(decorations), _backLayer(add<Node>()) {
    setSize(screen);
    _backLayer.setZ(3);
    // Deep space, under everything that scrolls.
    auto& space = add<Sprite>("battle_bg_space.jpg");
    space.setSize(screen);
    space.setPosition(screen.center());
    space.setZ(0);
    for (const auto& [layer, z] : {std::pair(starMapColor, 1), std::pair(star2MapColor, 2)}) {
        Scroll& stars = addScroll(kStars, layer.scale, material(kTileMove), z);
        stars.offset = {layer.moveSpeed, -layer.moveSpeed};
        // Android phones keep the stars still.
        if (hasClouds)
            stars.speed = {layer.moveSpeed / 256, -layer.moveSpeed / 256 * moveSpeedPercent};
    }
    if (hasClouds) {
        addCloud("battle_bg_cloud1.png", frontMapColor, frontStart, 5);
        addCloud("battle_bg_cloud22.png", backMapColor, backStart, 6);
    }
    for (size_t entry = 0; entry < MapdecorateArray.size(); ++entry) {
        const Decoration& decoration = MapdecorateArray[entry];
        Ref<Node> node;
        if (!decoration.animName.empty()) {
            auto armature = make<Armature>(decoration.resName);
            armature->play(decoration.animName);
            node = armature;
        } else {
            auto sprite = make<Sprite>(decoration.resName);
            if (decoration.isAdditive)
                sprite->setBlend(Blend::Additive);
            node = sprite;
        }
        node->setZ(decoration.displayLevel);
        // The index goes along with the node, since every later crossing draws its random values
        // from the same entry again.
        decorate(entry, _backLayer.addChild(node), true);
    }
    for (const bool isNear : {true, false})
        for (const bool isLeft : {true, false})
            addStrip(fmt::format("{}_{}.png", stripPrefix, isNear ? "near" : "far"), isNear, isLeft,
                     isNear ? kNearWidth : kFarWidth);
    setTicking(true);
}

// Callers finish with the returned reference before they add another layer.
BattleMap::Scroll& BattleMap::addScroll(std::string_view frame, double scale, Ref<Material> shader, int z) {
    auto& sprite = add<Sprite>(frame);
    sprite.setTiled(true);
    // As large as the screen once scaled, so that one picture fills its layer.
    sprite.setSize({_screen.width / scale, _screen.height / scale});
    sprite.setScale(scale);
    sprite.setPosition(_screen.center());
    sprite.setZ(z);
    // This has to come before the return, which moves `shader` away.
    sprite.setMaterial(shader);
    return _scrolls.emplace_back(Scroll{.sprite = sprite, .material = std::move(shader)});
}

void BattleMap::addStrip(std::string_view frame, bool isNear, bool isLeft, double width) {
    Scroll& strip = addScroll(frame, 1, material(kTileMove), isNear ? 4 : 3);
    // Replaces the full-screen size and position that `addScroll` gave.
    strip.sprite->setSize({width, _screen.height});
    // Each strip stands at its side and covers the screen's whole height, whatever its size.
    strip.sprite->setPosition(isLeft ? width / 2 : _screen.width - width / 2, _screen.height / 2);
    strip.sprite->setFlippedX(isLeft);
    const SideStrip& config = isNear ? nearStrips : farStrips;
    // Left and right draw separately, so the two sides needn't match. A draw of 512 starts the
    // strip half a repetition along.
    strip.offset = {0, _random.between(mapDecorateOffsetY.low, mapDecorateOffsetY.high) / 1024.0};
    strip.speed = {0, -config.speed / 1024};
    strip.rampTime = config.rushTime;
    strip.rampFrom = -config.rushSpeed / 1024;
    strip.rampTo = -config.speed / 1024;
    strip.isNear = isNear;
    strip.isStrip = true;
}

void BattleMap::addCloud(std::string_view frame, const CloudLayer& config, size_t& startCount, int z) {
    Scroll& layer = addScroll(frame, config.scale, material(kTintedMove), z);
    layer.offset = {config.moveSpeed / 256, -config.moveSpeed};
    layer.speed = {config.moveSpeed / 256, -config.moveSpeed / 256 * moveSpeedPercent};
    layer.isCloud = true;
    layer.sprite->setBlend(Blend::Additive);
    layer.sprite->runAction(act::forever(act::sequence(act::delay(config.alphaWait), act::fadeOut(config.alphaTime),
                                                       act::delay(config.alphaWait), act::fadeIn(config.alphaTime))));
    // The cloud keeps pointers to its configuration and its counter, so both must outlive the map.
    Cloud& cloud =
        _clouds.emplace_back(Cloud{.material = layer.material, .config = &config, .startCount = &startCount});
    startColorStep(cloud);
    // `startColorStep` has just set the wait between colours; clearing it afterwards lets the
    // first change begin with the first tick.
    cloud.delayWait = 0s;
    battle_shader::rgba2Png(*cloud.material, cloud.nowColor[0], cloud.nowColor[1], cloud.nowColor[2], 1, layer.offset.x,
                            layer.offset.y);
}

BattleMap::Layers BattleMap::layers() const {
    Layers layers;
    for (const Scroll& scroll : _scrolls) {
        if (scroll.isStrip) {
            const Rect box = scroll.sprite->worldBox();
            // The first strip sets the box instead of being united with the default one, which
            // would otherwise count as part of the area.
            layers.stripBox = layers.strips++ == 0 ? box : layers.stripBox.united(box);
        } else if (scroll.isCloud)
            ++layers.clouds;
        else {
            ++layers.stars;
            layers.movingStars += scroll.speed != Vec2() ? 1 : 0;
        }
    }
    return layers;
}

void BattleMap::startColorStep(Cloud& cloud) {
    const auto& colors = cloud.config->colorArray;
    const size_t from = *cloud.startCount % colors.size(), to = (from + 1) % colors.size();
    cloud.animTime = 0s;
    cloud.nowColor = colors[from];
    for (size_t channel = 0; channel < 3; ++channel)
        cloud.colorChangeOffset[channel] =
            (colors[to][channel] - colors[from][channel]) / cloud.config->colorchangeTime.count();
    *cloud.startCount = to;
    cloud.delayWait = cloud.config->colorWaitTime;
}

void BattleMap::onTick(Seconds elapsed) {
    for (Cloud& cloud : _clouds) {
        if (cloud.delayWait > 0s) {
            cloud.delayWait -= elapsed;
            continue;
        }
        // Tested before time is added, so the tick that passes the end still draws the target
        // colour in full, and the next one starts a new step.
        if (cloud.animTime > cloud.config->colorchangeTime) {
            startColorStep(cloud);
            continue;
        }
        cloud.animTime += elapsed;
        // Capped so that a long tick can't carry the colour past its target.
        const double time = std::min(cloud.animTime, cloud.config->colorchangeTime).count();
        battle_shader::rgba2Change(*cloud.material, cloud.nowColor[0] + cloud.colorChangeOffset[0] * time,
                                   cloud.nowColor[1] + cloud.colorChangeOffset[1] * time,
                                   cloud.nowColor[2] + cloud.colorChangeOffset[2] * time, 1);
    }
    for (Scroll& layer : _scrolls) {
        // Without a ramp time the speed stays as set, which also avoids a division by zero.
        // Halfway from -0.5 to -0.1 the speed is -0.3; once the ramp is over, the last speed
        // holds.
        if (layer.rampTime > 0s && layer.elapsed < layer.rampTime) {
            layer.elapsed = std::min(layer.elapsed + elapsed, layer.rampTime);
            layer.speed.y = layer.rampFrom + (layer.rampTo - layer.rampFrom) * (layer.elapsed / layer.rampTime);
        }
        layer.offset = {wrapped(layer.offset.x + layer.speed.x * elapsed.count()),
                        wrapped(layer.offset.y + layer.speed.y * elapsed.count())};
        layer.material->set("u_StartX", layer.offset.x);
        layer.material->set("u_StartY", layer.offset.y);
    }
}

void BattleMap::battleEnd() {
    for (Scroll& layer : _scrolls) {
        if (!layer.isStrip)
            continue;
        const SideStrip& config = layer.isNear ? nearStrips : farStrips;
        layer.rampFrom = -config.speed / 1024;
        layer.rampTo = -config.rushSpeed / 1024;
        layer.rampTime = config.rushTime;
        // The opening ramp leaves this at its full time, and without the reset `onTick` would skip
        // the new ramp.
        layer.elapsed = 0s;
    }
}

// Sends a decoration on one crossing from right to left, then calls itself for the next with fresh
// random values.
void BattleMap::decorate(size_t entry, Node& node, bool isFirst) {
    const Decoration& decoration = MapdecorateArray[entry];
    const auto draw = [this](uiConfig::IntRange range) { return _random.between(range.low, range.high); };
    // Drawn in tenths: a range of 0.5 to 1.2 draws 5 to 12. Rounding keeps an inexact product from
    // losing a tenth.
    const double scale = _random.between(static_cast<int>(std::lround(decoration.ScaleRandom.low * 10)),
                                         static_cast<int>(std::lround(decoration.ScaleRandom.high * 10))) /
                         10.0;
    node.setScale(scale);
    const double size = std::max({node.width(), node.height(), 200.0});
    Vec2 start{_screen.width + draw(decoration.posBeginX), static_cast<double>(draw(decoration.posBeginY))};
    // At least 1, because the travel time is divided by it.
    const double speed = std::max(draw(decoration.speedRandomX), 1);
    if (isFirst) {
        const double ahead = draw(decoration.randomStartTime);
        // A head start of 10 seconds at speed 30 moves the start 300 to the left, along the same
        // slope that `endOf` uses.
        start -= Vec2(ahead * speed, ahead * speed * moveSpeedPercent);
    }
    const auto endOf = [&](Vec2 from) { return Vec2(-size, from.y - (from.x + size) * moveSpeedPercent); };
    // A head start past the end of the way begins afresh at the right.
    if (start.x < endOf(start).x)
        start = {_screen.width + draw(decoration.posBeginX), static_cast<double>(draw(decoration.posBeginY))};
    const Vec2 end = endOf(start);
    // Ends the endless spin of the previous crossing, which would otherwise add to the new one.
    node.stopAllActions();
    node.setPosition(start);
    node.setRotation(draw(decoration.startJiaoDu));
    node.setVisible(true);
    if (!isFirst && decoration.animName.empty()) {
        node.setOpacity(0);
        node.runAction(act::fadeIn(1s));
    }
    // The draw sets both the angle and its time: 35 turns by 35 every 2 seconds, 70 by 70 every
    // second. Zero means no spin and is never divided by.
    if (const int spin = draw(decoration.rotRandom); spin > 0 && decoration.animName.empty())
        node.runAction(act::forever(act::rotateBy(70.0 / spin * 1s, spin)));
    // Distance over speed keeps the pace even: from x 700 with size 200 at speed 30 it takes 30
    // seconds.
    node.runAction(act::sequence(act::moveTo((start.x + size) / speed * 1s, end), act::hide(),
                                 act::delay(draw(decoration.delayTime) * 1s),
                                 act::call(bind([this, entry, &node] { decorate(entry, node, false); }))));
}

} // namespace brim::battle
