/*
 * Seals a small patch with a fresh key pair and checks that `PatchArchive::open` gives the same
 * files back, or the right error for a wrong key, changed or shortened bytes, or a file name that
 * leads out of the folder. The last test reads the zip layer directly, without a signature.
 */
#include "app/util/PatchArchive.h"

#include <gtest/gtest.h>

#include "platform/base/signature.h"

namespace brim {
namespace {

class PatchArchiveTest : public testing::Test {
protected:
    std::optional<PatchError> errorOf(std::string_view bytes) const { return errorOf(bytes, publicKey); }
    static std::optional<PatchError> errorOf(std::string_view bytes, std::string_view key) {
        const auto opened = PatchArchive::open(bytes, key);
        // Index 0 is the opened archive, so success becomes an empty optional.
        return opened.index() == 0 ? std::nullopt : std::optional(std::get<PatchError>(opened));
    }

    // Must be declared before `publicKey`, which is computed from it as the members are
    // initialised in order.
    const std::string privateKey = signature::makePrivateKey();
    const std::string publicKey = signature::publicKeyOf(privateKey);
    // Edge cases in one patch: a long repetitive file, an empty one, and a name that starts with
    // two dots without being a parent folder, whose content looks like the start of a zip's end
    // record.
    const PatchArchive patch{7, {{"ui/a.layout", std::string(5000, 'a')}, {"empty", ""}, {"..b", "PK\5\6"}}};
};

TEST_F(PatchArchiveTest, OpensWhatWasSealed) {
    const auto opened = std::get<PatchArchive>(PatchArchive::open(patch.seal(privateKey), publicKey));
    EXPECT_EQ(opened.revision, 7);
    EXPECT_EQ(opened.files, patch.files);
}

TEST_F(PatchArchiveTest, TrustsOneKeyAndEveryByte) {
    const std::string sealed = patch.seal(privateKey);
    EXPECT_EQ(errorOf(patch.seal(signature::makePrivateKey())), PatchError::Signature);
    EXPECT_EQ(errorOf(sealed, ""), PatchError::Signature);
    // Each sampled offset is tried twice, with one bit flipped there and with the data cut off
    // there.
    for (size_t at = 0; at < sealed.size(); at += 7) {
        std::string changed = sealed;
        changed[at] ^= 1;
        EXPECT_EQ(errorOf(changed), PatchError::Signature) << at;
        EXPECT_EQ(errorOf(sealed.substr(0, at)), PatchError::Signature) << at;
    }
}

TEST_F(PatchArchiveTest, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"../a", "a/../../b", "/etc/a", "a//b", "./a", "..\\a", "c:a", "a\nb", "..", ""})
        EXPECT_EQ(errorOf(PatchArchive{7, {{name, "x"}}}.seal(privateKey)), PatchError::Content) << name;
}

TEST_F(PatchArchiveTest, ADamagedOrOversizedZipIsNotRead) {
    const std::string archive = zip::write(patch.files);
    // The limit counts unpacked bytes and is inclusive: 5000 + 0 + 4 = 5004.
    EXPECT_FALSE(zip::read(archive, 5003));
    EXPECT_EQ(zip::read(archive, 5004), patch.files);
    // Damage may make the read fail, which counts as no files; whatever it does return under a
    // known name must be unchanged.
    for (size_t at = 0; at < archive.size(); ++at) {
        std::string changed = archive;
        changed[at] = '\xff';
        // Names and dates have no checksum, but no content comes out wrong.
        for (const auto& [name, bytes] : zip::read(changed, 10'000).value_or(zip::Files()))
            EXPECT_TRUE(!patch.files.contains(name) || patch.files.at(name) == bytes) << at;
    }
}

} // namespace
} // namespace brim
