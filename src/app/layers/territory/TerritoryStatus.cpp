/*
 * Lists the alarmed buildings in the order rules::statusOrder gives, with rows keyed by map
 * position. layoutStatus claims rows, hides the unclaimed and resizes the section.
 * refreshStatusRow sets the title, icon and taps, which change only with kind or position. It ends
 * in updateStatusRow, which the layer's tick also runs each frame to follow durability and fire
 * without a new layout.
 */
#include "app/layers/territory/UnionTerritoryLayer.h"

#include <cmath>

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/mapJump.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/times.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/ProtocolConst.h"

// The buildings that burn or are damaged, each with its durability, its fire's countdown and the way to repair it.
namespace brim {

using proto::GangBDStatusItem;

void UnionTerritoryLayer::layoutStatus() {
    Node& list = content(kStatus).get("Panel_list");
    for (auto& [pos, row] : _statusRows)
        row.isUsed = false;
    int place = 0;
    for (const GangBDStatusItem* record : rules::statusOrder(buildings().alarms())) {
        StatusRow& row = rowFor(_statusRows, record->nPos, list, "Panel_info");
        row.isUsed = true;
        row.node->setZ(++place);
        refreshStatusRow(row, *record);
    }
    for (auto& [pos, row] : _statusRows)
        row.node->setVisible(row.isUsed);
    list.get("Text_nostatus").setVisible(place == 0);
    fit(kStatus);
}

void UnionTerritoryLayer::refreshStatusRow(StatusRow& row, const GangBDStatusItem& record) {
    WidgetsOf widgets(*row.node);
    if (row.kind != record.nType) {
        row.kind = record.nType;
        // Any kind other than a castle is presented as a flag.
        const bool isCastle = record.nType == ProtocolConst::RMAP_ITEM_TYPE_Castle;
        widgets.setShown("Image_icon", isCastle);
        widgets.setShown("FileNode_1", !isCastle);
        widgets.setText("text_title", getText(isCastle ? "aill_castle_text" : "aill_flag_text"));
    }
    if (row.pos != record.nPos) {
        row.pos = record.nPos;
        const Tile tile = tileOf(record.nPos);
        widgets.setText("Text_target_pos", formatText("X:%d Y:%d", tile.x, tile.y));
        // Copied for the handlers, which outlive the record reference.
        const int pos = record.nPos;
        widgets.setOnTap("Text_target_pos", bind([pos] { utils::gotoResMapPos(tileOf(pos)); }));
        widgets.setOnTap("Button_repair",
                         bind([pos] { UIMgr().pushView(route::AllianceBuildingInfoView{.pos = pos}); }));
    }
    updateStatusRow(row, record);
}

void UnionTerritoryLayer::updateStatusRow(StatusRow& row, const GangBDStatusItem& record) {
    WidgetsOf widgets(*row.node);
    if (row.current != record.nCurDur || row.maximum != record.nMaxDur) {
        row.current = record.nCurDur;
        row.maximum = record.nMaxDur;
        widgets.setText("text_def_num", formatText("%d%%", rules::durabilityPercent(record.nCurDur, record.nMaxDur)));
        auto& bar = widgets.bar("Bar_def");
        const double fraction = rules::durabilityFraction(record.nCurDur, record.nMaxDur);
        bar.setFraction(fraction);
    }
    const bool isBurning = rules::isBurning(record.nState);
    // Particles are restarted only as a fire starts; doing it every frame would keep throwing away
    // the running effect.
    if (row.isBurning != isBurning) {
        row.isBurning = isBurning;
        widgets.setShown("Panel_burn", isBurning);
        auto& fire = row.node->get<ParticleSystem>("Particle_fire");
        if (isBurning)
            fire.restart();
        fire.setEmitting(isBurning);
        // Forgets the last countdown, so a fire that starts again writes its text even if the
        // seconds match the old ones.
        row.fireLeft.reset();
    }
    if (!isBurning)
        return;
    // Rounded up and held at 0 or more: 59.2 seconds left count as 60, and a fire past its time
    // counts as 0 while its state still says burning.
    const int left = std::max(0, static_cast<int>(std::ceil(record.nFireLfTime - gameTime())));
    // Frames within the same second stop here, before any text is built.
    if (row.fireLeft == left)
        return;
    row.fireLeft = left;
    formatTextInto(row.countdown, "%s", utils::durationText(left));
    widgets.setText("text_burn_num", row.countdown);
}

} // namespace brim
