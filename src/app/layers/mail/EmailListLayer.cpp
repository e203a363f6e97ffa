/*
 * Lists the mails of one category and keeps the rows in step with the store. Each row is a cell
 * that holds only a mail id and its own tick state, and asks the store for the mail whenever it
 * draws. The screen adds, removes and sorts cells as events arrive, while the list lends them
 * widgets, so a widget may show different mails over time. Controls are therefore wired once to a
 * widget, and the cell behind it is looked up at the moment of the tap. In edit mode the screen
 * sets flags on the cells first and then refills the list to draw them.
 */
#include <set>

#include "app/data/mail/EmailMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/mail/mailRows.h"
#include "app/layers/mail/reports.h"
#include "app/routes/city.h"
#include "app/routes/mail.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/ui/widgetHelpers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/widget/CheckBox.h"
#include "protocol/mail.h"

namespace brim {

using namespace ProtocolConst;

namespace {

/// How far a row's content slides aside for its check box.
constexpr double kCheckWidth = 70;
constexpr Seconds kSlideTime = 0.3s;

} // namespace

/// What a row's widget asks of the screen, whichever mail it shows at the time. Its buttons are wired once, so
/// that scrolling makes no callbacks.
class MailRowWiring {
public:
    // A cell calls this each time it draws, so an implementation must cope with a row that it has
    // seen before.
    virtual void wire(Node& row) = 0;

protected:
    // Protected and not virtual: nobody can delete a screen through this interface.
    ~MailRowWiring() = default;
};

/// A mail's row. What it shows comes from the store each time it is drawn; whether it is ticked, and whether its check
/// box is out, belong to the row.
class MailCommonCellData final : public CellData<int> {
public:
    // The cell keeps a reference to the wiring, so the screen has to outlive its cells.
    MailCommonCellData(int mailId, int emailType, MailRowWiring& wiring)
        : CellData(mailId), emailType(emailType), _wiring(wiring) {}

    /// The mail that the row shows, while the store holds it.
    const Mail* getMailData() const { return emailMgr().find(_data); }

    void select(bool flag) { isSelected = flag; }
    // Like select, this only stores the flag. The row changes on the screen at its next refresh,
    // which is why the callers refill the list afterwards.
    void doSpreadCheckBox(bool flag) { _checkFlag = flag; }
    bool selected() const { return isSelected; }

    /// The detail screen of the mail's kind, if it has one.
    std::optional<AnyRoute> getDetailViewData() const {
        const Mail* held = getMailData();
        return held ? mailRows::detailRoute(*held) : std::nullopt;
    }

protected:
    void refresh(WidgetsOf row) override {
        const Mail* held = getMailData();
        // The mail may have left the store before its cell is removed; the row then stays as it
        // was.
        if (!held)
            return;
        _wiring.wire(row.root());
        row.root().get<CheckBox>("CheckBox").setChecked(isSelected);
        spread(row);

        row.setText("Text_time", utils::getTimeStr(held->nCreateTime, gameTime()));
        // Fight mails get their title and two descriptions from rowTexts, since the words depend
        // on the report.
        if (emailType == EMAIL_TYPE_FIGHT) {
            const auto texts = mailRows::rowTexts(*held);
            row.setText("Text_title", texts.title);
            row.setText("Text_des1", texts.description);
            row.setText("Text_des2", texts.description2);
        } else {
            // The common case, straight from the mail.
            row.setText("Text_title", held->sender);
            row.setText("Text_des1", held->title);
            row.setText("Text_des2", "");
        }
        // Judged by the text just set, so an empty second line hides for either kind of mail.
        row.setShown("Text_des2", !row.text("Text_des2").string().empty());
        row.setShown("Image_hint", !held->bRead);
        row.setShown("Image_attach", held->hasUnclaimedAttachment());
        refreshIcon(row, *held);
    }

private:
    /// Slides the content aside for the check box, or back; the box shows once the content has made room.
    void spread(WidgetsOf row) {
        Node& room = row.node("Panel_check");
        Node& check = row.node("CheckBox");
        // A slide still running would go on setting the width. Once it is stopped, the width it
        // had reached becomes the start of the new one.
        room.stopAllActions();
        const double from = room.size().width;
        const double to = _checkFlag ? kCheckWidth : 0;
        // When closing, the box goes before the content slides back over its place.
        if (!_checkFlag)
            check.setVisible(false);
        // The widget already has the right width, as on an ordinary redraw, so the box is set at
        // once and nothing moves.
        if (from == to) {
            check.setVisible(_checkFlag);
            return;
        }
        utils::setPlacedWidth(room, from);
        // The width follows t from 0 to 1: opening from 0 to 70, it is 35 halfway. The closing
        // step captures the flag by value and sets the box for the state this slide was started
        // for.
        room.runAction(act::sequence(act::tween(kSlideTime, room.bind([&room, from, to](double t) {
                                         utils::setPlacedWidth(room, from + (to - from) * t);
                                     })),
                                     act::call(room.bind([&check, shown = _checkFlag] { check.setVisible(shown); }))));
    }

