/*
 * Checks how benefit sheets and their rewards are listed, counted and edited after login. The
 * fixture puts sheets, sub-sheets, rewards and one progress record into the login data, and the
 * tests then change them by pushes or change codes. Listing and counting follow different rules: a
 * reward can be listed under a sheet while it does not yet count as claimable.
 */
#include "app/data/benefit/BenefitMgr.h"

#include <gtest/gtest.h>

#include "app/routes/benefit.h"
#include "protocol/ProtocolConst.h"
#include "protocol/benefit.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using namespace proto;

class BenefitMgrTest : public testing::Test, public test::PlayerRun {
protected:
    static constexpr int kGrowthFund = 1;
    /// Any state but open and hidden.
    static constexpr int kNotBought = 9;

    BenefitMgrTest() {
        // The login data must be filled in before logIn takes it, since the tests expect these
        // records to be there from the start.
        auto login = test::plainLogin();
        login.stData.stLInfo.stBenefit = {
            .vSheet = {{kGrowthFund, kNotBought}, {5, BENEFIT_SHEET_STATE_Open}, {3, BENEFIT_SHEET_STATE_Hide}, {99}},
            .vSubSheet = {{51, BENEFIT_SHEET_STATE_Open}, {52, BENEFIT_SHEET_STATE_Hide}},
            .vItem = {{103, BENEFIT_STATE_GETED},
                      {101, BENEFIT_STATE_CANNOTGET},
                      {102, BENEFIT_STATE_NOTGET},
                      {5111, BENEFIT_STATE_NOTGET},
                      {5211, BENEFIT_STATE_NOTGET},
                      {5119999, BENEFIT_STATE_NOTGET}},
            .vProgress = {{5}},
        };
        logIn(login);
    }

    // Keeps the order of the records, so a caller can check sorting as well as content.
    template <class Record>
    static std::vector<int> idsOf(const std::vector<const Record*>& records) {
        std::vector<int> ids;
        for (const Record* record : records)
            ids.push_back(record->nID);
        return ids;
    }
};

TEST_F(BenefitMgrTest, ARewardIsListedBeforeItsSheetLetsItCount) {
    EXPECT_EQ(idsOf(benefitMgr().getOpenSheets()), (std::vector{5, kGrowthFund}));
    // The claimable 102 comes first, then the claimed 103, then 101, which cannot be claimed yet.
    EXPECT_EQ(idsOf(benefitMgr().getBenefitListByType(kGrowthFund)), (std::vector{102, 103, 101}));
    EXPECT_EQ(benefitMgr().getTotalCanGetBenefitNum(), 2);
    // Opening the sheet lets its one claimable reward, 102, count, which takes the total from 2 to
    // 3.
    change(BenefitSheetStateChange, kGrowthFund, BENEFIT_SHEET_STATE_Open);
    EXPECT_EQ(benefitMgr().getTotalCanGetBenefitNum(), 3);

    EXPECT_EQ(idsOf(benefitMgr().getSeriesTask(511)), std::vector{5111});
    EXPECT_EQ(benefitMgr().getSeriesCanGetRewardNumByDay(51), 1);
    // By day, a hidden sub-sheet counts nothing, while the count by type below still finds reward
    // 5211.
    EXPECT_EQ(benefitMgr().getSeriesCanGetRewardNumByDay(52), 0);
    EXPECT_EQ(benefitMgr().getSeriesCanGetRewardNumByType(521), 1);
}

TEST_F(BenefitMgrTest, APushedSheetReplacesTheOneOfItsId) {
    // Sheet 3 was hidden at login and is overwritten by the push; sheet 7 is unknown and is added.
    net.receive(PushAddBenefitSheet{{.nID = 3, .nState = BENEFIT_SHEET_STATE_Open, .bNew = 1, .nCloseTS = 900}});
    net.receive(PushAddBenefitSheet{{.nID = 7, .nState = BENEFIT_SHEET_STATE_Open}});
    EXPECT_EQ(benefitMgr().findSheet(3)->nCloseTS, 900);
    EXPECT_EQ(benefitMgr().findSheet(3)->bNew, 1);
    EXPECT_THAT(idsOf(benefitMgr().getOpenSheets()), testing::UnorderedElementsAre(5, kGrowthFund, 3, 7));
}

TEST_F(BenefitMgrTest, EachChangeSetsItsFieldAndNamesItsSheet) {
    constexpr int kSilent = 0;
    int announced = kSilent;
    events.addEventListener(event::REFRESH_BENEFIT, bind([&](int sheet) { announced = sheet; }));
    const BenefitMgr& benefits = benefitMgr();
    // The field pointers are taken before any change is sent, so the records must be edited where
    // they are and not replaced.
    const std::tuple<int, int, const int*, int> cases[] = {
        {BenefitSheetCloseTimeChange, 3, &benefits.findSheet(3)->nCloseTS, 3},
        {BenefitItemStateChange, 102, &benefits.findItem(102)->nState, kGrowthFund},
        {BenefitItemCurValueChange, 5111, &benefits.findItem(5111)->nCurValue, 5},
        {BenefitProgValueChange, 5, &benefits.findProgress(5)->nValue, 5},
        {BenefitProgStateChange, 5, &benefits.findProgress(5)->nState, 5},
        {BenefitWheelCountChange, 0, &benefits.wheel().wheelNum, BenefitMgr::kWheelSheet},
        {BenefitWheelDayIndex, 0, &benefits.wheel().wheelDay, BenefitMgr::kWheelSheet},
        {BenefitWheelFreeTS, 0, &benefits.wheel().nWheelFreeTS, kSilent},
        {BenefitWheelFlushTS, 0, &benefits.wheel().nWheelFlushTS, kSilent},
    };
    for (const auto& [code, id, field, sheet] : cases) {
        change(code, id, code);
        EXPECT_EQ(*field, code);
        // The reset matters where neighbouring cases expect the same sheet: after reward 5111
        // announces 5, a progress change that announced nothing would otherwise still pass.
        EXPECT_EQ(std::exchange(announced, kSilent), sheet) << code;
    }
}

} // namespace
} // namespace brim
