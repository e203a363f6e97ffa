/*
 * Holds the state of the benefits by id and answers which rewards show and how many can be
 * claimed. initData fills the maps, a push can add a sheet later, and actionChange applies single
 * changes and announces most of them with the id of the sheet to redraw. A reward is tied to its
 * sheet through the benefit table, and to a series, day or group through the leading digits of its
 * id. The counting methods share the test for a claimable reward and differ in what else must
 * hold, such as an open sheet or a visible day.
 */
#include "app/data/benefit/BenefitMgr.h"

#include "app/data/FieldsByCode.h"
#include "app/data/guide/GuideManager.h"
#include "app/routes/benefit.h"
#include "platform/base/Log.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/benefit.h"
#include "tables/benefit_benefit_data.h"
#include "tables/benefit_benefit_main.h"

namespace brim {

using namespace ProtocolConst;
using namespace proto;

namespace {

// An id in a change item does not say whether it means a sheet, a reward or a progress entry. The
// change code does, by the table in which it is listed, so a code belongs in one of these tables
// only.
constexpr FieldByCode<BeneSheet> kSheetFields[] = {
    {BenefitSheetStateChange, &BeneSheet::nState},
    {BenefitSheetCloseTimeChange, &BeneSheet::nCloseTS},
};
constexpr FieldByCode<BeneItem> kItemFields[] = {
    {BenefitItemStateChange, &BeneItem::nState},
    {BenefitItemCurValueChange, &BeneItem::nCurValue},
};
constexpr FieldByCode<BeneProgress> kProgressFields[] = {
    {BenefitProgValueChange, &BeneProgress::nValue},
    {BenefitProgStateChange, &BeneProgress::nState},
};
constexpr FieldByCode<LuckyWheel> kWheelFields[] = {
    {BenefitWheelCountChange, &LuckyWheel::wheelNum},
    {BenefitWheelDayIndex, &LuckyWheel::wheelDay},
};
/// These are not announced: the wheel reads them every frame.
constexpr FieldByCode<LuckyWheel> kWheelTimes[] = {
    {BenefitWheelFreeTS, &LuckyWheel::nWheelFreeTS},
    {BenefitWheelFlushTS, &LuckyWheel::nWheelFlushTS},
};

// Reads the row without a check. It is called for rewards that are held, and initData keeps out
// those that the table lacks.
int sheetOf(int itemId) {
    return table::benefit_benefit_data::get(itemId).benefit_class();
}

bool beginsWith(int id, int leadingDigits) {
    // Drops digits from the right until the id is no longer than the prefix. 5112 with 51 goes to
    // 511 and then 51, a match; 5212 goes to 521, 52 and 5, which is none. An id also begins with
    // itself. The test for id > 0 ends the loop for a negative prefix, as 0 divided by 10 stays 0.
    while (id > leadingDigits && id > 0)
        id /= 10;
    return id == leadingDigits;
}

bool isClaimable(const BeneItem& item) {
    return item.nState == BENEFIT_STATE_NOTGET;
}

BenefitMgr::Items inDisplayOrder(const BenefitMgr::Items& items) {
    BenefitMgr::Items ordered;
    // One pass for each state, in display order. Within a state the rewards keep the order they
    // came in, which is by id, and a reward in some other state is left out.
    for (const int state : {BENEFIT_STATE_NOTGET, BENEFIT_STATE_GETED, BENEFIT_STATE_CANNOTGET})
        std::ranges::copy_if(items, std::back_inserter(ordered),
                             [&](const auto* item) { return item->nState == state; });
    return ordered;
}

} // namespace

BenefitMgr::BenefitMgr() {
    // A sheet that is already held is replaced as a whole, and no event is sent from here.
    listen<PushAddBenefitSheet>([this](const auto& push) { _vSheets[push.stSheet.nID] = push.stSheet; });
}

void BenefitMgr::initData(const BenefitInfo& state) {
    storeBy(_vSheets, state.vSheet, &BeneSheet::nID);
    storeBy(_vSubSheets, state.vSubSheet, &BeneSubSheet::nID);
    storeBy(_vProgress, state.vProgress, &BeneProgress::nID);
    for (const BeneItem& item : state.vItem) {
        if (table::benefit_benefit_data::find(item.nID))
            _vItems[item.nID] = item;
        else
            logWarn("benefit id = {}", item.nID);
    }
    // The four values are plain ints matched by position, so they must stay in the order in which
    // LuckyWheel declares its fields.
    _wheel = {state.nWheelLeftCnt, state.nWheelDayIndex, state.nWheelFreeTS, state.nWheelFlushTS};
}

void BenefitMgr::actionChange(const ChangeItem& change) {
    // The first table that takes the change ends the search. findValue gives null for an id that
    // is not held, and applyChange is handed that null, so its null handling matters here. Sheets
    // and progress entries are announced by their own id, a reward by the id of its sheet, and the
    // wheel by kWheelSheet.
    if (applyChange(findValue(_vSheets, change.nID), kSheetFields, change) ||
        applyChange(findValue(_vProgress, change.nID), kProgressFields, change))
        eventMgr().sendMessage(event::REFRESH_BENEFIT, change.nID);
    else if (applyChange(findValue(_vItems, change.nID), kItemFields, change))
        eventMgr().sendMessage(event::REFRESH_BENEFIT, sheetOf(change.nID));
    else if (applyChange(&_wheel, kWheelFields, change))
        eventMgr().sendMessage(event::REFRESH_BENEFIT, kWheelSheet);
    else
        applyChange(&_wheel, kWheelTimes, change);
}

void BenefitMgr::clearNews() {
    for (auto& [id, sheet] : _vSheets)
        sheet.bNew = 0;
}

const BeneSheet* BenefitMgr::findSheet(int id) const {
    return findValue(_vSheets, id);
}

const BeneSubSheet* BenefitMgr::findDay(int id) const {
    return findValue(_vSubSheets, id);
}

const BeneItem* BenefitMgr::findItem(int id) const {
    return findValue(_vItems, id);
}

const BeneProgress* BenefitMgr::findProgress(int sheet) const {
    return findValue(_vProgress, sheet);
}

bool BenefitMgr::isBenefitOpen(int sheet) const {
    const BeneSheet* state = findSheet(sheet);
    return state && state->nState == BENEFIT_SHEET_STATE_Open;
}

std::vector<const BeneSheet*> BenefitMgr::getOpenSheets() const {
    using Row = table::benefit_benefit_main;
    // Sheets without a table row are dropped here because the sort below reads the row unchecked.
    // A sheet that is neither hidden nor open still shows.
    auto sheets = valuesOf(_vSheets, [](const BeneSheet& sheet) {
        return sheet.nState != BENEFIT_SHEET_STATE_Hide && Row::find(sheet.nID);
    });
    // Stable, so sheets with the same display order stay in the order of their ids.
    std::ranges::stable_sort(sheets, {}, [](const BeneSheet* sheet) { return Row::get(sheet->nID).display_order(); });
    return sheets;
}

BenefitMgr::Items BenefitMgr::getBenefitListByType(int sheet) const {
    return inDisplayOrder(valuesOf(_vItems, [&](const BeneItem& item) { return sheetOf(item.nID) == sheet; }));
}

BenefitMgr::Items BenefitMgr::getSeriesTask(int seriesId) const {
    return inDisplayOrder(valuesOf(_vItems, [&](const BeneItem& item) { return beginsWith(item.nID, seriesId); }));
}

int BenefitMgr::getTotalCanGetBenefitNum() const {
    // Until the guide is over the button shows no count, whatever can be claimed.
    if (!guideManager().GuideOver())
        return 0;
    return countValues(_vItems,
                       [&](const BeneItem& item) { return isClaimable(item) && isBenefitOpen(sheetOf(item.nID)); });
}

int BenefitMgr::getBenefitRewardNumByType(int sheet) const {
    if (!isBenefitOpen(sheet))
        return 0;
    return countValues(_vItems, [&](const BeneItem& item) { return isClaimable(item) && sheetOf(item.nID) == sheet; });
}

// dayId serves twice: as the key of the day's state, and as the leading digits of its tasks. A day
// that is not held counts 0, like a hidden one.
int BenefitMgr::getSeriesCanGetRewardNumByDay(int dayId) const {
    const BeneSubSheet* day = findDay(dayId);
    return day && day->nState != BENEFIT_SHEET_STATE_Hide ? getSeriesCanGetRewardNumByType(dayId) : 0;
}

// Looks at no sheet or day state, so for 5 it also counts claimable tasks of hidden days.
int BenefitMgr::getSeriesCanGetRewardNumByType(int seriesId) const {
    return countValues(_vItems,
                       [&](const BeneItem& item) { return isClaimable(item) && beginsWith(item.nID, seriesId); });
}

} // namespace brim
