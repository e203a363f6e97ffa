/*
 * Shows the chapters as a carousel of cards, built once in open and then only moved, shown and
 * hidden. The carousel object decides whether a swipe may go and to which chapter; moveTo animates
 * the cards, and arrive tells the carousel when the centre has reached its place.
 * refreshChapteInfo then rewrites the texts, arrows, progress and glow for the new centre. The
 * guide runs alongside: steps start in gudieStep, and taps and the back button end them.
 */
#include "app/config/guide/guideConfig.h"
#include "app/config/ui/campaign.h"
#include "app/config/ui/notices.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/guide.h"
#include "app/routes/pve.h"
#include "app/rules/campaign.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/GuideMasks.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Placement.h"
#include "platform/widget/Image.h"
#include "tables/chapter_Sheet1.h"

namespace brim {
namespace {

namespace ui = uiConfig;
using table::chapter_Sheet1;

// One blink is a fade out and a fade in, so an arrow's full round takes 1 second.
constexpr Seconds kArrowFade = 0.5s;
constexpr double kEnteringScale = 0.01;
constexpr double kLockSize = 72;
/// The cards stand at these depths and below; the chapter's name over them, and the guide's warning over all.
constexpr int kCentredCardZ = 2, kInfoZ = 3, kWarningZ = 4;

// A resting place on the screen. The values come from the placeholder images of the layout, so
// moving those moves the cards.
struct Slot {
    Vec2 position;
    double scale = 1;
};

} // namespace

/// The entry to the campaign: its sixteen chapters as galaxies in a column, the centred one large with its name, story
/// and progress. A swipe moves one chapter on or back; a tap on the centred card opens its path.
class ChapterSelectLayer final : public BasicLayer {
public:
    void open(const route::ChapterSelectLayer&) {
        initFullUI("ui/Layer/chapter_selection");
        const auto chapters = LevelMgr::getChapterList();
        // The chapter of the current level, whatever chapter the opener named.
        _carousel.emplace(static_cast<int>(chapters.size()),
                          rules::shownChapter(levelMgr().curDunID(), static_cast<int>(chapters.size())));
        // Has to run before buildCard, which adds its pictures to the _cards parent found here.
        readSlots();
        node("Panel_info").setZ(kInfoZ);
        node("Image_warning").setZ(kWarningZ);
        for (const chapter_Sheet1* chapter : chapters)
            buildCard(*chapter);
        blink("Image_up");
        blink("Image_down");
        // While the guide still runs, the screen asks for no gestures, so the carousel stays on
        // its first centre.
        if (guideManager().GuideOver())
            needSimpleGesture();
        // Needs both the slots and the cards. The locks and texts follow, and the guide step comes
        // last, when everything it may point at is in place.
        placeAtOnce();
        refreshLocks();
        refreshChapteInfo();
        listen(event::GUIDE_END, [this](const GuideList& ends) { onGuideEnd(ends); });
        gudieStep();
    }

    void show() override {
        // Back from a path or a fight: the carousel stays where it was, its locks and progress as they are now.
        refreshLocks();
        refreshChapteInfo();
        // A swipe cut off by another screen would otherwise leave the flag set, and the next tap
        // on a card would be swallowed.
        _isMove = false;
        gudieStep();
    }

    bool backButtonCallback() override {
        // The same guide step ends here as when a chapter is entered in tapCard.
        guideManager().endGuideManager(guideConfig::cheapterSelectEnd);
        return false;
    }

private:
    // The nodes belong to the scene tree: lock and glow are children of picture, so they move,
    // scale and hide with it.
    struct Card {
        int chapter = 0;
        Handle<Image> picture;
        Handle<Node> lock;
        Handle<Image> glow;
        /// Read once, since the centre changes with every swipe.
        std::string story;
        std::string name;
    };

    void readSlots() {
        // The layout is settled first, so that the positions read below are final.
        doLayout(*this);
        for (auto [name, slot] : {std::pair{"Image_previous", &_before}, std::pair{"Image_middle", &_middle},
                                  std::pair{"Image_next", &_after}}) {
            Node& template_ = node(name);
            *slot = {.position = template_.position(), .scale = template_.scale().x};
            // Written three times, with the last one kept: the three placeholders are expected to
            // share one parent.
            _cards = template_.parent();
            template_.setVisible(false);
        }
    }

