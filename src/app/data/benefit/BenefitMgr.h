#pragma once

#include <map>
#include <vector>

#include "app/data/ChangeItem.h"
#include "app/net/Listening.h"
#include "platform/base/Current.h"
#include "protocol/records/BenefitInfo.h"

namespace brim {

struct LuckyWheel {
    /// Spins left.
    int wheelNum = 0;
    /// 1 to 7: picks the prizes.
    int wheelDay = 0;
    /// When the next free spin is due.
    int nWheelFreeTS = 0;
    int nWheelFlushTS = 0;
};

/// The state of the benefit centre: its sheets, their rewards, and the lucky wheel. The series tasks are addressed by
/// the leading digits of their ids: 5 is their sheet, 51 its first day, and 511 that day's first group.
class BenefitMgr : public Listening<>, public Current<BenefitMgr> {
public:
    /// Claimable first, then collected, then not yet reached. Valid until the next message.
    using Items = std::vector<const proto::BeneItem*>;

    static constexpr int kSeriesSheet = 5;
    static constexpr int kWheelSheet = 9;

    BenefitMgr();

    void initData(const proto::BenefitInfo& state);
    /// Takes any change item, and ignores those that are not about benefits.
    void actionChange(const ChangeItem& change);
    /// Takes the "new" marks off this copy; the server is told by the screen.
    void clearNews();

    const proto::BeneSheet* findSheet(int id) const;
    const proto::BeneSubSheet* findDay(int id) const;
    const proto::BeneItem* findItem(int id) const;
    const proto::BeneProgress* findProgress(int sheet) const;
    const LuckyWheel& wheel() const { return _wheel; }

    /// Whether a sheet's rewards can be claimed. One may show without that, like the growth fund before it is bought.
    bool isBenefitOpen(int sheet) const;
    /// The sheets that show, in the order of their tabs.
    std::vector<const proto::BeneSheet*> getOpenSheets() const;
    Items getBenefitListByType(int sheet) const;
    Items getSeriesTask(int seriesId) const;

    /// The count on the benefit button.
    int getTotalCanGetBenefitNum() const;
    int getBenefitRewardNumByType(int sheet) const;
    int getSeriesCanGetRewardNumByDay(int dayId) const;
    int getSeriesCanGetRewardNumByType(int seriesId) const;
    bool isHaveNotGetRewardByType(int firstDigit) const { return getSeriesCanGetRewardNumByType(firstDigit) > 0; }

private:
    std::map<int, proto::BeneSheet> _vSheets;
    std::map<int, proto::BeneSubSheet> _vSubSheets;
    /// Only those that the table knows.
    std::map<int, proto::BeneItem> _vItems;
    std::map<int, proto::BeneProgress> _vProgress;
    LuckyWheel _wheel;
};

inline BenefitMgr& benefitMgr() {
    return BenefitMgr::current();
}

} // namespace brim
