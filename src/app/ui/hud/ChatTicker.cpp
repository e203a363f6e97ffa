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
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

constexpr Seconds kRollTime = 1s;
/// Between the end of a line and the ticker's right edge.
constexpr double kLinesRight = 12;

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
    }

    void enter() override {
        refreshTalk();
        _visit.listen(event::REFRESH_CHAT_INFO, [this] { refreshTalk(); });
    }

    void poll() override { giveWayToTip(); }

    /// The bar below may raise a tip into the ticker's right end; the line then ends before it.
    void giveWayToTip() {
        const Node* tip = parent() ? parent()->find<Node>("Image_joinalliance") : nullptr;
        double right = kLinesRight;
        if (tip && tip->isShown())
            right = std::max(right, width() - toLocal({tip->worldBox().x, 0}).x + kLinesRight);
        auto& placement = *node("Panel_lines").behaviour<Placement>();
        BoxRules box = placement.rules();
        if (box.margin.right != right) {
            box.margin.right = right;
            placement.setRules(box);
        }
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
    std::string _text;
    std::string _sender;
};
REGISTER_COMPONENT(ChatTicker);

} // namespace brim
