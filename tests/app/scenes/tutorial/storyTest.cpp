/*
 * Checks the tutorial story from its text format up to the running screen. The first tests split
 * frame events and count the shipped steps without any view. StoryDialogue opens a small dialogue
 * of its own and taps through it, while StoryFight feeds event strings to StoryEffects and watches
 * nodes, armatures and the sound history. Both fixtures move time themselves with advance and
 * advanceFrames, so each wait has to cover the animation before the next check.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/tutorial.h"
#include "app/scenes/tutorial/StoryEffects.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/render/ShaderProgram.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Text.h"
#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

using namespace tutorialConfig;

// Collects the events of a frame's text as lists of fields. The callback's result decides whether
// the walk goes on, so stopAfter imitates a caller that gives up after that many events.
std::vector<std::vector<std::string>> eventsOf(std::string_view text, size_t stopAfter = SIZE_MAX) {
    std::vector<std::vector<std::string>> events;
    story::forEachFrameEvent(text, [&](std::span<const std::string_view> fields) {
        // The fields are views handed to the callback; copying them into strings lets the result
        // be kept after the walk.
        events.emplace_back(fields.begin(), fields.end());
        return events.size() < stopAfter;
    });
    return events;
}

TEST(StoryFrameEvents, EachEventOfAFrameComesOnceInOrderWithItsFields) {
    using Events = std::vector<std::vector<std::string>>;
    // A bar separates events and an at sign separates the fields of one event; a tag without
    // fields is a list of one.
    EXPECT_EQ(eventsOf("sfx@a.wav|shake|fire@laser@enemy"),
              (Events{{"sfx", "a.wav"}, {"shake"}, {"fire", "laser", "enemy"}}));
    EXPECT_EQ(eventsOf("anim@common_effect@atk_hint@loop"), (Events{{"anim", "common_effect", "atk_hint", "loop"}}));
    EXPECT_EQ(eventsOf(""), Events{});
    // A shot that cannot be fired ends the frame's events.
    EXPECT_EQ(eventsOf("fire@laser@self|sfx@a.wav", 1), (Events{{"fire", "laser", "self"}}));
}

TEST(StoryConfiguration, TheShippedStepsAreAsTheStoryTellsThem) {
    const auto steps = stepArray();
    ASSERT_EQ(steps.size(), static_cast<size_t>(kStepCount));
    const auto& bridge = steps[2].dialog;
    // Index 0 is the TextEntry alternative of the variant, so its place in the variant matters
    // here.
    const auto texts = std::ranges::count_if(bridge, [](const auto& entry) { return entry.index() == 0; });
    size_t lines = 0;
    for (const auto& entry : bridge)
        if (const auto* text = std::get_if<TextEntry>(&entry))
            lines += text->strArray.size();
    EXPECT_EQ(bridge.size(), 27u);
    EXPECT_EQ(texts, 21);
    // One text entry can hold several lines, so 21 entries give 26 lines.
    EXPECT_EQ(lines, 26u);
    EXPECT_EQ(std::get<AnimEntry>(bridge.back()).animName, "t7");
    EXPECT_TRUE(steps[6].needFadeOut);
    // Every line id has its text, and the story asks for no "#" line, since it asks for no gender.
    for (const auto& step : steps)
        for (const auto& entry : step.dialog)
            for (const auto id : std::holds_alternative<TextEntry>(entry) ? std::get<TextEntry>(entry).strArray
                                                                          : std::vector<std::string_view>{}) {
                // The mark stands in ids whose text depends on the chosen gender, as in the
                // dialogue below.
                EXPECT_EQ(id.find('#'), std::string_view::npos) << id;
            }
    EXPECT_EQ(lineIds().size(), 66u);
}

/// A dialogue of the test's own, on the landing's layout, that asks for a gender and a name.
class StoryDialogue : public test::ClientTest {
protected:
    // Opens the dialogue with a known name and guide step. The listener is added before the view
    // is pushed so that no end is missed, and the wait lets the opening finish before a test taps.
    StoryDialogue() {
        step.dialog = {InputEntry{.animName = "gender_select"}, TextEntry{.icon = "jq_txk01", .strArray = {"tt47#"}},
                       InputEntry{.animName = "name_select"},
                       TextEntry{.icon = "jq_txk05", .strArray = {"tt34", "tt40"}, .rightflag = true}};
        playerinfoMgr().basic().strName = "Mara Eld";
        playerinfoMgr().basic().nGuideID1 = 4;
        eventMgr().addEventListener(event::TUTORIAL_END, bind([this] { ++ends; }));
        // The view gets a pointer to the step, which therefore is a member and not a local.
        UIMgr().pushView(route::TutorialStoryLayer{.step = &step});
        advance(3s);
    }

    // Dereferences the open view, so it may only be called while the dialogue is on the screen.
    Node& view() const { return *UIMgr().getView<route::TutorialStoryLayer>(); }
    Node& shown(std::string_view name) const { return view().get(name); }
    // Reads the text of the side that speaks. It does not detect the side itself: a test sets
    // rightSpeaks when the dialogue reaches the entries with rightflag.
    std::string line() const {
        const Node& panel = shown(std::string(rightSpeaks ? "Panel_talk_r" : "Panel_talk_l"));
        return panel.get<Text>("Text_dialogue").string();
    }

    // The dialogue itself is filled in by the constructor.
    StoryStep step{.layerName = StoryStep::Screen::TutorialStoryLayer, .uiRes = "tutorial_story4", .anim = "t3"};
    int ends = 0;
    bool rightSpeaks = false;
};

TEST_F(StoryDialogue, TheChosenGenderPicksItsLineAndTheTypedNameFillsTheNext) {
    for (const auto& [button, sex, key] : {std::tuple{"Button_boy", 1, "tt47_boy"}, {"Button_girl", 2, "tt47_girl"}}) {
        SCOPED_TRACE(button);
        // The second round reuses the fixture, so the gender and the speaking side are reset and
        // the old view is cleared before a new one opens.
        globalVar().playerSex = 0;
        UIMgr().clearView();
        advanceFrames(2);
        rightSpeaks = false;
        UIMgr().pushView(route::TutorialStoryLayer{.step = &step});
        advance(3s);
        ASSERT_TRUE(shown("Panel_gender").isShown());
        tap(shown(button));
        advance(1s);
        EXPECT_EQ(globalVar().playerSex, sex);
        EXPECT_EQ(playerinfoMgr().basic().nGender, sex);
        EXPECT_FALSE(shown("Panel_gender").isShown());
        // The trailing mark of tt47# has been replaced by the suffix of the chosen gender.
        EXPECT_EQ(line(), textArray(key));
        // Only the first choice counts.
        tap(shown(sex == 1 ? "Button_girl" : "Button_boy"));
        EXPECT_EQ(globalVar().playerSex, sex);

        // A tap away from the buttons moves the dialogue on to its next entry.
        tap({320, 600});
        advance(1s);
        ASSERT_TRUE(shown("Panel_name").isShown());
        view().get<EditBox>("TextField_1").setString("Ilse Vaar");
        tap(shown("Button_info"));
        advance(1.5s);
        rightSpeaks = true;
        // Nine characters were typed and the first eight are kept.
        EXPECT_EQ(playerinfoMgr().basic().strName, "Ilse Vaa");
        // The expected line is built from the table's text, where #1 holds the place of the name.
        std::string named = textArray("tt34");
        named.replace(named.find("#1"), 2, "Ilse Vaa");
        EXPECT_EQ(line(), named);
        // The next round starts with the same name in the field again.
        playerinfoMgr().basic().strName = "Mara Eld";
    }
}

TEST_F(StoryDialogue, TheStepEndsOnceAfterItsLastLine) {
    tap(shown("Button_girl"));
    advance(1s);
    tap({320, 600});
    advance(1s);
    // Confirms without typing, so the name already in the field is taken.
    tap(shown("Button_info"));
    advance(1.5s);
    rightSpeaks = true;
    EXPECT_EQ(playerinfoMgr().basic().strName, "Mara Eld") << "the name that the field held";
    // The last entry has two lines; this tap leads from tt34 to tt40, and the step is not over
    // yet.
    tap({320, 600});
    advance(1s);
    EXPECT_NE(line().find("Mara Eld"), std::string::npos);
    EXPECT_EQ(ends, 0);
    // Two taps in a row on the last line must raise the end event once, and the guide step moves
    // from 4 to 5.
    tap({320, 600});
    tap({320, 600});
    advance(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(playerinfoMgr().basic().nGuideID1, 5);
}

} // namespace
} // namespace brim

namespace brim {
namespace {

/// The bridge's fight on a screen of its own, as its dialogue lays it out.
class StoryFight : public test::ClientTest {
protected:
    // Builds the fight without its dialogue. Two frames let the layout settle at the screen's
    // size, and clearing the mixer's history makes each test count sounds from zero.
    StoryFight() {
        screen.setSize(scene().size());
        screen.addChild(layout);
        layout->setSize(screen.size());
        advanceFrames(2);
        audio().mixer().clearHistory();
    }

    // Runs the events as if they stood on a frame of the given node's animation.
    void fire(std::string_view node, std::string_view text) { effects.jiexiAnimString(layout->get(node), text); }

    // Counts how often a sound has started since the history was cleared, not whether it is still
    // playing.
    size_t played(std::string_view stem) const {
        return std::ranges::count(audio().mixer().history(), stem, &Mixer::Played::stem);
    }

    Node& shield() const { return layout->get("shield"); }
    /// The shield's flash: the pooled armature under the shield, shown while it plays.
    bool isShieldFlashing() const {
        const auto children = shield().children();
        return std::ranges::any_of(children, [](const Node* child) { return child->isVisible(); });
    }

    Node& screen = scene().add<Node>();
    Ref<Node> layout = loadLayout("ui/Layer/tutorial_story2");
    // Built from the screen and the layout, so it has to be declared after both.
    story::StoryEffects effects{screen, *layout};
};

TEST_F(StoryFight, TheAliensLaserStrikesFiveTimesAFifthOfASecondApartEachTimeOnTheShield) {
    fire("Node_enemyLaser", "fire@laser@enemy");
    std::vector<int> hitFrames;
    bool hasFlashed = false;
    // 90 frames are a second and a half; the fifth hit is due around frame 60, which leaves room
    // to notice a sixth.
    for (int frame = 0; frame < 90; ++frame) {
        // Comparing the count before and after a single frame tells in which frame a hit sounded.
        const size_t before = played("sound/self_laser/attack_hit");
        advanceFrames(1);
        if (played("sound/self_laser/attack_hit") > before)
            hitFrames.push_back(frame);
        hasFlashed = hasFlashed || isShieldFlashing();
    }
    EXPECT_EQ(played("attack_cast"), 1u) << "the beam's cast, from the root of the resources";
    ASSERT_EQ(hitFrames.size(), 5u);
    // The beam comes a fifth of a second after the flash, and strikes at once and then every fifth of a second.
    EXPECT_NEAR(hitFrames[0], 12, 1);
    for (size_t hit = 1; hit < hitFrames.size(); ++hit)
        EXPECT_NEAR(hitFrames[hit] - hitFrames[hit - 1], 12, 1) << hit;
    EXPECT_TRUE(hasFlashed);
}

TEST_F(StoryFight, TheAliensMissileShakesTheShipAndSoundsLaterButAnOwnTorpedoDoesNeither) {
    Node& ship = layout->get("Image_ship");
    const Vec2 rest = ship.position();
    // Follows the ship and the shield for four seconds. The flags only ever turn true, so a short
    // shake or flash is not lost.
    const auto watch = [&](bool& hasShaken, bool& hasFlashed, size_t& soundsAtShake) {
        for (int frame = 0; frame < 240; ++frame) {
            advanceFrames(1);
            // Has to run before hasShaken is updated, because it records the sound count only in
            // the first frame of the shake.
            if (!hasShaken && ship.position().distanceTo(rest) > 0.01)
                soundsAtShake = played("sound/self_missile/attack_hit");
            hasShaken = hasShaken || ship.position().distanceTo(rest) > 0.01;
            hasFlashed = hasFlashed || isShieldFlashing();
        }
    };
    bool hasShaken = false, hasFlashed = false;
    // Stays at this value if the ship never shakes, which cannot be mistaken for a count of 0.
    size_t soundsAtShake = SIZE_MAX;
    // The own shot goes first, while both flags are still false, so they can be passed on to the
    // second watch.
    fire("Node_torpedo", "fire@missile@self");
    watch(hasShaken, hasFlashed, soundsAtShake);
    EXPECT_FALSE(hasShaken);
    EXPECT_FALSE(hasFlashed);
    EXPECT_EQ(played("sound/self_tropedo/attack_hit"), 1u);

    fire("Node_enemyMissile1", "fire@missile@enemy");
    watch(hasShaken, hasFlashed, soundsAtShake);
    EXPECT_TRUE(hasShaken);
    EXPECT_TRUE(hasFlashed);
    EXPECT_EQ(soundsAtShake, 0u) << "the hit's sound comes half a second after the blast";
    EXPECT_EQ(played("sound/self_missile/attack_hit"), 1u);
    EXPECT_LT(ship.position().distanceTo(rest), 0.01) << "the shake ends where it began";
}

TEST_F(StoryFight, ALoopingEffectPlaysUntilItIsStoppedAndALaterOneBecomesCurrent) {
    fire("Node_core", "anim@common_effect@atk_hint@loop");
    Armature* looping = effects.currentEffect();
    ASSERT_TRUE(looping);
    advance(3s);
    EXPECT_EQ(effects.currentEffect(), looping);
    // The second stop finds no current effect and does nothing.
    fire("Node_core", "animstop|animstop");
    EXPECT_EQ(effects.currentEffect(), nullptr);

    // Both start in the same frame, and the later one replaces the earlier as the current effect
    // while both play.
    fire("Node_core", "anim@common_effect@common_gunhit|anim@common_effect@common_missilehit");
    Armature* later = effects.currentEffect();
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->hasMovement("common_missilehit"));
    // The earlier one ends first, and takes the current one with it.
    advance(0.6s);
    EXPECT_EQ(effects.currentEffect(), nullptr);
}

TEST_F(StoryFight, BulletsLandOnRandomPointsOfTheAliensHitBox) {
    const Rect box = layout->get("Panel_enemyhitbox").worldBox();
    std::vector<Vec2> landings;
    for (int shot = 0; shot < 3; ++shot) {
        fire("Node_laser", "fire@bullet@self");
        // A fifth of a second to the shot, its flight, and then it rests on its target for half a second.
        advance(0.8s);
        // The carrier is looked up by name for each shot and must be visible while the bullet
        // rests on its target.
        Node* carrier = effects.effectLayer().find<Node>("Node_shot");
        ASSERT_TRUE(carrier && carrier->isVisible()) << shot;
        // The position has to be read during that rest, before the carrier is put away.
        landings.push_back(carrier->worldPosition());
        advance(1s);
        EXPECT_FALSE(carrier->isVisible()) << "put away once its armature went back";
    }
    for (const Vec2 landing : landings)
        EXPECT_TRUE(box.contains(landing)) << landing.x << "," << landing.y;
    // A fixed target would also lie inside the box; only differing points show that each shot
    // picks its own.
    EXPECT_NE(landings[0], landings[1]);
    EXPECT_NE(landings[1], landings[2]);
    EXPECT_EQ(played("sound/self_gun/attack_hit"), 3u);
}

TEST_F(StoryFight, TheDistortionFadesOutInAboutTwoSecondsAndGivesThePlainShaderBack) {
    Node& space = layout->get("Image_space");
    fire("Image_space", "disort");
    // Holding a reference keeps the material readable and comparable after the node lets go of it.
    const Ref<Material> distorted = space.material();
    ASSERT_TRUE(distorted);
    EXPECT_DOUBLE_EQ(distorted->number("u_Alpha"), 1.0);
    // 0.8 / 60 lower every 0.03 s, for about 2.3 s.
    advance(0.9s);
    // 0.9 s are 30 steps of 0.03 s, which bring the value from 1.0 down to 0.6.
    EXPECT_NEAR(distorted->number("u_Alpha"), 1.0 - 30 * 0.8 / 60, 0.05);
    // The 0.9 s already passed are 54 frames. The limit of 600 ends the loop if the shader is
    // never given back, and the check after it then fails.
    int frames = 54;
    while (space.material() && frames < 600) {
        EXPECT_EQ(space.material(), distorted);
        advanceFrames(1);
        ++frames;
    }
    EXPECT_FALSE(space.material());
    // It takes 75 steps of 0.8 / 60 to come down from 1 to 0, which is 2.25 s.
    EXPECT_NEAR(frames / 60.0, 2.3, 0.15);
}

TEST_F(StoryFight, AShotWithoutTheFightIsReportedAndSkipsTheRestOfItsFrame) {
    Node& elsewhere = scene().add<Node>();
    const auto plain = loadLayout("ui/Layer/tutorial_story0");
    elsewhere.addChild(plain);
    story::StoryEffects none(elsewhere, *plain);
    // The shot fails on this layout, so the alarm that follows it in the same text must not sound.
    none.jiexiAnimString(plain->get("Image_ship"), "fire@laser@self|sfx@map_alarm.wav");
    advanceFrames(1);
    EXPECT_EQ(played("sound/map_alarm"), 0u);
    // Other weapons and tags do nothing, and the frame goes on.
    fire("Node_laser", "fire@cannon@self|wobble|sfx@map_alarm.wav");
    advanceFrames(1);
    EXPECT_EQ(played("sound/map_alarm"), 1u);
}

} // namespace
} // namespace brim
