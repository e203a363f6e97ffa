/*
 * Collects ticked reasons and a text into one complaint. Each tick redraws the report button,
 * which works only while at least one reason is ticked. Sending leaves the view open; the server's
 * answer closes it.
 */
#include "app/config/text.h"
#include "app/net/NetworkManager.h"
#include "app/routes/commander.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/EditBox.h"
#include "protocol/commander.h"

namespace brim {
namespace {

/// Each reason is one decimal digit of the report's flag.
constexpr std::array<int, 3> kReasonValues{1, 10, 100};

} // namespace

/// A report of another player: ticked reasons and a description, sent until the server has taken one.
class CommanderReport final : public BasicLayer {
public:
    void open(const route::CommanderReport& route) {
        _pid = route.pid;
        initUI("ui/Layer/commander_otheruser_report");
        closeOnTap("Panel_bg");
        onTap("Button_cancel", [this] { close(); });
        setText("Text_head", getText("commander_otheruser_report1", route.name));
        for (size_t i = 0; i < kReasonValues.size(); ++i)
            box(i).setOnChange(bind([this](bool) { drawButton(); }));
        onTap("Button_report", [this] { send(); });
        // Any answer other than 1 changes nothing, so the player can send again.
        listen<proto::SCComplaintResp>([this](const proto::SCComplaintResp& answer) {
            if (answer.nOk != 1)
                return;
            UIMgr().toast(getText("commander_otheruser_report9"));
            close();
        });
        // Sets the button's first state, as the change callbacks run only on later ticks.
        drawButton();
    }

private:
    // Indices count from 0 and widget names from 1, so index 0 is CheckBox1.
    CheckBox& box(size_t i) const { return get<CheckBox>(fmt::format("CheckBox{}", i + 1)); }

    // Adds up the values of the ticked boxes: the first and third give 101, none gives 0. Distinct
    // digits keep every combination apart.
    int flag() const {
        int sum = 0;
        for (size_t i = 0; i < kReasonValues.size(); ++i)
            if (box(i).isChecked())
                sum += kReasonValues[i];
        return sum;
    }

    void drawButton() {
        const bool mayReport = flag() > 0;
        Button& report = button("Button_report");
        report.setGrey(!mayReport);
        report.setTouchEnabled(mayReport);
    }

    // Tests the sum again, so a call without a reason sends nothing.
    void send() {
        const int sum = flag();
        if (sum > 0)
            networkManager().send2Socket(
                proto::CSComplaintReq{.nFlag = sum, .nPid = _pid, .strMsg = get<EditBox>("TextField_desc").string()});
    }

    int _pid = 0;
};
REGISTER_VIEW(CommanderReport);

} // namespace brim
