#include "app/data/countdown/CdMgr.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "tests/app/support/PlayerRun.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr Seconds kFrame = 1s / 60.0;

std::string loginFrameOf(std::string preset) {
    server::World world({.dataDir = files::writableFolder() / "accounts", .preset = std::move(preset)});
    std::string frame;
    world.sending.connect(unowned([&](const server::Account&, proto::MessageView message) {
        if (message.find<proto::SCUserData>())
            frame = proto::PacketBuffer::createCompressedPacket(message);
    }));
    world.logIn(world.createAccount("bench"));
    return frame;
}

FIGURES(playerState) {
    test::PlayerRun run;
    while (!run.global.appPreload().isDone()) {
    }

    const std::string frame = loginFrameOf("max");
    // Parses the packet anew on each call and reloads the managers before logging in.
    const auto takeIn = [&] {
        run.managers.reload();
        run.logIn(proto::PacketBuffer().parsePackets(frame).at(0).get<proto::SCUserData>());
    };
    // One run only, since a second would no longer be the first taking in.
    atMost("the first taking in of the largest account", medianMs({takeIn}, 1)[0], 16, "ms");

    for (int id = 1; id <= ProtocolConst::CD_MAX; ++id)
        cdMgr().init(proto::CDList{{{._id = id, .nAllTime = id}}});
    for (int id = 1; id <= ProtocolConst::TROOP_MAX_NUM; ++id)
        playerinfoMgr().nTroopdata[id] = OwnTroop::from({.nID = id, .nAllTime = id});
    // Steps the timers by hand, so ten seconds of game time, 600 * 1/60, pass without waiting.
    const size_t allocations = countAllocations([&] {
        for (int i = 0; i < 600; ++i)
            run.timers.update(kFrame);
    });
    atMost("allocations in 600 frames of 256 countdowns and 8 troops", static_cast<double>(allocations), 0);
}

} // namespace
} // namespace brim::bench
