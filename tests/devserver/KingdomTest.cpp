#include <gmock/gmock.h>

#include <memory>
#include <set>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "app/util/tiles.h"
#include "devserver/DevServer.h"
#include "devserver/core/World.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "protocol/json.h"
#include "protocol/map.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// What the seeded kingdom holds round the throne, gathered from area answers over it.
class Kingdom : public Owner {
public:
    Kingdom() {
        server.world().sending.connect(bind([this](const Account&, MessageView message) {
            if (const auto* answer = message.find<SCLoadRMapResp>())
                gather(answer->stInfo);
        }));
        account = &server.world().createAccount("phone");
    }

    /// Loads the areas over the square of that reach round the middle, by default the throne's court.
    void look(Tile middle = {500, 500}, int reach = 40) {
        for (int x = middle.x - reach; x <= middle.x + reach; x += 4)
            for (int y = middle.y - reach; y <= middle.y + reach; y += 4)
                server.world().handle(*account, CSLoadRMapReq{.nPos = Tile{x, y}.id()});
    }

    void gather(const RMap_LoadInfo& info) {
        for (const auto& base : info.vShip)
            bases.insert_or_assign(base.nPos, base);
        for (const auto& point : info.vRes) {
            small.insert(point.nPos);
            if (point.nID != kLargePoint && point.nID <= ELITEMINEEXCLEMINID)
                named.insert(point.nPos);
        }
        for (const auto& alien : info.vMons) {
            small.insert(alien.nPos);
            named.insert(alien.nPos);
        }
        for (const auto& object : info.vObj)
            if (object.nType == RMAP_ITEM_TYPE_Castle)
                castles.insert(object.nPos);
    }

    void forget() {
        bases.clear();
        small.clear();
        named.clear();
        castles.clear();
    }

    static double fromThrone(int tileId) {
        const Tile tile = utils::getPos(tileId);
        return std::hypot(tile.x - 500, tile.y - 500);
    }

    /// A name stands at the foot of its tile, where the flag of a point just below would rise over it: no point or
    /// alien stands in the four by four tiles of a base's ground and ring, from two left and two below its anchor to
    /// one right and one above, nor on the tile right above the anchor of a point or an alien with a name.
    void expectRingsClear() const {
        ASSERT_FALSE(named.empty());
        for (const int tile : small) {
            const Tile at = utils::getPos(tile);
            for (const auto& [anchor, base] : bases) {
                const Tile b = utils::getPos(anchor);
                EXPECT_FALSE(at.x >= b.x - 2 && at.x <= b.x + 1 && at.y >= b.y - 2 && at.y <= b.y + 1)
                    << "at " << at.x << "," << at.y << " by the base at " << b.x << "," << b.y;
            }
            EXPECT_FALSE(named.contains(Tile{at.x - 1, at.y - 1}.id()))
                << "under the name above " << at.x << "," << at.y;
        }
    }

    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    DevServer server{{.dataDir = files::writableFolder() / "kingdom-accounts"}};
    Account* account = nullptr;
    /// The point that covers four tiles.
    static constexpr int kLargePoint = 41;
    std::map<int, RMap_Ship> bases;
    /// Points and aliens; those of one tile, whose name stands at the foot of its tile.
    std::set<int> small, named, castles;
};

class KingdomTest : public testing::Test, public Kingdom {};

/// The throne's court, looked over once: a look asks for hundreds of areas, and the tests only read what came.
class CourtTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        kingdom = std::make_unique<Kingdom>();
        kingdom->look();
    }
    static void TearDownTestSuite() { kingdom.reset(); }

    static inline std::unique_ptr<Kingdom> kingdom;
};

