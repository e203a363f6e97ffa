// A monkey plays the game at random from a seed: it taps, drags, types, presses back, jumps in time and across the
// kingdom, and kills the client now and then, while the stand-in refuses, stalls, splits and drops. Each of its moves
// is a line of the journey language, written down before it runs, so whatever goes wrong, even a crash, leaves a
// journey that plays it again.

#include <fstream>
#include <set>

#include "app/data/guide/GuideManager.h"
#include "app/modules/map/WorldMap.h"
#include "app/modules/map/geometry.h"
#include "app/net/NetworkManager.h"
#include "app/routes/map.h"
#include "app/ui/stack/UIManager.h"
#include "app/ui/stack/View.h"
#include "devserver/GameServer.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/widget/EditBox.h"
#include "protocol/Protocol.h"
#include "tools/drive/Command.h"
#include "tools/drive/nodes.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace brim::drive {
namespace {

/// Where the player is at home: the city, with nothing over it.
constexpr std::string_view kHomeScene = "MainScene";
constexpr std::string_view kHomeView = "MainCityLayer";
/// Once the server behaves again, the back key, the close buttons, a box's cancel and the choice of another line must
/// bring the player home in so many steps.
constexpr int kMostStepsHome = 20;
/// Enough for the client to notice a lost connection and make a new one.
constexpr std::string_view kRecoveryTime = "30s";
/// The buttons that leave a scene of its own, such as a fight, and how long to wait in one that has none.
constexpr std::string_view kSceneWaysOut = "Button_skip|Button_close|Button_back";
constexpr std::string_view kSceneWait = "5s";
/// In the opening story and the new-player guide, which play offline, the way home is their skip and its question;
/// without them, what the guide points at. The guide's own road is longer than a screen's way out.
constexpr std::string_view kGuideWaysOut = "Button_skip|Button_skiptutorial|Button_rate";
constexpr int kMostStepsThroughGuide = 60;

/// What a player might type, and some that no player should.
constexpr std::array<std::string_view, 12> kTexts{"\"\"",
                                                  "0",
                                                  "-1",
                                                  "99999999999999999999",
                                                  "Brimwold",
                                                  "\" 12 \"",
                                                  "城市 🚀 Ünïcødé ไทย عربي",
                                                  "'; DROP TABLE",
                                                  "%s%n%x",
                                                  "<b>bold</b>",
                                                  "\\n",
                                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
/// The phone answers what the player asks of it as it would: an account login, a picture from the album and a share
/// that the player turns away from, and a purchase consumed in the store. Without an answer the spinner that waits for
/// one would never go.
constexpr std::array<std::string_view, 7> kPhoneAnswers{
    R"(host-answers FacebookLogin FacebookLogin {"cancel": 1})",
    R"(host-answers NativeAccountLogin NativeAccountLogin {"cancel": 1})",
    R"(host-answers GameCenterLogin GameCenterLogin {"error": "cancelled"})",
    R"(host-answers TencentLogin TencentLogin {"cancel": 1})",
    R"(host-answers SelectPicture PictureSelected {"cancel": 1})",
    "host-answers ShareOnFacebook Shared",
    "host-answers Consume ConsumeFinished",
};
constexpr std::array<std::string_view, 6> kJumps{"1m", "10m", "1h", "8h", "1d", "3d"};
constexpr std::array<int, 5> kPieceSizes{0, 0, 1, 7, 300};
/// How far from the middle of the map's view a tap on a tile may land, in tiles.
constexpr int kTileReach = 5;
/// How often a move on the map jumps the view to anywhere in the kingdom.
constexpr double kKingdomJumpChance = 0.05;

/// Printed if a sanitizer ends the program.
std::string gReplayNote;

/// The shown nodes of a kind, back to front, whose centres lie on the screen where a finger can reach them. Only those
/// in the roots, or else on the whole stage.
template <class T>
std::vector<Vec2> reachable(const std::function<bool(const T&)>& fits, std::vector<const Node*> roots = {}) {
    std::vector<Vec2> places;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible())
            return;
        if (const auto* each = dynamic_cast<const T*>(&node); each && fits(*each)) {
            const Vec2 centre = each->toWorld(each->hitRect().center());
            if (Rect{Vec2(), screenSize()}.contains(centre) && !each->isClippedAt(centre))
                places.push_back(centre);
        }
        for (const Ref<Node>& child : node.childSpan())
            visit(*child);
    };
    if (roots.empty())
        roots = {director().runningScene(), &director().overlay()};
    for (const Node* root : roots)
        if (root)
            visit(*root);
    return places;
}

std::string point(Vec2 place) {
    return fmt::format("{:.0f},{:.0f}", place.x, place.y);
}

