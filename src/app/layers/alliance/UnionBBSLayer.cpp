#include "app/data/alliance/UnionMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/labels.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/ui/richText/RichText.h"
#include "platform/widget/EditBox.h"
#include "protocol/alliance.h"
#include "protocol/connection.h"

namespace brim {
namespace {

constexpr int kPage = 20;
constexpr int kPortrait = 1;
constexpr int kMember = 1;

} // namespace

/// A post: the poster's portrait, or the badge of the alliance he speaks for, his name and his words, whose mark-up
/// is drawn.
class BoardPostCell final : public CellData<proto::GangLeaveTextItem> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override {
        Image& head = row.image("Image_head");
        const bool isPortrait = _data.nIconType == kPortrait;
        if (isPortrait)
            utils::loadPlayerIcon(head, _data.stIcon);
        else
            utils::doUnionIcon(head, _data.stIcon.nIconID);
        row.setShown("Image_frame", isPortrait);
        row.setText("Text_name", _data.sname);
        // Mark-up draws only the game's own pictures and keeps sizes within bounds.
        row.root().get<RichText>("Text_msg").setString(_data.text);
    }
};

/// The time of the post below it, in the phone's own time zone.
class BoardStampCell final : public CellData<int> {
public:
    using CellData::CellData;

    void refresh(WidgetsOf row) override { utils::doLabelTime(&row.text("Text_Date"), &row.text("Text_Time"), _data); }
};

/// One alliance's board: its posts from the oldest to the newest, older pages at the top, and a box to post in.
class UnionBBSLayer final : public BasicLayer {
public:
    void open(const route::UnionBBSLayer& route) {
        _isFull = true;
        _gangID = route.gangID;
        initFullUI("ui/Layer/alliance_bbs");
        auto& list = get<BaseScrollView>("ScrollView_msg");
        list.setOnTop(bind([this] { askPage(); }));
        listen<proto::SCGetGangLeavContentResp>([this](const auto& answer) { onPage(answer.textInfo.vInfo); });
        // A refused page ends the wait, so that the next pull asks for it again.
        listen<proto::SCErrorMsg>([this] { _isAsking = false; });
        onTap("Button_sendmsg", [this] { post(); });
        askPage();
    }

private:
    /// One request at a time, from the number of posts held, until its page or an error comes.
    void askPage() {
        if (_isAsking)
            return;
        _isAsking = true;
        networkManager().send2Socket(proto::CSGetGangLeavContentReq{
            .nSkip = static_cast<int>(_posts.size()), .nCnt = kPage, .nGangId = _gangID});
    }

    void onPage(const std::vector<proto::GangLeaveTextItem>& page) {
        _isAsking = false;
        if (!page.empty()) {
            _posts.insert(_posts.end(), page.begin(), page.end());
            std::ranges::stable_sort(_posts, {}, &proto::GangLeaveTextItem::nTime);
            auto& list = get<BaseScrollView>("ScrollView_msg");
            list.clear();
            for (const proto::GangLeaveTextItem& post : _posts) {
                list.addData<BoardStampCell>("Panel_time", post.nTime);
                list.addData<BoardPostCell>(post.nGangMember == kMember ? "Panel_msg_self" : "Panel_msg_other", post);
            }
            list.refresh();
            list.scrollToBottom();
        }
        setShown("Text_empty", _posts.empty());
    }

    /// The post shows when a later page brings it.
    void post() {
        auto& box = get<EditBox>("TextField_msg");
        if (box.string().empty())
            return;
        networkManager().send2Socket(proto::CSSetGangLeavContentReq{.text = box.string(), .nGangId = _gangID});
        box.setString("");
    }

    int _gangID = 0;
    std::vector<proto::GangLeaveTextItem> _posts;
    bool _isAsking = false;
};
REGISTER_VIEW(UnionBBSLayer);

} // namespace brim
