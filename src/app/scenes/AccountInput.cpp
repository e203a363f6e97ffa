/*
 * Lets a developer pick a gateway and a kind of account, then passes both on to the login scene.
 * The choices live in the local save data, which the check boxes change directly and refresh()
 * shows again after each change. The text boxes work the other way round: what is typed there is
 * read only by logIn(), which fills the global variables that it leaves for the login and saves
 * before it changes the scene.
 */
#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/routes/Application.h"
#include "app/routes/scenes.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/stack/BaseScene.h"
#include "platform/base/Bridge.h"
#include "platform/base/Random.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/EditBox.h"

namespace brim {
namespace {

/// What the account box holds.
enum DataType { kUserToken = 1, kTestDevice, kOwnDevice };

/// Both groups of check boxes are numbered from 1.
constexpr int kChoices = 3;

/// Such as "4f07-9c2e".
std::string makeTestDeviceId() {
    // The first group starts with 4 and the second with 8 to b, the same shape as the third and
    // fourth groups of a version 4 UUID. Padding keeps the length at nine characters.
    return fmt::format("4{:03x}-{:04x}", rng().between(0, 0xfff), rng().between(0x8000, 0xbfff));
}

} // namespace

/// Stands before the login above debug level 0: a developer chooses the portal and the account here.
class AccountInput final : public BaseScene, public WidgetsOf {
public:
    AccountInput() : WidgetsOf(static_cast<Node&>(*this)) {}

    void open(const route::AccountInput&) {
        addChild(loadLayout("ui/Layer/account_input"));
        // The defaults fill only what is still empty, so choices from an earlier run survive.
        if (_saved.testDeviceID.empty())
            _saved.testDeviceID = makeTestDeviceId();
        if (_saved.DefaultGameServer.empty())
            _saved.DefaultGameServer = globalVar().defaultGameServer;
        if (!_saved.dataType)
            _saved.dataType = kOwnDevice;
        _saved.save();

        // The handlers keep a reference to the value inside dataType, so it must have been given
        // one above and must not be emptied while the scene lives.
        offerChoice("panel_choiceData", *_saved.dataType);
        offerChoice("panel_checkBox", _saved.gateServerType);
        setOnTap("Button_Enter", bind([this] { logIn(); }));
        setOnTap("Button_NewAccount", [] {
            // The cached account goes before the restart is requested, so that the app starts
            // again without it.
            gLocalSaveData().removeAccountCacheFile();
            gApp().restartAppOnNextFrame();
        });
        refresh();
    }

private:
    CheckBox& checkBox(std::string_view group, int value) {
        return node(group).get<CheckBox>(fmt::format("img_check{}", value));
    }

    // Makes the boxes of a group act as one choice and writes it straight into `setting`. The
    // handlers hold both `group` and `setting` without copying them, so each must outlive the
    // scene's widgets; the callers pass literals and fields of the save data.
    void offerChoice(std::string_view group, int& setting) {
        for (int value = 1; value <= kChoices; ++value)
            checkBox(group, value).setOnChange(bind([this, group, value, &setting] {
                // The box tapped was already the chosen one, and the tap has just cleared it; it
                // is checked again so that the group never stands without a choice.
                if (std::exchange(setting, value) == value)
                    return checkBox(group, value).setChecked(true);
                _saved.save();
                refresh();
            }));
    }

    // Rewrites both text boxes from the saved values, so text typed but not yet used for a login
    // is lost when a choice changes.
    void refresh() {
        for (int value = 1; value <= kChoices; ++value) {
            checkBox("panel_choiceData", value).setChecked(value == _saved.dataType);
            checkBox("panel_checkBox", value).setChecked(value == _saved.gateServerType);
        }
        setShown("panel_port", _saved.gateServerType == GateServerType_Dev);
        get<EditBox>("TextField_1").setString(_saved.DefaultGameServer);
        // The device's own id is read afresh from the platform and not from the save data.
        get<EditBox>("Text_Id").setString(_saved.dataType == kUserToken    ? _saved.userToken
                                          : _saved.dataType == kTestDevice ? _saved.testDeviceID
                                                                           : bridge().device().id);
    }

    void logIn() {
        const std::string& account = get<EditBox>("Text_Id").string();
        if (account.empty())
            return UIMgr().toast("Input account first");

        const bool isToken = _saved.dataType == kUserToken;
        // Exactly one of token and device id is filled and the other emptied, so that a value from
        // an earlier attempt cannot linger beside the new one.
        _saved.userToken = isToken ? account : "";
        globalVar().deviceId = isToken ? "" : account;
        // Only a test device's id is kept. An edited own-device id serves this login, but the box
        // shows the real one again next time.
        if (_saved.dataType == kTestDevice)
            _saved.testDeviceID = account;
        // Cleared first, because only the development gateway sets an address; a former one would
        // otherwise stay in force after switching to another gateway.
        globalVar().innerip.clear();
        if (_saved.gateServerType == GateServerType_Dev)
            globalVar().innerip = _saved.DefaultGameServer = get<EditBox>("TextField_1").string();
        _saved.save();
        gApp().enterScene(route::LoginScene{});
    }

    LocalSaveData& _saved = gLocalSaveData();
};
REGISTER_SCENE(AccountInput);

} // namespace brim
