/*
 * Times the decoding of a login record with long lists and holds it against the inflating of the
 * same bytes. A record is built once and encoded, and the encoded body is deflated. The two timed
 * works then start from ready inputs, so neither building nor encoding enters the ratio.
 */
#include "platform/base/Random.h"
#include "platform/base/codec.h"
#include "protocol/ProtocolConst.h"
#include "protocol/player.h"
#include "protocol/wire.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

using namespace ProtocolConst;

constexpr int kBuildingSlots = 55;
constexpr int kCampaignLevels = 192;
constexpr int kNow = 1'700'000'000;

/// A login record whose lists are as long as the game allows.
proto::SCUserData lateGameRecord() {
    // A constant seed keeps the record the same from run to run, so figures of different builds
    // stay comparable.
    Random random(1);
    const auto upTo = [&](int most) { return random.between(0, most); };
    proto::SCUserData login;
    proto::PlayerData& data = login.stData;
    data.stBasic = {.country = "US", .strName = "Commander Halloran", .strSignature = "Per aspera ad astra"};
    for (int i = 0; i < kBuildingSlots; ++i)
        data.stBuilding.vItem.push_back({.nLevel = 20 + upTo(10)});
    for (int i = 0; i < FORCE_MAX_NUM; ++i)
        data.stForce.vForce.push_back({.nExlID = 1001 + i, .nAlive = upTo(200000), .nInjured = upTo(5000)});
    for (int i = 0; i < TECH_UNIT_NUM; ++i)
        data.stTech.vTech.push_back({.nUnit = 101 + i, .nLevel = upTo(15)});
    for (int i = 0; i < SKILL_MAX_NUM; ++i)
        data.stSkill.vSkill.push_back({.nSkillID = 101 + i, .nLevel = upTo(10), .nUnlocked = 1});
    for (int i = 0; i < kCampaignLevels; ++i)
        data.stDun.vDuns.push_back({.nID = 110101 + i, .nStar = upTo(3)});
    for (int i = 0; i < TROOP_MAX_NUM; ++i)
        data.stTroop.vTroop.push_back({.nID = i, .nAllTime = upTo(9000), .stFM = {{{1001, 5000}, {1002, 800}}}});
    for (int i = 0; i < CD_MAX; ++i)
        login.stCD.vCDs.push_back(
            {._id = i, .nFunPos = upTo(60000), .nCurFinTime = upTo(900), .nAllTime = upTo(86400)});
    // The update times lie at or before `kNow`, by up to 9,000,000 seconds, which is about 104
    // days.
    for (int i = 0; i < ITEM_MAX_NUM; ++i)
        login.stItem.vItems.push_back({.nItemID = 11101 + i, .nCnt = upTo(500), .nUpdateTime = kNow - upTo(9000000)});
    return login;
}

FIGURES(protocol) {
    const std::string body = proto::encode(lateGameRecord());
    const std::string stream = codec::deflate(body);
    // Inflating yields the very bytes that decoding reads, so both works deal with the same amount
    // of data.
    const auto ms = medianMs(
        {[&] { proto::decode<proto::SCUserData>(body); }, [&] { codec::inflate(stream, PROTOMSG_MAX_LEN); }}, 301);
    // A ratio of 1 means that decoding may take as long as inflating. Were they 0.6 ms and 0.8 ms,
    // the figure would be 0.75.
    atMost("decoding a late-game login record, against inflating it", ms[0] / ms[1], 1, "x");
}

} // namespace
} // namespace brim::bench