    void refreshIcon(WidgetsOf row, const Mail& mail) {
        row.setImage("icon_bottom", mailRows::rowIconBottom(emailType));
        // Player mails show the sender's portrait with a border; all others show a background with
        // an icon on it. Both sets are switched each time, because the widget may have shown the
        // other kind before.
        const bool isThread = emailType == EMAIL_TYPE_USR;
        row.setShown("Image_head", isThread);
        row.setShown("Image_border", isThread);
        row.setShown("icon_bottom", !isThread);
        if (isThread) {
            utils::loadPlayerIcon(row.image("Image_head"), mail.stIcon);
            row.setShown("img_icon", false);
            return;
        }
        // An icon from rowIcon comes first. An event monster report without one falls back to the
        // monster's head, and a mail with neither hides the image.
        std::optional<std::string> icon = mailRows::rowIcon(mail);
        if (const auto* monster = mail.find<proto::MailEventMonsterReport>(); monster && !icon)
            icon = reports::monsterHead(monster->id);
        row.setShown("img_icon", icon.has_value());
        if (icon)
            row.setImage("img_icon", *icon);
    }

public:
    void open() {
        // While the check boxes are out, a tap on the content does not open the mail.
        if (_checkFlag)
            return;
        const Mail* held = getMailData();
        if (!held)
            return;
        // Only an unread mail is reported to the manager, so opening it again sends nothing more.
        if (!held->bRead)
            emailMgr().checkEmail(std::array{_data});
        audio().playSound("sound/common_openmail.wav");
        // A kind without a detail screen still gets the read mark and the sound.
        if (auto route = getDetailViewData())
            UIMgr().push(*route);
    }

private:
    int emailType;
    MailRowWiring& _wiring;
    bool isSelected = false;
    bool _checkFlag = false;
};

/// The mails of one category, newest first. Older ones come as the list reaches its end; in edit mode mails are ticked
/// to be deleted, and every attachment can be collected at once.
class EmailListLayer final : public BasicLayer, public MailRowWiring {
public:
    void open(const route::EmailListLayer& route) {
        initFullUI("ui/Layer/mailList");
        _type = route.emailType;
        setText("Text_title", getText(fmt::format("mail_type_{}", _type)));

        onTap("Button_manage", [this] { setEditMode(true); });
        onTap("Button_cancel", [this] { setEditMode(false); });
        // Each tap flips between ticking all rows and clearing them.
        onTap("Button_selectall", [this] {
            _isSelectAll = !_isSelectAll;
            applySelectAll();
        });
        onTap("Button_recieveall", [this] { emailMgr().receiveAllEmail(_type); });
        onTap("Button_clean", [this] { deleteTicked(); });
        onTap("Button_close", [] {
            if (UIMgr().findView("ResMapLayer"))
                UIMgr().pushView(route::ResMapLayer{});
            else
                UIMgr().pushView(route::MainCityLayer{});
        });

        // Asks for one page at a time: reaching the end again does nothing until onPage allows it.
        list().setOnBottom(bind([this] {
            if (!_canPage)
                return;
            _canPage = false;
            emailMgr().getMoreEmail(_type);
        }));
        listen<proto::SCGetMoreEmailResp>([this](const auto& answer) { onPage(answer); });
        listen(event::EMAIL_ADD, [this](const NewMail& added) { onAdded(added); });
        listen(event::DELETE_EMAIL, [this](int id) { onDeleted(id); });
        listen(event::REFRESH_EMAIL_INFO, [this] { redraw(); });

        // Cells are added in the store's order and sorted once afterwards, instead of after each
        // one.
        for (const Mail* mail : emailMgr().getEmailListByType(_type))
            list().addData<MailCommonCellData>("panel_model", mail->_id, _type, *this);
        sortRows();
        showEditMode();

        list().setOpacity(0);
        list().runAction(act::fadeIn(0.5s));
    }

    void wire(Node& row) override {
        // insert reports false for a widget that is already in the set, so its callbacks are not
        // set again on later draws.
        if (!_wired.insert(&row).second)
            return;
        const Handle<Node> widget = row;
        // The callback holds the widget and not a cell, since another mail may be in the widget by
        // the time of the tap.
        row.get<Widget>("Panel_content").setOnClick(bind([this, widget] {
            if (MailCommonCellData* cell = rowShownBy(widget.get()))
                cell->open();
        }));
        row.get<CheckBox>("CheckBox").setOnChange(bind([this, widget](bool isChecked) {
            if (MailCommonCellData* cell = rowShownBy(widget.get()))
                cell->select(isChecked);
        }));
    }

private:
    BaseScrollView& list() const { return get<BaseScrollView>("scrollView"); }

