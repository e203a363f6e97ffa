#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/config/ui/buildingMenus.h"
#include "platform/base/Clock.h"

namespace brim {

/// One step of the new-player guide: what its overlay shows, and how its host prepares the view beforehand.
/// An empty text means that the step does not use the field.
struct GuideStep {
    enum class Type { guideView, girl };
    enum class Radar { none, Radar, Radar_END };
    enum class Target { none, mc, resMap };
    enum class Jump { none, mosterMoveLineMap, attackMonster };

    /// Stands for the star gate wherever a building slot is named.
    static constexpr int kStarGate = -1;

    Type guideType = Type::guideView;
    /// Ending this step already saves the next sequence as reached.
    bool endflag = false;
    /// The highlighted buttons of the building menu that the city opens at `posMenu`, else at `pos`.
    std::vector<uiConfig::MenuButton> openMenu;
    std::optional<int> posMenu;

    // The highlight overlay.
    std::string_view guideViewRes;
    /// The step ends by itself after this time.
    std::optional<Seconds> wait;
    std::string_view anim;
    bool notLoop = false;
    /// The widget inside the hole that pulses.
    std::string_view nodeName;
    bool nofinger = false;
    bool fingerFlipX = false;
    bool fingerFlipY = false;
    std::string_view soundSFXID;
    /// `Radar` ends the step once a radar stands; `Radar_END` clears the staged attack.
    Radar waitBuiled = Radar::none;

    // The dialogue.
    /// The pages, as keys of `guideConfig::pageText`.
    std::vector<std::string_view> strArray;
    /// The player speaks instead of the guide.
    bool talkMan = false;
    /// The next step goes on in the same dialogue.
    bool notClosed = false;
    /// Raises the speaker's panel, in points.
    double offset = 0;

    // The city's camera.
    /// Scrolls to this building slot.
    std::optional<int> pos;
    std::optional<double> scaleSize;
    Seconds scaleTime{};
    /// Zooms around this building slot.
    std::optional<int> scalePos;
    /// The camera already stands on this node.
    std::string_view initNode;
    /// Zooms onto this node.
    std::string_view srcollNode;
    /// The intro animation that resumes after `animWait`.
    std::string_view MCAnimName;
    Seconds animWait{};
    /// Follows the node with this tag until the step ends; with `bindActor` it is centred from the start.
    std::optional<int> cameraBindByTag;
    bool bindActor = false;
    std::optional<Seconds> waitCBTime;
    bool needStarGateWaning = false;

    // The world map.
    /// Scrolls to the player's base (`mc`) or to the nearest resource point (`resMap`).
    Target targetType = Target::none;
    /// Shows first and scrolls afterwards.
    bool scrollImmediately = false;
    Jump jumpTo = Jump::none;
};

/// Names a step. In a trigger list it says that the step starts on that screen, in an end list that the action ends it.
struct GuideEntry {
    /// The sequence.
    int id = 0;
    /// The step, from 1.
    int seq = 0;
    /// How long the host waits before it ends the step.
    Seconds wait{};
    /// Sends the level selection back to the city.
    bool returnFlag = false;
};

using GuideSequence = std::vector<GuideStep>;
using GuideList = std::vector<GuideEntry>;

} // namespace brim
