#include "app/net/LatencyProbe.h"
#include "app/net/NetworkManager.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "app/ui/BasicLayer.h"
#include "platform/base/Bridge.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// The panel that says the connection has failed, and the chooser that measures each line and switches to one.
class SetNetWork final : public BasicLayer {
public:
    void open(const route::SetNetWork& route) {
        initUI("ui/Layer/main_commander_setting_network");
        _isChooser = route.isChooser;
        route.isChooser ? openChooser() : showChooser(false);
        for (const auto form : {"Panel_gsconnectfail", "Panel_netchoose"})
            WidgetsOf(node(form)).setOnTap("Panel_bg", bind([this] { leave(); }));
        onTap("Button_close", [this] { leave(); });
        onTap("Button_netchoose", [this] { openChooser(); });
        onTap("Button_feedback", [] {
            if (!bridge().isDesktop())
                bridge().call(HostCall::ShowHelpDeskFaq);
        });
    }

    void onExit() override { _probes.clear(); }

    /// Like the close button. Without a line the game can't go on, so the panel that says so never just closes.
    bool backButtonCallback() override {
        leave();
        return true;
    }

private:
    void leave() {
        // A line lost while the chooser is open is told to this panel, which from then on says so.
        if (!networkManager().isConnected())
            _isChooser = false;
        if (_isChooser)
            close();
        else if (node("Panel_netchoose").isVisible())
            showChooser(false);
        else
            openChooser();
    }

    void openChooser() {
        showChooser(true);
        addNetWorkList();
    }

    void showChooser(bool isChooser) {
        setShown("Panel_netchoose", isChooser);
        setShown("Panel_gsconnectfail", !isChooser);
    }

    Node& list() const { return get<ScrollView>("ListView_1").inner(); }

    /// Rows come in the order in which the servers answer.
    void addNetWorkList() {
        _probes.clear();
        list().removeAllChildren();
        int number = 0;
        for (const ServerAddress& server : shared().gameServerList) {
            const auto onDone = [this, server, number = ++number](LatencyProbe::Delay delay) {
                addRow(number, server, delay);
            };
            _probes.push_back(std::make_unique<LatencyProbe>(server, bind(onDone)));
        }
    }

    void addRow(int number, const ServerAddress& server, LatencyProbe::Delay delay) {
        const WidgetsOf row = list().addChild(loadLayout("ui/Node/network_line"));
        const auto& current = shared().connectSuccessServer;
        const bool isCurrent = current && current->host == server.host;
        row.setText("Text_title", getText("network_line_title", number));
        row.setText("Text_ping", getText("network_line_delay", static_cast<int>(delay.value_or(0))));
        row.setShown("Text_ping", delay.has_value());
        row.setShown("Text_timeout", !delay);
        row.setShown("Image_current", isCurrent);
        row.setShown("Button_switch", !isCurrent);
        row.button("Button_switch").setEnabled(delay.has_value());
        row.setOnTap("Button_switch", bind([server] { gApp().restartAppOnNextFrame(0s, server); }));
    }

    bool _isChooser = false;
    std::vector<std::unique_ptr<LatencyProbe>> _probes;
};
REGISTER_VIEW(SetNetWork);

} // namespace brim
