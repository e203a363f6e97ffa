/*
 * Takes the settings file through whole cycles of saving and starting again. Most tests write with
 * one LocalSaveData and read back through the fresh one in restart(), so that what they compare
 * has come from the disk and not from memory. Others overwrite the file between the two, or kill a
 * process that is saving it. The last test needs no file: it checks how BuildSettings takes its
 * assignments.
 */
#include "app/config/LocalSaveData.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/codec.h"

namespace brim {
namespace {

std::filesystem::path file() {
    return files::writableFolder() / "hux.config";
}

// Returns only the settings part of the object, which is what the tests compare with a plain
// LocalSettings.
LocalSettings restart() {
    LocalSaveData saved;
    saved.initGameData();
    return saved;
}

TEST(LocalSaveData, AFirstStartWritesExactlyTheDefaults) {
    restart();
    const std::string bytes = files::readFile(file()).value();
    // Four characters of signature come first, then a JSON envelope: "s" holds the payload and "h"
    // the digest of payload and salt together. The payload is JSON again, and its "data" is the
    // encrypted text of the settings.
    ASSERT_TRUE(bytes.starts_with("=QP="));
    const Json envelope = Json::parse(bytes.substr(4)).value();
    const std::string payload = envelope["s"].asString();
    EXPECT_EQ(envelope["h"].asString(), codec::md5(payload + BuildSettings().settingsSalt));
    const std::string plain = codec::xxteaDecrypt(Json::parse(payload).value()["data"].asString(), "vuq").value();
    EXPECT_EQ(Json::parse(plain), Json::parse(R"({"nGuideID": 1, "joinAllaince": 0, "endGuide": 0, "Seq": 0,
        "soundSfx": 1, "soundBg": 1, "isAutoTranslate": true, "gateServerType": 3})"));
}

TEST(LocalSaveData, ComesBackAfterARestartUntilItIsRemoved) {
    LocalSaveData saved;
    saved.nGuideID = 22;
    saved.Seq = 5;
    saved.soundBg = 0;
    saved.isNotShowVIPInfo = false;
    saved.curSearch = {{1, 4}, {6, 12}};
    // The quote and the byte that is no valid UTF-8 must both survive the JSON inside the file.
    saved.userToken = "tok\"en\xff";
    saved.connectSuccessServer = {"::1", 9000};
    saved.save();

    LocalSettings expected = saved;
    // A start changes two of the saved values: 22 goes on to 23, and Seq falls from 5 to 0. The
    // rest comes back as it was.
    expected.nGuideID = 23;
    expected.Seq = 0;
    EXPECT_EQ(restart(), expected);

    saved.removeAccountCacheFile();
    EXPECT_EQ(restart(), LocalSettings());
}

TEST(LocalSaveData, ADamagedFileGivesTheDefaultsAndIsReplaced) {
    LocalSaveData saved;
    saved.userToken = "secret";
    saved.save();
    const std::string good = files::readFile(file()).value();
    EXPECT_EQ(good.find("secret"), good.npos);
    std::string wrongDigest = good;
    // Changes one character past the signature, so the file keeps its length and its start.
    wrongDigest[12] ^= 1;

    // In turn: an empty file, one cut in half, one changed character, a signed list where an
    // object belongs, and an unsigned object with junk for data.
    for (const std::string& bad : {std::string(), good.substr(0, good.size() / 2), wrongDigest, std::string("=QP=[]"),
                                   std::string(R"({"data": "junk"})")}) {
        ASSERT_TRUE(files::writeAtomically(file(), bad));
        EXPECT_EQ(restart(), LocalSettings());
        EXPECT_NE(files::readFile(file()), bad);
    }

    // Writes the bare payload, with neither signature nor envelope around it.
    ASSERT_TRUE(files::writeAtomically(file(), Json::parse(good.substr(4)).value()["s"].asString()));
    EXPECT_EQ(restart().userToken, "secret") << "a file without the signature has no digest to check";
}

TEST(LocalSaveData, BeingKilledDuringASaveLeavesTheOldFileOrTheNew) {
    LocalSaveData saved;
    saved.initGameData();
    saved.nGuideID = 7;
    saved.save();
    for (int round = 1; round <= 20; ++round) {
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        // Only the child enters this loop, and it never leaves: it saves 7 and 8 by turns until
        // the signal ends it, so it cannot run on into the rest of the test.
        while (saver == 0) {
            saved.nGuideID = saved.nGuideID == 7 ? 8 : 7;
            saved.save();
        }
        // The wait grows from 0.5 ms to 10 ms over the rounds, so that the kill falls at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 500));
        kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it could still be writing.
        waitpid(saver, nullptr, 0);
        saved.initGameData();
        EXPECT_TRUE(saved.nGuideID == 7 || saved.nGuideID == 8) << saved.nGuideID;
    }
}

TEST(BuildSettings, TakesAssignmentsAndPortals) {
    BuildSettings settings;
    settings.assign("debugLevel=2");
    // The value has an equals sign of its own, so only the first one divides name from value.
    settings.assign("inviteEndpoint=http://localhost/?a=b");
    settings.usePortals({"one", "two"});
    EXPECT_EQ(settings.debugLevel, 2);
    EXPECT_EQ(settings.inviteEndpoint, "http://localhost/?a=b");
    EXPECT_EQ(settings.portals(-4).size(), 2u);
    // A level out of range, a name without a value and an unknown name.
    for (const char* wrong : {"debugLevel=3", "debugLevel", "colour=red"})
        EXPECT_ANY_THROW(settings.assign(wrong));
}

} // namespace
} // namespace brim
