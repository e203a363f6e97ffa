/*
 * Checks each request for a sound and passes it on to the mixer. The two switches are consulted
 * only where music or an effect starts, so preloading, pausing and stopping work with them off. An
 * empty file name or a default handle is logged and goes no further.
 */
#include "framework/Audio.h"

#include "platform/base/Bridge.h"
#include "platform/base/Log.h"

namespace brim {
namespace {

bool isValid(std::string_view file, std::string_view operation) {
    if (file.empty())
        logWarn("audio.{}() - invalid filename", operation);
    return !file.empty();
}

bool isValid(SoundId handle, std::string_view operation) {
    if (handle == SoundId{})
        logWarn("audio.{}() - invalid handle", operation);
    return handle != SoundId{};
}

} // namespace

void Audio::playMusic(std::string_view file, bool loop) {
    // The switch comes first, so with music off even an empty name logs nothing, and the
    // remembered name stays as it was.
    if (!musicFlag || !isValid(file, "playMusic"))
        return;
    // Copied before it is stored, since the argument may be a view of _musicFileName itself. The
    // mixer then gets the stored name, because such a view may no longer hold.
    _musicFileName = std::string(file);
    _mixer.playMusic(_musicFileName, loop);
}

void Audio::playMusicUnlessCurrent(std::string_view file) {
    // Compares names only and does not ask whether the music is playing. Music refused by the
    // switch was not remembered, so it can start here later.
    if (file != _musicFileName)
        playMusic(file);
}

void Audio::stopMusic(bool release) {
    release ? _mixer.releaseMusic() : _mixer.stopMusic();
}

void Audio::preloadMusic(std::string_view file) {
    if (isValid(file, "preloadMusic"))
        _mixer.preloadMusic(file);
}

void Audio::playSound(std::string_view file, bool loop) {
    // Away from the desktop a request to loop plays the effect once.
    if (sfxFlag && isValid(file, "playSound"))
        _mixer.playEffect(file, loop && bridge().isDesktop());
}

void Audio::pauseSound(SoundId handle) {
    if (isValid(handle, "pauseSound"))
        _mixer.setEffectPaused(handle, true);
}

void Audio::resumeSound(SoundId handle) {
    if (isValid(handle, "resumeSound"))
        _mixer.setEffectPaused(handle, false);
}

void Audio::stopSound(SoundId handle) {
    if (isValid(handle, "stopSound"))
        _mixer.stopEffect(handle);
}

void Audio::preloadSound(std::string_view file) {
    if (isValid(file, "preloadSound"))
        _mixer.preloadEffect(file);
}

void Audio::unloadSound(std::string_view file) {
    if (isValid(file, "unloadSound"))
        _mixer.unloadEffect(file);
}

} // namespace brim
