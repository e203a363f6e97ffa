/*
 * Checks the way from a text key to the sentence on screen: choosing the language, finding the
 * template in that language's table and filling its holes. The language is read from the GlobalVar
 * that is alive, so a test declares one and changes its systemLanguage. Filling is tested on its
 * own first, since getText passes its further arguments on to the template.
 */
#include "app/config/text.h"

#include <gmock/gmock.h>

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/config/language.h"
#include "platform/base/Files.h"
#include "platform/base/codec.h"
#include "tests/support/ExpectedErrors.h"

namespace brim {
namespace {

TEST(FormatText, FillsAnyHoleWithAnyValue) {
    // The value's type need not match the hole: 2.9 in %d is cut to 2, and -0.5 gives 0 without a
    // sign. A hole without a value becomes empty, and spare values are ignored. Widths count
    // characters, not bytes, so "é" gets three spaces in %4s. A call with no values returns the
    // template untouched, "%%" included.
    const std::pair<std::string, std::string_view> cases[] = {
        {formatText("%s has %d", std::string("Ann"), 7), "Ann has 7"},
        {formatText("%d of %s", "seven", 1.5), "seven of 1.5"},
        {formatText("%d %d %d", 2.9, -0.5, 1e15), "2 0 1000000000000000"},
        {formatText("%s and %s!", "one"), "one and !"},
        {formatText("%d", 1, 2, 3), "1"},
        {formatText("[%03d] [%-4s] [%4s] [%+d] [%05.1f] [%.3d]", -7, "ab", "é", 5, 2.25f, 4),
         "[-07] [ab  ] [   é] [+5] [002.2] [004]"},
        {formatText("%f %.2s", 1, "日本語"), "1.000000 日本"},
        {formatText("%d%% is 50% done, %n %", 50), "50% is 50% done, %n %"},
        {formatText("%s %s", "%s", "x"), "%s x"},
        {formatText("100%% %s"), "100%% %s"},
    };
    for (const auto& [got, wanted] : cases)
        EXPECT_EQ(got, wanted);
    // A width too long for an int must neither overflow nor fill memory with padding.
    EXPECT_LT(formatText("%99999999999999999999d", 1).size(), 100u);
}

/// In a sentence read from the right, a name keeps its own direction whole; figures, and every template read from the
/// left, are filled in as they are.
TEST(FormatText, SetsNamesApartInSentencesReadFromTheRight) {
    // U+2068 and U+2069 open and close an isolate. Holes that touch, as in "%s%s", share one pair,
    // so "[ORB]" and "Rex" stay together. "12:30" and "+5%" hold no letters and get none, nor does
    // a value with a line break. The template's direction decides, not the value's, so "كريم"
    // stays bare in the English sentence.
    const std::pair<std::string, std::string_view> cases[] = {
        {formatText("منح الملك %s إلى %s.", "[ORB]Rex<", "كريم"),
         "منح الملك \u2068[ORB]Rex<\u2069 إلى \u2068كريم\u2069."},
        {formatText("ﻻ %s", "Rex"), "ﻻ \u2068Rex\u2069"},
        {formatText("منح %s إلى %s%s؟", "x", "[ORB]", "Rex"), "منح \u2068x\u2069 إلى \u2068[ORB]Rex\u2069؟"},
        {formatText("לך %s %d %s", "12:30", 7, "+5%"), "לך 12:30 7 +5%"},
        {formatText("يسيطر %s", "two\nlines"), "يسيطر two\nlines"},
        {formatText("King %s, %s", "[ORB]Rex", "كريم"), "King [ORB]Rex, كريم"},
        {formatText("[%s]%s", "ORB", "Rex"), "[ORB]Rex"},
    };
    for (const auto& [got, wanted] : cases)
        EXPECT_EQ(got, wanted);
}

TEST(FormatText, WritesAgainIntoTheRoomItKept) {
    std::string text;
    formatTextInto(text, "Protected for %s, kingdom #%d", "01:02:03", 12);
    EXPECT_EQ(text, "Protected for 01:02:03, kingdom #12");
    // The second text is as long as the first, so an unchanged address shows that the string's
    // buffer was used again.
    const char* const room = text.data();
    formatTextInto(text, "Protected for %s, kingdom #%d", "01:02:02", 12);
    EXPECT_EQ(text, "Protected for 01:02:02, kingdom #12");
    EXPECT_EQ(text.data(), room);
    formatTextInto(text, "100%% %s");
    EXPECT_EQ(text, "100%% %s");
}

TEST(GetText, MarksWhatItLacks) {
    // " ", "-1" and the number -1 stand for no text: they give an empty string and report no
    // error, unlike the empty key below.
    EXPECT_EQ(getText(" ") + getText("-1") + getText(-1), "");
    const test::ExpectedErrors errors;
    EXPECT_EQ(getText(std::string("no_such") + "_key"), "NO_LOC(no_such_key)");
    EXPECT_EQ(getText(std::string()), "NO_LOC()");
    EXPECT_EQ(errors.messages().size(), 2u);
}

TEST(GetText, FollowsTheLanguageAndItsPatch) {
    const std::string key = "mail_timelable_hour";
    // The patch holds three rows: the hour text under its key's CRC, "-1" for key 12, and the one
    // that main_basedefense finds. A row of "-1" counts as present but empty, hence EMPTY_LOC
    // rather than NO_LOC.
    ASSERT_TRUE(files::writeAtomically(
        files::patchFolder() / "app/bin/text_de.table",
        fmt::format("head = {{txt=1,TEXT_LN={{}}}}\nrows = {{\n[{}]={{\"vor %d Std.\",head=head}},\n"
                    "[{}]={{\"-1\",head=head}},\n[2658484745]={{\"Abwehr\",head=head}},\n}}\nreturn head, rows\n",
                    codec::crc32(key), codec::crc32("12"))));
    // Releasing comes after the file is written, so that the next lookup loads the patch; the
    // release at the end keeps the German rows from later tests.
    releaseTextTables();
    GlobalVar run;
    EXPECT_EQ(getText(key, 3), "3h ago");
    run.systemLanguage = "de";
    EXPECT_EQ(getText(key), "vor %d Std.");
    EXPECT_EQ(getText("main_basedefense"), "Abwehr");
    EXPECT_EQ(getText(12), "EMPTY_LOC(12)");
    // A language that is not a known code must fall back to English and never become part of a
    // file path.
    run.systemLanguage = "../../de";
    EXPECT_EQ(getText(key, 3), "3h ago");
    releaseTextTables();
}

TEST(GetText, EveryLanguageHasEveryKey) {
    GlobalVar run;
    for (const std::string_view language : kLanguages) {
        run.systemLanguage = language;
        EXPECT_TRUE(hasText("mail_timelable_now")) << language;
    }
}

TEST(Language, IsTheServersElseTheSavedElseTheDevices) {
    // The server's language wins and is saved, as "th" is. An unknown one such as "../x" is passed
    // over for the saved "fr". An unknown saved "nl" gives way to the device's "de" but stays
    // saved. Arabic is taken from the save, yet a device set to it gets "en".
    const struct {
        std::string_view device, country, saved, server, current, savedAfter;
    } cases[] = {
        {"zh", "CN", "", "", "cn", ""},         {"zh", "TW", "", "", "tw", ""},
        {"in", "ID", "", "", "id", ""},         {"ar", "EG", "", "", "en", ""},
        {"de", "DE", "ar", "", "ar", "ar"},     {"de", "DE", "fr", "th", "th", "th"},
        {"de", "DE", "fr", "../x", "fr", "fr"}, {"de", "DE", "nl", "", "de", "nl"},
    };
    for (const auto& given : cases) {
        GlobalVar run;
        LocalSaveData saved;
        run.LanguageCode = utils::getLanguageCode(given.device, given.country);
        saved.systemLanguage = given.saved;
        utils::initLanguageCode(given.server);
        EXPECT_EQ(run.systemLanguage, given.current);
        EXPECT_EQ(saved.systemLanguage, given.savedAfter);
    }
}

} // namespace
} // namespace brim
