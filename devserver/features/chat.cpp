// Chat in the world's and the alliance's channels, private threads and alliance mail, with a translator.

#include "devserver/features/chat.h"
#include "devserver/features/chatLines.h"

#include "devserver/core/Feature.h"
#include "devserver/features/mail.h"
#include "platform/base/Json.h"
#include "protocol/change.h"
#include "protocol/chat.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr std::string_view kNotes = "chat";
// Marks a line that belongs to no thread, as in the world's and the alliance's channels. In a
// request for alliance mail it asks for a new thread.
constexpr int kNoThread = -1;

/// The commanders who share the kingdom with every account.
constexpr Speaker kSpeakers[] = {
    {kVexPid, "Vex Calder", 3, true},
    {kVexPid + 1, "Ilse Marrow", 5, false},
    {kVexPid + 2, "Quen Dusk", 7, false},
};

/// The account's lines, oldest first, kept in its notes between requests.
class ChatLogs {
public:
    // Reads the whole log into memory, and the destructor writes it back. Keep one of these per
    // player at a time: with two alive, the one destroyed last overwrites the lines that the other
    // added.
    explicit ChatLogs(Player& player) : _player(player) {
        const Json& notes = player.account().notes[kNotes];
        _lastId = notes["last"].asInt();
        _lastThread = notes["thread"].asInt();
        for (const Json& line : notes["lines"].items())
            _lines.push_back(fromJson<ChatLog>(line));
    }

    // Saving happens as the object goes out of scope, so lines added before an early return or an
    // exception are kept too.
    ~ChatLogs() {
        Json lines = Json::array();
        for (const ChatLog& line : _lines)
            lines.push(toJson(line));
        _player.account().notes.set(
            kNotes, Json::object({{"last", _lastId}, {"thread", _lastThread}, {"lines", std::move(lines)}}));
    }

    /// Gives the line the next id.
    ChatLog& add(ChatLog line) {
        // Ids rise by one with each line, which keeps the log in order of id. `page` relies on
        // that, and on 0 being no line's id.
        line._id = ++_lastId;
        _lines.push_back(std::move(line));
        // The reference holds until the next `add`, which may move the vector's contents; callers
        // copy the line at once.
        return _lines.back();
    }

    // The first thread made here is kMassThread + 1, as `fillChat` uses kMassThread itself.
    int newThread() { return ++_lastThread + kMassThread; }

    /// Newest first.
    std::vector<ChatLog> page(int channel, int chatId, int beginId, int count) const {
        // In private chat and alliance mail the thread must match too. The other channels are one
        // stream, where `chatId` is ignored.
        const bool hasThreads = channel == CHAT_TYPE_USR || channel == SEND_EMIAL_TYPE_MASS;
        std::vector<ChatLog> lines;
        for (auto line = _lines.rbegin(); line != _lines.rend() && std::ssize(lines) < count; ++line)
            if (line->nType == channel && (!hasThreads || line->chatID == chatId) &&
                (beginId == 0 || line->_id < beginId))
                lines.push_back(*line);
        return lines;
    }

private:
    Player& _player;
    int _lastId = 0;
    int _lastThread = 0;
    std::vector<ChatLog> _lines;
};

// A line from someone other than the player. It starts with no thread and no alliance; callers set
// `chatID` or `gangID` where the channel needs one.
ChatLog lineBy(const Speaker& who, int channel, std::string text, int time) {
    return {.chatID = kNoThread,
            .gangID = -1,
            .sender = std::string(who.name),
            .stIcon = {.nType = ICON_TYPE_System, .nIconID = who.portrait, .pid = who.pid},
            .text = std::move(text),
            .nCreateTime = time,
            .nType = channel,
            .bVip = who.isVip ? 1 : 0,
            .pid = who.pid};
}

ChatLog lineByPlayer(const Player& player, int channel, int chatId, std::string text) {
    const auto& basic = player.basic();
    return {.chatID = chatId,
            .gangID = basic.nGangID > 0 ? basic.nGangID : -1,
            .sender = basic.strName,
            .stIcon = basic.stIcon,
            .text = std::move(text),
            .nCreateTime = player.now(),
            .nType = channel,
            .pid = basic.pid};
}

// The same tag stands for whichever alliance the player is in.
std::string tagOf(const Player& player) {
    return player.basic().nGangID > 0 ? "ORB" : "";
}

