/*
 * Plays music and effects through SDL_mixer, loading a sound at first use and keeping it under its
 * stem until it is released or unloaded. An effect that starts gets a new, higher id, and
 * `_channels` ties ids to mixer channels, so an id whose channel was given away no longer reaches
 * anything. Loops, history and music state are tracked here rather than asked of the device, which
 * lets them work without one.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace brim {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;
constexpr size_t kHistoryLength = 256;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
            Mix_AllocateChannels(kChannels);
            return true;
        }
        // Undoes the first step, since the destructor closes audio only if the whole opening
        // succeeded.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logInfo("Playing without sound: {}", SDL_GetError());
    return false;
}

// The stream reads the bytes in place without copying them, so they have to outlive it.
SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void reportUndecodable(std::string_view path) {
    reportError(fmt::format("the sound {} can't be decoded: {}", path, Mix_GetError()));
}

// Maps 0 to 1 onto 0 to 128, rounding down: 0.5 gives 64 and 0.999 gives 127.
int toMixerVolume(double volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

} // namespace

Mixer::Mixer(Output output) : _hasDevice(output == Output::Device && openDevice()), _channels(kChannels) {
    _history.reserve(kHistoryLength);
    _loops.reserve(kChannels);
}

Mixer::~Mixer() {
    // Chunks and music have to be freed while SDL_mixer is still open; left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    _tracks.clear();
    _effects.clear();
    if (_hasDevice) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Mixer::preloadMusic(std::string_view path) {
    loadTrack(path);
}

void Mixer::playMusic(std::string_view path, bool loop) {
    // Comes before loading, so the old music ends even if the new sound isn't found.
    stopMusic();
    const Track* track = loadTrack(path);
    if (!track)
        return;
    if (track->music)
        Mix_PlayMusic(track->music.get(), loop ? kForEver : 1);
    _musicStem = files::stem(path);
    _musicState = MusicState::Playing;
    record(path, loop);
}

void Mixer::stopMusic() {
    if (_hasDevice)
        Mix_HaltMusic();
    _musicState = MusicState::Stopped;
}

void Mixer::releaseMusic() {
    stopMusic();
    // Drops just the track played last; other preloaded ones stay. It has to be stopped first, as
    // it streams from the bytes freed here.
    _tracks.erase(_musicStem);
}

void Mixer::setMusicPaused(bool paused) {
    if (_musicState == MusicState::Stopped)
        return;
    _musicState = paused ? MusicState::Paused : MusicState::Playing;
    if (_hasDevice)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::rewindMusic() {
    if (_hasDevice)
        Mix_RewindMusic();
}

bool Mixer::isMusicPlaying() const {
    // The state alone isn't enough with a device, where music can end by itself, and
    // Mix_PlayingMusic alone would count paused music. Without a device, music counts as playing
    // until it is paused or stopped.
    return _musicState == MusicState::Playing && (!_hasDevice || Mix_PlayingMusic());
}

void Mixer::setMusicVolume(double volume) {
    _musicVolume = std::clamp(volume, 0.0, 1.0);
    if (_hasDevice)
        Mix_VolumeMusic(toMixerVolume(_musicVolume));
}

void Mixer::preloadEffect(std::string_view path) {
    loadEffect(path);
}

void Mixer::unloadEffect(std::string_view path) {
    const std::string_view stem = files::stem(path);
    // Freeing the chunk halts its channels, but the list of loops is separate and has to be
    // cleared by hand.
    std::erase_if(_loops, [&](const Loop& loop) { return loop.stem == stem; });
    _effects.erase(std::string(stem));
}

SoundId Mixer::playEffect(std::string_view path, bool loop) {
    const auto* effect = loadEffect(path);
    if (!effect)
        return {};
    const SoundId id{++_lastId};
    if (*effect) {
        const int channel = claimChannel();
        // The claimed channel may still hold a loop, which is cut off here and must leave the list
        // as well.
        forgetLoop(_channels[channel]);
        _channels[channel] = id;
        // The count here is of extra rounds, so 0 plays once.
        Mix_PlayChannel(channel, effect->get(), loop ? kForEver : 0);
    }
    // A loop is listed if it can be heard or if there is no device at all, but not if a device is
    // there and the file couldn't be decoded.
    if (loop && (*effect || !_hasDevice))
        _loops.push_back({id, intern(files::stem(path))});
    record(path, loop);
    return id;
}

void Mixer::setEffectPaused(SoundId id, bool paused) {
    if (const auto channel = channelOf(id))
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::stopEffect(SoundId id) {
    forgetLoop(id);
    if (const auto channel = channelOf(id))
        Mix_HaltChannel(*channel);
}

void Mixer::setAllEffectsPaused(bool paused) {
    if (_hasDevice)
        paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void Mixer::stopAllEffects() {
    _loops.clear();
    if (_hasDevice)
        Mix_HaltChannel(kEveryChannel);
}

std::vector<std::string_view> Mixer::loopingEffects() const {
    std::vector<std::string_view> stems;
    for (const Loop& loop : _loops)
        stems.push_back(loop.stem);
    return stems;
}

void Mixer::setEffectsVolume(double volume) {
    _effectsVolume = std::clamp(volume, 0.0, 1.0);
    if (_hasDevice)
        Mix_Volume(kEveryChannel, toMixerVolume(_effectsVolume));
}

std::optional<std::string> Mixer::readSound(std::string_view path) const {
    // WAV wins if both files exist. The search also runs without a device, so an absent sound is
    // reported there too.
    for (const char* suffix : {".wav", ".mp3"})
        if (const auto file = files::withSuffix(path, suffix); files::exists(file))
            return _hasDevice ? files::read(file) : std::string();
    reportMissing("sound", path);
    return std::nullopt;
}

const Mixer::Track* Mixer::loadTrack(std::string_view path) {
    if (const auto loaded = _tracks.find(files::stem(path)); loaded != _tracks.end())
        return &loaded->second;
    auto bytes = readSound(path);
    if (!bytes)
        return nullptr;
    Track& track = _tracks[std::string(files::stem(path))];
    // The bytes move into the track before the stream is made, because the music goes on reading
    // them from that address.
    track.bytes = std::move(*bytes);
    if (_hasDevice) {
        track.music.reset(Mix_LoadMUS_RW(streamOver(track.bytes), SDL_TRUE), Mix_FreeMusic);
        if (!track.music)
            reportUndecodable(path);
    }
    return &track;
}

// Null means there is no such file. A pointer to an empty shared_ptr means the sound is known but
// can't be heard, for lack of a device or because decoding failed; that entry stays, so the
// failure is reported once and not at each play.
const std::shared_ptr<Mix_Chunk>* Mixer::loadEffect(std::string_view path) {
    if (const auto loaded = _effects.find(files::stem(path)); loaded != _effects.end())
        return &loaded->second;
    const auto bytes = readSound(path);
    if (!bytes)
        return nullptr;
    auto& effect = _effects[std::string(files::stem(path))];
    if (_hasDevice) {
        // The whole effect is decoded here, so the local bytes may go when the method returns.
        effect.reset(Mix_LoadWAV_RW(streamOver(*bytes), SDL_TRUE), Mix_FreeChunk);
        if (!effect)
            reportUndecodable(path);
    }
    return &effect;
}

/// A free channel, or else the one whose effect is the oldest.
int Mixer::claimChannel() {
    for (int channel = 0; channel < kChannels; ++channel)
        if (!Mix_Playing(channel))
            return channel;
    // Ids only rise, so the smallest belongs to the effect started first. Paused channels count as
    // playing and can be taken over too.
    return static_cast<int>(std::ranges::min_element(_channels) - _channels.begin());
}

std::optional<int> Mixer::channelOf(SoundId id) const {
    const auto found = std::ranges::find(_channels, id);
    // Channels that were never used hold the default id, so without this test it would match one
    // of them.
    if (id == SoundId{} || found == _channels.end())
        return std::nullopt;
    return static_cast<int>(found - _channels.begin());
}

std::vector<Mixer::Played> Mixer::history() const {
    // After 258 sounds `_oldest` is 2, and the result is entries 2 to 255 followed by 0 and 1.
    // Until the ring is full `_oldest` is 0 and the second part is empty.
    std::vector<Played> inOrder(_history.begin() + static_cast<ptrdiff_t>(_oldest), _history.end());
    inOrder.insert(inOrder.end(), _history.begin(), _history.begin() + static_cast<ptrdiff_t>(_oldest));
    return inOrder;
}

void Mixer::clearHistory() {
    _history.clear();
    // Must go back to 0 with the entries, since history() counts from it into the vector.
    _oldest = 0;
}

std::string_view Mixer::intern(std::string_view stem) {
    auto known = _stems.find(stem);
    // Elements of a std::set don't move when others are added, so views handed out earlier stay
    // valid.
    if (known == _stems.end())
        known = _stems.emplace(stem).first;
    return *known;
}

void Mixer::forgetLoop(SoundId id) {
    std::erase_if(_loops, [&](const Loop& loop) { return loop.id == id; });
}

void Mixer::record(std::string_view path, bool loops) {
    const Played played{intern(files::stem(path)), loops};
    if (_history.size() < kHistoryLength)
        return _history.push_back(played);
    _history[_oldest] = played;
    _oldest = (_oldest + 1) % kHistoryLength;
}

} // namespace brim
