/*
 * Builds the login record that test runs start from, and holds the run's helpers for sending it a
 * single change and for reading back the toasts.
 */
#include "tests/app/support/PlayerRun.h"

#include "app/config/buildingIds.h"

namespace brim::test {

proto::SCUserData plainLogin() {
    proto::SCUserData login;
    proto::PlayerData& data = login.stData;
    // The guide id lies one past the number of sequences, which puts the player behind the guide's
    // end.
    data.stBasic = {.country = "US",
                    .strName = "Halloran",
                    .pid = 7,
                    .nBasePos = 1690174,
                    .nRMB = 500,
                    .nFP = 1000,
                    .nTimeStamp = 1'700'000'000,
                    .stBuildPos1 = {.nBaseCD = -1},
                    .nGuideID2 = guideConfig::kSequenceCount + 1,
                    .nTroopOutNum = 2,
                    .nBldSpeed = 1000};
    data.stResouce.vRes.assign(4, {.nValue = 1000});
    data.stLevelup.vItem.assign(2, {.nMax = 100, .nLevel = 1});
    // The index is the building slot, so the list needs one entry more than the highest slot for
    // kWorkshop itself to be valid.
    data.stBuilding.vItem.assign(buildingSlot::kWorkshop + 1, {.nLevel = 1});
    data.stBuInfo.stRes.vItem = {{.nPos = 1}};
    data.stBuInfo.stProd.vItem = {{.nPos = buildingSlot::kInterceptorDock}};
    data.stBuInfo.stRepair.vItem = {{.nPos = buildingSlot::kFirstRepairStation}};
    data.stBuInfo.stWorkshop.vItems.resize(4);
    data.stDun.nCurDunID = 110101;
    return login;
}

void PlayerRun::change(int code, int id, int value) {
    // Both numbers travel unsigned, so a negative one wraps: -1 is sent as 4294967295.
    net.receive(proto::SCPlayerInfoChange{.vItems = {{code, static_cast<uint32_t>(id), static_cast<uint32_t>(value)}}});
}

std::vector<std::string> PlayerRun::toasts() const {
    std::vector<std::string> texts;
    for (const auto& toast : ui.all<route::NoticeLayer>())
        texts.push_back(toast.str);
    return texts;
}

} // namespace brim::test
