/*
 * Plays the phone around the game in a journey: it sets the device's traits, scripts the host's
 * answers, posts host events into the game and checks which host calls, sounds and uploads come
 * out. The names of calls and callbacks pass through `known`, so a misspelt one fails the command
 * itself. Checks that wait for something hand a function to `journey.expect`, whereas checks that
 * something did not happen first let the game answer and then look once. The two states report
 * open receipts and what the audio is doing.
 */
#include "app/config/language.h"
#include "app/services/purchase/IapManager.h"
#include "devserver/DevServer.h"
#include "framework/Audio.h"
#include "platform/base/Files.h"
#include "platform/base/ScriptedBridge.h"
#include "platform/render/Bitmap.h"
#include "protocol/json.h"
#include "tools/drive/Command.h"

namespace brim::drive {
namespace {

// T follows from the finder that is passed, so one helper serves both host calls and host events.
// The dereference at the end relies on `failWith` not returning.
template <class T>
T known(std::optional<T> (*find)(std::string_view), const std::string& name) {
    const auto found = find(name);
    if (!found)
        failWith("{} is not in platform/base/hostContract.h", name);
    return *found;
}

// The check comes first, so that the last branch of the choice can only mean desktop.
DeviceKind kindNamed(const std::string& name) {
    if (name != "android" && name != "ios" && name != "desktop")
        failWith("a phone is android, ios or desktop");
    return name == "android" ? DeviceKind::Android : name == "ios" ? DeviceKind::Ios : DeviceKind::Desktop;
}

} // namespace

COMMAND("phone", "android|ios|desktop [CHANNEL]") {
    journey.expectNotStarted();
    Device& device = journey.phone().editDevice();
    device.kind = kindNamed(args.word());
    // Written in both cases, so a later `phone desktop` also clears the version that an earlier
    // `phone ios` has set.
    device.systemVersion = device.kind == DeviceKind::Desktop ? "" : "12.0";
    device.channelId = args.isEmpty() ? 0 : args.integer();
}

/// With `only`, the journey plays a phone in that language and no other, as a feature of one region needs: a run in
/// another language passes it by.
COMMAND("language", "LANGUAGE [COUNTRY] [only]") {
    journey.expectNotStarted();
    Device& device = journey.phone().editDevice();
    const std::string language = args.word();
    // Where the run fixes the language, the word leaves the device alone and serves just the
    // comparison below. The country is still taken over.
    if (!journey.isLanguageFixed())
        device.language = language;
    // Peeks before reading, or `language de only` would take `only` for the country.
    if (!args.isEmpty() && args.peek() != "only")
        device.country = args.word();
    // Both codes are made with the same country, so two languages that share a code count as one.
    // `only` is taken first and is thus used up even where the language is not fixed.
    if (args.take("only") && journey.isLanguageFixed() &&
        utils::getLanguageCode(language, device.country) != utils::getLanguageCode(device.language, device.country))
        throw NotPlayed(fmt::format("it plays a phone set to {} only", language));
}

COMMAND("device-id", "TEXT") {
    journey.phone().editDevice().id = args.text();
}

COMMAND("host-answers", "CALL CALLBACK [JSON]") {
    // Read in statements of their own: C++ leaves open in which order a call's arguments are
    // evaluated, and each read uses up a word.
    const HostCall call = known(findHostCall, args.word());
    const HostEvent event = known(findHostEvent, args.word());
    journey.phone().answer(call, event, args.object());
}

/// The phone's album holds a picture from beside the journey, and choosing from the album picks it.
COMMAND("album", "FILE") {
    const std::filesystem::path file = std::filesystem::absolute(journey.folder / args.word());
    // With an error code the test does not throw. A missing file and a folder both end in the
    // message below.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing))
        failWith("there is no picture {}", file.string());
    // The name is built from the stem: `faces/blue.png` is answered as `portrait_blue`, without
    // its extension, beside the absolute path.
    journey.phone().answer(
        HostCall::SelectPicture, HostEvent::PictureSelected,
        Json::object({{"picturePath", file.string()}, {"fileName", "portrait_" + file.stem().string()}}));
}

COMMAND("host-lacks", "CALL") {
    journey.phone().withdraw(known(findHostCall, args.word()));
}

COMMAND("host-says", "CALLBACK [JSON]") {
    // Resolved before the start, so a misspelt callback fails before the game runs.
    const HostEvent event = known(findHostEvent, args.word());
    journey.start();
    journey.phone().post(event, args.object().dump());
    journey.letGameAnswer();
}

COMMAND("expect-host-call", "CALL [JSON]") {
    const std::string name(nameOf(known(findHostCall, args.word())));
    // Read once outside the function below, which may run many times while it waits; a second read
    // would find the words used up.
    const Json arguments = args.object();
    journey.expect([&] { return journey.hostCalls.take(name, arguments); });
}

COMMAND("expect-no-host-call", "CALL [JSON]") {
    const std::string name(nameOf(known(findHostCall, args.word())));
    // Without this turn, a call that the game is just about to make would come after the check and
    // go unnoticed.
    journey.letGameAnswer();
    journey.hostCalls.expectNone(name, args.object());
}

COMMAND("background", "") {
    journey.setInBackground(true);
}

COMMAND("foreground", "") {
    journey.setInBackground(false);
    journey.letGameAnswer();
}

COMMAND("expect-sound", "NAME") {
    const std::string name(files::stem(args.word()));
    journey.expect([&] { return journey.sounds.take(name); });
}

COMMAND("expect-no-sound", "NAME") {
    journey.letGameAnswer();
    journey.sounds.expectNone(files::stem(args.word()));
}

/// The receipts of payments that the game server has not answered yet.
STATE("receipts") {
    Json receipts = Json::array();
    // With no current manager the state is an empty list, not null.
    if (const IapManager* purchases = IapManager::findCurrent())
        for (const auto& receipt : purchases->openReceipts().list())
            receipts.push(proto::toJson(receipt));
    return receipts;
}

/// A photo that the phone has uploaded to the stand-in's picture store, under that key, as a JPEG of that size.
COMMAND("expect-upload", "KEY WIDTHxHEIGHT") {
    const std::string key = args.word(), size = args.word();
    journey.expect([&]() -> std::string {
        const auto& pictures = journey.server().pictures;
        const auto upload = pictures.find(key);
        if (upload == pictures.end())
            return fmt::format("nothing is uploaded as {}", key);
        // A picture must both decode and begin with JPEG's marker FF D8 FF, so a readable picture
        // in another format is refused too. The test also guards the dereferences that follow.
        const auto picture = Bitmap::decode(upload->second);
        if (!upload->second.starts_with("\xff\xd8\xff") || !picture)
            return fmt::format("{} is no JPEG", key);
        if (fmt::format("{}x{}", picture->width(), picture->height()) != size)
            return fmt::format("{} is {}x{}", key, picture->width(), picture->height());
        return "";
    });
}

STATE("audio") {
    // The name is empty while no music plays, even if the player still holds a file name; the two
    // flags are reported either way.
    return Json::object({{"music", audio().isMusicPlaying() ? files::stem(audio().musicFileName()) : ""},
                         {"musicFlag", audio().musicFlag},
                         {"sfxFlag", audio().sfxFlag}});
}

} // namespace brim::drive
