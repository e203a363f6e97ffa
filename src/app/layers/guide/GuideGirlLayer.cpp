// The guide's dialogue: the guide, or the player's own commander, speaks a page at a time; a tap turns the page.

#include <map>

#include "app/config/ui/common.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/guide.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/GuideMasks.h"
#include "app/ui/skipTutorial.h"
#include "framework/Audio.h"
#include "platform/action/Ease.h"
#include "platform/action/actions.h"

namespace brim {
namespace {

using namespace guideConfig;

// Played as the text box comes in and again at each change of page.
constexpr std::string_view kTransmission = "sound/tutorail_Transmission.wav";
/// Taps are taken this long after the page has settled.
constexpr Seconds kTapGrace = 0.2s;

/// Every "#1" of a page stands for the player's name.
std::string withName(std::string page) {
    const std::string& name = playerinfoMgr().basic().strName;
    // The search goes on behind the inserted name, so a name that itself contains "#1" cannot
    // cause an endless loop. With the name "Al", "Hi #1, #1!" is replaced at 3, searched again
    // from 5 and replaced at 7.
    for (auto at = page.find("#1"); at != std::string::npos; at = page.find("#1", at + name.size()))
        page.replace(at, 2, name);
    return page;
}

} // namespace

// showStep() sets the speaker and the first page, entrance() moves them in, and clickAction()
// turns the pages. After the last page the layer either takes the next step itself or reports the
// end. Taps are held off in two ways: callback is empty during an entrance, and _isSettled is
// false during a change of page.
class GuideGirlLayer final : public BasicLayer {
public:
    void open(const route::GuideGirlLayer& route) {
        _args = route;
        setMaskOpacity(0);
        layerOrder = 1005;
        staysInFront = true;
        Node& root = initUI("ui/Layer/tutorial_girl");
        root.setSize({size().width, uiConfig::Layer_Height(size())});
        // The height from which steps are offset. Starting here and not from the current position
        // keeps offsets from adding up: from 200, offsets of 30 and then 10 give 230 and 210.
        _panelGirlPosY = node("Panel_girl").position().y;
        // Where the layout puts them, before any entrance moves them.
        for (const auto path : {"Panel_girl/Image_girl", "Panel_girl/text_bg", "Panel_user/Image_boy",
                                "Panel_user/Image_girl", "Panel_user/text_bg"}) {
            // Both panels have an Image_girl and a text_bg, so the path is split into panel and
            // child, and the places are stored by node and not by name.
            const auto slash = std::string_view(path).find('/');
            Node& each = node(std::string_view(path).substr(0, slash)).get(std::string_view(path).substr(slash + 1));
            _places.emplace(&each, each.position());
        }
        // Needs _places filled, as it looks up the portrait and the text box there with at(),
        // which throws for an unknown node.
        showStep(*route.guideData);
        guideMasks().showMaskSprite(true);
        utils::addTSkip(*this);
    }

    void onEnter() override {
        BasicLayer::onEnter();
        entrance();
    }

    void onExit() override {
        for (const auto name : {"skipWidget", "confirmWidget"})
            if (Node* skip = findChild(name))
                skip->setVisible(false);
        BasicLayer::onExit();
    }

    void onCleanup() override {
        if (_args.endcb)
            _args.endcb();
        BasicLayer::onCleanup();
    }

private:
    // Also used to go on to a further step in the same layer, so it sets everything that depends
    // on the speaker anew. The step must have at least one page, or at(0) throws.
    void showStep(const GuideStep& step) {
        _step = &step;
        const bool isPlayer = step.talkMan;
        setShown("Panel_girl", !isPlayer);
        setShown("Panel_user", isPlayer);
        _speaker = node(isPlayer ? "Panel_user" : "Panel_girl");
        if (isPlayer) {
            const int gender = playerinfoMgr().basic().nGender;
            Node& boy = _speaker->get("Image_boy");
            Node& girl = _speaker->get("Image_girl");
            // For a gender other than 1 or 2 both portraits are hidden; _portrait is then the
            // girl, so entrance() still has a node to move.
            boy.setVisible(gender == 1);
            girl.setVisible(gender == 2);
            _portrait = gender == 1 ? boy : girl;
        } else {
            _portrait = _speaker->get("Image_girl");
        }
        _textBox = _speaker->get("text_bg");
        // The recorded places, since the nodes' present positions may be those of an unfinished
        // move.
        _portraitPlace = _places.at(_portrait.get());
        _textPlace = _places.at(_textBox.get());
        _speaker->setPosition({_speaker->position().x, _panelGirlPosY + step.offset});

        _page = 0;
        label().setString(withName(pageText(step.strArray.at(0))));
        _isSettled = true;
        if (step.waitBuiled == GuideStep::Radar::Radar_END)
            battleDataMgr().GuideAttack(false);
    }

