/*
 * Shared drawing for the equipment screens: quality colours and frames, a piece's panel, a
 * blinking hint and the catalogue of forgeable pieces. Most helpers take their widgets and data
 * from the caller and keep nothing. The catalogue goes further: fillCatalogue reads the two levels
 * once and stores them in the cells, and each cell redraws itself through showCatalogueEntry,
 * which asks the equipment manager anew whether the piece can be forged.
 */
#include "app/layers/equip/armory.h"

#include "app/config/buildingIds.h"
#include "app/config/text.h"
#include "app/config/ui/armory.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/Application.h"
#include "app/routes/equip.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/action/actions.h"
#include "protocol/ProtocolConst.h"
#include "tables/Enhance_data.h"
#include "tables/equipment_equip.h"

namespace brim::armory {

namespace {

const Color kMet{0, 255, 0}, kShort{255, 0, 0};
constexpr int kActionHint = 41;

/// One entry of an equipment list: the piece, what it gives, what wearing it asks, and the way to its forge.
void showCatalogueEntry(const WidgetsOf& entry, const table::equipment_equip& row, int commanderLevel, int armoryLevel,
                        const std::string& title) {
    entry.setImage("Image_icon", iconOf(row.icon_name()));
    entry.setText("Text_name", row.equip_name());
    // Just the buff names are used, one to a line; the values are left out, so quality 1 serves
    // merely to obtain the lines.
    std::string names;
    for (const auto& line : utils::equipmentBuffLines(row.id(), 1))
        names += (names.empty() ? "" : "\n") + line.name;
    entry.setText("Text_buffs", names);
    entry.setText("Text_level", fmt::format("Lv.{}", row.equip_lv()));
    Text& requirement = entry.text("Text_require");
    requirement.setString(getText("armory_equiprequire", row.equip_lv()));
    // Green when the commander's level reaches the piece's level, red when it falls short. At
    // level 20 a piece of level 20 is green.
    requirement.setTextColor(commanderLevel >= row.equip_lv() ? kMet : kShort);

    const bool canForge = equipMgr().isSingleCanForge(row);
    const bool isUnlocked = row.buildinglv_require() <= armoryLevel;
    // Exactly one of the two buttons shows. Make needs both an armory of sufficient level and a
    // piece that can be forged; if either is lacking, Check takes its place. Both open the same
    // forge view, which is told canForge but not whether the armory level suffices.
    entry.setShown("Button_make", isUnlocked && canForge);
    entry.setShown("Button_check", !(isUnlocked && canForge));
    const route::EquipForgeLayer forge{row.id(), canForge, title};
    const auto open = [forge] { UIMgr().pushView(forge); };
    entry.setOnTap("Button_make", entry.root().bind(open));
    entry.setOnTap("Button_check", entry.root().bind(open));
}

// The levels are those at the time the list was filled, so a refill alone doesn't take in a level
// gained since. The row is pointed to, not owned.
struct CatalogueEntry {
    const table::equipment_equip* row = nullptr;
    int commanderLevel = 0;
    int armoryLevel = 0;
    std::string title;
};

class CatalogueCell final : public CellData<CatalogueEntry> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        showCatalogueEntry(row, *_data.row, _data.commanderLevel, _data.armoryLevel, _data.title);
    }
};

} // namespace

int commanderLevel() {
    return playerinfoMgr().getLevelInfo(ProtocolConst::LEVEUP_TYPE_LEVEL).nLevel;
}

// Without an armory the level is 0, so a catalogue piece that asks for level 1 or more counts as
// locked.
int armoryLevel() {
    const auto* armory = buildingMgr().getBuildingDataByPos(buildingSlot::kArmory);
    return armory ? armory->level() : 0;
}

// Falls back to 0 both when there is no armory and when it has no data row.
int armoryBonus() {
    const auto* armory = buildingMgr().getBuildingDataByPos(buildingSlot::kArmory);
    const auto* row = armory ? armory->buildingData() : nullptr;
    return row ? row->building_para1() : 0;
}

// Qualities index the table from 1. Values outside the range take the nearest end, so 0 gives the
// frame of quality 1; qualityColor does the same.
std::string qualityFrame(int quality) {
    return std::string(uiConfig::matertialLevelColor[std::clamp(quality, 1, rules::kQualityCount)]);
}

Color qualityColor(int quality) {
    return uiConfig::materialLevelColor[std::clamp(quality, 1, rules::kQualityCount)];
}

std::string iconOf(std::string_view iconName) {
    return fmt::format("{}.png", iconName);
}

// The lines must be shown before they are coloured, since the loop goes over the children that
// show has set up.
void showBuffs(BuffLines& lines, int equipRowId, int quality) {
    lines.show(utils::equipmentBuffLines(equipRowId, quality));
    for (const auto& line : lines.childSpan()) {
        const WidgetsOf row(*line);
        row.text("Text_title").setTextColor(qualityColor(quality));
        row.text("Text_num").setTextColor(qualityColor(quality));
    }
}

void showInFrame(const WidgetsOf& tile, std::string_view icon, int quality) {
    tile.setImage("Image_frame", qualityFrame(quality));
    tile.setImage("Image_icon", icon);
}

// The piece must have a config, as it is read here without a check; callers test for it first.
void showPiece(const WidgetsOf& panel, const EquipPiece& piece) {
    const auto& row = *piece.config();
    showInFrame(panel, iconOf(row.icon_name()), piece.quality());
    panel.setText("Text_name", row.equip_name());
    panel.text("Text_name").setTextColor(qualityColor(piece.quality()));
    panel.setText("Text_level", fmt::format("Lv.{}", row.equip_lv()));
    showBuffs(panel.root().get<BuffLines>("Panel_buffs"), row.id(), piece.quality());
}

void blinkHint(Node& hint, bool isShown) {
    const bool wasShown = hint.isVisible();
    hint.setVisible(isShown);
    // The blink starts only when the hint goes from hidden to shown. Repeated calls with true
    // leave a running blink in step instead of restarting it.
    if (isShown && !wasShown) {
        // Hiding doesn't stop the blink, so an old one is stopped here, and the opacity it may
        // have left partly faded is restored.
        hint.stopAction(kActionHint);
        hint.setOpacity(255);
        const Seconds fade = uiConfig::commanderEquipImgLightFadeTime;
        hint.runAction(act::forever(act::sequence(act::fadeOut(fade), act::fadeIn(fade))), kActionHint);
    }
}

// Adds to whatever the list already holds and doesn't clear it. The levels are read once, ahead of
// the loop, and are the same for all the rows added.
void fillCatalogue(BaseScrollView& list, const std::vector<const table::equipment_equip*>& rows,
                   const std::string& title) {
    const int commander = commanderLevel(), armory = armoryLevel();
    for (const table::equipment_equip* row : rows)
        list.addData<CatalogueCell>("Panel_entry", CatalogueEntry{row, commander, armory, title});
    list.refresh();
}

} // namespace brim::armory
