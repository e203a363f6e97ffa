/*
 * Checks workshop edits that show at once and are taken back if the server refuses them. Each make
 * changes the queue and sends a request; the edit then waits until its answer settles it. A
 * refused edit is undone while the other edits stay in force. A general error names no edit, so it
 * undoes one only when exactly one is waiting.
 */
#include "app/data/equip/WorkshopEdits.h"

#include <gtest/gtest.h>

#include "app/data/city/BuildingMgr.h"
#include "app/data/equip/EquipMgr.h"
#include "protocol/city.h"
#include "protocol/connection.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using Kind = WorkshopEdits::Kind;
constexpr int kA = 500011, kB = 500021, kC = 500031, kD = 500041;

class WorkshopEditsTest : public testing::Test, public test::PlayerRun {
protected:
    WorkshopEditsTest() {
        logIn();
        workshop().nType = 1;
        // Each pair is the unlocked flag and the material: three places filled, the fourth free
        // and the fifth locked.
        workshop().vItems = {{1, kA}, {1, kB}, {1, kC}, {1, 0}, {0, 0}};
    }

    // Gives the live building data, so the tests see an edit as soon as it is made.
    static proto::SWorkshopBu& workshop() { return buildingMgr().workShopData(); }
    static WorkshopEdits& edits() { return equipMgr().workshopEdits(); }

    static std::vector<int> materials() {
        std::vector<int> held;
        for (const auto& place : workshop().vItems)
            held.push_back(place.nItemID);
        return held;
    }
};

TEST_F(WorkshopEditsTest, AnEditStaysUnlessItsOwnAnswerRefusesIt) {
    EXPECT_EQ(edits().make({.kind = Kind::Add, .value = kD}), 4);
    EXPECT_EQ(edits().make({.kind = Kind::Remove, .place = 2}), 2);
    EXPECT_EQ(materials(), (std::vector{kA, kC, kD, 0, 0})) << "both made at once";
    EXPECT_EQ(net.sent<proto::CSWorkshopInQueueReq>().at(0).nPos, 0);
    EXPECT_EQ(net.sent<proto::CSWorkshopOutQueueReq>().at(0).nPos, 2);

    // The answer is matched to its edit by kind and material. Without kD, the removal alone turns
    // kA, kB, kC into kA, kC.
    net.receive(proto::SCWorkshopInQueueResp{.nItemID = kD, .nOK = 0});
    EXPECT_EQ(materials(), (std::vector{kA, kC, 0, 0, 0})) << "the removal is made again without the addition";
    net.receive(proto::SCWorkshopOutQueueResp{.nOK = 1});
    EXPECT_EQ(materials(), (std::vector{kA, kC, 0, 0, 0}));
    net.receive(proto::SCErrorMsg{});
    EXPECT_EQ(materials(), (std::vector{kA, kC, 0, 0, 0})) << "both had their answers, and nothing waits";

    // An exchange is settled by the same answer as an addition, here the one for kB. The refused
    // quality puts nType back to 1 and leaves the exchange alone.
    edits().make({.kind = Kind::Exchange, .place = 2, .value = kB});
    edits().make({.kind = Kind::Quality, .value = 2});
    net.receive(proto::SCWorkshopInQueueResp{.nItemID = kB, .nOK = 1});
    net.receive(proto::SCWorkshopChangeTypeResp{.nOK = 0});
    EXPECT_EQ(materials(), (std::vector{kA, kB, 0, 0, 0}));
    EXPECT_EQ(workshop().nType, 1);
}

TEST_F(WorkshopEditsTest, AnErrorTakesBackOnlyTheOneEditThatWaits) {
    edits().make({.kind = Kind::Remove, .place = 3});
    net.receive(proto::SCErrorMsg{});
    EXPECT_EQ(materials(), (std::vector{kA, kB, kC, 0, 0})) << "it was the only one waiting";
    edits().make({.kind = Kind::Remove, .place = 1});
    net.receive(proto::SCWorkshopOutQueueResp{.nOK = 0});
    EXPECT_EQ(materials(), (std::vector{kA, kB, kC, 0, 0}))
        << "the refusal is the new removal's: the first waits no more";

    // The removal empties place 3 and the addition fills it with kD, so both wait when the error
    // comes.
    edits().make({.kind = Kind::Remove, .place = 3});
    edits().make({.kind = Kind::Add, .value = kD});
    net.receive(proto::SCErrorMsg{});
    EXPECT_EQ(materials(), (std::vector{kA, kB, kD, 0, 0})) << "with two waiting, nobody knows whose it was";

    net.receive(proto::SCWorkshopInQueueResp{.nItemID = kD, .nOK = 1});
    // If the removal still waited here, this error would find it alone and bring kC back.
    net.receive(proto::SCErrorMsg{});
    EXPECT_EQ(materials(), (std::vector{kA, kB, kD, 0, 0}))
        << "the removal had its answer in the error, so an error with nothing waiting changes nothing";
}

} // namespace
} // namespace brim
