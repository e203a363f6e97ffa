// A dialogue of the opening story: speakers' portraits and lines, a tap a line, between the clips of its layout, in
// which the ships fight.

#include <memory>
#include <set>
#include <variant>

#include "app/config/GlobalVar.h"
#include "app/config/guide/guideConfig.h"
#include "app/config/ui/common.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/tutorial.h"
#include "app/scenes/tutorial/StoryEffects.h"
#include "app/scenes/tutorial/storyStep.h"
#include "app/ui/BasicLayer.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Random.h"
#include "platform/layout/Placement.h"
#include "platform/widget/Button.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "protocol/account.h"
#include "protocol/commander.h"

namespace brim {
namespace {

using namespace tutorialConfig;

constexpr std::string_view kTransmission = "sound/tutorail_Transmission.wav";
/// The scan line starts again from below once it has risen past this.
constexpr double kScanSpan = 392;
// The scan's movement has a tag of its own so that it can be restarted without stopping the
// flicker on the same node.
constexpr int kScanMoveTag = 7201;
constexpr size_t kNameLength = 8;
constexpr int kBoy = 1;
constexpr int kGirl = 2;
/// Between the flagship's hull and the top of the speakers' portraits, in points: what a 640 x 1136 screen leaves.
constexpr double kHullAbovePortraits = 44;

/// A line's text: "#" picks the boy's or the girl's variant, and "#1" is the player's name.
std::string lineText(std::string_view id) {
    std::string key(id);
    // Just the first "#" of the id is replaced: "line#" becomes "line_boy" when the sex is 1 and
    // "line_girl" for any other value.
    if (const size_t hash = key.find('#'); hash != std::string::npos)
        key.replace(hash, 1, globalVar().playerSex == kBoy ? "_boy" : "_girl");
    std::string text = textArray(key);
    const std::string& name = playerinfoMgr().basic().strName;
    // The search goes on behind the inserted name, so a name that itself contains "#1" cannot make
    // the loop run forever.
    for (auto at = text.find("#1"); at != std::string::npos; at = text.find("#1", at + name.size()))
        text.replace(at, 2, name);
    return text;
}

} // namespace

/// A dialogue step: it walks its entries, a line a tap, and plays the clips between them with their fight.
class TutorialStoryLayer final : public BasicLayer, public route::TutorialStoryLayer::Screen {
public:
    bool isWaitingForTap() const override {
        // A tap is expected when a line is up and settled: the step is still running, no movement
        // is under way, and the entry is text and not a clip, loop or input.
        return _step && _endFlag && callback && _dataArray && std::holds_alternative<TextEntry>(*_dataArray);
    }

    void open(const route::TutorialStoryLayer& route) {
        _step = route.step;
        Node& root = initFullUI(std::string("ui/Layer/").append(_step->uiRes));
        root.setSize({size().width, uiConfig::Layer_Height(size())});
        doLayout(root);
        Node& talk = root.get("FileNode_talk");
        _talk = talk;
        node("Panel_talk").setVisible(true);
        talk.setVisible(false);
        for (Speaker* speaker : {&_left, &_right}) {
            Node& panel = node(speaker == &_left ? "Panel_talk_l" : "Panel_talk_r");
            speaker->panel = panel;
            speaker->bubble = panel.get("Image_bubble");
            speaker->text = panel.get<Text>("Text_dialogue");
            // Taken after the layout is done and before any line drops in, since later movements
            // shift both nodes and must return them here.
            speaker->bubbleRest = speaker->bubble->position();
            speaker->textRest = speaker->text->position();
            speaker->mask = panel.get("Panel_mask");
            flicker(*speaker->mask);
            panel.setVisible(false);
        }
        keepFlagshipInSight();
        wireInputs();
    }