    void buildCard(const chapter_Sheet1& chapter) {
        auto picture = make<Image>();
        picture->setFrame(std::string(chapter.UI_icon()) + ".png");
        // Cards begin hidden and deaf to taps. placeAtOnce and moveTo show the ones near the
        // centre, and only the centred one gets touch.
        picture->setVisible(false);
        picture->setTouchEnabled(false);
        const int id = static_cast<int>(chapter.id());
        picture->setOnClick(bind([this, id] { tapCard(id); }));
        picture->setName(fmt::format("Image_card{}", id));
        const Size size = picture->size();

        // A second copy of the same picture, added over the first as light. At opacity 0 it adds
        // nothing until doChapterAction runs.
        auto glow = make<Image>();
        glow->setFrame(std::string(chapter.UI_icon()) + ".png");
        glow->setBlend(Blend::Additive);
        glow->setOpacity(0);
        glow->setTouchEnabled(false);
        glow->setPosition({size.width / 2, size.height / 2});
        auto lock = make<Image>();
        lock->setFrame("glyph_lock.png");
        lock->setSize({kLockSize, kLockSize});
        lock->setPosition({size.width / 2, size.height / 2});
        // Filled before the moves below, since picture, lock and glow are empty once they have
        // been handed to their parents.
        Card card{.chapter = id,
                  .picture = *picture,
                  .lock = *lock,
                  .glow = *glow,
                  .story = chapter.Story(),
                  .name = chapter.Des()};
        picture->addChild(std::move(glow));
        picture->addChild(std::move(lock));
        _cards->addChild(std::move(picture));
        // The list grows only while the screen is being built, so the pointers and references from
        // cardOf stay good afterwards.
        _uiList.push_back(card);
    }

    // Gives null for no chapter and for a number without a card. moveTo leans on this at the ends
    // of the list, where centre - 1 or target + 1 names no chapter.
    Card* cardOf(std::optional<int> chapter) {
        for (Card& card : _uiList)
            if (chapter && card.chapter == *chapter)
                return &card;
        return nullptr;
    }

    void blink(std::string_view name) {
        node(name).runAction(act::forever(act::sequence(act::fadeOut(kArrowFade), act::fadeIn(kArrowFade))));
    }

    static void putAt(Image& picture, const Slot& slot, double opacity) {
        // A move or fade still running would go on changing the values set below.
        picture.stopAllActions();
        picture.setPosition(slot.position);
        picture.setScale(slot.scale);
        picture.setOpacity(opacity);
        picture.setVisible(true);
    }

    void placeAtOnce() {
        const auto slots = _carousel->slots();
        // Any of the three may be absent: the first chapter has nothing before it, the last
        // nothing after.
        if (Card* card = cardOf(slots.middle)) {
            putAt(*card->picture, _middle, kOpaque);
            card->picture->setTouchEnabled(true);
            card->picture->setZ(kCentredCardZ);
        }
        for (auto [chapter, slot] : {std::pair{slots.before, &_before}, std::pair{slots.after, &_after}})
            if (Card* card = cardOf(chapter))
                putAt(*card->picture, *slot, ui::chapterOpacity);
    }

    void refreshLocks() {
        for (Card& card : _uiList)
            card.lock->setVisible(!levelMgr().isChapterUnlock(card.chapter));
    }

    // Swipes, from the screen's gestures. A finger that went down moves on to the next chapter.
    void isMoving() override { _isMove = true; }
    void moveEnd() override { _isMove = false; }
    void moveUp() override {
        // An empty answer from the carousel means that no move starts, and nothing on the screen
        // changes.
        if (const auto target = _carousel->moveUp())
            moveTo(*target, true);
    }
    void moveDown() override {
        if (const auto target = _carousel->moveDown())
            moveTo(*target, false);
    }