// Keeps the player's line and sends it back to him. In a private thread a known commander answers
// at once, and for private chat and alliance mail the thread in the mailbox is brought up to date.
void send(Player& player, const CSSendChatReq& request) {
    // Both alliance channels are refused to a player without an alliance, before the log is opened
    // or a thread number used up.
    require(request.nSendType != CHAT_TYPE_UNION || player.basic().nGangID > 0, ErrorCode::NotPossibleNow);
    require(request.nSendType != SEND_EMIAL_TYPE_MASS || player.basic().nGangID > 0, ErrorCode::NotPossibleNow);
    ChatLogs logs(player);
    int chatId = request.nChatID;
    // The new thread's number goes to the client ahead of the lines, which already carry it.
    if (request.nSendType == SEND_EMIAL_TYPE_MASS && chatId == kNoThread) {
        chatId = logs.newThread();
        player.send(
            SCPlayerInfoChange{.vItems = {{PlayInfoChange_nLastNewGangSessionID,
                                           static_cast<uint32_t>(player.basic().pid), static_cast<uint32_t>(chatId)}}});
    }
    // Whatever id the client sent is dropped here, so that lines in the shared channels are kept
    // alike.
    if (request.nSendType == CHAT_TYPE_WORLD || request.nSendType == CHAT_TYPE_UNION)
        chatId = kNoThread;

    // The list holds copies, so the second `add` below cannot invalidate the first line.
    std::vector<ChatLog> echo{logs.add(lineByPlayer(player, request.nSendType, chatId, request.strText))};
    if (request.nSendType == CHAT_TYPE_USR) {
        // In private chat the thread's id is the other player's pid. One who is not among the
        // known commanders is named after the number, such as Commander42, gets portrait 1 and
        // does not answer.
        const Speaker* other = speaker(chatId);
        const std::string name = other ? std::string(other->name) : fmt::format("Commander{}", chatId);
        const SIcon icon{.nType = ICON_TYPE_System, .nIconID = other ? other->portrait : 1, .pid = chatId};
        if (other) {
            ChatLog answer = lineBy(*other, CHAT_TYPE_USR, "Copy that, Commander.", player.now());
            // Files the answer in the player's thread; `lineBy` leaves it in none.
            answer.chatID = chatId;
            echo.push_back(logs.add(answer));
        }
        // The last line of the echo stands for the thread: the commander's answer if there was
        // one, otherwise the player's own text.
        updateThread(player, chatId, CHAT_TYPE_USR, name, icon, echo.back().text, "");
    } else if (request.nSendType == SEND_EMIAL_TYPE_MASS) {
        updateThread(player, chatId, SEND_EMIAL_TYPE_MASS, player.basic().strName, player.basic().stIcon,
                     request.strText, tagOf(player));
    }
    // Oldest first here, unlike the pages that `fetch` and `greet` send.
    player.send(SCGetChatLogsResp{.vChatLogs = echo});
    player.send(SCSendChatResp{.nOk = 1});
}

void fetch(Player& player, const CSGetChatReq& request) {
    // The page is a copy, so it outlives the temporary log, which is saved again at the end of
    // this statement.
    const auto lines = ChatLogs(player).page(request.nType, request.nChatID, request.nBeginID, request.nCnt);
    if (!lines.empty())
        player.send(SCGetChatLogsResp{.vChatLogs = lines});
    // Sent even when nothing was found, with `nGot` at 0, so that the request still gets its
    // answer.
    player.send(
        SCGetChatResp{.nType = request.nType, .nChatID = request.nChatID, .nGot = static_cast<int>(lines.size())});
}

/// Each line comes back on its own: a scripted line in the language asked for, any other as it came, which the client
/// shows as translated all the same. A link to a tile stays a link.
void translate(Player& player, const CSChatTranslateReq& request) {
    for (const ChatTranslateInfo& info : request.vInfo) {
        const auto translated = translatedLine(info.text, request.language);
        player.send(SCChatTranslateResp{.nId = info.nId, .text = std::string(translated.value_or(info.text))});
    }
}

/// What the kingdom has been saying, for a player who has played a while.
void fillChat(Player& player, const Preset& preset) {
    if (preset.isNewcomer())
        return;
    ChatLogs logs(player);
    {
        // Times are set back from the present, so the talk looks recent whenever the account is
        // made. Pages go by id and not by time, so within a channel the lines must be added oldest
        // first.
        const int now = player.now();
        logs.add(lineBy(kSpeakers[2], CHAT_TYPE_WORLD, "Anyone seen the aliens near the rift?", now - 1800));
        logs.add(lineBy(kSpeakers[1], CHAT_TYPE_WORLD, "Two of them, at X:300 Y:301.", now - 1790));
        // A link to a tile is kept as an ordinary line whose text is JSON.
        logs.add(lineBy(kSpeakers[0], CHAT_TYPE_WORLD, R"({"nPos":3000301,"posType":"chat"})", now - 1700));
        // This speaker is made up on the spot with pid 0, which belongs to none of the known
        // commanders, so `speaker` does not find him.
        ChatLog notice =
            lineBy({0, "High Command", 1, false}, CHAT_TYPE_WORLD, "The alien siege begins at nine.", now - 600);
        notice.stIcon.pid = 0;
        logs.add(notice);
        logs.add(lineBy(kSpeakers[0], CHAT_TYPE_WORLD, "Shields up, everyone.", now - 300));
        // The threads that the mailbox lists hold the lines that it shows.
        ChatLog meet = lineBy(kSpeakers[0], CHAT_TYPE_USR, "Meet me at X:12 Y:345 before the siege.", now - 180);
        // The commander's pid is the thread's id, so what the player writes back to him lands in
        // this same thread.
        meet.chatID = kVexPid;
        logs.add(meet);
        ChatLog castle = lineBy(kSpeakers[1], SEND_EMIAL_TYPE_MASS, "Everyone to the castle at nine.", now - 7200);
        castle.chatID = kMassThread;
        logs.add(castle);
    }
}

