#pragma once

#include "app/data/city/BuildingRecord.h"
#include "app/data/countdown/Countdown.h"
#include "app/modules/city/CityPools.h"
#include "platform/widget/Image.h"

namespace brim {

/// One slot on the city's map: the plot, the glowing plan or the building, with its level and its lock.
class BuildingWidget {
public:
    /// What a built slot shows of its picture and its machinery, and the movement that the machinery plays.
    struct Pose {
        bool showsStill = false;
        bool showsArmature = true;
        std::string movement = "idle";
    };

    BuildingWidget(const BuildingRecord& record, Node& node, Node& levelLayer);

    const BuildingRecord& record;
    const int slot;
    Node& node;
    Widget& clickPanel;
    /// The middle of its footprint, in map points.
    const Vec2 templatePos;

    // Kept by the timers at every tick.
    /// The countdown that its bar shows, or null.
    std::shared_ptr<Countdown> cddata;
    bool canFreeSpeed = false;
    /// The countdown for which the alliance may be asked, or 0.
    int askCDID = 0;

    /// One of the BUILIDSTATE constants, or `Build_State_Produce_Over`.
    int state() const { return record.netData().nState; }
    bool isBuilt() const { return record.nbuildState == buildIngUpState::builded; }
    bool isLocked() const { return _lock && !record.isUnlock; }
    /// Null for the wall's gate.
    Armature* armature() const { return _armature; }

    /// Shows what the record says now.
    void refreshLook();
    /// Runs its machinery, or holds it still.
    void setWorking(bool isWorking);
    /// Takes effect at once, and lasts through later looks.
    void setPose(Pose pose);
    /// For a built one's picture and armature; null takes it off.
    void setMaterial(const Ref<Material>& material);
    /// Its menu's title names the level, so the sign on the plot steps aside while the menu is open.
    void coverLevel(bool isCovered);

private:
    void showLevelSign();
    void showStage(int stage);
    void showBuildState();
    void animate();

    Image& _still;
    Armature* _armature;
    Image* _plot;
    Image* _lock;
    Node* _levelSign;
    Label* _levelLabel = nullptr;
    std::optional<buildIngUpState> _shownState;
    int _stage = 1;
    Pose _pose;
    bool _isWorking = true;
    bool _isLevelCovered = false;
};

} // namespace brim
