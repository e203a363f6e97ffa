#pragma once

#include "app/config/guide/GuideStep.h"
#include "app/modules/map/MapComponent.h"
#include "app/util/tiles.h"

namespace brim {

class Node;
struct DueGuideStep;
struct GuideHost;

namespace worldMap {

class MapHud;
class MapMenu;

/// The world map as host of the new-player guide's map sequences: it starts their steps, feeds the scripted answers
/// that the offline guide needs, brings the camera to each step's target, opens the march menus the guide points at,
/// and locks the map's touches around each step.
class MapGuide final : public MapComponent {
public:
    MapGuide(WorldMap& map, MapHud& hud, MapMenu& menu);

    void enter() override;
    void exit() override;

    /// Runs the step of the trigger list that is due, if one is.
    void gudieStep(const GuideList& list);
    void gudieStep();

private:
    GuideHost host();
    void onGuideEnd(const GuideList& ends);
    void feedScripts() const;
    /// The gathering fleet of the map's first sequence, and later its arrival.
    static void sendGatherer();
    /// The map around the base, as the offline guide's sequences on the map find it.
    void feedOpening() const;
    void runStep(const DueGuideStep& due);
    void scrollToTarget(const DueGuideStep& due, Tile target);
    bool isTargetDrawn(GuideStep::Target target, int tileId) const;
    void arrive();
    /// Puts a node over the target that the guide's next hole can cover, since the map draws its objects from pools.
    void markTarget(GuideStep::Target target, int tileId);
    void openMarchMenu(int lineId, bool isMonsters);
    /// The screen's own lock, over the display too.
    void setNotTouch(bool isLocked);
    void afterWait(Seconds wait, std::function<void()> action);

    MapHud& _hud;
    MapMenu& _menu;
    Node& _blocker;
    Handle<Node> _targetMark;
    int _guideCounter = 0;
};

} // namespace worldMap
} // namespace brim