    void onEnter() override {
        BasicLayer::onEnter();
        if (!story::beginsNow(_hasStarted, _step))
            return;
        _effects = std::make_unique<story::StoryEffects>(*this, layout());
        Timeline& timeline = Timeline::of(layout());
        if (_step->anim.empty()) {
            // A step without an opening clip stands still at its given frame and goes straight to
            // its dialogue; frame events are not listened for until an entry plays a clip.
            timeline.pauseAtFrame(_step->animIndex);
            return openDialogue();
        }
        // Both handlers are in place before the clip starts, so no frame passes without them. The
        // end handler removes itself, because the same timeline plays the later clips.
        timeline.onFrameEvent(
            bind([this](Node& node, std::string_view text) { _effects->jiexiAnimString(node, text); }));
        timeline.onLastFrame(bind([this] {
            Timeline::of(layout()).onLastFrame(nullptr);
            openDialogue();
        }));
        timeline.play(_step->anim, Repeat::Once);
    }

    void onCleanup() override {
        // Goes before the base class cleans up; its destructor clears the pools that it borrowed
        // from.
        _effects.reset();
        BasicLayer::onCleanup();
    }

private:
    /// A side of the dialogue: its portrait, bubble and line.
    struct Speaker {
        Handle<Node> panel;
        Handle<Node> bubble;
        Handle<Text> text;
        Handle<Node> mask;
        Vec2 bubbleRest;
        Vec2 textRest;
        /// The portrait that it shows, or none once it has been dismissed.
        std::string icon;
        // What happens to the portraits when the next entry begins: 1 sends this side away, 2 both
        // sides, and another value leaves them standing.
        int endDispear = 0;
    };

    /// The fight keeps to the middle of the screen and the speakers stand on the dialogue at its bottom: where the
    /// screen is short, the flagship rises until its hull stands as far above the portraits as on a tall one.
    void keepFlagshipInSight() {
        Node* ship = layout().find("Image_ship");
        Node* hull = ship ? ship->find("Panel_selfbox") : nullptr;
        if (!hull)
            return;
        double portraitsTop = 0;
        for (const Speaker* speaker : {&_left, &_right})
            portraitsTop = std::max(portraitsTop, speaker->panel->get("Image_icon").worldBox().top());
        // With the higher portrait ending at 420 and the hull's lower edge at 430, the lift is 420
        // + 44 - 430 = 34; a hull that is high enough gives zero or less and stays.
        const double lift = portraitsTop + kHullAbovePortraits - hull->worldBox().y;
        if (lift <= 0)
            return;
        const Node& frame = *ship->parent();
        // The lift is measured on the screen, but the position belongs to the parent. The
        // difference of two converted points carries the parent's scale and drops its offset: at a
        // scale of 2, 34 becomes 17.
        ship->setPosition(ship->position() + frame.toLocal({0, lift}) - frame.toLocal({0, 0}));
    }

    void openDialogue() {
        _talk->setVisible(true);
        updateCinema();
        // Set after the first entry has been played, so it takes the place of whatever that entry
        // set; a tap that comes before the entry has settled is turned away by _endFlag.
        callback = bind([this] { updateCinema(); });
    }

    const DialogEntry* entry() const {
        const size_t index = _dialogIndex - 1;
        return _step && index < _step->dialog.size() ? &_step->dialog[index] : nullptr;
    }

    /// How many lines the entry has, once its lines count as shown: an animation has none left.
    size_t lineCount(const DialogEntry& entry) const {
        if (const auto* text = std::get_if<TextEntry>(&entry))
            return text->strArray.size();
        // SIZE_MAX stands for an entry that still has to play. A clip that has played counts 0
        // lines, and a _textIndex of 1 is already past that.
        return _spent.contains(&entry) ? 0 : SIZE_MAX;
    }

    // Taps come through here, and so do the ends of clips, waits and inputs. While _endFlag is
    // false something is still under way and the call does nothing.
    void updateCinema() {
        if (!_endFlag || !_step)
            return;
        const DialogEntry* current = entry();
        if (!current)
            return;
        if (lineCount(*current) != SIZE_MAX && _textIndex > lineCount(*current)) {
            ++_dialogIndex;
            _textIndex = 1;
            current = entry();
        }
        if (!current) {
            _endFlag = false;
            return endTutorial();
        }
        // Runs on an entry's first line, not on its later ones, and before play, which relies on
        // _dataArray being the entry at hand.
        if (current != _dataArray)
            turnTo(*current);
        std::visit([this](const auto& shown) { play(shown); }, *current);
    }

