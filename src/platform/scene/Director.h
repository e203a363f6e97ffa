#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/Scheduler.h"
#include "platform/input/Input.h"
#include "platform/render/FrameCache.h"
#include "platform/scene/Stage.h"

namespace brim {

class AnimationCache;
class Bitmap;
class GlyphAtlas;
class Renderer;
class Window;

struct DirectorOptions {
    std::string title;
    /// The screen's size in points. It is stretched over the whole frame.
    Size designSize{640, 1136};
    /// In pixels. Without it a window fits the desktop at the design's shape, and offscreen a point is a pixel.
    std::optional<Size> frameSize;
    /// No window and no events; OpenGL starts only when something is first drawn.
    bool isOffscreen = false;
};

struct FrameStats {
    double framesPerSecond = 0;
    int drawCalls = 0;
    int quads = 0;
};

/// The main loop, and the owner of what it drives: window, renderer, pictures, global timers, scenes and input.
class Director : public Current<Director> {
public:
    /// After a stall (loading, a dragged window) a frame counts no longer than this, so that animations go on instead
    /// of jumping. Clocks don't depend on it.
    static constexpr Seconds kLongestFrame = 250ms;

    /// Throws if a window is wanted and there is no OpenGL.
    explicit Director(DirectorOptions options);
    ~Director();

    /// The screen, in points.
    Size size() const { return _options.designSize; }
    /// To be set before the first scene is made.
    void setDesignSize(Size size);
    Size frameSize() const;
    /// Pixels to a point, along each axis.
    Vec2 pixelScale() const;

    // A change of scene waits for the end of the frame, and for any fade before it.
    void replaceScene(Ref<Scene> scene, std::optional<Fade> fade = {});
    /// The covered scene exits but stays alive, and enters again when this one is popped.
    void pushScene(Ref<Scene> scene, std::optional<Fade> fade = {});
    void popScene(std::optional<Fade> fade = {});
    /// Null before the first.
    Scene* runningScene() const { return _stage.runningScene(); }
    size_t sceneCount() const { return _stage.sceneCount(); }
    bool isFading() const { return _stage.isFading(); }
    /// Always on stage, in front of every scene.
    Node& overlay() { return _stage.overlay(); }
    /// Ends and destroys every scene and all on the overlay, at once. Only between frames.
    void clearScenes() { _stage.clear(); }

    /// Handles events, updates and draws until `quit` or the window is closed.
    void run();
    void quit() { _isQuitting = true; }

    /// One frame without drawing: global timers, then nodes, then changes of scene; then the removed nodes die.
    void update(Seconds elapsed);
    void draw();
    /// Runs once after this frame's update, when no callback and no removed node is left.
    void betweenFrames(Callback<void()> callback) { _betweenFrames.push_back(std::move(callback)); }
    uint64_t frameNumber() const { return _stage.frameNumber(); }
    const FrameStats& stats() const { return _stats; }
    /// Shows the statistics in the window's title, and gives the title back without them.
    void setShowsStats(bool shows);

    /// Draws, and answers or saves (as PNG or JPEG) the frame. `screenshot` throws if it can't write.
    Bitmap capture();
    void screenshot(const std::filesystem::path& path);
    Renderer& renderer();
    /// Reads a picture's sheet, named by one of its frames, ahead of its first use.
    void preload(std::string_view frameName);

    /// The window is minimised or restored; tests call it themselves.
    void setInBackground(bool isInBackground);
    Signal<> enteredBackground;
    Signal<> enteredForeground;

private:
    void openWindow();
    void countFrame(Seconds elapsed);

    DirectorOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    FrameCache _frames;
    std::unique_ptr<GlyphAtlas> _glyphs;
    std::unique_ptr<AnimationCache> _animations;
    Scheduler _scheduler;
    Stage _stage;
    Input _input{_stage};
    std::vector<Callback<void()>> _betweenFrames;
    FrameStats _stats;
    bool _showsStats = false;
    bool _isInBackground = false;
    bool _isQuitting = false;
};

inline Director& director() {
    return Director::current();
}

/// In points.
inline Size screenSize() {
    return director().size();
}

} // namespace brim
