// Renders movements, clips and particle files as strips of frames, one row each, so that an author can look at them.

#include <unistd.h>

#include "platform/animation/Movement.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/layout/Layouts.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace brim {
namespace {

// The defaults named here are set in run, so a change to one needs the other.
constexpr std::string_view kUsage = R"(usage: brimwold-strip OUT.png [OPTION=VALUE...] SUBJECT...
subjects:
  ARMATURE:MOVEMENT        also SKELETON:ACTION; a * at the end of the movement takes all that begin so
  PATH.layout:CLIP
  PATH.particle
options:
  frames=8                 pictures in a row
  width=200 height=200     of each, in points
  zoom=1                   pixels to a point
  x=0.5 y=0.5              where the subject's origin lies in the picture
  seconds=                 the time that a row covers; by default the subject's own length
  fly=0                    moves the subject to the right by so many points in that time, to show a trail
)";

// The step by which the scene advances, however many pictures are taken.
constexpr Seconds kFrame{1.0 / 60};
// Stands in for the length that movements and clips bring along.
constexpr Seconds kParticleTime = 2s;
// The two alternate like a chessboard, to show where one picture ends.
constexpr Color kBackdrop = Color::hex(0x2a2350), kOtherBackdrop = Color::hex(0x241e46);

// One row of the sheet. Its movement or clip is already playing when it gets here, and `length`
// counts unless the seconds option is set.
struct Subject {
    Ref<Node> node;
    std::string caption;
    Seconds length;
};

using Options = std::map<std::string_view, double>;

// "walk*" takes "walk" and "walk_left", a lone "*" takes everything, and without a star the name
// must match whole. The set puts the rows in order of name.
void addMovements(std::string_view figure, std::string_view pattern, std::vector<Subject>& subjects) {
    const auto data = Skeleton::exists(figure) ? animationCache().skeleton(figure) : animationCache().armature(figure);
    std::set<std::string_view> names;
    for (const auto& [name, movement] : data->movements)
        if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern)
            names.insert(name);
    if (names.empty())
        fail(fmt::format("{} has no movement {}", figure, pattern));
    for (const std::string_view name : names) {
        // Each movement gets an armature of its own, so that no row disturbs another's playback.
        const auto armature = make<Armature>(data);
        subjects.push_back({armature, std::string(name), armature->play(name).duration()});
    }
}

// The kind follows from the text's form: without a colon it is a particle file, with one it is a
// layout's clip if the first part ends in .layout, and otherwise a figure's movement.
void addSubjects(std::string_view text, std::vector<Subject>& subjects) {
    const auto parts = split(text, ':');
    if (parts.size() == 1) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the caption is the whole
        // text.
        subjects.push_back({make<ParticleSystem>(text), std::string(text.substr(text.rfind('/') + 1)), kParticleTime});
    } else if (parts[0].ends_with(".layout")) {
        const Ref<Node> layout = layouts().load(parts[0]);
        layout->setAnchor(kCenter);
        subjects.push_back({layout, std::string(parts[1]), Timeline::of(*layout).play(parts[1]).duration()});
    } else {
        addMovements(parts[0], parts[1], subjects);
    }
}

