/*
 * Answers what the academy is researching and how far a technology has come, and turns table rows
 * into text for the research screens. Nothing is kept here: each call reads the managers or the
 * tables anew. The current research and its countdown both hang on the academy's line, so without
 * a line there is neither.
 */
#include "app/layers/research/research.h"

#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/config/ui/notices.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/core.h"
#include "app/rules/research.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/scene/Director.h"
#include "tables/Enhance_data.h"
#include "tables/technology_data.h"
#include "tables/technology_index.h"

namespace brim::research {
namespace {

/// Effects of this type are plain numbers; those of the others are per mille.
constexpr int kPlainEffect = 1;
// The first is also what effectText falls back on when it finds no kind for the technology.
constexpr int kPerMilleEffect = 0, kSharedPerMilleEffect = 2;
constexpr double kPerMillePerPercent = 10;

} // namespace

// Dividing the line's nPdExlID by the levels per technology drops the level and leaves the
// technology's id. An id that the tables lack gives null too.
const table::technology_index* researching() {
    const auto* line = buildingMgr().getProBuildingData(buildingSlot::kAcademy);
    return line ? table::technology_index::find(line->nPdExlID / rules::kLevelsPerTechnology) : nullptr;
}

int researchCdID() {
    const auto* line = buildingMgr().getProBuildingData(buildingSlot::kAcademy);
    return line ? line->nPdCDID : 0;
}

// The id 0 means that there is no countdown to look for.
std::shared_ptr<Countdown> researchCountdown() {
    const int id = researchCdID();
    return id != 0 ? cdMgr().find(id) : nullptr;
}

int academyLevel() {
    return buildingMgr().getBuildingMaxLevelPos(buildingType::kAcademy);
}

int levelOf(int technology) {
    return playerinfoMgr().techLevel(technology);
}

std::string effectText(const table::technology_index& technology, int level) {
    const auto* shown = rules::techLevelRow(technology.id(), level);
    // A level without a row, such as 0, borrows the kind from level 1, so that its zero is shown
    // in the right form.
    const auto* kindRow = shown ? shown : rules::techLevelRow(technology.id(), 1);
    const auto* kind = kindRow ? table::Enhance_data::find(kindRow->BffType()) : nullptr;
    const int type = kind ? kind->Type() : kPerMilleEffect;
    const double value = shown ? shown->BuffValue() : 0;
    if (type == kPlainEffect)
        return fmt::format("{}", value);
    // A value of 25 per mille becomes 2.5 percent. A kind outside the three constants gives empty
    // text, unless the level has no row, when it shows zero percent.
    if (type == kPerMilleEffect || type == kSharedPerMilleEffect || !shown)
        return utils::percentWithDecimal(value / kPerMillePerPercent);
    return "";
}

int64_t powerAt(const table::technology_index& technology, int level) {
    const auto* row = rules::techLevelRow(technology.id(), level);
    return row ? row->Power() : 0;
}

void showTechnology(WidgetsOf page, const table::technology_index& technology) {
    page.setText("Text_title", technology.Name());
    page.setText("Text_description", technology.ThechInfo());
    page.setText("Text_level", fmt::format("{}/{}", levelOf(technology.id()), technology.MaxLevel()));
    page.setImage("Image_icon", fmt::format("{}.png", technology.icon()));
}

// The sound plays for any id; the notice needs the technology's name and is left out when the
// tables lack it.
void announceResearched(int technology) {
    audio().playSound("sound/city_researchcomplete_v.wav");
    if (const auto* row = table::technology_index::find(technology))
        UIMgr().pushView(route::NoticeLayer{.str = getText("techCompelteStr", row->Name()),
                                            .pos = uiConfig::noticePos(uiConfig::NoticePos::Center, screenSize()),
                                            .type1 = NoticeKind::buildTips,
                                            .isIconVisible = true});
}

} // namespace brim::research