    // Moves four cards at once. From chapter 5 to 6, card 4 shrinks away, 5 steps aside to
    // _before, 6 comes to _middle and 7 grows in at _after; going back, the sides swap.
    void moveTo(int target, bool isLater) {
        audio().playSound("sound/campaign_swipe.wav");
        // Still the old centre at this point; it changes only when arrive reports back. Both
        // chapters must have a card, as the lookups below are not tested for null.
        const int centre = _carousel->centre();
        Card& from = *cardOf(centre);
        Card& to = *cardOf(target);
        const Slot& leaving = isLater ? _before : _after;
        const Slot& entering = isLater ? _after : _before;
        const Seconds time = ui::chapterMoveToTime;

        // The card beyond the one that steps aside leaves.
        if (Card* gone = cardOf(isLater ? centre - 1 : centre + 1)) {
            Image& picture = *gone->picture;
            picture.stopAllActions();
            // Opacity is put back only after the card is hidden, so the reset is not seen.
            picture.runAction(act::sequence(act::spawn(act::scaleTo(ui::chapterOutScaleTime, ui::chapterOutScale),
                                                       act::fadeOut(ui::chapterOutScaleTime)),
                                            act::hide(), act::fadeTo(0s, kOpaque)));
        }
        Image& aside = *from.picture;
        aside.stopAllActions();
        // Touch goes off at the start of the move and comes on for the new card in arrive, so no
        // card takes taps in between.
        aside.setTouchEnabled(false);
        // Depths during a move: the card stepping aside at 0, the coming one at 1, raised to
        // kCentredCardZ on arrival.
        aside.setZ(0);
        aside.runAction(act::spawn(act::moveTo(time, leaving.position), act::scaleTo(time, leaving.scale),
                                   act::fadeTo(time, ui::chapterOpacity)));
        stopGlow(from);
        // refreshChapteInfo brings the story back with its new text once the card has arrived.
        for (std::string_view name : {"Image_title", "Text_story"})
            node(name).runAction(act::fadeOut(time));

        Image& coming = *to.picture;
        coming.stopAllActions();
        coming.setVisible(true);
        coming.setZ(1);
        // The call to arrive hangs on the end of this action. If the picture's actions were
        // stopped midway, the carousel would not learn that the move is over.
        coming.runAction(act::sequence(act::spawn(act::moveTo(time, _middle.position),
                                                  act::scaleTo(time, _middle.scale), act::fadeTo(time, kOpaque)),
                                       act::call(bind([this] { arrive(); }))));

        // The card after the new centre comes in from nothing.
        if (Card* next = cardOf(isLater ? target + 1 : target - 1)) {
            Image& picture = *next->picture;
            // Placed at its final position first and then shrunk, so that only the scale needs
            // animating. This also ends a leaving animation that may still run on the card.
            putAt(picture, entering, ui::chapterOpacity);
            picture.setScale(kEnteringScale);
            picture.setZ(1);
            picture.runAction(act::scaleTo(ui::chapterOutScaleTime, entering.scale));
        }
    }

    void arrive() {
        // Comes first, because centre() and refreshChapteInfo below must see the new chapter.
        _carousel->arrive();
        Card& card = *cardOf(_carousel->centre());
        card.picture->setZ(kCentredCardZ);
        card.picture->setTouchEnabled(true);
        refreshChapteInfo();
    }

    void tapCard(int chapter) {
        // The release at the end of a swipe can also reach the card as a click. The flag is read
        // and cleared in one go, so just one tap is lost.
        if (std::exchange(_isMove, false))
            return;
        if (_carousel->isMoving() || chapter != _carousel->centre())
            return;
        if (!levelMgr().isChapterUnlock(chapter)) {
            // The buzzer's toast, a little lower than others.
            UIMgr().pushView(route::NoticeLayer{.spriteName = std::string(ui::dungeonNoticeIcon),
                                                .str = getText("chapterlock_NoticeText"),
                                                .type1 = NoticeKind::ChapterNotice});
            return;
        }
        guideManager().endGuideManager(guideConfig::cheapterSelectEnd);
        UIMgr().pushView(route::LevelSelectLayer{.chapter = chapter});
    }

