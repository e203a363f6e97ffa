/*
 * Keeps the device's settings in one enciphered file. `forEachField` is the single list of names
 * and fields, which `toJson` walks with `Encode` and `initGameData` with `Decode`, so both
 * directions agree. `seal` wraps the JSON for the file and `unseal` takes it apart again with the
 * same key and salt. `initGameData` replaces the fields in memory when a file exists, so changes
 * not yet saved are lost by calling it.
 */
#include "app/config/LocalSaveData.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "platform/base/strings.h"

namespace brim {
namespace {

// Marks a file whose payload lies in an envelope with a hash; `unseal` takes a file without it as
// the bare payload.
constexpr std::string_view kSignature = "=QP=";
/// A start within the guide's last sequence counts as its end.
constexpr int kLastGuideSequence = 22;

std::filesystem::path settingsFile() {
    return files::writableFolder() / "hux.config";
}

// Both parameters are templates, so that the same list serves constant settings when writing and
// changeable ones when reading. The names are the file's keys: a renamed one no longer finds its
// stored value.
void forEachField(auto& settings, auto visit) {
    visit("nGuideID", settings.nGuideID);
    visit("Seq", settings.Seq);
    visit("endGuide", settings.endGuide);
    visit("TotorialSeq", settings.TotorialSeq);
    visit("joinAllaince", settings.joinAllaince);
    visit("firstOpenSkill", settings.firstOpenSkill);
    visit("soundBg", settings.soundBg);
    visit("soundSfx", settings.soundSfx);
    visit("isAutoTranslate", settings.isAutoTranslate);
    visit("systemLanguage", settings.systemLanguage);
    visit("chatType", settings.chatType);
    visit("curSearchType", settings.curSearchType);
    visit("curSearch", settings.curSearch);
    visit("NowDay", settings.NowDay);
    visit("isNotShowVIPInfo", settings.isNotShowVIPInfo);
    visit("mainlandMask", settings.mainlandMask);
    visit("userToken", settings.userToken);
    visit("gateServerType", settings.gateServerType);
    visit("connectSuccessServer", settings.connectSuccessServer);
    visit("connectServer", settings.connectServer);
    visit("dataType", settings.dataType);
    visit("testDeviceID", settings.testDeviceID);
    visit("DefaultGameServer", settings.DefaultGameServer);
}

/// Turns a field into JSON; an empty one becomes null.
struct Encode {
    // Takes the flags as well as the numbers. Zero and false are values, not empty, and so are
    // written.
    Json operator()(std::integral auto value) const { return value; }
    Json operator()(const std::string& text) const { return text.empty() ? Json() : Json(text); }
    Json operator()(const ServerAddress& server) const {
        return Json::object({{"ip", server.host}, {"port", server.port}});
    }

    // JSON names are text, so the keys are converted: 3 to 12 becomes "3": 12. Without entries the
    // object is never begun and stays null, which leaves the field out.
    Json operator()(const std::map<int, int>& numbers) const {
        Json object;
        for (const auto& [key, number] : numbers)
            object.set(std::to_string(key), number);
        return object;
    }

    // An optional that holds 0 is written as 0, and only one without a value becomes null, so the
    // two stay distinct after a restart.
    template <class T>
    Json operator()(const std::optional<T>& field) const {
        return field ? (*this)(*field) : Json();
    }
};

/// Reads a field. What is absent leaves its default.
struct Decode {
    const Json& json;

    // The present value is passed as the fallback, which is how a default survives.
    void operator()(int& number) const { number = json.asInt(number); }
    void operator()(bool& flag) const { flag = json.asBool(flag); }
    void operator()(std::string& text) const { text = json.asString(); }
    void operator()(ServerAddress& server) const { server = {json["ip"].asString(), json["port"].asInt()}; }

    // An entry whose name is no integer is skipped, and the others are still read.
    void operator()(std::map<int, int>& numbers) const {
        for (const auto& [name, number] : json.members())
            if (const auto key = parseInteger(name))
                numbers[static_cast<int>(*key)] = number.asInt();
    }

    template <class T>
    void operator()(std::optional<T>& field) const {
        // The test comes first because `emplace` gives the field a value: without it, an absent
        // setting would come back as present.
        if (!json.isNull())
            (*this)(field.emplace());
    }
};

/// The JSON that was enciphered into the file, or null.
Json unseal(std::string_view file, std::string_view key, const std::string& salt) {
    std::string payload(file);
    if (file.starts_with(kSignature)) {
        // What can't be parsed or deciphered is replaced by an empty value at each stage, so
        // damage ends in a null result and not in an exception.
        const Json envelope = Json::parse(file.substr(kSignature.size())).value_or(Json());
        payload = envelope["s"].asString();
        // The hash covers the exact text of the payload followed by the salt. That is why `seal`
        // stores the payload as a string within the envelope, and not as nested JSON whose text
        // could change when dumped again.
        if (codec::md5(payload + salt) != envelope["h"].asString())
            return {};
    }
    const auto plain = codec::xxteaDecrypt(Json::parse(payload).value_or(Json())["data"].asString(), key);
    return Json::parse(plain.value_or("")).value_or(Json());
}

std::string seal(const Json& settings, std::string_view key, const std::string& salt) {
    const std::string payload = Json::object({{"data", codec::xxteaEncrypt(settings.dump(), key)}}).dump();
    return std::string(kSignature) + Json::object({{"h", codec::md5(payload + salt)}, {"s", payload}}).dump();
}

} // namespace

LocalSaveData::LocalSaveData(const BuildSettings& build) : _key(build.settingsKey), _salt(build.settingsSalt) {}

void LocalSaveData::initGameData() {
    if (const auto file = files::readFile(settingsFile())) {
        const Json stored = unseal(*file, _key, _salt);
        if (!stored.isObject())
            logWarn("the settings file can't be read, and is replaced by the defaults");
        LocalSettings& settings = *this;
        // Clears leftovers first, since `Decode` doesn't touch what the file lacks. Assigning
        // through the base leaves the key and the salt alone, which `save` still needs.
        settings = {};
        forEachField(settings, [&](std::string_view name, auto& field) { Decode{stored[name]}(field); });
    }
    // A stored 22 becomes 23, and the save below makes that last.
    if (nGuideID == kLastGuideSequence)
        ++nGuideID;
    // The step counts within one run only, so whatever the file held is dropped.
    Seq = 0;
    save();
}

Json LocalSaveData::toJson() const {
    Json settings;
    forEachField(*this, [&](std::string_view name, const auto& field) {
        // Null stands for empty here, and skipping it keeps the name out of the file altogether.
        if (Json value = Encode()(field); !value.isNull())
            settings.set(name, std::move(value));
    });
    return settings;
}

void LocalSaveData::save() const {
    if (!files::writeAtomically(settingsFile(), seal(toJson(), _key, _salt)))
        logWarn("the settings could not be saved");
}

// The fields in memory stay, so a later `save` creates the file again.
void LocalSaveData::removeAccountCacheFile() const {
    std::error_code error;
    // With an error code given, nothing is thrown, and a file that doesn't exist is no error.
    std::filesystem::remove(settingsFile(), error);
    if (error)
        logWarn("the settings file could not be removed: {}", error.message());
}

} // namespace brim
