/*
 * Checks how the protocol's records are written as bytes and as JSON, and how they are read back.
 * Exact bytes are fixed with expectForm, which goes both ways. Other tests feed decode false
 * counts and cut-off bodies, which must give defaults or shorter lists instead of an error. The
 * round trips send random objects of every listed message and record through both forms and
 * compare the results. Their generators have fixed seeds, so a failing object can be made again.
 */
#include "protocol/wire.h"

#include "platform/base/codec.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/item.h"
#include "protocol/json.h"
#include "protocol/map.h"
#include "protocol/player.h"
#include "protocol/randomMessage.h"
#include "protocol/records/BattleRallySide.h"
#include "protocol/records/EnhanceData.h"
#include "protocol/records/OtherSrvGangs.h"
#include "protocol/skin.h"

namespace brim::proto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string bytes(std::string hex) {
    std::erase(hex, ' ');
    return codec::fromHex(hex).value();
}

// The bytes are fixed in both directions, because a plain round trip would also pass if encode and
// decode shared the same mistake.
template <class T>
void expectForm(const T& object, const std::string& hex) {
    SCOPED_TRACE(T::kType.name);
    EXPECT_EQ(codec::toHex(encode(object)), codec::toHex(bytes(hex)));
    EXPECT_TRUE(decode<T>(bytes(hex)) == object);
}

TEST(Wire, WritesEachKindInItsWidthWithTheHighByteFirst) {
    expectForm(CSEchoReq{.i32 = 1, .strName = "test"}, "00000001 00000004 74657374");
    // A text's length counts its UTF-8 bytes, not its characters: three characters of three bytes
    // each give 9.
    expectForm(CSEchoReq{.i32 = -1, .strName = "星际舰"}, "ffffffff 00000009 e6989f e99985 e888b0");
    expectForm(SCErrorMsg{.nTrans = -1}, "00000000 ff 00000000 00 00000000");
    expectForm(SCDynamicSwitch{.nTypeHash = {4294967295, 2}}, "00000002 ffffffff 00000002");
    expectForm(ItemChangeItem{.nType = 1, .nID = 2, .nChangeTo = 1u << 31}, "00000001 00000002 80000000");
    expectForm(SResource{.vRes = {{.nValue = 7}}}, "01 00000007 00000000 00000000 00000000");
    // A count in two bytes, -2 in two bytes, then 35 zero bytes of two hex digits each for the
    // fields left at their defaults.
    expectForm(EnhanceData{.vItem = {{.id = -2}}}, "0001 fffe" + std::string(2 * (8 * 4 + 3), '0'));
}

// The alliances count in two bytes, an alliance's posts in one and its rank titles in four; the join conditions are
// one byte in the record and four in the request.
TEST(Wire, AnAllianceCountsEachOfItsListsInItsOwnWidth) {
    // The values from 1 to 11 differ, so each shows where its field stands and two swapped fields
    // can't pass unseen. Fields that are not set here still take their full width in zeros.
    expectForm(GAlianceInfo{.vAliances = {{._id = 1,
                                           .nMemMax = 2,
                                           .nMemNum = 3,
                                           .nFP = 4,
                                           .sLanguage = "en",
                                           .stGangName = {{{"a"}}},
                                           .nIcon = 5,
                                           .nJoinLevel = 6,
                                           .nJoinFP = 7,
                                           .bTurnOnJoinCond = 1,
                                           .nLeardPid = 8,
                                           .nMobaiToday = 9,
                                           .nMobaiSum = 10,
                                           .careerInfos = {{{.nCareerType = 2}}},
                                           .nTileNum = 11}}},
               "0001 00000001 0002 0003 00000004 00000002 656e 00000000 00000001 00000001 61 00000005 0006 00000007 01"
               " 00000000 00000000 00000000 00000000 00000008 0009 0000000a 01 00000002 00000000 000b");
    expectForm(CSModifyGangJoinConReq{.nFp = 1, .nCommandLevel = 2, .bTurnOnJoinCond = 1, .nType = 2},
               "00000001 00000002 00000001 00000002");
}