    /// A new entry: the last speaker steps back as it asked, and the dim comes up after a clip.
    void turnTo(const DialogEntry& next) {
        if (Speaker* last = std::exchange(_talkWidget, nullptr)) {
            if (last->endDispear == 1)
                dismiss(*last);
            else if (last->endDispear == 2) {
                dismiss(_left);
                dismiss(_right);
            }
        }
        // Loops and inputs count as clips here. The dim rises for the step's first entry of
        // whatever kind, and for a text after an AnimEntry, whose play had faded it out.
        const bool isClip = !std::holds_alternative<TextEntry>(next);
        if (!_dataArray || (std::holds_alternative<AnimEntry>(*_dataArray) && !isClip))
            fadeBackground(0, bg_alpha);
        _dataArray = &next;
    }

    void dismiss(Speaker& speaker) {
        // With the icon forgotten, the same face speaking again counts as new and fades in afresh.
        speaker.icon.clear();
        speaker.panel->stopAllActions();
        speaker.panel->setOpacity(kOpaque);
        speaker.panel->runAction(act::sequence(act::delay(headIconDelayTime), act::fadeOut(headIconFadeInTime)));
    }

    void fadeBackground(double from, double to) {
        Node& background = node("Panel_talk").get("Image_bg");
        background.stopAllActions();
        background.setOpacity(from * kOpaque);
        // The dim leaves after a delay, in step with the portraits that dismiss() fades, but comes
        // up without one.
        background.runAction(act::sequence(act::delay(from > to ? headIconDelayTime : Seconds{}),
                                           act::fadeTo(headIconFadeInTime, to * kOpaque)));
    }

    void play(const LoopEntry& loop) {
        _endFlag = false;
        Timeline& timeline = Timeline::of(layout());
        timeline.onLastFrame(nullptr).onFrameEvent(nullptr);
        timeline.play(loop.loopAnim, Repeat::Loop);
        after(loop.wait, [this] {
            _endFlag = true;
            // The entry passes itself here, as it is not noted in _spent; the loop's clip is not
            // stopped and goes on behind what follows.
            ++_dialogIndex;
            _textIndex = 1;
            _talkWidget = nullptr;
            updateCinema();
        });
    }

    void play(const InputEntry& input) {
        cancelTimers();
        callback = bind([this] {
            if (auto* field = _talk->find<EditBox>("TextField_1"))
                field->endEditing();
        });
        Timeline& talk = Timeline::of(*_talk);
        talk.onLastFrame(bind([this] {
            Timeline::of(*_talk).onLastFrame(nullptr);
            _notClickButton = false;
        }));
        talk.play(input.animName, Repeat::Once);
        // Taps cannot pass this entry: _endFlag stays false until chooseGender or confirmName sets
        // it. The index moves on now, so that their updateCinema finds the entry after this one.
        _endFlag = false;
        // The buttons ignore presses until the dialogue's own clip has ended.
        _notClickButton = true;
        ++_dialogIndex;
        _textIndex = 1;
        _talkWidget = nullptr;
    }

    void play(const AnimEntry& clip) {
        _endFlag = false;
        // Marked before it plays, so that the updateCinema at its end sees 0 lines left and moves
        // on.
        _spent.insert(_dataArray);
        callback = {};
        after(clip.wait, [this, name = clip.animName] {
            Timeline& timeline = Timeline::of(layout());
            timeline.onFrameEvent(
                bind([this](Node& node, std::string_view text) { _effects->jiexiAnimString(node, text); }));
            timeline.onLastFrame(bind([this] {
                Timeline::of(layout()).onLastFrame(nullptr).onFrameEvent(nullptr);
                _endFlag = true;
                // Set before updateCinema, because the entry that follows may be an input or a
                // clip, which puts its own callback, or none, in this place.
                callback = bind([this] { updateCinema(); });
                updateCinema();
            }));
            timeline.play(name, Repeat::Once);
        });
        fadeBackground(bg_alpha, 0);
    }

