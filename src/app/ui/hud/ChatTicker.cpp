#include "app/config/LocalSaveData.h"
#include "app/data/chat/ChatMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/chat.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/hud/HudComponent.h"
#include "app/util/tiles.h"
#include "platform/action/actions.h"
#include "platform/base/Json.h"
#include "platform/layout/Placement.h"
#include "platform/text/Fonts.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

constexpr Seconds kRollTime = 1s;
/// Between the end of a line and the ticker's edge.
constexpr double kLinesEnd = 12;

/// A link to a tile reads as its coordinates. Anything else is another player's words, whatever it looks like.
std::string tickerText(std::string text) {
    if (const auto link = Json::parse(text); link && (*link)["nPos"].isInteger()) {
        if (const Tile tile = utils::getPos((*link)["nPos"].asInt(-1)); tile.isOnMap())
            return fmt::format("X: {:03} Y: {:03}", tile.x, tile.y);
    }
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

/// The newest line of the chosen chat channel. A new one rolls in from below and pushes the old one out.
class ChatTicker final : public HudComponent<ChatTicker> {
    void wire() override {
        onTap("Panel_talk", [] { UIMgr().pushView(route::ChatMainLayer{}); });
        // A copy of a copy keeps what the first read from the layout.
        if (_iconRoom == 0)
            _iconRoom = node("Panel_lines").behaviour<Placement>()->rules().margin.left;
        if (fonts().readsRightToLeft())
            putIconsRight();
    }

    /// The channel's icon, and the line that asks for a first word, stand where lines start: at the right where they
    /// read from there.
    void putIconsRight() {
        for (const char* name : {"Image_channel_kingdom", "Image_channel_alliance", "Text_silence"}) {
            auto& placement = *node(name).behaviour<Placement>();
            BoxRules box = placement.rules();
            const Vec2 at = box.at.value_or(kCenter);
            if (at.x < 0.5) {
                box.at = Vec2(1 - at.x, at.y);
                std::swap(box.margin.left, box.margin.right);
                placement.setRules(box);
            }
        }
    }

    void enter() override {
        giveWayToTip();
        refreshTalk();
        _visit.listen(event::REFRESH_CHAT_INFO, [this] { refreshTalk(); });
    }

    void poll() override { giveWayToTip(); }

    /// The bar below may raise a tip into either end of the ticker; the line then keeps clear of it.
    void giveWayToTip() {
        const bool fromRight = fonts().readsRightToLeft();
        Insets margin{.left = fromRight ? kLinesEnd : _iconRoom, .right = fromRight ? _iconRoom : kLinesEnd};
        const Node* tip = parent() ? parent()->find<Node>("Image_joinalliance") : nullptr;
        if (tip && tip->isShown()) {
            const Rect box = tip->worldBox();
            const double left = toLocal(box.origin()).x, right = toLocal({box.right(), box.y}).x;
            if (left + right > width())
                margin.right = std::max(margin.right, width() - left + kLinesEnd);
            else
                margin.left = std::max(margin.left, right + kLinesEnd);
        }
        auto& placement = *node("Panel_lines").behaviour<Placement>();
        BoxRules box = placement.rules();
        if (box.margin.left != margin.left || box.margin.right != margin.right) {
            box.margin.left = margin.left;
            box.margin.right = margin.right;
            placement.setRules(box);
            settleLine();
        }
    }

    /// Puts the line where its model now stands, ending its roll.
    void settleLine() {
        if (!_line)
            return;
        doLayout(*this);
        _line->stopAllActions();
        _line->setPosition(node("panel_content").position());
        node("Panel_lines").setClipping(false);
    }

    void refreshTalk() {
        const bool isWorld =
            gLocalSaveData().chatType.value_or(ProtocolConst::CHAT_TYPE_WORLD) == ProtocolConst::CHAT_TYPE_WORLD;
        setShown("Image_channel_kingdom", isWorld);
        setShown("Image_bg_pub", isWorld);
        setShown("Image_channel_alliance", !isWorld);
        setShown("Image_bg_alliance", !isWorld);

        const proto::ChatLog* message = chatMgr().getPublicNewContent();
        setShown("Text_silence", !message);
        if (message && (!_line || message->text != _text || message->sender != _sender))
            rollIn(*message);
        if (_line)
            _line->setVisible(message != nullptr);
    }

    void rollIn(const proto::ChatLog& message) {
        doLayout(*this);
        const Node& model = node("panel_content");
        const Vec2 rise(0, height());
        if (_line) {
            _line->setName("");
            _line->stopAllActions();
            _line->runAction(act::sequence(act::moveTo(kRollTime, model.position() + rise), act::removeSelf()));
        }

        Node& lines = node("Panel_lines");
        Node& line = lines.addChild(cloneOf(model));
        line.setName("Panel_line");
        line.setVisible(true);
        WidgetsOf(line).setText("Text_ID", message.sender + ":");
        WidgetsOf(line).setText("Text_message", tickerText(message.text));
        line.get<Portrait>("Portrait")
            .showWithoutTap(message.pid == utils::getPid() ? utils::myPortrait() : message.stIcon);
        doLayout(*this);
        line.setPosition(model.position() - rise);

        // Clipping costs draw calls, so it lasts only as long as the roll.
        lines.setClipping(true);
        line.runAction(act::sequence(act::moveTo(kRollTime, model.position()),
                                     act::call(lines.bind([&lines] { lines.setClipping(false); }))));
        _line = line;
        _text = message.text;
        _sender = message.sender;
    }

    Handle<Node> _line;
    /// What the channel's icon takes at the start of the ticker.
    double _iconRoom = 0;
    std::string _text;
    std::string _sender;
};
REGISTER_COMPONENT(ChatTicker);

} // namespace brim