TEST(Wire, AListMayStandApartFromItsCount) {
    EXPECT_TRUE(encode(BattleRallySide{.nMaxCnt = 5, .nGangID = 9}).ends_with(bytes("00000005 00000000 00000009")));
    // The count 1 comes before nType 5, and the entry with nItemID 7 only after it, so the decoder
    // has to keep the count until it reaches the list.
    const SCUseItemResp answer = {.nType = 5, .vItems = {{.nItemID = 7}}};
    EXPECT_TRUE(encode(answer).starts_with(bytes("00000000 00000000 00000000 00000001 00000005 00000007")));
    EXPECT_TRUE(decode<SCUseItemResp>(encode(answer)) == answer);
}

TEST(Wire, AConditionalRecordIsThereExactlyWhenItsTestHolds) {
    expectForm(RMap_Obj{.nPos = 1, .nID = 2, .nType = 3}, "00000001 00000002 00000003");
    expectForm(OtherSrvGangs{}, "00000000");

    // The value of nType decides alone: the sender sets no flag record, yet the reader gets one,
    // and none of the other four.
    const auto flag = decode<RMap_Obj>(encode(RMap_Obj{.nType = ProtocolConst::RMAP_ITEM_TYPE_Flag}));
    EXPECT_TRUE(flag.flag && !flag.castle && !flag.mobai && !flag.throne && !flag.turret);

    // Here the test is on nID, and the bound itself is excluded. At ELITEMINEEXCLEMINID the elite
    // record is lost although it was set; one above, it arrives.
    const auto mineOfId = [](int id) { return decode<RMap_Res>(encode(RMap_Res{.nID = id, .eliteInfo = ResElite{}})); };
    EXPECT_FALSE(mineOfId(ProtocolConst::ELITEMINEEXCLEMINID).eliteInfo);
    EXPECT_TRUE(mineOfId(ProtocolConst::ELITEMINEEXCLEMINID + 1).eliteInfo);
}

TEST(Wire, RefusesToWrapANumberOrACount) {
    // A signed byte ends at 127, so 128 would come back as -128. A one-byte count has the same
    // limit.
    EXPECT_THROW(encode(CSAvatarOperReq{.nOperType = 128}), EncodeError);
    EXPECT_NO_THROW(encode(SResource{.vRes = std::vector<ResItem>(127)}));
    EXPECT_THROW(encode(SResource{.vRes = std::vector<ResItem>(128)}), EncodeError);
}

TEST(Wire, TrustsNoCountAndNoLength) {
    // With all its bits set, a count gives an empty list although an entry follows, and a text
    // length gives an empty text while the number before it is kept.
    EXPECT_THAT(decode<SCDynamicSwitch>(bytes("ffffffff 00000001")).nTypeHash, IsEmpty());
    EXPECT_EQ(decode<CSEchoReq>(bytes("00000001 ffffffff 7465")), CSEchoReq{.i32 = 1});

    // Ten bytes follow a count of more than two billion. They hold two whole entries of four
    // bytes, and the capacity shows that the claimed count reserves no room.
    const auto hashes = decode<SCDynamicSwitch>(bytes("7fffffff 00000001 00000002 0000")).nTypeHash;
    EXPECT_THAT(hashes, ElementsAre(1, 2));
    EXPECT_LE(hashes.capacity(), 2u);
}

TEST(Wire, AHalfEntryIsDroppedAndItsBytesAreNotReadAsLaterFields) {
    // The count promises two pairs, but only four bytes are left after {5, 6}. They go with the
    // lost entry; a later field that took them would be 1 and break the equality.
    EXPECT_TRUE(decode<SCPlayerInfoChange>(bytes("00000002 00000005 00000006 00000001")) ==
                (SCPlayerInfoChange{.vOnlines = {{5, 6}}}));
    // The second text claims two bytes and has one, so its entry is dropped whole and not
    // shortened to "B".
    EXPECT_THAT(decode<SCErrorMsg>(bytes("00000000 00 00000000 00 00000002 00000001 41 00000002 42")).paras,
                ElementsAre(EmailColumn{"A"}));
}

