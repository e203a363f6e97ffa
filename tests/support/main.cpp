/*
 * Runs the googletest suite with a writable folder that is emptied as each test starts, and turns
 * problems that reach the error handler into test failures. With `--file NAME` it first narrows
 * the filter to the tests whose source path ends in NAME, and stops with status 1 if there are
 * none.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace brim {
namespace {

/// Gives each test an empty writable folder.
class FreshFolder : public testing::EmptyTestEventListener {
public:
    ~FreshFolder() override { std::filesystem::remove_all(_folder); }

    void OnTestStart(const testing::TestInfo&) override {
        std::filesystem::remove_all(_folder);
        _fileSystem.setWritable(_folder);
    }

private:
    // Declared before `_fileSystem`, which is built from it. The process id keeps test programs
    // that run side by side out of each other's folders.
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / fmt::format("brimwold-test-{}", getpid());
    FileSystem _fileSystem{files::defaultResourceFolder(), _folder};
};

/// Narrows the run to the tests that one source file defines, and says whether there are any.
bool selectTestsOf(std::string_view file) {
    std::string filter;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            if (const auto& test = *suite.GetTestInfo(t); std::string_view(test.file()).ends_with(file))
                filter += fmt::format("{}.{}:", suite.name(), test.name());
    }
    GTEST_FLAG_SET(filter, filter);
    return !filter.empty();
}

} // namespace
} // namespace brim

int main(int argc, char** argv) {
    using namespace brim;
    // googletest takes its own flags out of the arguments, so this comes before they are counted.
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && argv[1] == std::string_view("--file") && !selectTestsOf(argv[2])) {
        logError("no test is defined in {}", argv[2]);
        return 1;
    }
    setLogLevel(LogLevel::Warn);
    const ErrorHandler failTheTest([](const Problem& problem) { ADD_FAILURE() << problem.message; });
    FreshFolder folder;
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&folder);
    const int status = RUN_ALL_TESTS();
    // The list deletes the listeners it still holds, but this one is on the stack, so it is taken
    // back first.
    listeners.Release(&folder);
    return status;
}
