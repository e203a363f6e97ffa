#include <set>

#include "app/config/ui/map.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/map.h"
#include "app/rules/places.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/labels.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/action/actions.h"
#include "platform/layout/Placement.h"
#include "platform/widget/CheckBox.h"
#include "protocol/connection.h"
#include "protocol/map.h"

namespace brim {
namespace {

constexpr Seconds kBarSlide = 0.2s;
constexpr int kBarTag = 22;

} // namespace

class BookMarkListView;

/// One bookmark: its kind, its tile (a tap goes there), its texts and, while editing, its check box.
class MarkCellData final : public CellData<proto::BookMarkItem> {
public:
    MarkCellData(proto::BookMarkItem mark, BookMarkListView& screen) : CellData(std::move(mark)), _screen(screen) {}

    void refresh(WidgetsOf row) override;

private:
    BookMarkListView& _screen;
};

/// The player's bookmarks by kind. Rows are made once; those that arrive later are not added, and a deletion leaves
/// its rows until the server confirms it.
class BookMarkListView final : public BasicLayer {
public:
    void open(const route::BookMarkListView&) {
        initFullUI("ui/Layer/worldmap_bookmark_list");
        for (const auto& [tileId, mark] : playerinfoMgr().markBooks)
            _marks.push_back(mark);

        Tabs& tabs = get<Tabs>("Panel_tabs");
        tabs.setOnSelect(bind([this](int index) {
            _tab = index + 1;
            computeCellPos();
        }));
        tabs.setSelected(rules::kBookmarkAll - 1);

        doLayout(layout());
        Node& bar = node("Panel_editbar");
        _barShown = bar.position();
        _barHidden = _barShown - Vec2(0, bar.size().height);
        bar.setPosition(_barHidden);
        bar.setVisible(false);
        setShown("Button_done", false);
        onTap("Button_edit", [this] { setEditing(true); });
        onTap("Button_done", [this] { setEditing(false); });
        onTap("Button_selectall", [this] { doCellCheckState(); });
        onTap("Button_delete", [this] { sendDelMark(); });
        listen(event::DELETE_MARK_LIST, [this](const std::vector<int>& removed) {
            std::erase_if(_marks, [&](const proto::BookMarkItem& mark) {
                return std::ranges::find(removed, mark.nPos) != removed.end();
            });
            computeCellPos();
        });
        computeCellPos();
    }

    bool isEditing() const { return _isEditing; }
    bool isSelected(int tileId) const { return _selection.contains(tileId); }
    void select(int tileId, bool isChecked) {
        if (isChecked)
            _selection.insert(tileId);
        else
            _selection.erase(tileId);
    }

private:
    /// The tab's rows in one column from the top, in the order they were made.
    void computeCellPos() {
        auto& list = get<BaseScrollView>("List_marks");
        list.clear();
        for (const proto::BookMarkItem& mark : _marks)
            if (_tab == rules::kBookmarkAll || mark.nType == _tab)
                list.addData<MarkCellData>("Panel_mark", mark, *this);
        // An empty tab shows a picture over the words that say how to fill it.
        setShown("Text_empty", list.cells().empty());
        setShown("Image_empty", list.cells().empty());
        list.refresh();
    }

    void setEditing(bool isEditing) {
        _isEditing = isEditing;
        _selection.clear();
        _checksNext = true;
        setShown("Button_edit", !isEditing);
        setShown("Button_done", isEditing);
        Node& bar = node("Panel_editbar");
        bar.stopAction(kBarTag);
        if (isEditing) {
            bar.setVisible(true);
            bar.runAction(act::moveTo(kBarSlide, _barShown, ease::sineOut), kBarTag);
        } else {
            bar.runAction(act::sequence(act::moveTo(kBarSlide, _barHidden, ease::sineIn), act::hide()), kBarTag);
        }
        get<BaseScrollView>("List_marks").refill();
    }

    /// Checks every row of the tab, and at the next tap unchecks them; rows of other tabs keep their state.
    void doCellCheckState() {
        for (const proto::BookMarkItem& mark : _marks)
            if (_tab == rules::kBookmarkAll || mark.nType == _tab)
                select(mark.nPos, _checksNext);
        _checksNext = !_checksNext;
        get<BaseScrollView>("List_marks").refill();
    }

    /// The rows stay until the server's answer removes them.
    void sendDelMark() {
        proto::CSDelBookMarkReq request;
        request.vDelIDs.assign(_selection.begin(), _selection.end());
        networkManager().send2Socket(request);
    }

    std::vector<proto::BookMarkItem> _marks;
    std::set<int> _selection;
    int _tab = rules::kBookmarkAll;
    bool _isEditing = false;
    bool _checksNext = true;
    Vec2 _barShown;
    Vec2 _barHidden;
};
REGISTER_VIEW(BookMarkListView);

void MarkCellData::refresh(WidgetsOf row) {
    const bool isKnownKind = _data.nType >= rules::kBookmarkNormal && _data.nType <= rules::kBookmarkEnemy;
    row.setShown("Image_type", isKnownKind);
    if (isKnownKind)
        row.setImage("Image_type", uiConfig::bookMarkTypeImg[_data.nType]);
    row.setText("Text_pos", utils::getPosStr(_data.nPos, row.widget("Panel_link"), bind([this] { _screen.close(); })));
    row.setText("Text_title", _data.title);
    row.setText("Text_desc", _data.desc);
    // Without a note the title stands in the middle of the row.
    row.setShown("Text_desc", !_data.desc.empty());

    auto& check = row.root().get<CheckBox>("CheckBox");
    check.setVisible(_screen.isEditing());
    check.setChecked(_screen.isSelected(_data.nPos));
    check.setOnChange(bind([this](bool isChecked) { _screen.select(_data.nPos, isChecked); }));
}

} // namespace brim
