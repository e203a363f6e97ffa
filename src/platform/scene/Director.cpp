/*
 * Drives the program frame by frame and owns what scenes share. `run` polls events, then calls
 * `update`, `draw` and `countFrame`, and sleeps for what is left of the interval. Scene changes go
 * to the stage as requests, and `update` leads the stage through each frame. Offscreen, the window
 * and renderer are made only when `renderer` is first called, so updating needs neither.
 */
#include "platform/scene/Director.h"

#include <thread>

#include "platform/animation/AnimationCache.h"
#include "platform/input/WindowEvents.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/text/GlyphAtlas.h"

namespace brim {
namespace {

constexpr Seconds kBackgroundNap = 50ms;
constexpr Seconds kFrameInterval{1.0 / 60};
constexpr double kRateSmoothing = 0.05;
constexpr uint64_t kFramesPerTitle = 30;

Seconds realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

Director::Director(DirectorOptions options)
    : _options(std::move(options)), _glyphs(std::make_unique<GlyphAtlas>()),
      _animations(std::make_unique<AnimationCache>()) {
    // Offscreen there may never be a window to ask, so the frame size must have a value: the
    // design size if none was given.
    if (_options.isOffscreen)
        _options.frameSize = _options.frameSize.value_or(_options.designSize);
    else
        openWindow();
    setDesignSize(_options.designSize);
}

Director::~Director() {
    // Scenes go first, while the renderer, glyphs and animations still exist.
    clearScenes();
}

void Director::openWindow() {
    // The window brings the OpenGL context that the renderer needs from its construction on.
    _window = std::make_unique<Window>(_options.title, _options.frameSize, size(), _options.isOffscreen);
    _renderer = std::make_unique<Renderer>();
}

Renderer& Director::renderer() {
    if (!_renderer)
        openWindow();
    return *_renderer;
}

void Director::setDesignSize(Size size) {
    _options.designSize = size;
    overlay().setSize(size);
}

Size Director::frameSize() const {
    return _options.isOffscreen ? *_options.frameSize : _window->pixelSize();
}

Vec2 Director::pixelScale() const {
    // The axes scale separately: a frame of 1920 by 1080 for a size of 960 by 720 gives 2 and 1.5.
    return {frameSize().width / size().width, frameSize().height / size().height};
}

void Director::replaceScene(Ref<Scene> scene, std::optional<Fade> fade) {
    _stage.request({Stage::Change::Kind::Replace, std::move(scene), fade});
}

void Director::pushScene(Ref<Scene> scene, std::optional<Fade> fade) {
    _stage.request({Stage::Change::Kind::Push, std::move(scene), fade});
}

void Director::popScene(std::optional<Fade> fade) {
    _stage.request({Stage::Change::Kind::Pop, nullptr, fade});
}

void Director::run() {
    // Makes sure that there is a window, which the next line and `present` rely on.
    renderer();
    WindowEvents events(*this, *_window, _input);
    Seconds lastFrame = realTime();
    while (!_isQuitting) {
        events.poll();
        // The sleep at the end counts from here. After 10 ms of work it lasts about 6.2 ms, and
        // after a frame longer than the interval it returns at once.
        const Seconds now = realTime();
        // Taken before the background check, so time spent in the background doesn't pile up into
        // the first frame afterwards.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (_isInBackground) {
            std::this_thread::sleep_for(kBackgroundNap);
            continue;
        }
        // A long stall moves the scenes by a limited step, while `countFrame` still gets the real
        // time.
        update(std::min(elapsed, Director::kLongestFrame));
        draw();
        _window->present();
        countFrame(elapsed);
        // A little short of the interval, so as not to miss a display's own beat.
        std::this_thread::sleep_for(now + kFrameInterval - 500us - realTime());
    }
}

void Director::update(Seconds elapsed) {
    _stage.beginFrame();
    _scheduler.update(elapsed);
    _stage.advance(elapsed);
    // Asked after the stage has advanced, so that input follows the fade as it stands in this
    // frame.
    _input.setEnabled(!isFading());
    _stage.endFrame();
    // The size is read anew each round, so a call added by one of these still runs before the list
    // is cleared.
    for (size_t i = 0; i < _betweenFrames.size(); ++i)
        _betweenFrames[i]();
    _betweenFrames.clear();
}

void Director::draw() {
    renderer().begin({.pixels = frameSize(), .points = size()}, kBlack);
    _stage.draw(*_renderer);
    _renderer->end();
    // Copied here because the renderer keeps only its last pass, and `capture` makes another one.
    _stats.drawCalls = _renderer->stats().drawCalls;
    _stats.quads = _renderer->stats().quads;
}

void Director::setShowsStats(bool shows) {
    _showsStats = shows;
    if (!shows && _window)
        _window->setTitle(_options.title);
}

void Director::countFrame(Seconds elapsed) {
    // A twentieth of the way to the new rate: from 60, one frame of 1/30 s leads to 58.5. Zero
    // time would give no finite rate.
    if (elapsed > 0s)
        _stats.framesPerSecond = std::lerp(_stats.framesPerSecond, 1s / elapsed, kRateSmoothing);
    if (_showsStats && frameNumber() % kFramesPerTitle == 0)
        _window->setTitle(fmt::format("{} - {:.0f} fps, {} calls, {} quads", _options.title, _stats.framesPerSecond,
                                      _stats.drawCalls, _stats.quads));
}

Bitmap Director::capture() {
    draw();
    // Pixels are read inside a pass, and `draw` has ended its own. This one clears nothing, so the
    // picture is still there.
    _renderer->begin({.pixels = frameSize(), .points = size()}, std::nullopt);
    Bitmap pixels = _renderer->readPixels();
    _renderer->end();
    return pixels;
}

void Director::screenshot(const std::filesystem::path& path) {
    if (!capture().save(path))
        fail(fmt::format("can't write {}", path.string()));
}

void Director::preload(std::string_view frameName) {
    // Offscreen, most frames are never drawn, and reading sheets for them would be wasted.
    if (const FrameRef frame = _frames.load(frameName); frame && !_options.isOffscreen)
        renderer().preload(*frame->texture);
}

void Director::setInBackground(bool isInBackground) {
    // Repeating the current state does nothing. Otherwise the new state is stored and touches are
    // cancelled before the listeners hear of it.
    if (std::exchange(_isInBackground, isInBackground) == isInBackground)
        return;
    _input.cancelTouches();
    (isInBackground ? enteredBackground : enteredForeground).emit();
}

} // namespace brim