std::string homeComplaint() {
    const Scene* scene = director().runningScene();
    const auto views = UIMgr().viewNames();
    const bool isHome = scene && typeName(typeid(*scene)) == kHomeScene && views.size() == 1 && views[0] == kHomeView;
    const bool isConnected = networkManager().isConnected();
    return unless(isHome && isConnected && !uiManager().isBlocked() && !director().isFading(),
                  "the player is in {}{}{}", describeStack(), uiManager().isBlocked() ? ", blocked" : "",
                  isConnected ? "" : ", offline");
}

class Monkey {
public:
    Monkey(Journey& journey, int seed)
        : _journey(journey), _random(static_cast<uint64_t>(seed)), _replayPath(journey.outFolder() / "replay.journey"),
          _replay(_replayPath) {
        gReplayNote = fmt::format("The monkey's seed was {}; {} plays it again.", seed, _replayPath.string());
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { fmt::print(stderr, "{}\n", gReplayNote); });
#endif
        _replay << fmt::format("# The monkey's seed {}, move by move.\n", seed);
        for (const std::string& line : journey.script | std::views::take(journey.script.size() - 1))
            _replay << line << '\n';
    }

    ~Monkey() {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#endif
    }

    void romp(int moves) {
        for (const std::string_view line : kPhoneAnswers)
            play(std::string(line));
        for (int move = 0; move < moves; ++move) {
            makeMove();
            if (_outage > 0 && --_outage == 0)
                play(std::exchange(_outageEnd, {}));
            const Node* front = frontView();
            const Scene* scene = director().runningScene();
            if (front || scene)
                _seen.insert(typeName(front ? typeid(*front) : typeid(*scene)));
        }
    }

    /// The screens that were in front after a move, and the scenes that had none.
    std::string seen() const {
        return fmt::format("{}", fmt::join(_seen, ", "));
    }

    /// Ends the server's faults, and leads the player home with back keys, close buttons, a box's cancel (or its only
    /// button) and another line.
    void goHome() {
        for (const char* line : {"server resume", "server revive", "server split 0", "server forget-answers"})
            play(line);
        play(fmt::format("advance {}", kRecoveryTime));
        for (int step = 0; step < kMostStepsThroughGuide && isInGuide(); ++step)
            stepThroughGuide();
        for (int step = 0; step < kMostStepsHome && !homeComplaint().empty(); ++step) {
            const std::string before = describeStack();
            // In a scene with nothing on its stack, such as a fight, the back key only asks whether to quit the game,
            // and the next one takes the question away again: the stack would change at every step, and the scene's
            // own way out would never be tried.
            const bool isSceneAlone = isStackEmpty();
            if (!isSceneAlone)
                play("back");
            play("advance 1s");
            if (const auto lines = isInFront("SetNetWork") ? reachableInFront("Button_switch") : std::vector<Vec2>();
                !lines.empty())
                play(fmt::format("tap-over {}", point(lines.front())));
            else if (const auto closes = waysOut();
                     (isSceneAlone || describeStack() == before) && !closes.empty() && !homeComplaint().empty())
                play(fmt::format("tap-over {}", point(closes.back())));
            else if (isSceneAlone)
                // A fight that can't be skipped yet ends by itself.
                play(fmt::format("advance {}", kSceneWait));
        }
        if (const std::string complaint = homeComplaint(); !complaint.empty()) {
            // The replay fails there too.
            write(fmt::format("expect-stack {}", kHomeView));
            write("expect-state client.blocked false");
            write("expect-state client.connected true");
            failWith("back keys, close buttons and other lines don't bring the player home: {}", complaint);
        }
    }

    /// Tells where it went wrong, and how to play the moves again.
    std::string note() const {
        return fmt::format("at the monkey's \"{}\". {}", _lastMove, gReplayNote);
    }

    /// How often the client was killed and came back with all that the server keeps.
    int kills() const {
        return _kills;
    }

    void forget() {
        std::filesystem::remove(_replayPath);
    }

