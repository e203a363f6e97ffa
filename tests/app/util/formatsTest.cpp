/*
 * Checks the exact text that numbers, dates, durations, ages and query strings are turned into,
 * and which names are accepted. The formatters take no language argument: they follow
 * systemLanguage of the GlobalVar that a test creates, so the tests assign it before each group of
 * expectations. Most cases are pairs of produced and wanted text run through one helper.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/language.h"
#include "app/config/text.h"
#include "app/util/http.h"
#include "app/util/names.h"
#include "app/util/numbers.h"
#include "app/util/times.h"

namespace brim::utils {
namespace {

using Cases = std::vector<std::pair<std::string, std::string_view>>;

void expectAll(const Cases& cases) {
    for (const auto& [got, wanted] : cases)
        EXPECT_EQ(got, wanted);
}

TEST(Formats, Numbers) {
    // Fractions are cut off, not rounded, so 999999 stays 999K and -19999 gives -19.9K.
    // 4294967296.9 lies beyond 32 bits and must not wrap.
    expectAll({
        {thousands(999), "999"},
        {thousands(-123456), "-123,456"},
        {thousands(4294967296.9), "4,294,967,296"},
        {abbreviate(999.9), "999"},
        {abbreviate(1000), "1K"},
        {abbreviate(2300), "2.3K"},
        {abbreviate(-19999), "-19.9K"},
        {abbreviate(999999), "999K"},
        {abbreviate(2147483647), "2.1B"},
        {perMille(120), "12%"},
        {perMille(125), "12.5%"},
        {perMilleWithDecimal(120), "12.0%"},
    });
}

TEST(Formats, NumbersAndDaysAreWrittenAsEachLanguageWritesThem) {
    GlobalVar run;
    run.systemLanguage = "de";
    EXPECT_EQ(thousands(-1234567), "-1.234.567");
    run.systemLanguage = "ru";
    // Russian groups are split by no-break spaces (U+00A0), so an ordinary space here would fail.
    EXPECT_EQ(thousands(1234567), "1\u00a0234\u00a0567");
    EXPECT_EQ(durationText(49h + 1s), "2д 01:00:01");
    // The standard date names its day and month in English: elsewhere it is written in figures.
    EXPECT_EQ(dateAndTimeText(1457341500), "2016-3-7 09:05:00");
    run.systemLanguage = "en";
    EXPECT_EQ(dateAndTimeText(1457341500), "Mon Mar 7 09:05:00 2016");
    for (const auto& [language, mark] : {std::pair{"de", ','}, {"ru", ','}, {"fr", ','}, {"ja", '.'}, {"tw", '.'}}) {
        run.systemLanguage = language;
        // The parentheses matter: braces would build a string of two characters, the one with code
        // 1 and the mark.
        const std::string point(1, mark);
        // The wanted strings are temporaries that a string_view only refers to. They live until
        // this call ends, so the list cannot be moved into a variable first.
        expectAll({
            {abbreviate(2300), "2" + point + "3K"},
            {abbreviate(-19999), "-19" + point + "9K"},
            {perMille(125), "12" + point + "5%"},
            {perMilleWithDecimal(120), "12" + point + "0%"},
            {shownNumber(1.25), "1" + point + "25"},
            {shownNumber(300), "300"},
        });
    }
    // A price beside an item's name reads the same way as the amount in that name.
    for (const std::string_view language : kLanguages) {
        run.systemLanguage = language;
        // Compares the name with the grouping of the current language, so a translation that
        // writes 10,000 with another separator fails, and the message tells which one.
        EXPECT_NE(getText("items_name_11101").find(thousands(10000)), std::string::npos) << language;
    }
}

TEST(Formats, DurationsAndAges) {
    constexpr double kNow = 1457341500; // 2016-3-7 09:05:00 UTC
    // Ages use the distance from now, so a time ahead also reads as "ago", and partial units are
    // dropped: 7199 seconds is 1h. An hour exactly is still 60m, while 3601 seconds leaves 1/60 of
    // a minute after the hour.
    expectAll({
        {durationText(-5), "00:00:00"},
        {durationText(86399.9), "23:59:59"},
        {durationText(49h + 1s), "2d 01:00:01"},
        {toConvertoTimeStr(90), "1.5m"},
        {toConvertoTimeStr(3600), "60m"},
        {toConvertoTimeStr(3601), "1hour 0.016666666666667minutes"},
        {toConvertoTimeStr(9000), "2hour 30minutes"},
        {localTime(kNow)->dateText(), "2016-3-7"},
        {localTime(kNow)->timeText(), "09:05:00"},
        {getTimeStr(kNow - 59, kNow), "Just now"},
        {getTimeStr(kNow + 7199, kNow), "1h ago"},
        {getTimeStr(kNow - 86400, kNow), "3-6"},
        {computeOffsetStrTime(kNow - 59, kNow), "1 m ago"},
        {computeOffsetStrTime(kNow - 60, kNow), "1m ago"},
        {computeOffsetStrTime(kNow - 90, kNow), "1m ago"},
        {computeOffsetStrTime(kNow + 60, kNow), "1m ago"},
        {computeOffsetStrTime(kNow - 7199, kNow), "1h ago"},
        {computeOffsetStrTime(kNow - 25 * 3600, kNow), "1d ago"},
        {countdownSeconds(3.5), ":03:"},
        {countdownSeconds(-0.01), "00"},
        {countdownHundredths(3.25), "25"},
    });
    // A time too large for a calendar date gives no value instead of a wrong date.
    EXPECT_FALSE(localTime(1e300));
}

TEST(Formats, Queries) {
    const std::string url = withQuery("http://host/getserip?", {{"token", "a&b=c d"}, {"devid", ""}});
    // Reserved characters in a value are percent-encoded, so the "&" and "=" inside the token
    // cannot split it. An empty value keeps its "=".
    EXPECT_EQ(url, "http://host/getserip?&token=a%26b%3Dc%20d&devid=");
    EXPECT_EQ(withoutQueryValues(url), "http://host/getserip?&token&devid");
}

TEST(Names, AreCheckedByteForByte) {
    using enum NameCheck;
    // Lengths are counted in bytes: seven Japanese characters of 3 bytes make 21, one over the
    // limit of 20. The bad UTF-8 covers a stray continuation byte, an overlong "<" (C0 BC), a cut
    // sequence, a surrogate (ED A0 80) and a code point above U+10FFFF (F4 90 80 80).
    const std::pair<std::string_view, NameCheck> cases[] = {
        {"Ab_9", Valid},
        {"日本語", Valid},
        {"abcdefghijklmnopqrst", Valid},
        {"ab", TooShort},
        {"abcdefghijklmnopqrstu", TooLong},
        {"日本語日本語日", TooLong},
        {"a b", BadCharacter},
        {"a\nb", BadCharacter},
        {"abc\x80", BadCharacter},
        {"abc<\x80", BadCharacter},
        {"abc\xc0\xbc", BadCharacter},
        {"abc\xe6\x97", BadCharacter},
        {"abc\xed\xa0\x80", BadCharacter},
        {"abc\xf4\x90\x80\x80", BadCharacter},
    };
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(checkName(name), verdict) << name;
}

} // namespace
} // namespace brim::utils