void greet(Player& player) {
    ChatLogs logs(player);
    // The ten newest of the world's channel, and below up to ten of the alliance's after them. The
    // two lists are joined as they are, not sorted together by time.
    std::vector<ChatLog> recent = logs.page(CHAT_TYPE_WORLD, kNoThread, 0, 10);
    if (player.basic().nGangID > 0)
        for (ChatLog& line : logs.page(CHAT_TYPE_UNION, kNoThread, 0, 10))
            recent.push_back(std::move(line));
    // A newcomer starts without lines, and then no message goes out.
    if (!recent.empty())
        player.send(SCGetChatLogsResp{.vChatLogs = recent});
}

int channelNamed(std::string_view name) {
    if (name == "world")
        return CHAT_TYPE_WORLD;
    if (name == "alliance")
        return CHAT_TYPE_UNION;
    if (name == "private")
        return CHAT_TYPE_USR;
    if (name == "mass")
        return SEND_EMIAL_TYPE_MASS;
    failWith("no such channel: {}", name);
}

/// `chat CHANNEL ID SENDER TEXT [vip|system|auto]`: a line from another player, whose id a private line is filed under.
void sayLine(Player& player, Arguments& args) {
    const int channel = channelNamed(args.word());
    const int pid = args.integer();
    const std::string sender = args.word();
    // The portrait follows from the pid and lies between 1 and 9 for any pid from 0: 23 gives 1 +
    // 23 % 9 = 6. The same sender therefore keeps the same face.
    ChatLog line = lineBy({pid, sender, 1 + pid % 9, false}, channel, args.word(), player.now());
    // Marks may come in any order and together. An unknown one ends the command here, before the
    // line is kept or sent.
    for (const std::string& flag : args.words()) {
        if (flag == "vip")
            line.bVip = 1;
        else if (flag == "system")
            line.pid = line.stIcon.pid = 0;
        else if (flag == "auto")
            line.bAuto = 1;
        else
            failWith("no such mark: {}", flag);
    }
    if (channel == CHAT_TYPE_USR || channel == SEND_EMIAL_TYPE_MASS)
        line.chatID = pid;
    // `lineBy` puts in -1, so an alliance line has to be given the player's alliance.
    if (channel == CHAT_TYPE_UNION)
        line.gangID = player.basic().nGangID;
    ChatLogs logs(player);
    player.send(SCGetChatLogsResp{.vChatLogs = {logs.add(line)}});
}

/// `chat-burst CHANNEL COUNT SECONDS`: lines of the known commanders, spread over the last seconds.
void burst(Player& player, Arguments& args) {
    const int channel = channelNamed(args.word());
    const int count = args.integer();
    const double seconds = args.number();
    ChatLogs logs(player);
    std::vector<ChatLog> lines;
    for (int n = 0; n < count; ++n) {
        // Spreads the lines evenly, oldest first: 4 lines over 60 seconds are dated 60, 45, 30 and
        // 15 seconds ago. The last is thus one step old, not dated at the present.
        const int time = player.now() - static_cast<int>(seconds * (count - n) / std::max(count, 1));
        // The known commanders speak in turn, and the reports are numbered from 1.
        ChatLog line =
            lineBy(kSpeakers[n % std::size(kSpeakers)], channel, fmt::format("Report {} from the front.", n + 1), time);
        if (channel == CHAT_TYPE_UNION)
            line.gangID = player.basic().nGangID;
        lines.push_back(logs.add(line));
    }
    player.send(SCGetChatLogsResp{.vChatLogs = lines});
}

void chat(Features& features) {
    features.onRequest(send);
    features.onRequest(fetch);
    features.onRequest(translate);
    features.onNewAccount(fillChat);
    features.onLogin(greet);
    features.command("chat CHANNEL ID SENDER TEXT [vip|system|auto]...", sayLine);
    features.command("chat-burst CHANNEL COUNT SECONDS", burst);
}
REGISTER_FEATURE(chat);

} // namespace

// Gives null for a pid that is not one of the known commanders, so callers must check. The pointer
// leads into a constant table and stays valid as long as the program runs.
const Speaker* speaker(int pid) {
    for (const Speaker& known : kSpeakers)
        if (known.pid == pid)
            return &known;
    return nullptr;
}
} // namespace brim::server
