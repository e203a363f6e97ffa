#include <vector>

#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/allianceLife.h"
#include "app/rules/allianceMembers.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "protocol/alliance.h"
#include "protocol/connection.h"

namespace brim {
namespace {

constexpr int kPage = 20;

/// When an entry happened, in the phone's time zone.
class LogTimeCell final : public CellData<int> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override { row.setText("Text_time", rules::allianceLogTime(_data)); }
};

/// What happened, written once.
class LogTextCell final : public CellData<std::string> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override { row.setText("Text_log", _data); }
};

} // namespace

/// What has happened in the alliance, as the server keeps it: each entry's time above its text, newest first within
/// a page. A pull against the top asks for the next page, which is added below; one page is asked for at a time.
class UnionEventLog final : public BasicLayer {
public:
    void open(const route::UnionEventLog&) {
        _isFull = true;
        initFullUI("ui/Layer/alliance_status");
        auto& list = get<BaseScrollView>("ListView_log");
        list.setOnTop(bind([this] { askPage(); }));
        listen<proto::SCGetGangOptLogResp>([this](const auto& answer) { onPage(answer.log.vInfo); });
        // A refused page ends the wait, so that the next pull asks again.
        listen<proto::SCErrorMsg>([this] { _isAwaiting = false; });
        setShown("Text_empty", false);
        askPage();
    }

private:
    void askPage() {
        if (_isAwaiting)
            return;
        _isAwaiting = true;
        networkManager().send2Socket(
            proto::CSGetGangOptLogReq{.nSkip = _shown, .nCnt = kPage, .nGangId = playerinfoMgr().basic().nGangID});
    }

    void onPage(std::vector<proto::GangOptItem> page) {
        _isAwaiting = false;
        std::ranges::stable_sort(page, std::greater(), &proto::GangOptItem::nTime);
        auto& list = get<BaseScrollView>("ListView_log");
        for (const proto::GangOptItem& entry : page) {
            list.addData<LogTimeCell>("Panel_time", entry.nTime);
            list.addData<LogTextCell>("Panel_log", rules::allianceLogText(entry));
        }
        _shown += static_cast<int>(page.size());
        list.refresh();
        setShown("Text_empty", _shown == 0);
    }

    int _shown = 0;
    bool _isAwaiting = false;
};
REGISTER_VIEW(UnionEventLog);

} // namespace brim
