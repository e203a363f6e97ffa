/*
 * Lets the player switch music and sound effects, and keeps a few developer tests behind a series
 * of taps. Opening copies the saved settings into two fields; each tap on a switch flips its
 * field, tells the audio and redraws, and leaving writes both fields back and saves them. A
 * setting is on only when its value is 1.
 */
#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/layers/settings/switches.h"
#include "app/routes/account.h"
#include "app/routes/settings.h"
#include "app/ui/BasicLayer.h"
#include "framework/Audio.h"
#include "platform/base/Bridge.h"

namespace brim {
namespace {

// Turning the music on resumes the last file played; with no file name there is nothing to start.
void setMusicState(bool isOn) {
    audio().musicFlag = isOn;
    if (!isOn)
        return audio().stopMusic();
    if (const std::string last = audio().musicFileName(); !last.empty())
        audio().playMusic(last);
}

void setSfxState(bool isOn) {
    audio().sfxFlag = isOn;
}

} // namespace

/// The music and sound switches. They act at once, and are stored when the screen goes.
class MainSettingAllLayer final : public BasicLayer {
public:
    void open(const route::MainSettingAllLayer&) {
        swallowTouch = false;
        initUI("ui/Layer/main_commander_setting_option");
        closeOnTap("Panel_bg");
        _music = gLocalSaveData().soundBg;
        _sfx = gLocalSaveData().soundSfx;
        onTap("Image_switch_music", [this] {
            // Any stored value but 1 counts as off, so the first tap on it gives 1.
            _music = _music == 1 ? 0 : 1;
            setMusicState(_music == 1);
            refresh();
        });
        onTap("Image_switch_sfx", [this] {
            _sfx = _sfx == 1 ? 0 : 1;
            setSfxState(_sfx == 1);
            refresh();
        });
        wireDeveloperTaps();
        refresh();
    }

    void onExit() override {
        gLocalSaveData().soundBg = _music;
        gLocalSaveData().soundSfx = _sfx;
        gLocalSaveData().save();
    }

private:
    void refresh() {
        switches::show(WidgetsOf(node("Image_switch_music")), _music == 1);
        switches::show(WidgetsOf(node("Image_switch_sfx")), _sfx == 1);
        WidgetsOf(node("Image_music")).setShown("Image_off", _music != 1);
        WidgetsOf(node("Image_sfx")).setShown("Image_off", _sfx != 1);
    }

    /// Ten taps with both switches off, ten with both on, and then each tap counts up to the test to run.
    void wireDeveloperTaps() {
        // Without both nodes in the layout the tests cannot be reached.
        if (!layout().find<Node>("ButtonDebug") || !layout().find<Node>("LabelDebug"))
            return;
        setText("LabelDebug", "");
        onTap("ButtonDebug", [this] {
            const bool allOff = _music != 1 && _sfx != 1;
            const bool allOn = _music == 1 && _sfx == 1;
            // The count goes up only if the stage and both switches fit, because && stops at the
            // first test that fails. Taps with one switch on and one off neither count nor reset,
            // so the ten need not follow one another directly.
            if (_stage == 0 && allOff && ++_count == 10) {
                _stage = 1;
                _count = 0;
            } else if (_stage == 1 && allOn && ++_count == 10) {
                _stage = 2;
                _count = 0;
                setText("LabelDebug", "0");
            } else if (_stage == 2) {
                // From here on the switches no longer matter. Three more taps show 3, and a tap on
                // the label then runs case 3.
                setText("LabelDebug", std::to_string(++_count));
            }
        });
        onTap("LabelDebug", [this] {
            if (_stage == 2)
                runDeveloperTest(_count);
        });
    }

    // Numbers without a case, 0 among them, do nothing.
    static void runDeveloperTest(int number) {
        switch (number) {
        case 1:
            bridge().call(HostCall::CrashTest);
            return;
        case 2:
            throw std::runtime_error("The developer's test of the error report");
        case 3:
            UIMgr().toast(fmt::format("channelID: {}", globalVar().ChannelID));
            return;
        case 4:
            UIMgr().pushView(route::RatingView{});
            return;
        default:
            return;
        }
    }

    int _music = 1;
    int _sfx = 1;
    int _stage = 0;
    int _count = 0;
};
REGISTER_VIEW(MainSettingAllLayer);

} // namespace brim
