#pragma once

#include <map>
#include <memory>

#include "app/data/countdown/Countdown.h"
#include "platform/base/Clock.h"
#include "platform/base/Current.h"

namespace brim {

namespace proto {
struct CDChangeItem;
struct CDList;
struct SCCDData;
} // namespace proto

/// All the player's countdowns, by the ids that buildings, buffs and skills hold. Screens poll them.
class CdMgr : public Current<CdMgr> {
public:
    /// A holder's countdown follows the server for as long as its id is listed, and can still be read afterwards.
    std::map<int, std::shared_ptr<Countdown>> cdList;

    /// Null for an id that is not listed, 0 among them.
    std::shared_ptr<Countdown> find(int id) const;
    /// 0 for an id that is not listed.
    double leftTime(int id) const;

    /// Adds these countdowns, or replaces those with their ids.
    void init(const proto::CDList& list);
    void init(const proto::SCCDData& message);
    void infoChange(const proto::CDChangeItem& item);
    void update(Seconds dt);
};

inline CdMgr& cdMgr() {
    return CdMgr::current();
}

} // namespace brim
