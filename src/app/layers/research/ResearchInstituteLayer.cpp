/*
 * Shows the academy's research groups and the research under way, and leads on to the views for
 * each. The groups are drawn on opening and again when a technology changes state, while the
 * running research is checked on each frame. That check swaps the panels when research begins or
 * ends, and moves the bar once a second in between.
 */
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/research/research.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/research.h"
#include "app/ui/BasicLayer.h"
#include "app/util/times.h"
#include "platform/animation/Timeline.h"
#include "tables/technology_group.h"
#include "tables/technology_index.h"

namespace brim {
namespace {

// The panels are named from 1 to this number, and the same numbers are the keys of the group
// table.
constexpr int kGroupPanels = 6;
/// Groups that are not open yet: their panels say so, locked or not.
constexpr int kComingGroups[] = {4, 5};

} // namespace

/// The academy: its six research groups with what of each is done, and the research under way.
class ResearchInstituteLayer final : public BasicLayer {
public:
    void open(const route::ResearchInstituteLayer&) {
        // Read once on opening; the title and the view of a group both use this value.
        _level = research::academyLevel();
        initUI("ui/Layer/city_build_tech_0");
        closeOnTap("Panel_bg");
        setText("Text_title", getText("ResearchDataNeedAcademyTips", _level));
        for (int group = 1; group <= kGroupPanels; ++group)
            onTap(fmt::format("Panel_group{}", group), [this, group] { openGroup(group); });
        onTap("Button_detail", [] {
            if (const auto* technology = research::researching())
                UIMgr().pushView(route::ResearchTechInfoView{.technology = technology->id()});
        });
        // The groups are redrawn before the announcement, so they already show the new state when
        // it comes.
        listen(event::CHANGE_TECH_STATE, [this](int technology) {
            showGroups();
            research::announceResearched(technology);
        });
        showGroups();
        everyFrame([this] { followResearch(); });
        followResearch();
        Timeline::of(layout()).play("open");
    }

private:
    void showGroups() {
        const auto& groups = playerinfoMgr().research.groupTable;
        for (int id = 1; id <= kGroupPanels; ++id) {
            const WidgetsOf panel(node(fmt::format("Panel_group{}", id)));
            const auto found = groups.find(id);
            const ResearchGroup* group = found != groups.end() ? &found->second : nullptr;
            // A group missing from the table counts as locked. The test of totalLv also keeps the
            // percentage below from dividing by zero.
            const bool isOpen = group && !group->isLocked && group->totalLv > 0;
            panel.setShown("Panel_open", isOpen);
            panel.setShown("Image_lock", !isOpen);
            if (!isOpen)
                continue;
            panel.setText("Text_name", table::technology_group::get(id).Name());
            // With 3 of 12 levels complete this gives 25%.
            panel.setText("Text_complete", fmt::format("{}%", 100 * group->completeLv / group->totalLv));
            // The unit with the lowest id lends the group its icon. The result is dereferenced
            // directly, so an open group must have at least one unit.
            const int first = *std::ranges::min_element(group->unitArray);
            panel.setImage("Image_icon", fmt::format("{}.png", table::technology_index::get(first).icon()));
        }
    }

    void openGroup(int group) {
        if (std::ranges::count(kComingGroups, group) > 0)
            UIMgr().pushView(route::MerchantLock{.kind = route::MerchantLock::ComingSoon});
        else
            UIMgr().pushView(route::ResearchUnitLayer{.level = _level, .group = group});
    }

    void followResearch() {
        const auto work = research::researchCountdown();
        const bool isRunning = work != nullptr;
        // _wasRunning is empty before the first call, so that call sets the panels even when
        // nothing is being researched; a plain false would skip them for an idle academy.
        if (!_wasRunning || *_wasRunning != isRunning) {
            _wasRunning = isRunning;
            // Forgets the last second shown, so that a research that begins gets its time and bar
            // drawn at once, even if it has the same whole second left as the one before.
            _secondsShown = -1;
            setShown("Panel_research", isRunning);
            setShown("Text_idle", !isRunning);
            if (const auto* technology = research::researching(); isRunning && technology) {
                setText("Text_researchName", technology->Name());
                setText("Text_researchInfo", technology->ThechInfo());
            }
        }
        if (!work)
            return;
        // Writes once per whole second, though it is checked on each frame.
        if (const double whole = std::floor(work->nLeftTime); std::exchange(_secondsShown, whole) != whole) {
            setText("Bar_research", utils::durationText(whole));
            bar("Bar_research").setFraction(work->fraction());
        }
    }

    int _level = 0;
    std::optional<bool> _wasRunning;
    double _secondsShown = -1;
};
REGISTER_VIEW(ResearchInstituteLayer);

} // namespace brim
