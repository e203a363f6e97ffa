/*
 * Shows the main task above a list of side tasks, or in their place the detail of one task with
 * its rewards. Tasks live in the store: rows and the main panel keep ids and look the task up when
 * they draw. A claim asks the store for the reward, and REFRESH_TASK then slides out rows whose
 * task is gone before their data is dropped and new tasks are added. The main panel slides out and
 * fades back in when the recommended task changes. One flag tells whether the detail is shown, and
 * the drawing of the lists heeds it so as not to appear over the detail.
 */
#include "app/config/ui/tasks.h"
#include "app/data/task/TaskMgr.h"
#include "app/layers/common/rewardRows.h"
#include "app/routes/SharedFields.h"
#include "app/routes/rewards.h"
#include "app/routes/task.h"
#include "app/rules/tasks.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "platform/action/actions.h"
#include "platform/layout/Placement.h"
#include "platform/scene/Director.h"
#include "platform/widget/ScrollView.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"
#include "tables/task_task.h"

namespace brim {
namespace {

// Also the wait in onRefresh before the data of gone rows is dropped, so the two must stay equal
// or rows would vanish in mid-slide.
constexpr Seconds kSlide = 0.3s;

/// The icon, bar and count of a task, wherever it is drawn.
void drawTask(const WidgetsOf& widgets, const Task& task, const table::task_task& row) {
    const auto picture = uiConfig::taskPicture(row.Type(), row.X());
    WidgetsOf icon(widgets.node("Panel_img"));
    // Without a picture the icon is hidden, so that a reused row does not show the icon of another
    // task.
    icon.setShown("icon", !picture.empty());
    if (!picture.empty())
        icon.setImage("icon", picture);
    widgets.bar("Bar_progress").setFraction(rules::taskFraction(task.nCurrentValue, task.nEndValue));
    widgets.setText("Text_count", fmt::format("{}/{}", task.nCurrentValue, task.nEndValue));
}

/// Moves a panel or a row off to the left while it fades, and runs `then`.
void slideOut(Node& node, Callback<void()> then) {
    // Drops a slide or fade still under way together with its callback, so two refreshes in quick
    // succession do not run both callbacks.
    node.stopAllActions();
    node.runAction(act::sequence(act::spawn(act::moveBy(kSlide, {-screenSize().width, 0}), act::fadeOut(kSlide)),
                                 act::call(std::move(then))));
}

} // namespace

/// The main task above the side tasks, and a task's detail with its rewards in their place.
class TaskLayer final : public BasicLayer {
public:
    void open(const route::TaskLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/task_main");
        // Back leaves the detail first; a second tap closes the screen.
        onTap("Button_back", [this] {
            if (_isDetailShown)
                showLists();
            else
                close();
        });
        WidgetsOf main(mainPanel());
        // With no main task the id is 0, and claim ignores an id that the store doesn't have.
        main.setOnTap("Button_get", bind([this] { claim(_mainId.value_or(0)); }));
        main.setOnTap("Button_goto", bind([this] { go(); }));
        mainControl().setOnClick(bind([this] {
            if (const Task* task = taskMgr().getRecommondTask())
                showDetail(task->nCurrentTaskId);
        }));
        listen(event::REFRESH_TASK, [this] { onRefresh(); });
        listen<proto::SCUseItemResp>([](const proto::SCUseItemResp& answer) {
            if (answer.nType != ProtocolConst::REWARD_TYPE_TASK)
                return;
            // The same answer serves other uses of items; rewards of tasks get a box of their own.
            route::RewardBoxLayer rewards;
            for (const auto& item : answer.vItems)
                rewards.rewards.push_back({item.nItemID, item.nCnt});
            UIMgr().pushView(std::move(rewards));
        });

        // The layout must be settled before the main panel's place is read, since the panel is
        // later put back there after each slide.
        doLayout(layout());
        _mainHome = mainPanel().position();
        // The main panel stays hidden here because no id is set yet; drawMainPanel below sets it
        // and shows the panel.
        showLists();
        for (const Task* task : taskMgr().getNormalTaskList())
            list().addData<SideTaskCellData>("Panel_normal", task->nCurrentTaskId, *this);
        layOutList();
        drawMainPanel();
    }

private:
    /// A side task's row. It keeps the id and finds the task at each drawing, which a claim takes away while the row
    /// slides out.
    class SideTaskCellData final : public CellData<int> {
    public:
        SideTaskCellData(int id, TaskLayer& screen) : CellData(id), _screen(screen) {}