TEST_F(CourtTest, TheCourtIsSeatedOnceEachClearOfTheThronesBuildings) {
    std::multiset<int> posts;
    for (const auto& [tile, base] : kingdom->bases) {
        if (base.nOfficer <= 0)
            continue;
        posts.insert(base.nOfficer);
        EXPECT_GE(Kingdom::fromThrone(tile), 9) << "office " << base.nOfficer;
        EXPECT_LT(Kingdom::fromThrone(tile), 40) << "office " << base.nOfficer;
        if (base.nOfficer == 1) {
            EXPECT_EQ(base.nGangID, 1101) << "the king is of the throne's alliance";
        }
    }
    EXPECT_EQ(posts, (std::multiset<int>{1, 11, 12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(CourtTest, NoPointOrAlienStandsAtACastlesFootOrUnderTheThrone) {
    ASSERT_FALSE(kingdom->castles.empty());
    std::vector<std::pair<int, int>> clear{{Tile{500, 500}.id(), 3}};
    for (const int castle : kingdom->castles)
        clear.emplace_back(castle, 2);
    for (const auto& [middle, reach] : clear)
        for (const int tile : kingdom->small) {
            const Tile a = utils::getPos(middle), b = utils::getPos(tile);
            EXPECT_FALSE(std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach)
                << "at " << b.x << "," << b.y << " by " << a.x << "," << a.y;
        }
}

TEST_F(CourtTest, NoPointOrAlienStandsInABasesRingOrUnderAnotherOnesName) {
    kingdom->expectRingsClear();
}

// The allies' bases that an alliance brings beside the player's clear their rings as a seeded base does.
TEST_F(KingdomTest, TheAlliesBasesThatAJoinBringsClearTheirRings) {
    const Tile home = utils::getPos(account->user.stData.stBasic.nBasePos);
    look(home, 12);
    const size_t before = small.size();
    server.runCommand("alliance-join 7 4");
    forget();
    look(home, 12);
    // Oren Vale, Mira Sollen, Dax Hollin, Petra Quill and Jory Anselm, at their places beside the player's base.
    for (const auto& [dx, dy] : {std::pair{4, 5}, {-3, 6}, {6, -4}, {-6, -2}, {2, -7}}) {
        const auto ally = bases.find(Tile{home.x + dx, home.y + dy}.id());
        ASSERT_NE(ally, bases.end()) << dx << "," << dy;
        EXPECT_EQ(ally->second.nGangID, 7);
    }
    EXPECT_LT(small.size(), before) << "some stood where the allies' bases came";
    expectRingsClear();
}

// Turning the throne's war on or off names only the state and its end: the holder's badge and plate stay.
TEST(KingdomCommands, ChangingTheThronesStateKeepsItsHolder) {
    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    DevServer server{{.dataDir = files::writableFolder() / "kingdom-commands"}};
    std::optional<RMap_Obj> throne;
    Owner owner;
    server.world().sending.connect(owner.bind([&](const Account&, MessageView message) {
        const Message received = messageFromJson(message.name(), toJson(message));
        if (const auto* answer = received.find<SCLoadRMapResp>())
            for (const auto& object : answer->stInfo.vObj)
                if (object.nType == RMAP_ITEM_TYPE_Throne)
                    throne = object;
    }));
    Account& account = server.world().createAccount("phone");
    server.world().logIn(account);
    server.world().handle(account, CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    ASSERT_TRUE(throne && throne->throne);
    const RMap_Throne before = *throne->throne;

    server.runCommand(R"(map-change 500,500 {"throne": {"nTipState": 3, "nToTime": 1772447400}})");
    ASSERT_TRUE(throne && throne->throne);
    EXPECT_EQ(throne->throne->nTipState, 3);
    EXPECT_EQ(throne->throne->nToTime, 1772447400);
    EXPECT_EQ(throne->throne->stInfo.nGangID, before.stInfo.nGangID);
    EXPECT_EQ(throne->throne->stInfo.sGangShortName, before.stInfo.sGangShortName);
    EXPECT_EQ(throne->throne->stInfo.sLeaderName, before.stInfo.sLeaderName);
    EXPECT_NE(before.stInfo.sGangShortName, "");
}

} // namespace
} // namespace brim::server
