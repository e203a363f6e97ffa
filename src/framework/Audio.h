#pragma once

#include <string>
#include <string_view>

#include "platform/audio/Mixer.h"
#include "platform/base/Current.h"

namespace brim {

/// All music and effects go through here, past the player's two switches. It belongs to the process, so the switches
/// and the name of the last music survive a soft restart.
class Audio : public Current<Audio> {
public:
    explicit Audio(Mixer::Output output = Mixer::Output::Device) : _mixer(output) {}

    /// Switching a flag off only keeps new sounds from starting.
    bool musicFlag = true;
    bool sfxFlag = true;

    /// The last music that really started, or empty.
    const std::string& musicFileName() const { return _musicFileName; }

    void playMusic(std::string_view file, bool loop = true);
    /// For a screen that is returned to while its music may still be playing.
    void playMusicUnlessCurrent(std::string_view file);
    void stopMusic(bool release = false);
    void pauseMusic() { _mixer.setMusicPaused(true); }
    void resumeMusic() { _mixer.setMusicPaused(false); }
    void rewindMusic() { _mixer.rewindMusic(); }
    bool isMusicPlaying() const { return _mixer.isMusicPlaying(); }
    bool willPlayMusic() const { return _mixer.hasDevice(); }
    void preloadMusic(std::string_view file);
    double getMusicVolume() const { return _mixer.musicVolume(); }
    void setMusicVolume(double volume) { _mixer.setMusicVolume(volume); }

    /// An effect loops only on the desktop.
    void playSound(std::string_view file, bool loop = false);
    void pauseSound(SoundId handle);
    void resumeSound(SoundId handle);
    void stopSound(SoundId handle);
    void pauseAllSounds() { _mixer.setAllEffectsPaused(true); }
    void resumeAllSounds() { _mixer.setAllEffectsPaused(false); }
    void stopAllSounds() { _mixer.stopAllEffects(); }
    void preloadSound(std::string_view file);
    void unloadSound(std::string_view file);
    double getSoundsVolume() const { return _mixer.effectsVolume(); }
    void setSoundsVolume(double volume) { _mixer.setEffectsVolume(volume); }

    Mixer& mixer() { return _mixer; }

private:
    Mixer _mixer;
    std::string _musicFileName;
};

inline Audio& audio() {
    return Audio::current();
}

} // namespace brim