        void refresh(WidgetsOf row) override {
            // A reused row may have been faded out by slideOut.
            row.root().setOpacity(255);
            const Task* found = taskMgr().find(_data);
            const auto* config = table::task_task::find(_data);
            if (!found || !config)
                return;
            // Comes before the values are read below, so that the row draws what this leaves in
            // the store.
            taskMgr().capProgress(_data);
            const Task& task = *found;
            row.root().setName(fmt::format("Task_{}", _data));
            drawTask(row, task, *config);
            row.setText("Text_des", config->Title());
            // One of the two detail buttons is shown at a time, and the claim button goes with the
            // finished one.
            const bool isFinished = rules::isTaskFinished(task.nCurrentValue, task.nEndValue);
            row.setShown("Button_get", isFinished);
            row.setShown("Button_detail_finish", isFinished);
            row.setShown("Button_detail", !isFinished);
            row.setOnTap("Panel_row", bind([this] { _screen.showDetail(_data); }));
            row.setOnTap("Button_get", bind([this] { _screen.claim(_data); }));
        }

    private:
        TaskLayer& _screen;
    };

    Node& mainPanel() const { return node("Panel_recommond"); }
    Widget& mainControl() const { return widget("Panel_recommond"); }
    BaseScrollView& list() const { return get<BaseScrollView>("ScrollView_task"); }

    // The cast holds because the list is given side task cells alone.
    static int idOf(const BaseCellData& cell) { return static_cast<const SideTaskCellData&>(cell).data(); }

    void claim(int id) const {
        // A second tap may come after the task has gone, and is then dropped. The row itself stays
        // until a refresh finds its task missing.
        if (taskMgr().find(id))
            taskMgr().getRewardByID(id);
    }

    /// Done first, then by the row's priority, then by id.
    void layOutList() {
        auto& cells = list().cells();
        std::ranges::stable_sort(cells, [](const Ref<BaseCellData>& left, const Ref<BaseCellData>& right) {
            return rules::taskOrder(sortKeyOf(idOf(*left))) < rules::taskOrder(sortKeyOf(idOf(*right)));
        });
        list().refresh();
        // The detail hides this text, so a refresh behind it must not bring it back; showLists
        // sets it again on return.
        if (!_isDetailShown)
            setShown("Text_empty", cells.empty());
    }

    // A missing task or table row counts as 0, so that each cell has a key and the comparison
    // stays consistent.
    static rules::TaskSortKey sortKeyOf(int id) {
        const Task* task = taskMgr().find(id);
        const auto* row = table::task_task::find(id);
        return {.status = task ? task->nTaskStatus : 0, .priority = row ? row->Propity() : 0, .id = id};
    }

    void onRefresh() {
        std::vector<size_t> gone;
        const auto& cells = list().cells();
        for (size_t index = 0; index < cells.size(); ++index)
            if (!taskMgr().find(idOf(*cells[index])))
                gone.push_back(index);
        if (gone.empty()) {
            appendNewTasks();
        } else {
            // The data stays for now and just the rows move; an index without a row on screen has
            // nothing to slide.
            for (const size_t index : gone)
                if (Node* row = list().findRow(index))
                    slideOut(*row, bind([] {}));
            after(kSlide, [this] { appendNewTasks(); });
        }
        drawMainPanel();
    }

    /// Drops the rows whose task is gone, adds those that claims have brought, and draws all from the store.
    void appendNewTasks() {
        // Runs from the end, because a removal shifts the cells behind it. With cells 1 and 3
        // gone, removing 3 first leaves 1 at its index.
        for (size_t index = list().cells().size(); index-- > 0;)
            if (!taskMgr().find(idOf(*list().cells()[index])))
                list().removeDataByIndex(index);
        // Rows already listed are passed over, since two refreshes within one slide each lead here
        // and would add a task twice.
        for (const Task* task : taskMgr().getNewTask())
            if (std::ranges::none_of(list().cells(),
                                     [id = task->nCurrentTaskId](const auto& cell) { return idOf(*cell) == id; }))
                list().addData<SideTaskCellData>("Panel_normal", task->nCurrentTaskId, *this);
        layOutList();
    }

