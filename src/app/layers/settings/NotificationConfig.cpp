/*
 * Shows a switch for each push notification type and asks the server for a change when one is
 * tapped. A tap only sends a request; the answer arrives through the observed store, and apply
 * then records the values and redraws the switches. A row's tag ties these steps together: it is
 * the type, counted from 1.
 */
#include "app/layers/settings/switches.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/routes/settings.h"
#include "app/rules/notifications.h"
#include "app/ui/BasicLayer.h"
#include "app/util/host.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using ProtocolConst::PUSH_NOTIFICATION_TYPE_MAX;

} // namespace

/// A switch for each kind of push notification. A row changes only when the server's answer says so.
class NotificationConfig final : public BasicLayer {
public:
    void open(const route::NotificationConfig&) {
        initFullUI("ui/Layer/main_commander_setting_notification");
        for (Node* row : rows())
            WidgetsOf(*row).widget("Image_switch").setOnClick(bind([this, type = row->tag()] { flip(type); }));
        // A tap anywhere on the row flips it too, if the row is a widget; otherwise only its
        // switch does.
        for (Node* row : rows())
            if (auto* panel = dynamic_cast<Widget*>(row))
                panel->setOnClick(bind([this, type = row->tag()] { flip(type); }));
        observe(store::PushNotificationConfig,
                [this](const proto::SCPushNotificationConfigRes& config) { apply(config); });
    }

private:
    std::vector<Node*> rows() const { return get<ScrollView>("ListView").inner().children(); }

    void apply(const proto::SCPushNotificationConfigRes& config) {
        // An answer that is too short is refused as a whole, before any row or stored value
        // changes.
        if (std::ssize(config.values) < PUSH_NOTIFICATION_TYPE_MAX)
            return utils::reportException("push notification count invalid");
        for (Node* row : rows()) {
            const int type = row->tag();
            // Type 3 reads values[2]; a tag of 0 or one past the end would read outside the list.
            if (type < 1 || type > std::ssize(config.values))
                continue;
            const unsigned value = config.values[static_cast<size_t>(type - 1)];
            shared().pushNotificationValues[type] = value;
            switches::show(WidgetsOf(row->get("Image_switch")), value == 1);
        }
    }

    /// Before the server has told the switches, there is nothing to flip.
    static void flip(int type) {
        // No request goes out when the rule returns no values.
        auto values = rules::flipNotification(shared().pushNotificationValues, type, PUSH_NOTIFICATION_TYPE_MAX);
        if (values)
            networkManager().send2Socket(proto::CSPushNotificationConfigReq{std::move(*values)});
    }
};
REGISTER_VIEW(NotificationConfig);

} // namespace brim
