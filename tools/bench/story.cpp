#include <filesystem>

#include "app/config/guide/tutorialConfig.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/tutorial.h"
#include "app/scenes/tutorial/StoryEffects.h"
#include "app/sync/PlayerSync.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/core/Player.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "platform/input/Input.h"
#include "platform/layout/Layouts.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "protocol/player.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace tutorialConfig;

double msSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double textureMB() {
    return static_cast<double>(Texture::usage().bytes) / (1 << 20);
}

/// A step of the story stands on the screen, at rest.
bool isInStory() {
    const BaseScene* scene = uiManager().curScene();
    return scene && scene->name() == "TutorialScene" && !uiManager().viewNames().empty() && !director().isFading();
}

/// A new install: no settings, and an account of the stand-in that has not been made yet.
void forgetInstall(const std::string& folder) {
    std::filesystem::remove_all(files::writableFolder() / folder);
    std::filesystem::remove(files::writableFolder() / "hux.config");
}

/// From the login's answer to the first frame of the story; then the story played through as a player would, a tap
/// whenever a line waits, to the city of the guide. Answers the textures on the card there.
double playStory() {
    const std::string folder = "story-server";
    forgetInstall(folder);
    std::optional<SteadyClock::time_point> answered;
    Owner listener;
    bool isListening = false;
    StandInPlayer player(folder, "fresh", [&] {
        if (!isListening && NetworkManager::findCurrent()) {
            isListening = true;
            networkManager().received.connect(listener.bind([&](proto::MessageView message) {
                if (!answered && message.find<proto::SCUserData>())
                    answered = SteadyClock::now();
            }));
        }
        return isInStory();
    });
    atMost("from the login's answer to the story's first frame", answered ? msSince(*answered) : 1e9, 1000, "ms");
    networkManager().received.disconnect(listener);

    const Vec2 middle = screenSize().center();
    player.frameUntil(
        StandInPlayer::isInCity,
        [&] {
            if (const auto* dialogue = UIMgr().find<route::TutorialStoryLayer>();
                dialogue && dialogue->isWaitingForTap())
                input().injectTap(middle);
            player.step();
        },
        300s);
    player.steps(120);
    director().draw();
    return textureMB();
}

/// The city of the guide's first sequence, as a restart in the second brings a new install there, past the story.
double guideCity() {
    const std::string folder = "story-city-server";
    forgetInstall(folder);
    StandInPlayer city(folder, "fresh", StandInPlayer::isInCity, [](server::World& world) {
        world.actOnCurrent([](server::Player& player) { player.basic().nGuideID2 = 2; });
    });
    city.steps(120);
    director().draw();
    return textureMB();
}

void afterStory() {
    const double afterStory = playStory();
    atMost("after the story, textures on the card beside the city's own", std::abs(afterStory - guideCity()), 1, "MB");
}

/// Each step's screen, opened on an empty scene once its sheets are on the card.
void stepOpenings() {
    OfflinePlayer player;
    player.logIn(presetLogin("story-offline", "fresh"));
    double slowest = 0;
    for (const StoryStep& step : stepArray()) {
        const double ms = step.layerName == StoryStep::Screen::TutorialStoryLayer
                              ? ownOpeningMs(route::TutorialStoryLayer{.step = &step})
                              : ownOpeningMs(route::TutorialStoryView{.step = &step});
        slowest = std::max(slowest, ms);
    }
    atMost("a step of the story, the client's own work to its first frame, the slowest step", slowest, 16, "ms");
}

/// The fight of the bridge's dialogue: the alien's laser strikes five times while three missiles fly.
void fight() {
    OfflinePlayer player;
    player.logIn(presetLogin("story-offline", "fresh"));
    Node& screen = director().runningScene()->add<Node>();
    screen.setSize(screenSize());
    const auto layout = loadLayout("ui/Layer/tutorial_story2");
    layout->setSize(screen.size());
    screen.addChild(layout);
    OfflinePlayer::frame();
    story::StoryEffects effects(screen, *layout);
    const auto volley = [&] {
        effects.jiexiAnimString(layout->get("Node_enemyLaser"), "fire@laser@enemy");
        for (const auto name : {"Node_enemyMissile1", "Node_enemyMissile2", "Node_torpedo"})
            effects.jiexiAnimString(layout->get(name), name[5] == 't' ? "fire@missile@self" : "fire@missile@enemy");
    };
    // A first volley fills the pools.
    volley();
    for (int frame = 0; frame < 240; ++frame)
        OfflinePlayer::frame();

    volley();
    FrameMeter meter;
    size_t busiest = 0;
    for (int frame = 0; frame < 110; ++frame) {
        meter.frame([] { director().update(kFrame); });
        busiest = std::max(busiest, effects.effectLayer().childCount());
    }
    // Flashes, the beam, hits and the missiles' carriers: a volley that reuses what the first one left.
    atMost("the story's fight: nodes on its effect layer at the busiest", static_cast<double>(busiest), 16, "nodes");
    const FrameFigures figures = meter.figures();
    atMost("the story's fight, five laser hits and three missiles: draw calls, the busiest frame", figures.drawCalls,
           20);
    atMost("the story's fight once its pools are warm: allocations in a frame", figures.allocations, 0);
    atMost("the story's fight: the client's own work, median", figures.ownMs, 2, "ms");
}

} // namespace

FIGURES(story) {
    afterStory();
    stepOpenings();
    fight();
}

} // namespace brim::bench
