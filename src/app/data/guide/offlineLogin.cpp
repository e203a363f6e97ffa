/*
 * Sets up what the player meets at login from the scripted messages in guideNetData(), with the
 * saved nGuideID deciding how far the base has come. getUserData copies the opening record, has
 * advanceScriptedBase bring the copy up to that step, and returns it. nameGuidePlayer edits the
 * stored messages themselves, so a name written after that copy was taken doesn't reach it.
 * feedGuideOpening then queues messages that match the guide's current sequence.
 */
#include "app/data/guide/offlineLogin.h"

#include "app/config/LocalSaveData.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/guide/scriptedBase.h"
#include "protocol/change.h"
#include "protocol/map.h"
#include "protocol/task.h"

namespace brim {
namespace {

using enum GuideMessage;

// The spans are in ascending order and the first that reaches the sequence wins. Sequence 5 passes
// the span ending at 2 and takes SCPlayerTaskStatusRespStep4; 22 is past them all and gives
// nothing.
std::optional<GuideMessage> taskStatusAt(int sequence) {
    struct Span {
        int lastSequence;
        GuideMessage tasks;
    };
    constexpr Span kSpans[] = {{2, SCPlayerTaskStatusResp},        {8, SCPlayerTaskStatusRespStep4},
                               {9, SCPlayerTaskStatusRespStep9},   {10, SCPlayerTaskStatusRespStep10},
                               {20, SCPlayerTaskStatusRespStep11}, {21, SCPlayerTaskStatusRespStep20}};
    for (const auto& [lastSequence, tasks] : kSpans)
        if (sequence <= lastSequence)
            return tasks;
    return std::nullopt;
}

} // namespace

void nameGuidePlayer(const proto::PlayerBasicInfo& player) {
    using MapView = proto::SCLoadRMapResp;
    const std::string& name = player.strName;
    GuideNetData& script = guideNetData();
    script.edit<proto::SCUserData>(initdata, [&](auto& login) {
        login.stData.stBasic.strName = name;
        login.stData.stBasic.language = player.language;
    });
    script.edit<proto::PushGuideKillMos>(PushGuideKillMos, [&](auto& push) { push.line_Troop.sName = name; });
    script.edit<MapView>(SCLoadRMapResp1, [&](auto& map) { map.stInfo.vShip.at(0).sName = name; });
    script.edit<MapView>(SCLoadRMapRespCaiKuang2, [&](auto& map) { map.stInfo.vLine.at(0).sName = name; });
    script.edit<MapView>(ChangeMapStateResLine, [&](auto& map) { map.stInfo.vRes.at(0).sName = name; });
}

void feedGuideOpening() {
    guideNetData().feed({PushGuideKillMos, SCNearMapItemResp});

    // Each list holds the tasks as the guide has left them by that sequence: the one that the next claim takes is
    // done already.
    if (const auto tasks = taskStatusAt(guideManager().sequence()))
        guideNetData().feed({*tasks});
}

// The step is a reference into the saved data, so the clamp changes the save even when no record
// is returned.
std::optional<proto::SCUserData> utils::getUserData() {
    // The last sequence can't be resumed.
    if (int& step = gLocalSaveData().nGuideID; step >= guideConfig::kSequenceCount)
        step = guideConfig::kSequenceCount + 1;
    if (guideManager().GuideOver())
        return std::nullopt;

    GuideNetData& script = guideNetData();
    const auto firstCountdownOf = [&](GuideMessage name) {
        return script.get(name).get<proto::SCCDData>().stCD.vCDs.at(0);
    };
    // This is a copy: advancing it appends ships and defences, which must not pile up in the
    // stored message.
    auto login = script.get(initdata).get<proto::SCUserData>();
    MineCountdowns mines{firstCountdownOf(SCCDDataBuildCrstalEnd), firstCountdownOf(SCCDDataSloarEnd),
                         firstCountdownOf(SCCDData2SloarEnd)};
    advanceScriptedBase(login, mines, gLocalSaveData().nGuideID);
    // Step 12 changes the first plant's countdown, so the stored message has to agree with the
    // record returned here.
    script.edit<proto::SCCDData>(SCCDDataSloarEnd, [&](auto& data) { data.stCD.vCDs.at(0) = mines.firstPlant; });
    return login;
}

} // namespace brim
