/*
 * Passes text commands to the development server and checks the requests the journey has recorded,
 * vetting each expected name against the protocol first.
 */
#include "devserver/DevServer.h"
#include "tools/drive/Command.h"

namespace brim::drive {
namespace {

std::string requestNamed(const std::string& name) {
    std::vector<std::string> known{"getpatch", "getserip"};
    for (const proto::Type* type : proto::Protocol::messages())
        known.emplace_back(type->name);
    // Without this check a misspelt name would let expect-not-sent succeed, since no such request
    // could turn up.
    if (std::ranges::count(known, name) == 0)
        failWith("there is no request {}.{}", name, suggestion(name, known));
    return name;
}

} // namespace

COMMAND("server", "COMMAND") {
    journey.runServerCommand(replaceAll(args.text(), "$WEB", journey.server().webAddress()));
    if (journey.isStarted())
        journey.letGameAnswer();
}

COMMAND("expect-sent", "REQUEST [JSON]") {
    const std::string name = requestNamed(args.word());
    const Json fields = args.object();
    journey.expect([&] { return journey.requests.take(name, fields); });
}

COMMAND("expect-not-sent", "REQUEST [JSON]") {
    const std::string name = requestNamed(args.word());
    // The game gets to answer first, so that a request it is just about to send still counts.
    journey.letGameAnswer();
    journey.requests.expectNone(name, args.object());
}

COMMAND("requests", "") {
    fmt::print("{}", journey.requests.describe());
}

} // namespace brim::drive
