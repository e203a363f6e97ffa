#include <gmock/gmock.h>

#include <map>

#include "protocol/ProtocolConst.h"
#include "protocol/change.h"
#include "protocol/commander.h"
#include "protocol/equip.h"
#include "tables/equipment_equip.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr int kPower = 6001;
constexpr int kFirstPart = 6002, kLastPart = 6007, kEquipmentPower = 6007;

class CommandersTest : public WorldFixture {
protected:
    CommandersTest() : WorldFixture("commanders-accounts") {}

    /// The attributes of the player's own profile, by id.
    std::map<int, int> ownAttributes() {
        sent.clear();
        world->handle(*account, CSCheckCommanderInfoReq{.pid = account->user.stData.stBasic.pid, .nResPos = 0});
        const auto profiles = take<SCOtherCommanderInfoResp>();
        EXPECT_EQ(profiles.size(), 1u);
        std::map<int, int> values;
        for (const CommanderAttrItem& attribute :
             profiles.empty() ? std::vector<CommanderAttrItem>{} : profiles[0].attrs.vAttr)
            values[attribute.nExclID] = attribute.nValue;
        return values;
    }

    int idOf(int itemId) const { return std::ranges::find(account->user.stEquip.vEqp, itemId, &eqpData::nExclID)->nID; }
};

int sumOfParts(const std::map<int, int>& attributes) {
    int sum = 0;
    for (int part = kFirstPart; part <= kLastPart; ++part)
        sum += attributes.at(part);
    return sum;
}

TEST_F(CommandersTest, ThePowersPartsAddUpToItAndFollowWhatTheCommanderWears) {
    const auto before = ownAttributes();
    const int power = account->user.stData.stBasic.nFP;
    EXPECT_EQ(before.at(kPower), power);
    EXPECT_EQ(sumOfParts(before), power);
    // The veteran has a commander's level, buildings, research, a fleet, defences and two pieces on.
    for (int part = kFirstPart; part <= kLastPart; ++part)
        EXPECT_GT(before.at(part), 0) << part;

    // A weapon of quality 3 in place of one of quality 2 brings its power, and the client hears of the new power.
    const auto& weapons = table::equipment_equip::get(60011);
    const auto& better = table::equipment_equip::get(60021);
    const int gain = better.power3() - weapons.power2();
    ASSERT_GT(gain, 0);
    world->handle(*account, CSEquipOnReq{.nEqpID = idOf(600213), .nSlot = 0});
    const std::vector<Message> sentBefore = sent;
    const auto changes = take<SCPlayerInfoChange>();
    const auto worn = ownAttributes();
    EXPECT_EQ(worn.at(kEquipmentPower), before.at(kEquipmentPower) + gain);
    EXPECT_EQ(worn.at(kPower), power + gain);
    EXPECT_EQ(sumOfParts(worn), power + gain);
    bool isTold = false;
    for (const auto& change : changes)
        for (const auto& online : change.vOnlines)
            isTold |= online.nType == PlayInfoChange_FP && online.nChangeTo == power + gain;
    EXPECT_TRUE(isTold);
    // And the gain, which the top bar counts up by.
    EXPECT_EQ(messagesOf<SCNotfyFPChange>(sentBefore).size(), 1u);
    EXPECT_EQ(messagesOf<SCNotfyFPChange>(sentBefore).at(0).nAddFP, gain);

    // Taking it off takes its power away.
    world->handle(*account, CSEquipOffReq{.nSlotID = 0});
    const auto bare = ownAttributes();
    EXPECT_EQ(bare.at(kPower), power - weapons.power2());
    EXPECT_EQ(sumOfParts(bare), bare.at(kPower));
}

} // namespace
} // namespace brim::server
