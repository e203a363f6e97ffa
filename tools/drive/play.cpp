/*
 * Plays a journey file line by line and reports how it went. `play` runs it once through
 * `playOnce`, and again for each further size that the first run asked for. Each run has its own
 * `Journey` and its own picture folder. `runLines` turns exceptions into a failure text, and an
 * empty text means that nothing failed, which also holds for a journey that declared itself not
 * played.
 */
#include "tools/drive/play.h"

#include "platform/base/Files.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

struct Outcome {
    bool hasPassed;
    std::vector<Size> furtherSizes;
};

/// Empty, or where and why the journey failed.
std::string runLines(Journey& journey, const std::filesystem::path& file, bool isVerbose) {
    // Kept up to date as the run goes on, so that the handler below can tell where it stopped.
    std::string place = file.string();
    try {
        const auto script = files::readFile(file);
        if (!script)
            failWith("it can't be read");
        // Every line is copied before the first runs, so that the heap that a journey measures holds none of them.
        std::vector<std::pair<int, std::string>> lines;
        int number = 0;
        for (std::string_view line : split(*script, '\n')) {
            // Blank lines and comments are counted too, so the numbers agree with the file.
            ++number;
            if (line = trim(line); !line.empty() && !line.starts_with('#'))
                lines.emplace_back(number, line);
        }
        // Room for all lines now, so that the script does not reallocate while they run.
        journey.script.reserve(lines.size());
        for (auto& [at, line] : lines) {
            place = fmt::format("{}:{}: {}", file.string(), at, line);
            if (isVerbose)
                fmt::print("{}\n", place);
            // Moved in before it runs, so the script includes the line that fails.
            journey.script.push_back(std::move(line));
            journey.run(journey.script.back());
        }
        place = fmt::format("{}:{}: at the end", file.string(), number);
        journey.finish();
        return {};
    } catch (const NotPlayed& reason) {
        journey.notPlayed = reason.what();
        return {};
    } catch (const std::exception& error) {
        // The stack is asked for only once the client has started, as there is no stage before
        // that.
        return fmt::format("{}\n  {}\n  on stage: {}", place, error.what(),
                           journey.isStarted() ? describeStack() : "no client");
    }
}

Outcome playOnce(const std::filesystem::path& file, JourneyOptions options, bool isVerbose) {
    const auto began = std::chrono::steady_clock::now();
    const std::string size =
        (options.language.empty() ? "" : "@" + options.language) +
        (options.frameSize ? fmt::format("@{}x{}", options.frameSize->width, options.frameSize->height) : "");
    // For journeys/shop/buy.txt in "de" at 800x600 this adds "shop/buy@de@800x600". The path is
    // made absolute so that a bare file name has a folder too.
    options.out /= std::filesystem::absolute(file).parent_path().filename() / (file.stem().string() + size);

    Journey journey(options);
    journey.folder = file.parent_path();
    const std::string failure = runLines(journey, file, isVerbose);
    if (!journey.notPlayed.empty())
        fmt::print("not played {}{}: {}\n", file.string(), size, journey.notPlayed);
    else if (failure.empty())
        fmt::print("passed {}{} in {:.1f} s; pictures in {}\n", file.string(), size,
                   Seconds(std::chrono::steady_clock::now() - began).count(), options.out.string());
    else
        fmt::print("{}\n  see {}/failure.png and failure.txt\n", failure, options.out.string());
    journey.writeReport(failure);
    return {failure.empty(), journey.furtherSizes};
}

} // namespace

bool play(const std::filesystem::path& file, const JourneyOptions& options, bool isVerbose) {
    const Outcome first = playOnce(file, options, isVerbose);
    const auto passesAt = [&](Size size) {
        JourneyOptions further = options;
        further.frameSize = size;
        return playOnce(file, further, isVerbose).hasPassed;
    };
    // Further sizes are played only if the first run passed and no size was fixed, and the first
    // that fails ends them.
    return first.hasPassed && (options.frameSize || std::ranges::all_of(first.furtherSizes, passesAt));
}

} // namespace brim::drive