private:
    /// The opening story or the new-player guide plays.
    static bool isInGuide() {
        return !guideManager().GuideOver();
    }

    /// The guide shows a dialogue, or a hole over what it points at.
    static bool isGuidePointing() {
        if (UIMgr().findView("GuideGirlLayer"))
            return true;
        const Node* view = UIMgr().findView("GuideView");
        const Node* hole = view ? view->find<Node>("Image_mask") : nullptr;
        return hole && hole->isShown();
    }

    /// Skips the story or the guide where they offer it, answers the question that the skip asks, and otherwise does
    /// what the guide points at, or closes what stands in front of it.
    void stepThroughGuide() {
        const auto skips = reachable<Widget>([](const Widget& widget) {
            return takesTaps(widget) && std::ranges::count(split(kGuideWaysOut, '|'), widget.name()) > 0;
        });
        if (!skips.empty())
            return play(fmt::format("tap-over {}", point(skips.back())));
        if (isGuidePointing())
            return play("tap-hole");
        // The guide waits for a screen of the game that stands in front of it, such as a promotion's, to be closed.
        if (const auto closes = waysOutInFront(); !closes.empty())
            return play(fmt::format("tap-over {}", point(closes.back())));
        // Or it only blocks while it waits, say for a building to rise.
        play("advance 1s");
    }

    /// The system ends the client at whatever moment the round has come to, and the player starts it again, on a
    /// server that behaves: what was bought, won and held must be there, as the stand-in keeps it. The story and the
    /// guide, which play offline on a record of their own, come back where they were saved, and are not checked.
    void kill() {
        if (isInGuide())
            return misbehave();
        play("quit");
        for (const char* line : {"server resume", "server revive", "server split 0", "server forget-answers"})
            play(line);
        _outage = 0;
        _outageEnd.clear();
        play("login");
        play("expect-kept");
        ++_kills;
    }

    void write(std::string_view line) {
        _replay << line << '\n' << std::flush;
    }

    void play(const std::string& line) {
        write(line);
        _lastMove = line;
        _journey.run(line);
    }

    template <class T, size_t N>
    const T& pick(const std::array<T, N>& choices) {
        return choices[static_cast<size_t>(_random.between(0, N - 1))];
    }

    /// Nearer the front more often.
    Vec2 pickFrontish(const std::vector<Vec2>& places) {
        const int last = static_cast<int>(places.size()) - 1;
        return places[static_cast<size_t>(std::max(_random.between(0, last), _random.between(0, last)))];
    }

    Vec2 anywhere() {
        const Size screen = screenSize();
        return {std::round(_random.real(0, screen.width)), std::round(_random.real(0, screen.height))};
    }

    /// The open screen that the player sees in front. That need not be the last one opened: a box stays in front of
    /// the screens opened after it.
    static const Node* frontView() {
        const Scene* scene = director().runningScene();
        const auto names = UIMgr().viewNames();
        const Node* front = nullptr;
        if (scene)
            for (const Node* child : scene->children())
                if (child->isVisible() && dynamic_cast<const View*>(child) &&
                    std::ranges::count(names, typeName(typeid(*child))) > 0)
                    front = child;
        return front;
    }

    /// On the screen in front. Names are separated by "|".
    static std::vector<Vec2> reachableInFront(std::string_view names) {
        const Node* front = frontView();
        if (!front)
            return {};
        return reachable<Widget>(
            [&](const Widget& widget) {
                return takesTaps(widget) && std::ranges::count(split(names, '|'), widget.name()) > 0;
            },
            {front});
    }

    static bool isStackEmpty() {
        return director().runningScene() && UIMgr().viewNames().empty();
    }

    /// A way out of the screen in front, or else of a scene with nothing on its stack: a fight's skip.
    static std::vector<Vec2> waysOut() {
        if (isStackEmpty())
            return reachable<Widget>(
                [](const Widget& widget) {
                    return takesTaps(widget) && std::ranges::count(split(kSceneWaysOut, '|'), widget.name()) > 0;
                },
                {director().runningScene()});
        return waysOutInFront();
    }

    /// A close, back or cancel button on the screen in front; a box that has only its confirm button is acknowledged.
    static std::vector<Vec2> waysOutInFront() {
        if (auto closes = reachableInFront("Button_close|Button_back|Button_cancel"); !closes.empty())
            return closes;
        const Node* front = frontView();
        return front && typeName(typeid(*front)) == "MessageBoxView" ? reachableInFront("Button_confirm")
                                                                     : std::vector<Vec2>();
    }

    void makeMove() {
        if (isMapInFront() && _random.chance(0.25))
            return mapMove();
        const int roll = _random.between(1, 100);
        if (roll <= 40)
            return tapControl();
        if (roll <= 48)
            return play(fmt::format("tap-over {}", point(anywhere())));
        if (roll <= 56)
            return play(
                fmt::format("{} {} {}", _random.chance(0.7) ? "drag" : "fling", point(anywhere()), point(anywhere())));
        if (roll <= 58)
            return play(fmt::format("hold {} {}", point(anywhere()), _random.chance(0.5) ? "0.6s" : "2s"));
        if (roll <= 60)
            return play(fmt::format("pinch {} {:.1f}", point(anywhere()), _random.real(0.4, 2.5)));
        if (roll <= 66)
            return typeText();
        if (roll <= 76)
            return play("back");
        if (roll <= 78)
            return play("enter");
        if (roll <= 83)
            return play(fmt::format("advance {}s", _random.between(1, 6)));
        // A jump in one frame, or a stall after which frames count no longer than the game's loop lets them.
        if (roll <= 87)
            return play(fmt::format("{} {}", roll <= 85 ? "skip" : "stall", pick(kJumps)));
        if (roll <= 88) {
            play("background");
            play(fmt::format("skip {}", pick(kJumps)));
            return play("foreground");
        }
        if (roll <= 89)
            return kill();
        misbehave();
    }

    /// The screen of that name is in front: another line is tried on the network screen only, since other screens
    /// name other switches so (the account's, which asks before it leaves the base).
    static bool isInFront(std::string_view view) {
        const Node* front = frontView();
        return front && typeName(typeid(*front)) == view;
    }

    static bool isMapInFront() {
        const Node* front = frontView();
        return front && typeName(typeid(*front)) == "ResMapLayer" && UIMgr().find<route::ResMapLayer>();
    }

    /// A tap on a tile near the middle of the view, where the bases, points and monsters stand, or on a fleet; the
    /// bars and the fleet list that lie over the tile take it as they would a player's.
    void mapMove() {
        WorldMap& map = UIMgr().find<route::ResMapLayer>()->world();
        if (!map.objects.lines.drawn.empty() && _random.chance(0.2))
            return play("tap-fleet");
        if (_random.chance(kKingdomJumpChance))
            return play(fmt::format("goto-tile {},{}", _random.between(0, worldMap::kLastTile),
                                    _random.between(0, worldMap::kLastTile)));
        const worldMap::View view = map.camera.view();
        const Tile centre = worldMap::tileUnder(view.toMap(view.screen.center()));
        const int x = std::clamp(centre.x + _random.between(-kTileReach, kTileReach), 0, worldMap::kLastTile);
        const int y = std::clamp(centre.y + _random.between(-kTileReach, kTileReach), 0, worldMap::kLastTile);
        const Vec2 place = view.toScreen(worldMap::tileCentre({x, y}));
        play(fmt::format("tap-over {:.1f},{:.1f}", place.x, place.y));
    }

    void tapControl() {
        const auto places = reachable<Widget>(takesTaps);
        play(fmt::format("tap-over {}", point(places.empty() ? anywhere() : pickFrontish(places))));
    }

    void typeText() {
        const auto boxes = reachable<EditBox>([](const EditBox& box) { return takesTaps(box); });
        if (boxes.empty())
            return tapControl();
        const Vec2 box = pickFrontish(boxes);
        play(fmt::format("tap-over {}", point(box)));
        if (!input().textField())
            return;
        // A second tap could land on what lies under the box, if an answer has closed it in between.
        play(fmt::format("type - {}", pick(kTexts)));
        if (_random.chance(0.5))
            play(_random.chance(0.5) ? "enter" : "back");
    }

    /// The stand-in refuses a request that the client has made before, stalls or drops its lines, or splits its
    /// answers.
    void misbehave() {
        const int roll = _random.between(1, 10);
        if (roll <= 4) {
            std::vector<std::string> requests = _journey.requests.names();
            std::erase_if(requests, [](const std::string& name) { return !proto::Protocol::findMessage(name); });
            if (!requests.empty())
                play(fmt::format(
                    "server refuse {}",
                    requests[static_cast<size_t>(_random.between(0, static_cast<int>(requests.size()) - 1))]));
        } else if (roll <= 6) {
            play(fmt::format("server split {}", pick(kPieceSizes)));
        } else if (roll <= 8 && _outage == 0) {
            const bool isStall = _random.chance(0.5);
            const int line = _random.between(1, server::GameServer::kLines);
            _outage = _random.between(1, 12);
            _outageEnd = isStall ? "server resume" : fmt::format("server revive {}", line);
            play(isStall ? "server stall" : fmt::format("server kill {}", line));
        } else {
            play("server drop");
        }
    }

    Journey& _journey;
    Random _random;
    std::filesystem::path _replayPath;
    std::ofstream _replay;
    std::string _lastMove;
    std::set<std::string> _seen;
    /// Moves until a stalled or killed line comes back, and the line that brings it back.
    int _outage = 0;
    std::string _outageEnd;
    int _kills = 0;
};

} // namespace

COMMAND("monkey", "SEED MOVES") {
    const int seed = args.integer(), moves = args.integer();
    journey.start();
    Monkey monkey(journey, seed);
    try {
        monkey.romp(moves);
        monkey.goHome();
    } catch (const std::exception& error) {
        failWith("{}\n  {}", error.what(), monkey.note());
    }
    monkey.forget();
    fmt::print("the monkey {} saw {}\n", seed, monkey.seen());
    fmt::print("the monkey {} killed the client {} {}\n", seed, monkey.kills(), monkey.kills() == 1 ? "time" : "times");
}

} // namespace brim::drive