    void refreshChapteInfo() {
        const int chapter = _carousel->centre();
        Card& card = *cardOf(chapter);
        Node& story = node("Text_story");
        story.stopAllActions();
        story.setOpacity(0);
        story.runAction(act::fadeIn(ui::chapterOutScaleTime));
        node("Image_title").stopAllActions();
        card.picture->setVisible(true);
        setText("Text_story", card.story);
        setText("Text_name", card.name);
        const int cleared = levelMgr().getChapterTotalStar(chapter);
        const bool isOpen = levelMgr().isChapterUnlock(chapter);
        // A cleared chapter shows Panel_clear in place of the progress; a locked one hides the
        // progress too.
        const bool isDone = cleared >= LevelMgr::kLevelsPerChapter;
        setShown("Panel_lock", !isOpen);
        setShown("Panel_clear", isDone);
        setShown("Text_progress", isOpen && !isDone);
        setShown("Panel_progress", isOpen && !isDone);
        setText("Text_progress", fmt::format("{:02}/{}", cleared, LevelMgr::kLevelsPerChapter));
        // No arrow points past the ends: up is hidden on the last chapter, down on the first.
        setShown("Image_up", chapter < static_cast<int>(_uiList.size()));
        setShown("Image_down", chapter > 1);
        // The name comes up; during the guide a warning then blinks beside it.
        _isWarning = false;
        // The flag tells the two animations apart. After "name_show" the exchange returns false
        // and the warning starts; after "warning_show" it returns true and the callback stops
        // there.
        Timeline::of(node("Panel_chapters")).play("name_show").onLastFrame(bind([this] {
            // Each round of the warning ends here too.
            if (std::exchange(_isWarning, true) || guideManager().GuideOver())
                return;
            setShown("Image_warning", true);
            Timeline::of(node("Panel_chapters")).play("warning_show");
        }));
        // Only the centred chapter glows, and refreshes also come from show, so the others are
        // cleared each time.
        for (Card& other : _uiList)
            if (other.chapter != chapter)
                stopGlow(other);
        card.picture->setOpacity(kOpaque);
        if (isOpen)
            doChapterAction(card);
    }

    static void stopGlow(Card& card) {
        card.glow->stopAllActions();
        card.glow->setOpacity(0);
    }

    // Each round resets the glow at once, then swells it: brighter for the first half, fading for
    // the second, while it grows and turns. The tint to black helps it vanish, since black adds no
    // light in an additive blend.
    void doChapterAction(Card& card) {
        Image& glow = *card.glow;
        const double rest = _glowRest;
        const Seconds half = ui::chapterEffectScaleTime / 2;
        glow.stopAllActions();
        glow.runAction(act::forever(act::sequence(
            act::spawn(act::fadeTo(0s, 0), act::scaleTo(0s, 1), act::rotateTo(0s, rest), act::tintTo(0s, kWhite)),
            act::spawn(act::sequence(act::fadeTo(half, ui::chapterEffectOpacity),
                                     act::spawn(act::fadeOut(half), act::tintTo(half, kBlack))),
                       act::scaleTo(ui::chapterEffectScaleTime, ui::chapterEffectScale),
                       act::rotateTo(ui::chapterEffectRotateTime, rest + ui::chapterEffectRotateValue)))));
    }

    void gudieStep() {
        // A step needs no hold on the swipes: a screen built during the guide takes none.
        playDueGuideStep(guideConfig::cheapterSelectArray);
    }

    void onGuideEnd(const GuideList& ends) {
        // The event reaches a screen lying under others as well; only the one the guide listens to
        // may go on to a next step.
        if (!UIMgr().isGuideListener(*this))
            return;
        endGuideThenStep(*this, ends, bind([this] { gudieStep(); }));
    }

    // Empty until open knows the number of chapters. The other methods use it without a test, so
    // it must be filled before any of them runs.
    std::optional<rules::Carousel> _carousel;
    Slot _before, _middle, _after;
    Node* _cards = nullptr;
    std::vector<Card> _uiList;
    // Set by a moving finger, cleared by moveEnd, by show, or by the tap that it cancels.
    bool _isMove = false;
    bool _isWarning = false;
    double _glowRest = 0;
};
REGISTER_VIEW(ChapterSelectLayer);

} // namespace brim
