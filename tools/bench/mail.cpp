/*
 * Times the mail and chat screens of the largest preset account, and checks what their lists cost
 * while they scroll. A temporary server world logs the account in, and the messages it sends are
 * kept and replayed to the client: the user data through the player's login, the others through
 * the network manager's dispatcher. Made-up mails and chat lines go in by the same dispatcher, so
 * the client's stores fill as from a server. The sections share those stores and depend on their
 * order: the last figure counts on the 2,000 chat lines delivered before it.
 */
#include <algorithm>
#include <chrono>

#include "app/data/chat/ChatMgr.h"
#include "app/data/mail/EmailMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/chat.h"
#include "app/routes/mail.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/core/World.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/input/Input.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/json.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

namespace brim::bench {
namespace {

using namespace ProtocolConst;

constexpr int kSystemMails = 500;
constexpr int kChatLines = 2000;

/// The largest account as the stand-in logs it in, with its mailbox and its chat.
std::vector<proto::Message> largestLogin() {
    server::World world({.dataDir = files::writableFolder() / "mail-bench", .preset = "max"});
    std::vector<proto::Message> messages;
    // Connected before the account is made and logged in, so that nothing sent on the way is
    // missed. The handler gets only a view, so each message is rebuilt through JSON as a copy of
    // its own, which outlives the world when this function returns.
    world.sending.connect(unowned([&](const server::Account&, proto::MessageView message) {
        proto::Message copy(message.type());
        proto::readJson(message.type(), copy.objectToFill(), proto::toJson(message));
        messages.push_back(std::move(copy));
    }));
    server::Account& account = world.createAccount("bench");
    world.logIn(account);
    return messages;
}

void deliver(proto::Message message) {
    networkManager().dispatchEvent(message);
}

// The id alone picks the icon and the sender, so a batch mixes eight icons and three pids: id
// 1,000,000 gives icon 1 and pid 9002. The icon's pid and the line's own use the same formula and
// must agree.
proto::ChatLog line(int id, int time) {
    return {._id = id,
            .chatID = -1,
            .gangID = -1,
            .sender = "Vex Calder",
            .stIcon = {.nType = 1, .nIconID = 1 + id % 8, .pid = 9001 + id % 3},
            .text = fmt::format("Line {} of the bench, with enough words to wrap once in its bubble.", id),
            .textTranslated = "translated",
            .nCreateTime = time,
            .nType = CHAT_TYPE_WORLD,
            .pid = 9001 + id % 3};
}

} // namespace

FIGURES(mail) {
    OfflinePlayer player;
    auto login = largestLogin();
    for (proto::Message& message : login) {
        if (const auto* record = message.find<proto::SCUserData>())
            player.logIn(*record);
        else
            deliver(std::move(message));
    }

    // Five hundred system mails, read and with nothing to claim.
    proto::SCGetEmailListResp mails;
    // Ids rise while times fall a minute each, so the first mail is the newest and the last, at n
    // = 499, is 29,940 seconds older.
    for (int n = 0; n < kSystemMails; ++n)
        mails.stList.vEmail.push_back({._id = 100'000 + n,
                                       .nType = EMAIL_TYPE_SYSTEM,
                                       .nCreateTime = 1'700'000'000 - n * 60,
                                       .sender = "High Command",
                                       .title = fmt::format("Notice number {} of the bench", n),
                                       .text = R"({"subType":502,"content":"A notice."})",
                                       .bRead = 1});
    deliver(mails);

    const auto under = [](std::string_view screen) { return fmt::format("opening {} on the largest account", screen); };
    atMost(under("the mailbox"), openingMs(route::EmailLayer{}), 16, "ms");
    atMost(under("500 system mails"), openingMs(route::EmailListLayer{EMAIL_TYPE_SYSTEM}), 16, "ms");
    // These reports come with the preset's login, not from the mails made above. A report counts
    // as a rally's when its battle has more than one formation.
    const auto reports = emailMgr().getEmailListByType(EMAIL_TYPE_FIGHT);
    const auto rally = std::ranges::find_if(reports, [](const Mail* mail) {
        const auto* battle = mail->find<proto::CFightResultInfo>();
        return battle && battle->battleDetail.vFormation.size() > 1;
    });
    // Both figures below dereference the iterator, so a preset without a rally has to stop the
    // bench here.
    if (rally == reports.end())
        throw std::runtime_error("the bench's account has no report of a rally");
    atMost(under("a rally's report"), openingMs(route::EmailBattleInfoLayer{(*rally)->_id}), 16, "ms");
    atMost(under("a rally's fleets"), openingMs(route::EmailBattleDetailView{(*rally)->_id}), 16, "ms");

    // The mail list while it scrolls from top to bottom and back.
    {
        const Handle<Node> view = UIMgr().pushView(route::EmailListLayer{EMAIL_TYPE_SYSTEM});
        OfflinePlayer::frame();
        auto& list = *view->find<BaseScrollView>("scrollView");
        // For a list 1,000 points high, 1000 / 105 rounds up to 10 and one more makes 11, as a
        // scrolled list can show part of a row at both ends. The limit below then lets 12 rows
        // hold a widget.
        const double screenful = std::ceil(list.height() / 105) + 1;
        const FrameFigures moving = scrollFrames(list, 97);
        atMost("rows of the list of 500 mails with a widget, beyond a screenful", list.rowNodeCount() - screenful, 1,
               "rows");
        atMost("allocations in a frame while the list of 500 mails scrolls", moving.allocations, 0);
        UIMgr().popView();
        OfflinePlayer::frame();
    }

    // Two thousand lines in the kingdom's channel, translated, a minute apart in runs.
    proto::SCGetChatLogsResp lines;
    for (int n = 0; n < kChatLines; ++n)
        lines.vChatLogs.push_back(line(1'000'000 + n, 1'700'000'000 + n * (n % 5 == 0 ? 90 : 20)));
    deliver(lines);
    atMost(under("a chat of 2,000 lines"), openingMs(route::ChatMainLayer{}), 16, "ms");
    {
        const Handle<Node> view = UIMgr().pushView(route::ChatMainLayer{});
        for (int frame = 0; frame < 120; ++frame)
            OfflinePlayer::frame();
        auto& list = *view->find<BaseScrollView>("ScrollView_world");
        // Older lines page in at the top, five at a time, until some two hundred are in the list.
        const Vec2 middle = list.toWorld(list.size().center());
        for (int page = 0; page < 40; ++page) {
            // Each pull starts from the top again, since the lines that the last one brought in
            // can leave the list at another offset.
            list.scrollTo({0, 0});
            OfflinePlayer::frame();
            input().injectTouch(TouchPhase::Began, middle);
            for (int step = 1; step <= 6; ++step) {
                // One move a frame, 40 points each, so that the list sees a drag and not a single
                // jump.
                input().injectTouch(TouchPhase::Moved, middle - Vec2(0, 40.0 * step));
                OfflinePlayer::frame();
            }
            // The finger lifts where the sixth step left it, 6 * 40 = 240 points away, so the
            // release adds no movement.
            input().injectTouch(TouchPhase::Ended, middle - Vec2(0, 240));
            for (int frame = 0; frame < 30; ++frame)
                OfflinePlayer::frame();
        }
        // Printed without a limit, to show whether the pulls did bring lines in: the figures below
        // would say little about a list that had stayed short.
        fmt::print("the chat's list holds {} cells over {} points\n", list.itemCount(), list.maxOffset().y);
        const FrameFigures moving = scrollFrames(list, 13);
        atMost("the chat of 2,000 lines while it scrolls: draw calls", moving.drawCalls, 40);
        atMost("the chat of 2,000 lines while it scrolls: the client's own work, median", moving.ownMs, 2, "ms");
        const FrameFigures resting = scrollFrames(list, 0);
        atMost("the chat of 2,000 lines at rest: allocations in a frame", resting.allocations, 0);
        UIMgr().popView();
        OfflinePlayer::frame();
    }

    // Filing twenty new lines into a store of ten thousand.
    proto::SCGetChatLogsResp many;
    // These ids start far above those of the first batch, so no line repeats one: 2,000 and 8,000
    // make the 10,000 of the figure.
    for (int n = 0; n < 8000; ++n)
        many.vChatLogs.push_back(line(2'000'000 + n, 1'700'100'000 + n));
    deliver(many);
    // Kept outside the timed work, so that each run files twenty ids not seen before. The times
    // grow with it from 1,703,200,000, later than any line already delivered, so every batch is
    // the newest in the store.
    int next = 3'000'000;
    const auto ms = medianMs({[&] {
        proto::SCGetChatLogsResp twenty;
        for (int n = 0; n < 20; ++n, ++next)
            twenty.vChatLogs.push_back(line(next, 1'700'200'000 + next));
        deliver(twenty);
    }});
    atMost("filing 20 lines into a chat store of 10,000", ms[0], 1, "ms");
}

} // namespace brim::bench
