// Whatever is played, the client's copy stays equal to the stand-in server's account, with no further login.

#include "app/config/buildingIds.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "protocol/city.h"
#include "protocol/json.h"
#include "protocol/randomMessage.h"
#include "tables/ship_ship.h"
#include "tables/technology_index.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

// Steps for each preset; the test ends sooner at the first difference.
constexpr int kSteps = 150;
constexpr int kSpeedUpItem = 12104;

class AgreementTest : public testing::TestWithParam<const char*>, public test::PlayerRun {
protected:
    // Joins both sides in one process. Each message is packed and parsed again on its way, so the
    // wire format is under test too. A login goes straight into the client's data, anything else
    // through the usual dispatch.
    AgreementTest() {
        world.sending.connect(bind([this](const server::Account&, proto::MessageView message) {
            for (const auto& arrived : wire.parsePackets(proto::PacketBuffer::createCompressedPacket(message))) {
                if (const auto* login = arrived.find<proto::SCUserData>())
                    logIn(*login);
                else
                    networkManager().dispatchEvent(arrived);
            }
        }));
    }

    // `rows` must not be empty, as its size is the divisor. The result refers into the caller's
    // rows and lives as long as they do.
    template <class Row>
    const Row& anyOf(std::span<const Row> rows) {
        return rows[random.next() % rows.size()];
    }

    // Picks one of five kinds of step with equal odds: a building upgrade, a harvest, a gift, a
    // random request or a wait. The requests need not be allowed; a refusal must leave both sides
    // equal as well.
    void playOneStep() {
        const int slot = random.between(1, buildingSlot::kWorkshop);
        switch (random.between(0, 4)) {
        case 0:
            return world.handle(account, proto::CSBudLevelUpReq{slot});
        case 1:
            return world.handle(account, proto::CSHavestResReq{slot});
        case 2:
            return world.act(account, [this](server::Player& player) { giveSomething(player); });
        case 3:
            return sendAnyRequest();
        default:
            // Four waits in five last up to 100 seconds; the others can reach 20000, enough for
            // long countdowns to end within a single step.
            const Seconds wait(random.between(1, random.chance(0.8) ? 100 : 20000));
            // The clock moves first, then the client by the same amount, and the server's tick
            // comes last so that it works with the new time. Moving only one side would make
            // `gameTime` and `serverTime` differ.
            clock.advance(wait);
            playerinfoMgr().update(wait);
            world.tick();
        }
    }

    void giveSomething(server::Player& player) {
        const std::array rewards = {0,
                                    1,
                                    2,
                                    3,
                                    server::rewardId::kCredits,
                                    server::rewardId::kExperience,
                                    server::rewardId::kVipPoints,
                                    kSpeedUpItem};
        // A single kind of reward with a random amount; the ships, traps and technology below come
        // with every gift.
        player.grant(anyOf<int>(rewards), random.between(1, 5000));
        // Each line draws its own row, so healthy and injured ships mostly belong to different
        // types.
        player.force(anyOf(table::ship_ship::rows()).id()).nAlive += 10;
        player.force(anyOf(table::ship_ship::rows()).id()).nInjured += 1;
        player.trap(anyOf(table::ship_ship::rows()).id()).nCnt += 3;
        // Sets the level instead of raising it, so a technology that was further along falls back
        // to 1.
        player.tech(anyOf(table::technology_index::rows()).id()).nLevel = 1;
    }

    void sendAnyRequest() {
        const proto::Type* type = anyOf(proto::Protocol::messages());
        // The draw covers every message type of the protocol. Only names with this prefix are sent
        // to the server; for others the step does nothing.
        if (std::string_view(type->name).starts_with("CS"))
            world.handle(account, proto::randomMessage(*type, random));
    }

    void expectAgreement() {
        const PlayerinfoMgr& client = playerinfoMgr();
        const proto::PlayerData& truth = account.user.stData;
        // Compares as JSON text, so the records need no operator of their own and a failure prints
        // both sides in full.
        const auto expectSame = [](const auto& ours, const auto& theirs) {
            EXPECT_EQ(toJson(ours).dump(), toJson(theirs).dump());
        };
        expectSame(client.playerData.stResouce, truth.stResouce);
        expectSame(client.playerData.stLevelup, truth.stLevelup);
        expectSame(client.playerData.stBuilding, truth.stBuilding);
        expectSame(client.playerData.stBuInfo, truth.stBuInfo);
        expectSame(client.basic().stBuildPos1, truth.stBasic.stBuildPos1);
        expectSame(client.basic().stBuildPos2, truth.stBasic.stBuildPos2);
        EXPECT_EQ(client.basic().nRMB, truth.stBasic.nRMB);
        EXPECT_EQ(client.basic().nFP, truth.stBasic.nFP);
        EXPECT_EQ(gameTime(), server::serverTime());

        for (const auto& ships : truth.stForce.vForce) {
            EXPECT_EQ(client.getForceCount(ships.nExlID), ships.nAlive);
            EXPECT_EQ(client.getForceTotalData().shipsInjured[ships.nExlID], ships.nInjured);
        }
        for (const auto& traps : truth.stTrap.vTrap)
            EXPECT_EQ(client.getMineCount(traps.nID), traps.nCnt);
        for (const auto& technology : truth.stTech.vTech)
            EXPECT_EQ(client.research.units.at(technology.nUnit).nowLevel, technology.nLevel);
        for (const auto& stack : account.user.stItem.vItems)
            EXPECT_EQ(itemMgr().getItemCountByID(stack.nItemID), stack.nCnt);
        EXPECT_EQ(client.nCityBuff.size(), truth.stCityBuf.vBuf.size());

        EXPECT_EQ(cdMgr().cdList.size(), account.countdowns.size());
        // Brings the client's countdowns up to the present without letting time pass, before their
        // remaining seconds are read.
        playerinfoMgr().update(0s);
        // The server keeps the full length and works out what has elapsed: 100 seconds with 30
        // gone must read 70 on the client.
        for (const server::Countdown& countdown : account.countdowns)
            EXPECT_EQ(cdMgr().leftTime(countdown.id), countdown.seconds - countdown.elapsedAt(server::serverTime()))
                << countdown.job;
    }

    ManualClock clock{1'700'000'000s};
    // The fixed seed repeats the same draws in each run, so a failing step can be reached again.
    // Adding or moving a draw changes all steps after it.
    Random random{5};
    proto::PacketBuffer wire;
    server::World world{{.dataDir = files::writableFolder() / "accounts", .preset = GetParam()}};
    // Refers into `world`, so it has to be declared after it.
    server::Account& account = world.createAccount("phone");
};

TEST_P(AgreementTest, HoldsAfterEveryStep) {
    world.logIn(account);
    // Stops at the first step that fails, since a difference would most likely show again in each
    // later one. The trace names the step.
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        playOneStep();
        expectAgreement();
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, AgreementTest, testing::Values("guided", "skipped", "veteran", "max"));

} // namespace
} // namespace brim