TEST(Wire, ALoginRecordCanBeCutAnywhere) {
    Random random(1);
    const std::string whole = encode(randomMessage(SCUserData::kType, random).get<SCUserData>());
    const std::string name = decode<SCUserData>(whole).stData.stBasic.strName;
    for (size_t length = 0; length < whole.size(); ++length) {
        const auto cut = decode<SCUserData>(whole.substr(0, length));
        // A cut may cost the name as a whole but never leave a part of it, and a number that isn't
        // complete stays 0.
        EXPECT_THAT(cut.stData.stBasic.strName, testing::AnyOf("", name));
        EXPECT_EQ(cut.nThroneOpenTimeStamp, 0);
    }
}

// Values of nType that bring a conditional record along. They are handed to randomMessage because
// a number drawn from the whole range would hardly ever hit one.
const std::array kConditions = {ProtocolConst::RMAP_ITEM_TYPE_Mobai, ProtocolConst::RMAP_ITEM_TYPE_Castle,
                                ProtocolConst::RMAP_ITEM_TYPE_Flag, ProtocolConst::RMAP_ITEM_TYPE_Throne,
                                ProtocolConst::RMAP_ITEM_TYPE_Turret};

TEST(Wire, EveryMessageSurvivesBytesAndJson) {
    Random random(2);
    for (const Type* type : Protocol::messages()) {
        SCOPED_TRACE(type->name);
        for (int round = 0; round < 4; ++round) {
            const Message sent = randomMessage(*type, random, kConditions);
            const std::string body = encode(*type, sent.object());

            Message received = Protocol::getReceive(type->id);
            decode(*type, received.objectToFill(), body);
            // The type is known only at run time here, so the JSON text serves for the comparison
            // in place of a typed ==.
            ASSERT_EQ(toJson(received).dump(), toJson(sent).dump());

            // The JSON goes through text and back, so whatever printing or parsing loses shows up
            // as different bytes.
            const Message parsed = messageFromJson(type->name, Json::parse(toJson(sent).dump()).value());
            ASSERT_EQ(encode(*type, parsed.object()), body);
        }
    }
}

// Some records travel in no message: mail bodies are JSON, and a few belong to the server alone.
TEST(Wire, EveryRecordSurvivesBytesAndJson) {
    Random random(3);
    // Without this floor, an empty or shrunken list would let the loop pass with little or nothing
    // checked.
    EXPECT_GT(Protocol::records().size(), 250u);
    for (const Type* type : Protocol::records()) {
        SCOPED_TRACE(type->name);
        for (int round = 0; round < 4; ++round) {
            const Message sent = randomMessage(*type, random, kConditions);
            const std::string bytes = encode(*type, sent.object());

            // Built from the type itself, because a record outside the messages can't be asked for
            // by id.
            Message received(*type);
            decode(*type, received.objectToFill(), bytes);
            ASSERT_EQ(toJson(received).dump(), toJson(sent).dump());

            Message parsed(*type);
            readJson(*type, parsed.objectToFill(), Json::parse(toJson(sent).dump()).value());
            ASSERT_EQ(encode(*type, parsed.object()), bytes);
        }
    }
}

TEST(ProtocolJson, ReadsWhatItCanOfAnything) {
    // The outer nCnt and the unknown key are ignored, the text "7" becomes the number 7, an array
    // where a number belongs leaves the default, and the stray 3 still makes an entry of defaults.
    const auto json = Json::parse(R"({"nCnt": 9, "vRewards": [{"nExlID": "7", "nCnt": []}, 3], "other": 1})");
    EXPECT_TRUE(fromJson<Rewords>(*json) == (Rewords{.vRewards = {{.nExlID = 7}, {}}}));
    EXPECT_TRUE(fromJson<Rewords>(Json("text")) == Rewords{});
}

TEST(ProtocolJson, AScriptedMessageMayNotMisspellAName) {
    EXPECT_THROW(messageFromJson("SCEcho", {}), std::exception);
    // Here an unknown key is an error, unlike in fromJson, and the text of the error gives its
    // path through the nested records.
    const auto json = Json::parse(R"({"stCD": {"vCDs": [{"_id": 1, "nAlltime": 5}]}})");
    EXPECT_THAT([&] { messageFromJson("SCCDData", *json); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("stCD.vCDs.nAlltime")));
}

} // namespace
} // namespace brim::proto
