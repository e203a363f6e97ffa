#include <array>
#include <optional>
#include <vector>

#include "app/config/language.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/alliance.h"
#include "app/rules/allianceMembers.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/portraits.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"

namespace brim {
namespace {

using proto::GangMember;
using rules::kLeaderRank;
using rules::kLowestRank;
using rules::kPosts;

constexpr std::array<const char*, kPosts> kPostPanels = {"Panel_diplomach", "Panel_warofficer", "Panel_overseer",
                                                         "Panel_recruitment"};
constexpr std::array<const char*, kPosts> kPostIcons = {"alliance_xtb12.png", "alliance_xtb09.png",
                                                        "alliance_xtb11.png", "alliance_xtb10.png"};
constexpr Seconds kArrowTurn = 0.1s;
constexpr double kOpenArrow = 90;
constexpr double kClosedArrow = 0;
constexpr int kArrowTag = 7401;
constexpr Seconds kPulse = 0.5s;
constexpr int kPulseTag = 7402;
constexpr Color kOnlineGreen{0, 255, 0};

/// The leader's card stands alone in the middle of its row; the other ranks share one kind of cell, two to a row.
const char* cellType(int rank) {
    return rank == kLeaderRank ? "Panel_user_r5" : "Panel_user_r";
}

/// Holders by post, 1 to 4 at 0 to 3; empty while vacant.
using Posts = std::array<std::string, kPosts>;

Posts postsOf(const UnionMgr::Summary& summary) {
    Posts posts;
    for (const auto& career : summary.careerInfos.vCareers)
        if (career.nCareerType >= 1 && career.nCareerType <= kPosts)
            posts[static_cast<size_t>(career.nCareerType - 1)] = career.strName;
    return posts;
}

} // namespace

/// The members of one alliance, the player's own or another, under the holders of its four posts: a header for each
/// rank from R5 down that opens and closes its members, two to a row. The own alliance's list shows who is online
/// and puts them first. A member's card opens what the player may do to him. It keeps only the members' records and
/// the posts' holders, which the answers to those actions and the alliance's changes keep current.
class UnionMemberLayer final : public BasicLayer {
public:
    void open(const route::UnionMemberLayer& route) {
        _isFull = true;
        // Another alliance's list opens over this one, which its answer must not fill.
        needMultiplex = true;
        _gangID = route.gangID;
        _isOther = route.isOtherAlliance;
        const UnionMgr::Summary* summary = unionMgr().getUnionBasicData(_gangID);
        if (!summary)
            return close();
        initFullUI("ui/Layer/alliance_member");
        for (const auto& title : summary->stGangName.vRame)
            _titles.push_back(title.strName);
        _posts = postsOf(*summary);
        drawOfficers();

        onTap("Button_info", [] { UIMgr().pushView(route::UnionMemberRankInfoLayer{}); });
        listen<proto::SCGetGangMemResp>([this](const auto& answer) {
            if (!_isCovered)
                onMembers(answer.list.vMem);
        });
        listen<proto::SCGangRankOperResp>([this](const auto& answer) { changeRank(answer.pid, answer.nRChangeTo); });
        listen(event::REFRESH_UNION_MEMBER_NR, [this](const MemberRank& change) { changeRank(change.pid, change.nR); });
        listen<proto::SCSetGangCareerResp>([this](const auto& answer) { appoint(answer.pid, answer.nCareerType); });
        listen<proto::SCGangMgrKickingResp>([this](const auto& answer) {
            if (answer.nOk == 1)
                remove(answer.nPid);
        });
        listen(event::REFRESH_UNION_DELETE, [this](int pid) { remove(pid); });
        listen<proto::SCGangMgrTtransferResp>([this](const auto& answer) {
            if (answer.nOk == 1)
                transfer(answer.nPid);
        });
        listen(event::REFRESH_UNION_BASIC_INFO, [this] { readPosts(); });
        unionMgr().getMemberList(_gangID);
        rebuild();
    }

    void hide() override { _isCovered = true; }

    void show() override {
        // What was answered while another list lay over this one was not ours to take.
        if (std::exchange(_isCovered, false))
            unionMgr().getMemberList(_gangID);
    }

