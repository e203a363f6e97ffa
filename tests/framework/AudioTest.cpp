/*
 * Runs Audio against a silent mixer and a real output device, and reads the results back from the
 * mixer: its history of started sounds and its list of running loops. A ScriptedBridge sets the
 * kind of device for as long as it is in scope, which decides whether a loop request is honoured.
 * The music and effect switches are flipped between calls to show that a refused sound leaves no
 * trace.
 */
#include "framework/Audio.h"

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/ScriptedBridge.h"
#include "tests/support/ExpectedErrors.h"

namespace brim {
namespace {

TEST(Audio, RemembersOnlyMusicThatStarted) {
    Audio audio(Mixer::Output::Silent);
    audio.playMusic("sound/starmap.mp3");
    audio.playMusicUnlessCurrent("sound/starmap.mp3");
    audio.musicFlag = false;
    // With the switch off this neither interrupts the running starmap nor replaces the remembered
    // name, so the replay below starts starmap again.
    audio.playMusic("sound/main_city.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    audio.musicFlag = true;
    audio.playMusic(audio.musicFileName());
    // Two entries are the first start and the replay; the request for the current track and the
    // refused one add nothing.
    ASSERT_EQ(audio.mixer().history().size(), 2u);
    EXPECT_EQ(audio.mixer().history().back().stem, "sound/starmap");
}

TEST(Audio, EffectsObeyTheirSwitchAndLoopOnlyOnTheDesktop) {
    Audio audio(Mixer::Output::Silent);
    for (const DeviceKind kind : {DeviceKind::Desktop, DeviceKind::Android}) {
        const ScriptedBridge device(kind);
        audio.playSound("sound/city_underattack.wav", true);
        // A phone still plays the sound, once, so both passes of the loop add an entry to the
        // history.
        EXPECT_EQ(audio.mixer().history().back().loops, kind == DeviceKind::Desktop);
    }
    audio.sfxFlag = false;
    audio.playSound("sound/city_underattack.wav");
    EXPECT_EQ(audio.mixer().history().size(), 2u);
}

TEST(Audio, CountsLoopsUntilTheyAreStopped) {
    const ScriptedBridge desktop(DeviceKind::Desktop);
    for (const auto output : {Mixer::Output::Silent, Mixer::Output::Device}) {
        Audio audio(output);
        Mixer& mixer = audio.mixer();
        audio.playSound("sound/city_underattack.wav", true);
        audio.playSound("sound/city_underattack.wav", true);
        audio.playSound("sound/building_ambience.wav", true);
        audio.playSound("sound/city_buzzerror.wav");
        audio.pauseAllSounds();
        // Two loops of one file count separately, the one-shot does not count, and pausing keeps a
        // loop in the list: 2 + 1 = 3.
        EXPECT_EQ(mixer.loopingEffects().size(), 3u);
        // Unloading a file ends both of its loops and leaves the other file's loop running.
        audio.unloadSound("sound/city_underattack.wav");
        EXPECT_THAT(mixer.loopingEffects(), testing::ElementsAre("sound/building_ambience"));
        mixer.stopEffect(mixer.playEffect("sound/city_underattack.wav", true));
        EXPECT_EQ(mixer.loopingEffects().size(), 1u);
        audio.stopAllSounds();
        EXPECT_THAT(mixer.loopingEffects(), testing::IsEmpty());

        // This hides the desktop bridge until the end of the pass; the next output needs the
        // desktop back to get its loops.
        const ScriptedBridge phone(DeviceKind::Android);
        audio.playSound("sound/city_underattack.wav", true);
        EXPECT_THAT(mixer.loopingEffects(), testing::IsEmpty());
    }
}

TEST(Audio, ALoopThatLosesItsChannelStops) {
    const ScriptedBridge desktop(DeviceKind::Desktop);
    Audio audio;
    ASSERT_TRUE(audio.willPlayMusic());
    constexpr size_t kChannels = 24;
    for (size_t loop = 0; loop < kChannels; ++loop)
        audio.playSound("sound/city_underattack.wav", true);
    // All 24 channels hold loops by now, so the one-shot takes one of them and the loop that lost
    // it must leave the list, giving 23.
    audio.playSound("sound/city_buzzerror.wav");
    EXPECT_EQ(audio.mixer().loopingEffects().size(), kChannels - 1);
}

TEST(Audio, TheDeviceDecodesEverySoundAndReportsMissingOnes) {
    Audio audio;
    ASSERT_TRUE(audio.willPlayMusic());
    audio.playMusic("res/sound/splash.mp3");
    for (const std::string& name : files::list("sound"))
        if (name.ends_with(".wav"))
            audio.playSound("sound/" + name);
    EXPECT_GT(audio.mixer().history().size(), 30u);
    // Unloading a track other than the current one must not stop the music.
    audio.unloadSound("sound/starmap.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(true);

    // Created after the loop above, so the list is compared with what the missing file alone
    // reports.
    const test::ExpectedErrors errors;
    audio.playSound("sound/no_such_sound.wav");
    EXPECT_THAT(errors.messages(), testing::ElementsAre(testing::HasSubstr("no_such_sound")));
}

} // namespace
} // namespace brim