// Plays the subject through once and captures on the way, so the columns have to be taken from
// left to right.
void renderRow(const Subject& subject, const Options& options, int row, Bitmap& sheet) {
    const auto scene = make<Scene>();
    auto& backdrop = scene->add<ColorLayer>(kBackdrop);
    scene->addChild(subject.node);
    // Dividing by the zoom keeps the caption at 12 pixels: at zoom 2 it is 6 points high.
    Label& caption = scene->add<Label>(subject.caption, TextStyle{.size = 12 / options.at("zoom")});
    caption.setAnchor({});
    director().replaceScene(scene);

    const int frames = static_cast<int>(options.at("frames"));
    const Seconds length = options.at("seconds") > 0 ? Seconds(options.at("seconds")) : subject.length;
    Seconds time{};
    for (int column = 0; column < frames; ++column) {
        // Runs up to the middle of the column's share of time. For one second in 8 pictures, the
        // first is due at 0.0625 s and taken after 4 steps, the second at 0.1875 s after 12. At
        // least one step is made for each picture, so a very short subject runs past its length.
        do {
            // Moving before every update, rather than once for each picture, lets a trail form
            // along the way. With fly=80, half the time gives 40 points.
            const Vec2 flown(options.at("fly") * (time / length), 0);
            subject.node->setPosition(screenSize().at({options.at("x"), options.at("y")}) + flown);
            director().update(kFrame);
            time += kFrame;
        } while (time < length * (column + 0.5) / frames);
        backdrop.setColor((row + column) % 2 == 0 ? kBackdrop : kOtherBackdrop);
        caption.setVisible(column == 0);
        // The copy counts on a capture being as large as the cell for which run sized the sheet.
        const Bitmap cell = director().capture();
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                sheet.at(column * cell.width() + x, row * cell.height() + y) = cell.at(x, y);
    }
}

// Reads all arguments before loading anything, so options may stand before, between or after the
// subjects, and hold for every row.
void run(std::string_view output, std::span<char*> arguments) {
    Options options{{"frames", 8}, {"width", 200}, {"height", 200}, {"zoom", 1},
                    {"x", 0.5},    {"y", 0.5},     {"seconds", 0},  {"fly", 0}};
    std::vector<std::string_view> wanted;
    for (const std::string_view argument : arguments) {
        const auto parts = split(argument, '=');
        if (parts.size() == 1)
            wanted.push_back(argument);
        else if (const auto value = parseNumber(parts[1]); value && *value >= 0 && options.contains(parts[0]))
            options[parts[0]] = *value;
        else
            fail(fmt::format("wrong option {}", argument));
    }
    // Cuts off fractions: a width of 101 at zoom 0.5 gives 50 pixels. The window and the sheet
    // both use it, so their sizes agree.
    const auto pixels = [&](std::string_view side) { return static_cast<int>(options[side] * options["zoom"]); };
    Director director({.designSize{options["width"], options["height"]},
                       .frameSize{{pixels("width"), pixels("height")}},
                       .isOffscreen = true});
    Layouts layouts;
    // Declared after the director and the layouts, so the nodes held here are let go before either
    // is destroyed.
    std::vector<Subject> subjects;
    for (const std::string_view text : wanted)
        addSubjects(text, subjects);
    // With the defaults, three subjects make a sheet of 1600 by 600 pixels.
    Bitmap sheet(pixels("width") * static_cast<int>(options["frames"]),
                 pixels("height") * static_cast<int>(subjects.size()));
    for (int row = 0; const Subject& subject : subjects)
        renderRow(subject, options, row++, sheet);
    // Drops the last row's scene while the layouts and subjects still stand.
    director.clearScenes();
    if (!sheet.save(output))
        fail(fmt::format("can't write {}", output));
}

} // namespace
} // namespace brim

// Returns 2 for a call with too few arguments, 1 after any noted problem and 0 otherwise.
int main(int argc, char** argv) {
    using namespace brim;
    if (argc < 3) {
        fmt::print("{}", kUsage);
        return 2;
    }
    setLogLevel(LogLevel::Warn);
    int status = 0;
    // The catch below sets no status itself, so this handler has to be in place before the work
    // begins. A problem that is merely reported changes the status too, without stopping the
    // picture.
    const ErrorHandler noteFailure([&](const Problem&) { status = 1; });
    // The process number keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("brimwold-strip-{}", getpid());
    try {
        const FileSystem fileSystem(files::defaultResourceFolder(), folder);
        run(argv[1], {argv + 2, argv + argc});
    } catch (...) {
        reportCurrentException();
    }
    // Reached after a failure too, since everything thrown is caught above. The file system that
    // used the folder is gone by then, as it lives inside the try block.
    std::filesystem::remove_all(folder);
    return status;
}