    void play(const TextEntry& text) {
        Speaker& speaker = text.rightflag ? _right : _left;
        speaker.panel->setVisible(true);
        _talkWidget = &speaker;
        speaker.endDispear = text.endDispear;
        eventMgr().sendMessage(event::TUTORIAL_BUTTON_SHOW);
        // Cuts off a dismissal that may still be fading this panel.
        speaker.panel->stopAllActions();
        speaker.panel->setOpacity(kOpaque);
        const bool isNewFace = speaker.icon != text.icon;
        if (isNewFace) {
            speaker.icon = text.icon;
            Image& portrait = speaker.panel->get<Image>("Image_icon");
            portrait.setFrame(std::string(text.icon).append(".png"));
            portrait.setOpacity(0);
            portrait.runAction(act::fadeIn(headIconFadeInTime));
            scan(*speaker.mask);
            _endFlag = false;
        }
        const std::string line = lineText(text.strArray.at(_textIndex - 1));
        if (_textIndex == 1 && isNewFace) {
            speaker.text->setString(line);
            speaker.bubble->setOpacity(0);
            speaker.text->setOpacity(0);
            after(headIconDelayTime + headIconFadeInTime, [this, &speaker] { startTextFadeInTime(speaker); });
        } else {
            changeTextFadeInTime(speaker, line);
        }
        ++_textIndex;
    }

    /// The bubble and its line drop into place.
    void startTextFadeInTime(Speaker& speaker) {
        using namespace guideConfig;
        _endFlag = false;
        audio().playSound(kTransmission);
        // Bubble and line move as two separate actions, and taps open again when the second of
        // them arrives. The counter is shared because each action holds its own copy of the call.
        const auto settled = std::make_shared<int>(0);
        for (auto [node, rest] : {std::pair<Node*, Vec2>{speaker.bubble.get(), speaker.bubbleRest},
                                  std::pair<Node*, Vec2>{speaker.text.get(), speaker.textRest}}) {
            node->setPosition(rest + Vec2(0, girl_text_moveOffset));
            node->runAction(act::fadeIn(girl_text_alphaTime));
            node->runAction(
                act::sequence(act::moveTo(girl_text_moveTime, rest, ease::circleOut), act::call(bind([this, settled] {
                                  if (++*settled == 2)
                                      _endFlag = true;
                              }))));
        }
    }

    /// The last line fades, and the next drops in.
    void changeTextFadeInTime(Speaker& speaker, const std::string& line) {
        using namespace guideConfig;
        _endFlag = false;
        const auto settled = std::make_shared<int>(0);
        const auto settle = [this, settled] {
            if (++*settled == 2)
                _endFlag = true;
        };
        Node& bubble = *speaker.bubble;
        Text& text = *speaker.text;
        bubble.stopAllActions();
        text.stopAllActions();
        // The text is swapped once the fade out is over, which takes the line as long as the
        // bubble. The new line is captured by value, as the caller's string is gone by then.
        bubble.runAction(act::sequence(act::fadeOut(girl_FadeOut_time), act::call(bind([&speaker, &text, line] {
                                           text.setString(line);
                                           audio().playSound(kTransmission);
                                           speaker.bubble->setPosition(speaker.bubbleRest +
                                                                       Vec2(0, girl_text_moveOffset));
                                       })),
                                       act::spawn(act::fadeIn(girl_text_alphaTime),
                                                  act::moveTo(girl_text_moveTime, speaker.bubbleRest, ease::circleOut)),
                                       act::call(bind(settle))));
        text.runAction(act::sequence(act::fadeOut(girl_FadeOut_time), act::call(bind([&speaker] {
                                         speaker.text->setPosition(speaker.textRest + Vec2(0, girl_text_moveOffset));
                                     })),
                                     act::spawn(act::fadeIn(girl_text_alphaTime),
                                                act::moveTo(girl_text_moveTime, speaker.textRest, ease::circleOut)),
                                     act::call(bind(settle))));
    }