    // Slides the portrait in from the side it stands on and then fades in the text. In a panel 600
    // wide, a portrait at 450 starts further right and one at 150 further left. It relies on the
    // nodes and places that showStep() has chosen.
    void entrance() {
        callback = {};
        // From the outer edge of the side on which the speaker stands.
        const double side = _portraitPlace.x > _speaker->size().width / 2 ? 1 : -1;
        _portrait->stopAllActions();
        _portrait->setPosition(_portraitPlace + Vec2{side * girl_img_moveOffset, 0});
        _portrait->runAction(act::moveTo(girl_img_moveTime, _portraitPlace));

        _textBox->stopAllActions();
        _textBox->setPosition(_textPlace + Vec2{0, girl_text_moveOffset});
        // Hidden at once, or the text would be visible during the delay that opens the sequence.
        _textBox->setOpacity(0);
        _textBox->runAction(act::sequence(act::delay(girl_text_delay_appear),
                                          act::call(bind([] { audio().playSound(kTransmission); })),
                                          act::spawn(act::moveTo(girl_text_moveTime, _textPlace, ease::circleOut),
                                                     act::fadeIn(girl_text_moveTime, ease::circleOut))));

        // Waits for the longer of the two times: if delay, move and fade took 0.3, 0.4 and 0.5
        // seconds, taps would count after 0.7 + 0.2 = 0.9 seconds.
        const Seconds settled = std::max(girl_text_delay_appear + girl_text_moveTime, girl_text_alphaTime) + kTapGrace;
        after(settled, [this] { callback = bind([this] { clickAction(); }); });
    }

    void clickAction() {
        if (!_isSettled)
            return;
        // Adding to the page avoids subtracting from an unsigned size. Of three pages, _page 2 is
        // the last.
        const bool isLastPage = _page + 1 >= _step->strArray.size();
        if (isLastPage) {
            // Keeps a second tap from ending the step twice; if another step follows, entrance()
            // sets the callback again.
            callback = {};
            if (_step->notClosed) {
                showStep(guideManager().continueDialogue());
                entrance();
            } else {
                eventMgr().sendMessage(event::GUIDE_END, clickDialogEnd);
            }
            return;
        }
        // Further taps are ignored until the sequence's last action, so _page cannot move on
        // before the faded-out text is replaced.
        _isSettled = false;
        ++_page;
        _textBox->stopAllActions();
        _textBox->runAction(act::sequence(
            act::fadeOut(girl_FadeOut_time), act::call(bind([this] {
                audio().playSound(kTransmission);
                label().setString(withName(pageText(_step->strArray.at(_page))));
                _textBox->setPosition(_textPlace + Vec2{0, girl_text_moveOffset});
            })),
            act::spawn(act::fadeIn(girl_text_alphaTime), act::moveTo(girl_text_moveTime, _textPlace, ease::circleOut)),
            act::call(bind([this] { _isSettled = true; }))));
    }

    TextBlock& label() const { return _textBox->get<TextBlock>("text_des"); }

    GuideOverlayArgs _args;
    // Not owned: the step has to stay alive while its pages are being read.
    const GuideStep* _step = nullptr;
    Handle<Node> _speaker;
    Handle<Node> _portrait;
    Handle<Node> _textBox;
    std::map<const Node*, Vec2> _places;
    // Where the current portrait comes to rest; with _textPlace, the goal of the moves.
    Vec2 _portraitPlace;
    Vec2 _textPlace;
    double _panelGirlPosY = 0;
    size_t _page = 0;
    /// False while a page changes.
    bool _isSettled = true;
};
REGISTER_VIEW(GuideGirlLayer);

} // namespace brim
