#pragma once

#include <map>

#include "app/config/battleBackground.h"
#include "platform/base/Random.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/Sprite.h"

namespace brim::battle {

/// The space behind a fight, which never stops: stars and two tinted clouds scroll on the diagonal, nebulae and a
/// wreck drift across, and strips rush past the sides, fast as the fight opens and ends. Layers scroll by their
/// texture, not by moving.
class BattleMap : public Node {
public:
    /// `stripPrefix` is the level's `Scene_bg`; `decorations` draws drift, curves and spins, never a hit.
    BattleMap(Size screen, std::string_view stripPrefix, bool hasClouds, Random& decorations);
    BattleMap(const BattleMap&) = delete;

    /// The strips rush again.
    void battleEnd();

    /// What stands behind the fight, for the tools that watch it: the star layers and how many of them scroll, the
    /// cloud layers, and the side strips with what they cover of the screen.
    struct Layers {
        int stars = 0;
        int movingStars = 0;
        int clouds = 0;
        int strips = 0;
        Rect stripBox;
    };
    Layers layers() const;

protected:
    void onTick(Seconds elapsed) override;

private:
    struct Scroll {
        Handle<Sprite> sprite;
        Ref<Material> material;
        Vec2 offset;
        Vec2 speed;
        // A ramp of the y speed.
        Seconds rampTime{};
        Seconds elapsed{};
        double rampFrom = 0;
        double rampTo = 0;
        bool isNear = false;
        bool isStrip = false;
        bool isCloud = false;
    };
    struct Cloud {
        Ref<Material> material;
        const battleConfig::CloudLayer* config;
        std::array<double, 3> nowColor{};
        std::array<double, 3> colorChangeOffset{};
        Seconds animTime{};
        Seconds delayWait{};
        /// Into the configuration's colours, which the next battle goes on with.
        size_t* startCount;
    };

    /// Each layer has values of its own for one of the two programs.
    Ref<Material> material(std::string_view fragment);
    Scroll& addScroll(std::string_view frame, double scale, Ref<Material> material, int z);
    void addStrip(std::string_view frame, bool isNear, bool isLeft, double width);
    void addCloud(std::string_view frame, const battleConfig::CloudLayer& config, size_t& startCount, int z);
    void startColorStep(Cloud& cloud);
    void decorate(size_t entry, Node& node, bool isFirst);

    std::map<std::string, Ref<ShaderProgram>, std::less<>> _programs;
    Size _screen;
    Random& _random;
    Node& _backLayer;
    std::vector<Scroll> _scrolls;
    std::vector<Cloud> _clouds;
};

} // namespace brim::battle
