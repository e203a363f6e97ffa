/*
 * Lists the accounts that came with a switch answer and, after a confirmation, asks the server to
 * move this device to the picked one. The answer is kept because its login type, id and name go
 * back in that second request, next to the chosen player id. Rows are built once on opening, and a
 * tap leads from the cell to pick. The result of the request is not handled here.
 */
#include <algorithm>

#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/account.h"
#include "app/routes/core.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "protocol/ProtocolConst.h"

namespace brim {

using namespace ProtocolConst;

/// The game accounts of one login, the player's own first, to pick the one that this device plays.
class AccountList final : public BasicLayer {
public:
    void open(const route::AccountList& route) {
        initUI("ui/Layer/setting_account_list");
        closeOnTap("Panel_bg");
        _answer = route.answer;
        auto& list = get<BaseScrollView>("ListView_1");
        list.clear();
        for (const proto::AccountInfo& account : ordered(_answer.vAccouts))
            list.addData<AccountCellData>({}, account, *this);
        list.refresh();
    }

private:
    /// One account: its server, name and level, and whether this device plays it.
    class AccountCellData final : public CellData<proto::AccountInfo> {
    public:
        AccountCellData(proto::AccountInfo account, AccountList& screen)
            : CellData(std::move(account)), _screen(screen) {}

        void refresh(WidgetsOf row) override {
            const bool isMine = _data.pid == playerDataMgr().getPID();
            row.setText("Text_server", _data.strSrv);
            row.setText("Text_name", _data.strName);
            row.setText("Text_level", getText("common_level", _data.nLevel));
            row.setShown("Image_current", isMine);
            row.setShown("Image_other", !isMine);
            // The handler copies pid and isMine, so a tap acts on the account that this refresh
            // drew.
            dynamic_cast<Widget&>(row.root()).setOnClick(_screen.bind([&screen = _screen, pid = _data.pid, isMine] {
                screen.pick(pid, isMine);
            }));
        }

    private:
        // A plain reference, so the cells must not outlive the screen that owns the list.
        AccountList& _screen;
    };

    static std::vector<proto::AccountInfo> ordered(std::vector<proto::AccountInfo> accounts) {
        const int mine = playerDataMgr().getPID();
        // With the own pid 7 and the accounts 3 (level 20), 7 (level 5) and 9 (level 30), the
        // order becomes 7, 9, 3. Accounts of equal level keep the order of the answer, because the
        // sort is stable.
        std::ranges::stable_sort(accounts, [mine](const auto& a, const auto& b) {
            if ((a.pid == mine) != (b.pid == mine))
                return a.pid == mine;
            return a.nLevel > b.nLevel;
        });
        return accounts;
    }

    void pick(int pid, bool isMine) {
        if (isMine)
            return UIMgr().toast(getText("setting_account_alreadybound"));
        auto confirm = bind([this, pid] {
            const bool isPhone = _answer.nType == THIRD_PARTY_ACCOUNT_TYPE_SMS;
            // Unlike the first switch request, this one sets confirm and names the target. A phone
            // login also repeats the code that the code dialog left in shared(); other logins send
            // an empty one.
            networkManager().send2Socket(proto::CSThirdPartyAccountSwitchReq{
                .nType = _answer.nType,
                .confirm = 1,
                .nToPid = pid,
                .accountID = _answer.accountID,
                .accountName = _answer.accountName,
                .smsVerifyCode = isPhone ? shared().smsVersionCode : std::string()});
        });
        // Both ways end in the same confirm callback; only the dialog and its text differ.
        if (playerDataMgr().isThirdPartyAccountBound())
            return UIMgr().showMessageBox(getText("setting_account_warning_switch2"), std::move(confirm));
        UIMgr().pushView(route::WarningView{getText("setting_account_warning_switch"), std::move(confirm)});
    }

    proto::SCThirdPartyAccountSwitchRes _answer;
};
REGISTER_VIEW(AccountList);

} // namespace brim
