/*
 * Lists the guide's scripted messages once, as a macro that applies its argument X to each name.
 * The enum below expands it into enumerators, and GuideNetData.cpp expands it again into the
 * strings from which it builds file names. Both follow the order of the list, so an enumerator's
 * value is also the index of its name. A new message therefore needs one entry here and a script
 * of exactly the same name.
 */
#pragma once

// clang-format off
#define BRIMWOLD_GUIDE_MESSAGES(X) \
    X(BuildBaseInfoChange) \
    X(BuildBaseInfoChangeEnd) \
    X(CSTASK2GetRewardRes) \
    X(CSTASK2InfoChange) \
    X(CSTASK2UseItem) \
    X(CSTask3GetRewardResp) \
    X(CSTask3InfoChange) \
    X(CSTask3Post) \
    X(ChangeMapStateResLine) \
    X(OpenDungeonInfoChange) \
    X(OpenDungeonResp) \
    X(PlayerInfoChangeFactory) \
    X(PlayerInfoChangeFactoryEnd) \
    X(PushGuideKillMos) \
    X(SCBdRejoinRespDef) \
    X(SCBudLevelUpCrstalResp) \
    X(SCBudLevelUpRespFactory) \
    X(SCCDBuildBase) \
    X(SCCDData1Havest) \
    X(SCCDData2Sloar) \
    X(SCCDData2SloarEnd) \
    X(SCCDDataBuildCrstal) \
    X(SCCDDataBuildCrstalEnd) \
    X(SCCDDataDef) \
    X(SCCDDataProduceDef) \
    X(SCCDDataRadar) \
    X(SCCDDataSloar) \
    X(SCCDDataSloarEnd) \
    X(SCCDDataSupply) \
    X(SCCPlayerInfoChangDef) \
    X(SCCPlayerInfoChangDefEnd) \
    X(SCDunResultResp2) \
    X(SCForecastMoveNeedTimeResp1) \
    X(SCHavestResResp) \
    X(SCLoadRMapResp1) \
    X(SCLoadRMapRespCaiKuang2) \
    X(SCNearMapItemResp) \
    X(SCOnBuildingFactory) \
    X(SCOnBuildingLeveup2SloarEnd) \
    X(SCOnBuildingLeveupBase) \
    X(SCOnBuildingLeveupCrstalEnd) \
    X(SCOnBuildingLeveupDef) \
    X(SCOnBuildingLeveupFactoryEnd) \
    X(SCOnBuildingLeveupRadar) \
    X(SCOnBuildingLeveupSloarEnd) \
    X(SCOnBuildingLeveupSupplyEnd) \
    X(SCPlayerInfoChange2Sloar) \
    X(SCPlayerInfoChange2SloarEnd) \
    X(SCPlayerInfoChangeCaiKuang1) \
    X(SCPlayerInfoChangeCaikuang2) \
    X(SCPlayerInfoChangeCaikuang3) \
    X(SCPlayerInfoChangeCrstal) \
    X(SCPlayerInfoChangeCrstalEnd) \
    X(SCPlayerInfoChangeHavest) \
    X(SCPlayerInfoChangeRadar) \
    X(SCPlayerInfoChangeRadarLeveup) \
    X(SCPlayerInfoChangeSloar) \
    X(SCPlayerInfoChangeSloarEnd) \
    X(SCPlayerInfoChangeSloarLevelUp) \
    X(SCPlayerInfoChangeSupply) \
    X(SCPlayerInfoChangeSupplyEnd) \
    X(SCPlayerTaskStatusResp) \
    X(SCPlayerTaskStatusRespStep10) \
    X(SCPlayerTaskStatusRespStep11) \
    X(SCPlayerTaskStatusRespStep20) \
    X(SCPlayerTaskStatusRespStep4) \
    X(SCPlayerTaskStatusRespStep9) \
    X(SCProduceDefInfoChange) \
    X(SCProduceDefInfoChange2) \
    X(SCProduceDefInfoChange3) \
    X(SCProduceShip) \
    X(SCProduceShipGet) \
    X(SCProduceShipGetInfoChange) \
    X(SCProduceShipInfoChange) \
    X(SCPushAddTroop2) \
    X(SCTaskGet1) \
    X(SCTaskGet1InfoChange) \
    X(SCTaskGet1ReWard) \
    X(initdata)
// clang-format on

namespace brim {

/// The server messages that the guide feeds to itself while it plays offline.
enum class GuideMessage {
// Turns an entry into an enumerator: `X(initdata)` becomes `initdata,`. The comma left after the
// last one is allowed in an enum.
#define BRIMWOLD_ENUMERATOR(name) name,
    // Values count from 0 in list order: BuildBaseInfoChange is 0, BuildBaseInfoChangeEnd 1,
    // CSTASK2GetRewardRes 2. An entry put in between shifts those after it, and the name table
    // shifts along with them. Giving an enumerator a value of its own would break that match.
    BRIMWOLD_GUIDE_MESSAGES(BRIMWOLD_ENUMERATOR)
#undef BRIMWOLD_ENUMERATOR
};

} // namespace brim
