/*
 * Shows how much a chosen point still holds and keeps that number moving between the server's
 * answers. fillAmount writes what the grid already knows and asks for the details; updateRes takes
 * them up and starts a count, which countDown lowers each frame and writes back to the grid entry.
 * _nPos, the chosen tile, ties these steps together: details for another tile are ignored, and the
 * count stops once it is empty.
 */
#include "app/modules/map/MapMenu.h"

#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"

// The amount left at a chosen point, counted down while it is gathered, and a refilling super mine's countdown.
namespace brim::worldMap {
namespace {

/// What the guide shows at every point while it runs.
constexpr int kGuideAmount = 2400;
// The position in this list is the point's resPng, so the order must not change.
constexpr std::array kResourceIcons{"xtb_05.png", "xtb_04.png", "xtb_01.png", "xtb_03.png", "eml_datb_01.png"};

} // namespace

void MapMenu::fillAmount(int anchor, const HitEntry& hit) {
    _reloadEnd.reset();
    WidgetsOf amount(_menu.get("Panel_pos_res"));
    amount.setShown("mine_cd", false);
    amount.setShown("res_num", true);
    int shown = hit.detail ? hit.detail->nResLeft : 0;
    if (!guideManager().GuideOver())
        shown = kGuideAmount;
    amount.setText("res_num", utils::thousands(shown));
    // A missing number or one outside 0 to 4 leaves the icon as it was.
    if (hit.resPng && *hit.resPng >= 0 && *hit.resPng < static_cast<int>(kResourceIcons.size()))
        amount.setImage("Image_res_icon", kResourceIcons[*hit.resPng]);
    // A super mine that refills shows when it is full again in place of its amount.
    const auto* point = static_cast<const PointEntry*>(map.objects.resources.find(anchor));
    if (point && point->isSupermine && point->data.nState == ProtocolConst::RESOUCE_STATE_RELOAD) {
        amount.setShown("mine_cd", true);
        amount.setShown("res_num", false);
    }
    // updateSuperMineRes looks up _nPos and not the anchor given here, so _nPos must already be
    // this tile.
    if (point && point->isSupermine)
        updateSuperMineRes();
    // The count of the point shown before ends here, or it would go on writing over the new
    // amount.
    _count.reset();
    networkManager().send2Socket(proto::CSRMapResDetailReq{.nPos = anchor});
}

void MapMenu::updateSuperMineRes() {
    _reloadEnd.reset();
    // The time left is never negative, so -1 makes the first showReload write its text.
    _reloadShown = -1;
    const auto* point = _nPos ? static_cast<const PointEntry*>(map.objects.resources.find(*_nPos)) : nullptr;
    if (point && point->data.nState == ProtocolConst::RESOUCE_STATE_RELOAD) {
        _reloadEnd = point->data.nReloadTime;
        showReload();
    }
}

void MapMenu::showReload() {
    // Started seconds count as whole ones, so 0.2 seconds still shows 1, and a time already past
    // shows 0. _reloadEnd must be set.
    const int left = static_cast<int>(std::max(0.0, std::ceil(*_reloadEnd - playerinfoMgr().curTime)));
    if (left == _reloadShown)
        return;
    _reloadShown = left;
    WidgetsOf(_menu.get("Panel_pos_res")).setText("mine_cd", utils::durationText(left));
}

void MapMenu::updateRes(int tileId) {
    if (_nPos != tileId)
        return;
    const HitEntry* hit = map.objects.grid.find(tileId);
    if (!hit || !hit->detail)
        return;
    const proto::RMap_ResDetail& detail = *hit->detail;
    WidgetsOf(_menu.get("Panel_pos_res")).setText("res_num", utils::thousands(detail.nResLeft));
    _count.reset();
    // With no time left the final amount is shown at once, which also keeps the division below
    // from meeting zero.
    if (detail.nTimeLeft <= 0) {
        WidgetsOf(_menu.get("Panel_pos_res")).setText("res_num", utils::thousands(detail.nAllLeft));
        if (const auto* point = static_cast<const PointEntry*>(map.objects.resources.find(tileId));
            point && point->isSupermine)
            updateSuperMineRes();
        return;
    }
    // The rate is what will be mined per second: from 1000 down to 400 in 300 seconds gives 600 /
    // 300 = 2.
    _count = Count{.left = static_cast<double>(detail.nTimeLeft),
                   .rate = static_cast<double>(detail.nResLeft - detail.nAllLeft) / detail.nTimeLeft,
                   .last = static_cast<double>(detail.nResLeft),
                   .shown = detail.nResLeft};
    // By the length of each frame, so that the amount falls as fast however few frames the phone draws.
    WidgetsOf(_menu.get("Panel_pos_res")).node("res_num").everyFrame(bind([this](Seconds elapsed) {
        countDown(elapsed);
    }));
}

void MapMenu::tick() {
    if (_reloadEnd && _nPos)
        showReload();
}

void MapMenu::countDown(Seconds elapsed) {
    Node& label = WidgetsOf(_menu.get("Panel_pos_res")).node("res_num");
    if (!_count || !_nPos) {
        _count.reset();
        return label.stopEveryFrame();
    }
    const double step = elapsed.count();
    Count& count = *_count;
    count.left -= step;
    HitEntry* hit = map.objects.grid.find(*_nPos);
    if (!hit || !hit->detail) {
        _count.reset();
        return label.stopEveryFrame();
    }
    proto::RMap_ResDetail& detail = *hit->detail;
    // At the end the server's final amount is written, so rounding along the way leaves no trace
    // in the text.
    if (count.left < 0) {
        WidgetsOf(_menu.get("Panel_pos_res")).setText("res_num", utils::thousands(detail.nAllLeft));
        _count.reset();
        return label.stopEveryFrame();
    }
    // The fraction stays in count.last and only the rounded number is shown. From 1000 at a rate
    // of 2, a frame of 0.25 seconds gives 999.5, still shown as 1000; the next gives 999.
    count.last -= count.rate * step;
    const int shown = static_cast<int>(std::ceil(count.last));
    // The point keeps what is left, for the next opening of its menu and for the gathering's screen.
    detail.nResMined += detail.nResLeft - shown;
    // This must come after nResMined has grown by the difference, which needs the old value.
    detail.nResLeft = shown;
    if (shown != count.shown) {
        count.shown = shown;
        WidgetsOf(_menu.get("Panel_pos_res")).setText("res_num", utils::thousands(shown));
    }
}

} // namespace brim::worldMap