    // What the cells ask.
    bool showsOnline() const { return !_isOther; }
    /// The post whose holder has this name, or 0.
    int postOf(const std::string& name) const {
        for (size_t index = 0; index < _posts.size(); ++index)
            if (!name.empty() && _posts[index] == name)
                return static_cast<int>(index) + 1;
        return 0;
    }
    bool isExpanded(int rank) const { return _expanded[static_cast<size_t>(rank)]; }
    int countOf(int rank) const { return _counts[static_cast<size_t>(rank)]; }
    std::string titleOf(int rank) const {
        const auto index = static_cast<size_t>(rank - 1);
        return index < _titles.size() && !_titles[index].empty()
                   ? _titles[index]
                   : getText("alliance_rank_name_" + std::to_string(rank));
    }

    void toggle(int rank) {
        auto& open = _expanded[static_cast<size_t>(rank)];
        open = !open;
        rebuild();
    }

    void openMember(const GangMember& member) const {
        UIMgr().pushView(route::UnionMemberManagLayer{.member = member, .gangID = _gangID});
    }

private:
    void onMembers(const std::vector<GangMember>& members) {
        _members = members;
        rebuild();
    }

    GangMember* findMember(int pid) {
        if (!_members)
            return nullptr;
        const auto found = std::ranges::find(*_members, pid, &GangMember::pid);
        return found == _members->end() ? nullptr : &*found;
    }

    void collapseAll() { _expanded.fill(false); }

    void changeRank(int pid, int rank) {
        if (GangMember* member = findMember(pid))
            member->nR = rank;
        collapseAll();
        rebuild();
    }

    void appoint(int pid, int post) {
        if (post < 1 || post > kPosts)
            return;
        auto& holder = _posts[static_cast<size_t>(post - 1)];
        const std::string previous = holder;
        GangMember* appointee = findMember(pid);
        const std::string name = appointee ? appointee->strName : std::string();
        for (std::string& held : _posts)
            if (!name.empty() && held == name)
                held.clear();
        if (!previous.empty() && previous != name && _members)
            for (GangMember& member : *_members)
                if (member.strName == previous) {
                    member.nCareer = ProtocolConst::GANG_CAREER_NULL;
                    member.nR = kLowestRank;
                }
        if (appointee) {
            appointee->nCareer = post;
            appointee->nR = rules::kOfficerRank;
        }
        holder = name;
        collapseAll();
        rebuild();
        drawOfficers();
        UIMgr().toast(getText("unionSetCareerNotice", name, getText("unionCareerName" + std::to_string(post))));
    }

    /// A member who has left or was sent away takes his posts with him. Before the list has come there is no one to
    /// take out.
    void remove(int pid) {
        const GangMember* leaver = findMember(pid);
        if (!leaver)
            return;
        for (std::string& holder : _posts)
            if (holder == leaver->strName)
                holder.clear();
        std::erase_if(*_members, [pid](const GangMember& member) { return member.pid == pid; });
        rebuild();
        drawOfficers();
    }

    void transfer(int pid) {
        if (GangMember* leader = findMember(pid)) {
            leader->nR = kLeaderRank;
            playerinfoMgr().basic().nGangRLevel = kLowestRank;
        }
        if (GangMember* mine = findMember(playerinfoMgr().basic().pid))
            mine->nR = kLowestRank;
        readPosts();
        collapseAll();
        rebuild();
    }

    /// From the summary, which the alliance's changes keep current; a list whose alliance is gone keeps its own.
    void readPosts() {
        if (const UnionMgr::Summary* summary = unionMgr().getUnionBasicData(_gangID)) {
            _posts = postsOf(*summary);
            drawOfficers();
            get<BaseScrollView>("ScrollView_menu").refill();
        }
    }

    void drawOfficers() {
        const bool isLeader = unionMgr().getMyNR() == kLeaderRank;
        for (size_t index = 0; index < kPosts; ++index) {
            WidgetsOf panel(node(kPostPanels[index]));
            const bool isVacant = _posts[index].empty();
            panel.setText("Text_username", _posts[index]);
            panel.setShown("Text_empty", isVacant);
            panel.setText("Text_empty", getText(isLeader ? "unionTapMemberConstituteText" : "unionTapApplyJobText"));
        }
    }

    void rebuild();

