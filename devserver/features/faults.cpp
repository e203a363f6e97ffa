// The commands with which a journey has the servers misbehave.

#include "devserver/DevServer.h"
#include "devserver/core/Feature.h"
#include "platform/base/Files.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

// The commands read their words in order and turn them into faults: scripted answers for a
// request, stalled lines, byte sizes for the game server, and overrides for the portal. These
// settings are only stored here, whereas `push`, `drop`, `kill` and `revive` act at once. The
// helpers refuse unknown messages and lines outside the range. `forget-answers`, `resume` and
// `portal-reset` clear what their groups have stored, and `revive` undoes `kill`.
proto::ProtocolCommandID requestNamed(Arguments& args) {
    const std::string name = args.word();
    const proto::Type* type = proto::Protocol::findMessage(name);
    if (!type)
        failWith("there is no message {}", name);
    return type->id;
}

proto::Message messageOf(Arguments& args) {
    const std::string name = args.word();
    // The JSON is optional: only a next word that begins with a brace is taken as the body. Any
    // other word is left for the caller, so `answer` can list several messages of which some have
    // no body.
    return proto::messageFromJson(name, args.peek().starts_with('{') ? args.object() : Json::object());
}

/// Those that are named, or else all.
std::set<int> linesOf(Arguments& args) {
    std::set<int> lines;
    for (int line = 1; line <= GameServer::kLines; ++line)
        lines.insert(line);
    if (args.isEmpty())
        return lines;
    std::set<int> named;
    // `insert` points to the number whether it is new or already there, so a repeated line is
    // checked again but kept once. A wrong number fails before the caller has touched any line.
    while (!args.isEmpty())
        if (!lines.contains(*named.insert(args.integer()).first))
            failWith("the lines are 1 to {}", GameServer::kLines);
    return named;
}

void scriptedAnswers(Features& features) {
    features.command("push MESSAGE [JSON]", [](DevServer& server, Arguments& args) {
        // The message goes to the current player, so there has to be one.
        if (!server.world().current())
            failWith("nobody has logged in");
        server.world().sending.emit(*server.world().current(), messageOf(args));
    });
    features.command("answer REQUEST [MESSAGE [JSON]]...", [](DevServer& server, Arguments& args) {
        // The insertion adds a new entry even if the request already has some, so repeated
        // commands pile up answers. Without any message the entry is an empty list.
        auto& answers = server.game().faults.nextAnswers.insert({requestNamed(args), {}})->second;
        while (!args.isEmpty())
            answers.push_back(messageOf(args));
    });
    features.command("refuse REQUEST [TEXT-KEY [PARAMETER...]]", [](DevServer& server, Arguments& args) {
        const auto request = requestNamed(args);
        // Without a text key the general failure is used; the words after a key become the
        // parameters of its text.
        const std::string key = args.isEmpty() ? Refusal(ErrorCode::Failed).what() : args.word();
        server.game().faults.nextAnswers.insert({request, {errorMessage(Refusal(key, args.words()))}});
    });
    features.command("forget-answers", [](DevServer& server, Arguments&) { server.game().faults.nextAnswers.clear(); });
}

void badLines(Features& features) {
    features.command("stall [LINE...]",
                     [](DevServer& server, Arguments& args) { server.game().faults.stalledLines = linesOf(args); });
    features.command("resume", [](DevServer& server, Arguments&) { server.game().faults.stalledLines.clear(); });
    features.command("drop", [](DevServer& server, Arguments&) { server.game().dropConnections(); });
    features.command("kill [LINE...]", [](DevServer& server, Arguments& args) {
        for (const int line : linesOf(args))
            server.game().setLineUp(line, false);
    });
    features.command("revive [LINE...]", [](DevServer& server, Arguments& args) {
        for (const int line : linesOf(args))
            server.game().setLineUp(line, true);
    });
    features.command("split BYTES",
                     [](DevServer& server, Arguments& args) { server.game().faults.pieceSize = args.integer(); });
    features.command("compress-from BYTES",
                     [](DevServer& server, Arguments& args) { server.game().faults.compressFrom = args.integer(); });
}

void badPortal(Features& features) {
    features.command("portal getpatch|getserip JSON", [](DevServer& server, Arguments& args) {
        // Taken out first because an assignment evaluates its right side before its left; inside
        // the brackets, the word would be read after the JSON.
        const std::string request = args.word();
        server.portalFaults.overrides[request] = args.object();
    });
    features.command("portal-status STATUS",
                     [](DevServer& server, Arguments& args) { server.portalFaults.status = args.integer(); });
    features.command("portal-stall", [](DevServer& server, Arguments&) { server.portalFaults.isStalled = true; });
    // Overrides, status, stall and served files all live in this one object, so a fresh one clears
    // them together.
    features.command("portal-reset", [](DevServer& server, Arguments&) { server.portalFaults = {}; });
    features.command("serve PATH FILE", [](DevServer& server, Arguments& args) {
        const std::string path = args.word(), file = args.word();
        // A resource of that name wins over a file on disk. The bytes are read now, so a later
        // change to the file does not show in what is stored.
        const auto bytes = files::exists(file) ? files::read(file) : files::readFile(file);
        if (!bytes)
            failWith("{} is neither a resource nor a file", file);
        server.portalFaults.files[path] = *bytes;
    });
}

REGISTER_FEATURE(scriptedAnswers);
REGISTER_FEATURE(badLines);
REGISTER_FEATURE(badPortal);

} // namespace
} // namespace brim::server