    // Finds the cell that currently occupies a widget. The result is null if the widget is gone or
    // no cell uses it, so callers must check.
    MailCommonCellData* rowShownBy(const Node* widget) const {
        for (MailCommonCellData* row : rows())
            if (widget && row->widget() == widget)
                return row;
        return nullptr;
    }

    // Collects plain pointers to the cells, good only until the list's cells are changed. The cast
    // relies on this screen adding no other type of cell to the list.
    std::vector<MailCommonCellData*> rows() const {
        std::vector<MailCommonCellData*> cells;
        for (const auto& cell : list().cells())
            cells.push_back(static_cast<MailCommonCellData*>(cell.get()));
        return cells;
    }

    MailCommonCellData* rowOf(int mailId) const {
        for (MailCommonCellData* row : rows())
            if (row->data() == mailId)
                return row;
        return nullptr;
    }

    /// Newest first. A row whose mail the store no longer holds goes.
    void sortRows() {
        auto& cells = list().cells();
        // The erasing has to come first: the sort below reads through the mail pointer without a
        // check.
        std::erase_if(cells, [](const Ref<BaseCellData>& cell) {
            return !static_cast<const MailCommonCellData&>(*cell).getMailData();
        });
        // Compares time first and id second, both descending. Mails 7 and 9 from time 100 and mail
        // 3 from time 200 end up as 3, 9, 7.
        std::ranges::stable_sort(cells, std::greater(), [](const Ref<BaseCellData>& cell) {
            const Mail* mail = static_cast<const MailCommonCellData&>(*cell).getMailData();
            return std::pair(mail->nCreateTime, mail->_id);
        });
        list().refresh();
    }

    void showEditMode() {
        setShown("Button_manage", !_isEditing);
        for (const auto name : {"Button_cancel", "Button_recieveall", "Button_clean", "Button_selectall"})
            setShown(name, _isEditing);
    }

    // Entering and leaving both clear every tick and the select-all state, so no selection carries
    // over into the next edit.
    void setEditMode(bool isEditing) {
        _isEditing = isEditing;
        _isSelectAll = false;
        for (MailCommonCellData* row : rows()) {
            row->doSpreadCheckBox(isEditing);
            row->select(false);
        }
        showEditMode();
        list().refill();
    }

    void applySelectAll() {
        for (MailCommonCellData* row : rows())
            row->select(_isSelectAll);
        list().refill();
    }

    // Sorts the ticked mails into those that may go and those with an unclaimed attachment, which
    // stay. With three ticked and one of them holding an attachment, a message appears and the
    // other two ids are sent. Rows are not removed here but in onDeleted.
    void deleteTicked() {
        std::vector<int> ids;
        bool isRefused = false;
        for (MailCommonCellData* row : rows()) {
            if (!row->selected())
                continue;
            const Mail* mail = row->getMailData();
            if (mail && mail->hasUnclaimedAttachment())
                isRefused = true;
            else if (mail)
                ids.push_back(mail->_id);
        }
        if (isRefused)
            UIMgr().toast(getText("canNotDellGiftEmail"));
        else if (ids.empty())
            UIMgr().toast(getText("mail_delete_unselect"));
        emailMgr().sendDelEmailList(ids);
    }

    // Answers for other categories are ignored. An answer with no mails stops further paging, and
    // if the list is empty as well the screen closes.
    void onPage(const proto::SCGetMoreEmailResp& answer) {
        if (answer.nType != _type)
            return;
        _canPage = answer.nAddCnt != 0;
        if (!_canPage && list().cells().empty())
            close();
    }

    void onAdded(const NewMail& added) {
        if (added.emailType != _type)
            return;
        // A mail that has a row already, such as a report that came again, is only drawn anew.
        if (!rowOf(added.addID))
            list().addData<MailCommonCellData>("panel_model", added.addID, _type, *this);
        // A row that arrives during editing must match the screen: its box is out, and it is
        // ticked if select-all is on.
        for (MailCommonCellData* row : rows()) {
            row->doSpreadCheckBox(_isEditing);
            row->select(_isSelectAll);
        }
        sortRows();
    }

    // Removes the mail's row. If that was the last one, older mails are requested, and onPage
    // closes the screen should none come.
    void onDeleted(int id) {
        std::erase_if(list().cells(), [id](const Ref<BaseCellData>& cell) {
            return static_cast<const MailCommonCellData&>(*cell).data() == id;
        });
        sortRows();
        if (list().cells().empty())
            emailMgr().getMoreEmail(_type);
    }

    // sortRows drops rows whose mail is gone, and the refill draws the others with the store's
    // present state, such as the read mark.
    void redraw() {
        sortRows();
        list().refill();
    }

    /// The row widgets whose controls are wired.
    std::set<const Node*> _wired;
    int _type = 0;
    bool _isEditing = false;
    bool _isSelectAll = false;
    // Whether reaching the end may ask for older mails. It is cleared by that request and set
    // again by an answer that added some.
    bool _canPage = true;
};
REGISTER_VIEW(EmailListLayer);

} // namespace brim
