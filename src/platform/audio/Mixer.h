#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/strings.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace brim {

/// Names one playing effect. The default names none.
enum class SoundId : uint64_t {};

/// The audio engine: one channel of music and overlapping effects. A sound is found by its stem, as WAV or MP3.
/// Without a sound device everything works the same, unheard.
class Mixer {
public:
    enum class Output { Device, Silent };

    explicit Mixer(Output output = Output::Device);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool hasDevice() const { return _hasDevice; }

    void preloadMusic(std::string_view path);
    void playMusic(std::string_view path, bool loop);
    void stopMusic();
    /// Also stops it.
    void releaseMusic();
    void setMusicPaused(bool paused);
    void rewindMusic();
    bool isMusicPlaying() const;
    /// Volumes run from 0 to 1.
    double musicVolume() const { return _musicVolume; }
    void setMusicVolume(double volume);

    void preloadEffect(std::string_view path);
    /// Also stops it, wherever it plays.
    void unloadEffect(std::string_view path);
    SoundId playEffect(std::string_view path, bool loop);
    void setEffectPaused(SoundId id, bool paused);
    void stopEffect(SoundId id);
    void setAllEffectsPaused(bool paused);
    void stopAllEffects();
    /// The stems of the looping effects that were started and not stopped since, paused ones too, oldest first.
    /// One-shots end by themselves.
    std::vector<std::string_view> loopingEffects() const;
    double effectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(double volume);

    struct Played {
        std::string_view stem;
        bool loops;
    };
    /// The latest effects and music that were started, oldest first.
    std::vector<Played> history() const;
    void clearHistory();

private:
    /// Music is decoded while it plays, from bytes that must stay where they are.
    struct Track {
        std::string bytes;
        std::shared_ptr<_Mix_Music> music;
    };

    /// The bytes are empty when there is no device to need them.
    std::optional<std::string> readSound(std::string_view path) const;
    const Track* loadTrack(std::string_view path);
    const std::shared_ptr<Mix_Chunk>* loadEffect(std::string_view path);
    int claimChannel();
    std::optional<int> channelOf(SoundId id) const;
    void record(std::string_view path, bool loops);
    /// The same stem, kept in `_stems` for as long as the mixer lives.
    std::string_view intern(std::string_view stem);
    void forgetLoop(SoundId id);

    bool _hasDevice;
    StringMap<Track> _tracks;
    StringMap<std::shared_ptr<Mix_Chunk>> _effects;
    /// What each channel was last given.
    std::vector<SoundId> _channels;
    struct Loop {
        SoundId id;
        std::string_view stem;
    };
    /// Kept also without a device, where nothing plays, so that a loop left running shows the same.
    std::vector<Loop> _loops;
    uint64_t _lastId = 0;
    std::string _musicStem;
    enum class MusicState { Stopped, Playing, Paused } _musicState = MusicState::Stopped;
    double _musicVolume = 1;
    double _effectsVolume = 1;
    /// A ring, with the oldest at `_oldest` once it is full. Its stems point into `_stems`, so that a sound that has
    /// played before is noted without an allocation.
    std::vector<Played> _history;
    size_t _oldest = 0;
    std::set<std::string, std::less<>> _stems;
};

} // namespace brim
