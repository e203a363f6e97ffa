#pragma once

#include <optional>
#include <string>

#include "framework/EventMgr.h"
#include "platform/base/Geometry.h"

// The dialogs and toasts that every feature uses, and the events of the runtime itself.
namespace brim {

struct MessageBoxInfo {
    std::string content;
    std::optional<Color> color;
    /// Empty captions leave "Confirm" and "Cancel".
    std::string textConfirm;
    std::string textCancel;
    /// Neither the background nor the back key closes the box.
    bool ignoreBgClick = false;
    /// Nothing closes the box; its buttons still call back.
    bool neverClose = false;
};

/// Decides how long a toast stays, and whether it has room for an icon.
enum class NoticeKind { plain, buildTips, helpedTips, itemUse, notUpgraded, ChapterNotice, armyDaoda };

namespace route {

struct MessageBoxView {
    MessageBoxInfo info;
    Callback<void()> callBackConfirm;
    /// The cancel button shows only if this is given; `[] {}` makes one that just closes the box.
    Callback<void()> callBackCancel;
};

struct WarningView {
    std::string str;
    Callback<void()> cb1;
};

/// Shows any layout until its closing widget is touched.
struct SimpleLayer {
    std::string layerResFile;
    std::string closeBtnName;
};

struct AnnounceView {
    std::string textContent;
    std::string url;
    Callback<void()> confirmCallBack;
    Callback<void()> cancelCallBack;
};

/// A toast. Toasts never enter the stack: they queue, and show one at a time.
struct NoticeLayer {
    std::string spriteName;
    std::string str;
    /// From the centre of the screen.
    Vec2 pos;
    NoticeKind type1 = NoticeKind::plain;
    /// Dims the screen behind the toast.
    bool isBlack = false;
    /// Despite its name, true hides the icon.
    bool isIconVisible = false;
};

/// The toast for ships collected from the dock in slot `pos`. It shows at once, beside the queue.
struct NoticeLayerShip {
    Vec2 position;
    int pos = 0;
};

/// The loading curtain. With `isGotoLayer` it lifts on VIEW_INIT_FINISH; `callback` runs once it hides the screen.
struct LoadingLayer {
    bool isGotoLayer = false;
    Callback<void()> callback;
};

/// The input blocker, which only the screen manager opens.
struct TranBlockLayer {
    Callback<bool()> continueCb;
};

/// The connection-failed panel, or the line chooser.
struct SetNetWork {
    bool isChooser = false;
};

struct ServerErrorView {
    std::string text;
};

} // namespace route

namespace event {

/// Raised once a frame by the application object.
inline constexpr Event<> FRAME_UPDATE{"myapp_frame_update_event"};
/// The city or the world map has been built: the loading curtain may lift.
BRIM_EVENT(VIEW_INIT_FINISH);

} // namespace event
} // namespace brim