    /// The scan line rises over the portrait, again and again.
    void scan(Node& mask) {
        // Without the stop, a second new face on this side would add a second movement, and the
        // scan line would rise twice as fast.
        mask.stopAction(kScanMoveTag);
        const Handle<Node> held(mask);
        mask.runAction(act::forever(act::sequence(act::moveBy(1s, {0, maskMoveSpeed}), act::call(bind([held] {
                                                      // Checked after each second of movement. Taking off
                                                      // the span instead of going back to 0 keeps the
                                                      // overshoot: 400 becomes 8.
                                                      if (held && held->y() > kScanSpan)
                                                          held->setY(held->y() - kScanSpan);
                                                  })))),
                       kScanMoveTag);
    }

    /// Now and then the scan line drops out for a moment.
    void flicker(Node& mask) {
        const Handle<Node> held(mask);
        // It calls itself at the end rather than repeating one action, so each wait is drawn
        // afresh.
        mask.runAction(act::sequence(act::delay(rng().between(randomRangeLeast, randomRangeMost) * 1s),
                                     act::fadeOut(maskFadeOut), act::fadeIn(maskFadeIn), act::call(bind([this, held] {
                                         if (held)
                                             flicker(*held);
                                     }))));
    }

    void wireInputs() {
        Node& talk = *_talk;
        if (Node* gender = talk.find<Node>("Panel_gender")) {
            gender->setVisible(false);
            for (const auto& [name, sex] : {std::pair{"Button_boy", kBoy}, std::pair{"Button_girl", kGirl}})
                gender->get<Widget>(name).setOnClick(bind([this, sex] { chooseGender(sex); }));
        }
        if (Node* panel = talk.find<Node>("Panel_name")) {
            panel->setVisible(false);
            EditBox& field = panel->get<EditBox>("TextField_1");
            field.setMaxLength(kNameLength);
            field.setString(playerinfoMgr().basic().strName);
            panel->get<Widget>("Button_info").setOnClick(bind([this] { confirmName(); }));
        }
    }

    void chooseGender(int sex) {
        // A press that comes too early does not use up the one choice, since the first test
        // already ends the condition.
        if (_notClickButton || std::exchange(_hasChosenGender, true))
            return;
        // Stored before updateCinema, as the next line may pick its boy's or girl's text by it.
        globalVar().playerSex = sex;
        playerinfoMgr().basic().nGender = sex;
        _endFlag = true;
        _talk->get("Panel_gender").setVisible(false);
        updateCinema();
        callback = bind([this] { updateCinema(); });
        networkManager().send2Socket(proto::CSRepairIconReq{.nIcon = sex, .nFirst = 1});
    }

    void confirmName() {
        if (_notClickButton)
            return;
        EditBox& field = _talk->get<EditBox>("TextField_1");
        field.endEditing();
        const std::string name = field.string();
        playerinfoMgr().basic().strName = name;
        // An empty name is kept in the player's data but not sent to the server.
        if (!name.empty())
            networkManager().send2Socket(proto::CSChangeNameReq{.strName = name});
        _talk->get("Panel_name").setVisible(false);
        // Both sides count as new faces again, so whoever speaks next fades in from the start.
        _left.icon.clear();
        _right.icon.clear();
        _endFlag = true;
        updateCinema();
        callback = bind([this] { updateCinema(); });
    }

    void endTutorial() {
        callback = {};
        // The step is given up as it is handed over, so a later tap or a second end finds null and
        // the step ends once.
        if (const auto* step = std::exchange(_step, nullptr))
            story::endStep(*this, *step, story::StepScreen::dialogue);
    }

    const StoryStep* _step = nullptr;
    bool _hasStarted = false;
    std::unique_ptr<story::StoryEffects> _effects;
    Handle<Node> _talk;
    Speaker _left;
    Speaker _right;
    size_t _dialogIndex = 1;
    size_t _textIndex = 1;
    // True when what is on the screen has settled and the next line or entry may come.
    bool _endFlag = true;
    bool _notClickButton = false;
    bool _hasChosenGender = false;
    const DialogEntry* _dataArray = nullptr;
    Speaker* _talkWidget = nullptr;
    /// The animation entries that have been played, whose line lists count as emptied.
    std::set<const DialogEntry*> _spent;
};
REGISTER_VIEW(TutorialStoryLayer);

} // namespace brim
