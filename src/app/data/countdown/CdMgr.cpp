/*
 * Holds the server's countdowns by id and runs them on locally between messages. Lists and single
 * changes set the times, and `update` moves them forward and derives the time left. Each countdown
 * is shared with its holders, so it is changed in place.
 */
#include "app/data/countdown/CdMgr.h"

#include <algorithm>

#include "protocol/ProtocolConst.h"
#include "protocol/change.h"

namespace brim {

std::shared_ptr<Countdown> CdMgr::find(int id) const {
    const auto found = cdList.find(id);
    return found != cdList.end() ? found->second : nullptr;
}

double CdMgr::leftTime(int id) const {
    const auto countdown = find(id);
    return countdown ? countdown->nLeftTime : 0;
}

void CdMgr::init(const proto::CDList& list) {
    for (const proto::CDItem& item : list.vCDs) {
        auto& countdown = cdList[item._id];
        if (!countdown)
            countdown = std::make_shared<Countdown>();
        // Assigns into the existing object, because a new one would leave holders with a countdown
        // that no longer moves.
        const double elapsed = item.nCurFinTime;
        *countdown = {._id = item._id,
                      .nFunPos = item.nFunPos,
                      .nCurFinTime = elapsed,
                      .nAllTime = item.nAllTime,
                      .nAskedHelp = item.nAskedHelp,
                      .nLeftTime = item.nAllTime - elapsed};
    }
}

void CdMgr::init(const proto::SCCDData& message) {
    const bool isWholeList = message.nDataType == 0;
    if (isWholeList) {
        const auto& items = message.stCD.vCDs;
        // A whole list also drops the ids that it lacks; other messages just add or replace.
        std::erase_if(cdList, [&](const auto& entry) {
            return std::ranges::find(items, entry.first, &proto::CDItem::_id) == items.end();
        });
    }
    init(message.stCD);
}

void CdMgr::infoChange(const proto::CDChangeItem& item) {
    const auto countdown = find(item.nID);
    if (!countdown)
        return;
    switch (item.nType) {
    case ProtocolConst::CD_CHANGE_DEL:
        // Removes the entry from the list alone; a holder's pointer keeps the last values.
        cdList.erase(item.nID);
        break;
    case ProtocolConst::CD_CHANGE_CRUTIME:
        // `nLeftTime` catches up at the next `update`.
        countdown->nCurFinTime = item.nChangeTo;
        break;
    case ProtocolConst::CD_CHANGE_FINTIME:
        countdown->nAllTime = item.nChangeTo;
        break;
    case ProtocolConst::CD_CHANGE_AskedHelpE:
        countdown->nAskedHelp = item.nChangeTo;
        break;
    }
}

void CdMgr::update(Seconds dt) {
    for (const auto& [id, countdown] : cdList) {
        // Stops at the total: 58.5 of 60 seconds plus 2 gives 60, with 0 left, and the entry stays
        // listed.
        countdown->nCurFinTime = std::min<double>(countdown->nCurFinTime + dt.count(), countdown->nAllTime);
        countdown->nLeftTime = countdown->nAllTime - countdown->nCurFinTime;
    }
}

} // namespace brim
