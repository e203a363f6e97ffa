/*
 * Takes the player through numbered sequences of guide steps. A host passes its triggers to
 * `judgeGuideManager`, opens the step it gets back through `popCb`, and later passes an end list
 * to `endGuideManager`, which advances the step count and, after the last step, the sequence. The
 * sequence lives in the player's record, the step counts in `_seqCounts`, and `_open` remembers
 * which step an end list has to name. Progress is saved separately, sometimes before a sequence
 * has run out.
 */
#include "app/data/guide/GuideManager.h"

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/Application.h"
#include "app/routes/guide.h"
#include "app/util/AnalyticsManager.h"
#include "platform/base/containers.h"
#include "protocol/account.h"

namespace brim {

using namespace guideViewConst;

namespace {

constexpr Seconds kRestartDelay = 0.5s;
// The steps after which the player has done the deed, although the sequence goes on.
constexpr int kLevelChosenStep = 2;
constexpr int kBuildingChosenStep = 2;
constexpr int kFleetChosenStep = 3;

// Leaves the record's `nGuideID2` alone, so saving ahead does not move the running guide.
void saveSequence(int sequence) {
    networkManager().send2Socket(proto::CSSetGuideReq2{.nGuideID = sequence});
    gLocalSaveData().nGuideID = sequence;
    gLocalSaveData().save();
}

void reportStep(int sequence, int seq) {
    std::string& openMission = globalVar().strFormat;
    if (!openMission.empty())
        AnalyticsManager::endMission(openMission);
    // `Seq` is the highest step reported in the current sequence. With 4 saved, steps 1 to 4 are
    // not reported again after a restart; `endGuideManager` sets it to 0 so that the next sequence
    // reports from step 1.
    if (gLocalSaveData().Seq >= seq)
        return;

    openMission = fmt::format("{:02}_{:02}", sequence, seq);
    AnalyticsManager::onEvent("guide",
                              {{"GuidData", openMission}, {"GuidData" + globalVar().CountryCode, openMission}});
    AnalyticsManager::beginMission(openMission);
    gLocalSaveData().Seq = seq;
    gLocalSaveData().save();
}

} // namespace

void DueGuideStep::popCb() const {
    guideManager().open(*this);
}

// Keeps only a reference to the sequences, which must outlive the manager. `_seqCounts` has no
// initializer, so it has to be filled here.
GuideManager::GuideManager(const guideConfig::Sequences& sequences) : _sequences(sequences) {
    clearGuid();
}

std::optional<DueGuideStep> GuideManager::judgeGuideManager(const GuideList& triggers, GuideHost host) {
    const int id = sequence();
    const int seq = seqCount(id);
    const GuideStep* step = findStep(id, seq);
    if (!step || std::ranges::none_of(triggers, [&](const auto& entry) { return entry.id == id && entry.seq == seq; }))
        return std::nullopt;

    // Must come before the host is moved into the result.
    host.onStart();
    reportStep(id, seq);
    return DueGuideStep{.step = step, .guideID = id, .host = std::move(host)};
}

void GuideManager::open(const DueGuideStep& due) {
    const GuideStep& step = *due.step;
    GuideOverlayArgs args{.guideData = &step, .endcb = due.host.onEnd, .endCamera = due.endCamera};
    if (step.targetType != GuideStep::Target::resMap)
        args.releaseFunc = due.host.release;

    // Set before the view is pushed, so that ending or continuing the step finds it from then on.
    _open = {due.guideID, &step};
    if (step.guideType == GuideStep::Type::girl)
        UIMgr().pushView(route::GuideGirlLayer{args});
    else
        UIMgr().pushView(route::GuideView{args});

    if (const auto slot = step.posMenu ? step.posMenu : step.pos; slot && !step.openMenu.empty())
        due.host.openMenu(step.openMenu, *slot);
}

GuideEndResult GuideManager::endGuideManager(const GuideList& ends, bool notColsed) {
    const GuideEntry* entry = findEnd(ends);
    if (!entry)
        return {};

    // The count goes up before the lookup. Ending step 5 of 5 makes it 6, for which there is no
    // step, so the sequence is done.
    const bool isSequenceDone = !findStep(entry->id, ++_seqCounts.at(entry->id));
    // The first battle is saved by its result instead.
    if (sequence() != mainCityStartArray && (_open->step->endflag || isSequenceDone))
        saveSequence(sequence() + 1);

    if (isSequenceDone) {
        gLocalSaveData().Seq = 0;
        gLocalSaveData().save();
        // Has to follow `saveSequence` above, which adds 1 to the current sequence itself: in
        // sequence 7 it saves 8, and only then does the record become 8.
        ++playerinfoMgr().basic().nGuideID2;
        // The app is about to restart, so the overlay stays up and `ended` is false, which keeps
        // the host from looking for another step.
        if (GuideOver()) {
            gApp().restartAppOnNextFrame(kRestartDelay);
            return {.ended = false, .returnFlag = entry->returnFlag};
        }
    }
    if (!notColsed)
        closeOverlay();
    return {.ended = true, .returnFlag = entry->returnFlag};
}

void GuideManager::closeOverlay() {
    // Needs an open step. Clearing `_open` makes `findEnd` ignore further end lists until another
    // step opens.
    if (std::exchange(_open, std::nullopt)->step->guideType == GuideStep::Type::girl)
        UIMgr().popView<route::GuideGirlLayer>();
    else
        UIMgr().popView<route::GuideView>();
}

Seconds GuideManager::getGuideWait(const GuideList& ends) const {
    const GuideEntry* entry = findEnd(ends);
    return entry ? entry->wait : Seconds{};
}

const GuideStep& GuideManager::continueDialogue() {
    const GuideStep* next = _open ? findStep(_open->guideID, seqCount(_open->guideID) + 1) : nullptr;
    if (!next)
        fail("the guide's dialogue has no step to go on with");
    // The count and the open step move together, because `findEnd` compares end lists with the
    // count while `endGuideManager` reads the flags of the open step.
    ++_seqCounts.at(_open->guideID);
    _open->step = next;
    return *next;
}

void GuideManager::endGuide() const {
    eventMgr().sendMessage(event::GUIDE_END, GuideList{GuideEntry{.id = sequence(), .seq = seqCount(sequence())}});
}

void GuideManager::clearGuid() {
    _seqCounts.fill(1);
}

void GuideManager::endLevelGuideManager() {
    // Up to step 2 the sequence's own number is saved, so it is played again after a login; from
    // step 3 on the next one is.
    if (isUndergoindGuide(mainCityStartArray))
        saveSequence(isPastStep(mainCityStartArray, kLevelChosenStep) ? mainCityStartArray + 1 : mainCityStartArray);
}

void GuideManager::endBuiledGuideManager() {
    if (guideConfig::isBuildSequence(sequence()) && isPastStep(sequence(), kBuildingChosenStep))
        saveSequence(sequence() + 1);
}

void GuideManager::endLevelGuideManagerTroopout() {
    if (isPastStep(MapGuide, kFleetChosenStep))
        saveSequence(MapGuide + 1);
}

int GuideManager::sequence() const {
    return playerinfoMgr().hasRecord() ? playerinfoMgr().basic().nGuideID2 : gLocalSaveData().nGuideID;
}

// Answers 1 for a sequence outside the array, such as the one reached when the guide is over.
int GuideManager::seqCount(int sequence) const {
    const int* count = findAt(_seqCounts, sequence);
    return count ? *count : 1;
}

// Without a record nothing is running, not even an id past the guide's end.
bool GuideManager::isUndergoindGuide(int guideID) const {
    return playerinfoMgr().hasRecord() && (guideID > guideConfig::kSequenceCount || guideID == sequence());
}

bool GuideManager::isUndergoindGuide(int guideID, int seq) const {
    return isUndergoindGuide(guideID) && (guideID > guideConfig::kSequenceCount || seq == seqCount(guideID));
}

bool GuideManager::isPastStep(int guideID, int seq) const {
    return isUndergoindGuide(guideID) && (guideID > guideConfig::kSequenceCount || seq < seqCount(guideID));
}

const GuideStep* GuideManager::findStep(int sequence, int seq) const {
    // Sequences and steps count from 1 but are stored from 0. Widening first keeps the subtraction
    // from overflowing for the lowest int.
    const GuideSequence* steps = findAt(_sequences, int64_t{sequence} - 1);
    return steps ? findAt(*steps, seq - 1) : nullptr;
}

const GuideEntry* GuideManager::findEnd(const GuideList& ends) const {
    if (!_open)
        return nullptr;
    // An entry has to name both the open sequence and its current step. The result points into the
    // caller's list and is valid only as long as that is.
    const auto found = std::ranges::find_if(
        ends, [&](const GuideEntry& entry) { return entry.id == _open->guideID && entry.seq == seqCount(entry.id); });
    return found == ends.end() ? nullptr : &*found;
}

} // namespace brim