    int _gangID = 0;
    bool _isOther = false;
    bool _isCovered = false;
    std::vector<std::string> _titles;
    Posts _posts;
    /// None until the first answer.
    std::optional<std::vector<GangMember>> _members;
    /// By rank, 1 to 5.
    std::array<bool, kLeaderRank + 1> _expanded{};
    std::array<int, kLeaderRank + 1> _counts{};
};

namespace {

/// A rank's header: its title, how many hold it, and the arrow that says whether its members show.
class RankHeaderCell final : public CellData<int> {
public:
    RankHeaderCell(int rank, UnionMemberLayer& screen) : CellData(rank), _screen(screen) {}

    void refresh(WidgetsOf row) override {
        row.setText("text_title", _screen.titleOf(_data));
        row.setText("num_user", std::to_string(_screen.countOf(_data)));
        row.setImage("Image_rank", "alliance_rank_" + std::to_string(_data) + ".png");
        Node& arrow = row.root().get("Image_arrow");
        arrow.stopAction(kArrowTag);
        // The arrow points along the line where it reads from the right, and turns the other way to point down.
        const double open = utils::writesRightToLeft() ? -kOpenArrow : kOpenArrow;
        arrow.runAction(act::rotateTo(kArrowTurn, _screen.isExpanded(_data) ? open : kClosedArrow), kArrowTag);
        dynamic_cast<Widget&>(row.root()).setOnClick(bind([this] { _screen.toggle(_data); }));
    }

private:
    UnionMemberLayer& _screen;
};

/// A member: portrait on the card of his rank, name, power, the icon of his post, and on the own alliance's list
/// whether he is online or how long ago he was.
class MemberCell final : public CellData<GangMember> {
public:
    /// `rank` is that of the member's group.
    MemberCell(GangMember member, int rank, UnionMemberLayer& screen)
        : CellData(std::move(member)), _rank(rank), _screen(screen) {}

    void refresh(WidgetsOf row) override {
        // Named and backed by the rank, whichever rank's member the widget showed before.
        const std::string rank = std::to_string(_rank);
        row.root().setName("Panel_user_r" + rank);
        row.setImage("Image_headbg", "ghjm_bj0" + rank + ".png");
        row.setText("Text_username", _data.strName);
        utils::showHead(row.image("Image_head"), _data.stIcon);
        row.setText("num_power", utils::thousands(_data.nFP));
        const int post = _screen.postOf(_data.strName);
        row.setShown("Image_job", post != 0);
        if (post != 0)
            row.setImage("Image_job", kPostIcons[static_cast<size_t>(post - 1)]);

        const bool showsOnline = _screen.showsOnline();
        const bool isOnline = showsOnline && _data.nOnlineTime == 0;
        row.setShown("text_logstatus", showsOnline);
        Node& light = row.root().get("Image_online");
        light.setVisible(isOnline);
        light.stopAction(kPulseTag);
        light.setScale(1);
        if (isOnline)
            light.runAction(act::forever(act::sequence(act::scaleTo(kPulse, 1.02), act::scaleTo(kPulse, 0.96))),
                            kPulseTag);
        if (showsOnline) {
            auto& status = row.text("text_logstatus");
            status.setString(isOnline ? getText("OnlineTips")
                                      : utils::computeOffsetStrTime(_data.nOnlineTime, gameTime()));
            status.setTextColor(isOnline ? kOnlineGreen : themeColor("dim"));
        }
        dynamic_cast<Widget&>(row.root()).setOnClick(bind([this] { _screen.openMember(_data); }));
    }

private:
    int _rank;
    UnionMemberLayer& _screen;
};

} // namespace

void UnionMemberLayer::rebuild() {
    const auto groups =
        _members ? rules::membersByRank(*_members, showsOnline()) : std::vector<std::vector<GangMember>>(kLeaderRank);
    auto& list = get<BaseScrollView>("ScrollView_menu");
    list.clear();
    for (int rank = kLeaderRank; rank >= kLowestRank; --rank) {
        const auto& group = groups[static_cast<size_t>(kLeaderRank - rank)];
        _counts[static_cast<size_t>(rank)] = static_cast<int>(group.size());
        list.addData("Panel_R", make<RankHeaderCell>(rank, *this), 1);
        if (!isExpanded(rank))
            continue;
        for (const GangMember& member : group)
            list.addData(cellType(rank), make<MemberCell>(member, rank, *this), rank == kLeaderRank ? 1 : 2);
    }
    list.refresh();
}

REGISTER_VIEW(UnionMemberLayer);

} // namespace brim
