#pragma once

#include <span>

#include "app/config/guide/guideConfig.h"
#include "platform/base/Current.h"
#include "platform/base/Owner.h"

namespace brim {

/// What a screen that hosts guide steps wants to hear. Each is optional.
struct GuideHost {
    /// A step has been found; nothing else has happened yet.
    Callback<void()> onStart;
    /// The step's overlay has closed.
    Callback<void()> onEnd;
    /// The overlay is up, and the step wants the building menu of a slot with these buttons highlighted.
    Callback<void(std::span<const uiConfig::MenuButton> openMenu, int slot)> openMenu;
    /// Shortly after the overlay has opened: the host may take touches again.
    Callback<void()> release;
};

/// A step that is due. The host prepares its view as the step asks, and then calls `popCb`.
struct DueGuideStep {
    const GuideStep* step = nullptr;
    int guideID = 0;
    GuideHost host;
    /// Set by a host whose camera keeps moving while the overlay shows.
    Callback<void()> endCamera;

    /// Opens the step's overlay.
    void popCb() const;
};

struct GuideEndResult {
    /// A step has ended, and the host should look for the next one.
    bool ended = false;
    bool returnFlag = false;
};

/// The state machine of the new-player guide: which step may start, what ends it, and how far the player has come.
class GuideManager : public Current<GuideManager> {
public:
    explicit GuideManager(const guideConfig::Sequences& sequences = guideConfig::guideArray);

    /// The step of the trigger list that is due now, if there is one.
    std::optional<DueGuideStep> judgeGuideManager(const GuideList& triggers, GuideHost host = {});
    /// Ends the open step, if the end list names it.
    GuideEndResult endGuideManager(const GuideList& ends, bool notColsed = false);
    /// How long the host lets pass before it hands this list to `endGuideManager`.
    Seconds getGuideWait(const GuideList& ends) const;
    /// For a dialogue that goes on without closing: moves to the next step and answers it.
    const GuideStep& continueDialogue();
    /// Raises GUIDE_END for the current step, whatever that waits for.
    void endGuide() const;
    /// Puts every sequence back to its first step.
    void clearGuid();

    // These save the progress as soon as the server would have it, although steps remain.
    void endLevelGuideManager();
    void endBuiledGuideManager();
    void endLevelGuideManagerTroopout();

    /// The catch-up: moves past the sequences whose results the base already shows.
    void initalizeUpdateGuide();

    /// The current sequence. Before there is a record, the saved one.
    int sequence() const;
    /// The number of a sequence's open or next step, from 1.
    int seqCount(int sequence) const;

    bool GuideOver() const { return sequence() > guideConfig::kSequenceCount; }
    bool guideIsEnd() const { return GuideOver(); }
    bool guideIsStart() const { return sequence() > guideViewConst::mainCityTrailer; }
    /// From here on the city offers the free speed-up, alliance help and the hint to join one.
    bool GuideOverFree() const { return sequence() > guideViewConst::back2CityGuide2; }
    bool isFirstGuide() const { return isUndergoindGuide(guideViewConst::mainCityTrailer, 1); }

    /// Whether this sequence is running. An id past the guide's end always is.
    bool isUndergoindGuide(int guideID) const;
    /// Whether it is running and stands at this step.
    bool isUndergoindGuide(int guideID, int seq) const;
    /// Whether it is running and has left this step behind.
    bool isPastStep(int guideID, int seq) const;

private:
    friend struct DueGuideStep;

    /// The step whose overlay opened last. It stays open here when the overlay closes by itself.
    struct OpenStep {
        int guideID;
        const GuideStep* step;
    };

    void open(const DueGuideStep& due);
    void closeOverlay();
    const GuideStep* findStep(int sequence, int seq) const;
    const GuideEntry* findEnd(const GuideList& ends) const;

    const guideConfig::Sequences& _sequences;
    /// By sequence id.
    std::array<int, guideConfig::kSequenceCount + 1> _seqCounts;
    std::optional<OpenStep> _open;
};

inline GuideManager& guideManager() {
    return GuideManager::current();
}

} // namespace brim
