/*
 * Checks reading, writing and comparing JSON values, above all at the edges: missing members,
 * numbers out of range, broken texts and bytes that are not UTF-8.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

namespace brim {
namespace {

TEST(Json, ReadsWhatIsThereAndFallsBackOnTheRest) {
    const Json json = *Json::parse(R"({"Ret": "3", "Servers": ["a:1"], "id": 9007199254740993, "big": 1e300,
                                       "cancel": 0, "found": false, "gone": null})");
    EXPECT_EQ(json["Ret"].asInt(), 3);
    EXPECT_EQ(json["Servers"][0].asString(), "a:1");
    // This is 2^53 + 1, which a double cannot hold, so the digits must be kept as written. It does
    // not fit an int either, and the next line gets the fallback.
    EXPECT_EQ(json["id"].asString(), "9007199254740993");
    EXPECT_EQ(json["id"].asInt(-1), -1);
    EXPECT_EQ(json["big"].asInt64(-1), -1);
    EXPECT_EQ(json["Servers"][7]["port"].asInt(80), 80);
    // A zero counts as set but false does not, and a null member counts as absent.
    EXPECT_TRUE(json["cancel"].isSet());
    EXPECT_FALSE(json["found"].isSet());
    EXPECT_FALSE(json.contains("gone"));
}

TEST(Json, RefusesMalformedAndBottomlessTexts) {
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "{\"a\":\xff}",
                                                            std::string(50'000, '[') + std::string(50'000, ']')})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
}

TEST(Json, CarriesEveryByteAlsoWhenNestedAsText) {
    // The 256 single bytes are not valid UTF-8 together. They serve as key and as value and are
    // escaped twice, once for each level of text.
    std::string bytes = "星\U0010FF80\U0010FFFF";
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string outer = Json::object({{"s", Json::object({{bytes, bytes}}).dump()}}).dump();
    const auto inner = Json::parse(Json::parse(outer).value()["s"].asString());
    EXPECT_EQ(inner.value()[bytes].asString(), bytes);
    EXPECT_EQ(Json::parse("\"caf\xe9\"").value().asString(), "caf\xe9");
}

TEST(Json, WritesMembersInTheirOrderButComparesWithoutIt) {
    Json json;
    json.set("z", 1);
    json.set("a", Json::array()).push("星");
    // Setting a member again replaces its value but keeps its place, so z is still written before
    // a. In the comparison below, true and 1 differ.
    json.set("z", true);
    EXPECT_EQ(json.dump(), R"({"z":true,"a":["星"]})");
    EXPECT_TRUE(json == Json::parse(R"({"a":["星"],"z":true})").value());
    EXPECT_FALSE(json == Json::parse(R"({"a":["星"],"z":1})").value());
}

} // namespace
} // namespace brim