    void drawMainPanel() {
        const Task* task = taskMgr().getRecommondTask();
        if (!task) {
            // Forgetting the id makes the next main task count as the first, which is filled in
            // without a slide.
            _mainId.reset();
            mainPanel().stopAllActions();
            mainPanel().setVisible(false);
            return;
        }
        // The first task or an unchanged one is redrawn in place; a different id goes on to the
        // slide below.
        if (!_mainId || *_mainId == task->nCurrentTaskId) {
            _mainId = task->nCurrentTaskId;
            mainPanel().setVisible(!_isDetailShown);
            return fillMainPanel();
        }
        // The store is asked again after the slide, as the recommended task may have changed or
        // gone in the meantime. The id changes here and not before, so the panel leaves with the
        // old task's values.
        slideOut(mainPanel(), bind([this] {
                     const Task* next = taskMgr().getRecommondTask();
                     if (!next)
                         return drawMainPanel();
                     _mainId = next->nCurrentTaskId;
                     // The slide left the panel a screen's width to the left and faded out, so its
                     // place is restored before it fades in.
                     mainPanel().setPosition(_mainHome);
                     mainPanel().setVisible(!_isDetailShown);
                     mainPanel().setOpacity(0);
                     mainPanel().runAction(act::fadeIn(kSlide));
                     fillMainPanel();
                 }));
    }

    /// Shows the values as they stand, above the target too.
    void fillMainPanel() {
        const Task* task = _mainId ? taskMgr().find(*_mainId) : nullptr;
        const auto* row = _mainId ? table::task_task::find(*_mainId) : nullptr;
        if (!task || !row)
            return;
        WidgetsOf main(mainPanel());
        drawTask(main, *task, *row);
        main.setText("Text_taskname", row->Title());
        const bool isFinished = rules::isTaskFinished(task->nCurrentValue, task->nEndValue);
        // This id marks the end of the main line, so there is neither a bar nor a place to go to.
        const bool isLineOver = *_mainId == rules::kMainLineOver;
        main.setShown("Button_get", isFinished);
        main.setShown("Button_goto", !isFinished && !isLineOver);
        main.setShown("Panel_bar", !isLineOver);
    }

    void go() {
        const Task* task = taskMgr().getRecommondTask();
        if (!task)
            return;
        const auto place = taskMgr().getRecommndTaskPos(task->nCurrentTaskId);
        // Set before closing, for the city to read; a task without a place clears what an earlier
        // screen left.
        shared().mainCityBuildingPos = place ? std::optional(place->slot) : std::nullopt;
        close();
    }

    void showDetail(int id) {
        const Task* task = taskMgr().find(id);
        const auto* row = table::task_task::find(id);
        if (!task || !row)
            return;
        WidgetsOf detail(node("Panel_taskdetail"));
        // The first digit of the id picks the title: 1003 takes the first text, 2003 the second.
        detail.setText("Text_title", getText(std::to_string(id).starts_with('1') ? "TaskLayerTips" : "TaskLayer2Tips"));
        drawTask(detail, *task, *row);
        detail.setText("Text_taskname", row->Title());
        detail.setText("Text_des", row->Desc());

        auto& rewards = detail.root().get<ScrollView>("List_rewards");
        // The detail panel is used for each task in turn, so the rows of the last one go first.
        rewards.inner().removeAllChildren();
        for (const auto& [item, count] : rules::taskRewards(*row))
            addRewardRow(rewards, {.nItemID = item, .nCnt = count}, "", UnknownGoods::Skipped, CountForm::Plain);
        rewards.scrollToTop();

        Button& claimButton = detail.button("Button_reward");
        const bool isWaiting = isDone(*task);
        claimButton.setEnabled(isWaiting);
        claimButton.setGrey(!isWaiting);
        // Set anew at each showing, so that the button claims the task now on display. The lists
        // return at once, without waiting for the answer.
        detail.setOnTap("Button_reward", bind([this, id] {
                            claim(id);
                            showLists();
                        }));
        // From here on, refreshes keep the main panel and the empty text hidden.
        _isDetailShown = true;
        for (const auto name : {"Panel_recommond", "Panel_normalquest", "Panel_countbonus", "Text_empty"})
            setShown(name, false);
        setShown("Panel_taskdetail", true);
    }

    void showLists() {
        _isDetailShown = false;
        setShown("Panel_taskdetail", false);
        // Both are needed: the id may still name a task that has been claimed while the store has
        // no next one.
        setShown("Panel_recommond", _mainId.has_value() && taskMgr().getRecommondTask());
        setShown("Panel_normalquest", true);
        setShown("Panel_countbonus", true);
        setShown("Text_empty", list().cells().empty());
    }

    // The task that the main panel draws. During a slide it still names the old one while the
    // store already recommends the next.
    std::optional<int> _mainId;
    Vec2 _mainHome;
    bool _isDetailShown = false;
};
REGISTER_VIEW(TaskLayer);

} // namespace brim
