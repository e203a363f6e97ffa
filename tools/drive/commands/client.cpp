/*
 * Commands that set up a run of the game, move its time on and wrap other commands. They share the
 * journey, which holds the sizes, settings, patience and records that they change. Those that set
 * the frame size, the settings or the gate servers must come before the start; `within`, `repeat`
 * and `expect-failure` hand the text they are given back to the journey to run.
 */
#include "app/routes/Application.h"
#include "platform/base/Files.h"
#include "tools/drive/Command.h"

namespace brim::drive {

COMMAND("size", "WxH") {
    journey.expectNotStarted();
    journey.frameSize = args.size();
}

COMMAND("also-at", "WxH") {
    journey.furtherSizes.push_back(args.size());
}

COMMAND("setting", "NAME=VALUE") {
    journey.expectNotStarted();
    journey.settings.assign(args.text());
}

// Each list gets the entry at its front, so of two such commands the later one's entry comes
// first.
COMMAND("portal-first", "ENTRY") {
    journey.expectNotStarted();
    const std::string entry = args.word();
    for (auto& entries : journey.settings.GateServerList)
        entries.insert(entries.begin(), entry);
}

COMMAND("patch", "RESOURCE FILE") {
    const std::string resource = args.word(), file = args.word();
    const auto bytes = files::readFile(journey.folder / file);
    if (!bytes || !files::writeAtomically(files::patchFolder() / resource, *bytes))
        failWith("{} can't be copied from {}", file, journey.folder.string());
}

COMMAND("start", "") {
    journey.start();
}

COMMAND("quit", "") {
    journey.stop();
}

COMMAND("restart", "") {
    journey.start();
    gApp().restartAppOnNextFrame();
    journey.letGameAnswer();
}

// The first run counts as well: 2 restarts are a run count of 3.
COMMAND("expect-restarts", "COUNT") {
    const int count = args.integer();
    journey.expect([&] { return unless(journey.runCount() == count + 1, "there were {}", journey.runCount() - 1); });
}

COMMAND("advance", "DURATION") {
    journey.advance(args.duration());
}

COMMAND("skip", "DURATION") {
    journey.step(args.duration());
    journey.letGameAnswer();
}

COMMAND("stall", "DURATION") {
    journey.stall(args.duration());
    journey.letGameAnswer();
}

COMMAND("within", "DURATION EXPECTATION") {
    const Seconds usual = std::exchange(journey.patience, args.duration());
    journey.run(args.text());
    journey.patience = usual;
}

COMMAND("repeat", "TIMES COMMAND [; COMMAND...]") {
    const int times = args.integer();
    const std::string commands = args.text();
    for (int done = 0; done < times; ++done)
        for (std::string_view rest = commands; !rest.empty();) {
            // With "a;b" the first cut is at 1 and leaves "b". The last command has no semicolon
            // after it, so the min keeps the cut within what is left.
            const size_t end = findOutsideBrackets(rest, ";");
            journey.run(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
}

COMMAND("expect-failure", "TEXT COMMAND") {
    const std::string pattern = args.word(), command = args.text();
    try {
        journey.run(command);
    } catch (const std::exception& error) {
        if (matchesText(pattern, error.what()))
            return;
        throw;
    }
    // Stands outside the try, so that this failure can't pass for the expected one.
    failWith("it did not fail");
}

COMMAND("allow-error", "TEXT") {
    journey.allowedErrors.push_back(args.text());
}

COMMAND("forget", "") {
    journey.requests.clear();
    journey.hostCalls.clear();
    journey.sounds.clear();
}

} // namespace brim::drive
