#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/EventMgr.h"
#include "protocol/records/GangCDListChangeItem.h"
#include "protocol/records/GangMember.h"

namespace brim {

struct TechStar {
    /// The technology.
    int id = 0;
    int star = 0;
};

struct MemberRank {
    int pid = 0;
    int nR = 0;
};

namespace route {

/// The main page of the player's own alliance.
struct UnionLayer {};

/// Finding, joining and founding an alliance.
struct SearchUnionLayer {};

/// Any alliance's profile. It closes itself if the alliance is unknown.
struct ViewUnionLayer {
    int gangID = 0;
    bool allowJoin = true;
};

/// An alliance's members. Another alliance's list shows no one online and orders them by power alone.
struct UnionMemberLayer {
    int gangID = 0;
    bool isOtherAlliance = false;
};

/// What the player may do to one member of the alliance `gangID`: rank, leadership, posts, mail and aid.
struct UnionMemberManagLayer {
    proto::GangMember member;
    int gangID = 0;
};

/// Which rank holds which right.
struct UnionMemberRankInfoLayer {};

/// Finds players without an alliance and invites them.
struct SearchPlayerLayer {};

/// An alliance's message board.
struct UnionBBSLayer {
    int gangID = 0;
};

/// How many of a row of the alliance store to stock with alliance points, or to buy with honor up to `stock`.
struct BuyUnionConfirmLayer {
    /// A row of alliance_store_Store.
    int storeRow = 0;
    bool isHonor = false;
    std::optional<int> stock;
};

/// Asks once more before more than one is stocked or bought, and stays until the server has answered.
struct BuyUnionConfirmAgainView {
    int storeRow = 0;
    int count = 1;
    bool isHonor = false;
};

/// Sends ships to the ally's base on tile `nPos`, which holds `nCur` of at most `nMax`.
struct UnionReinforceLayer {
    int nCur = 0;
    int nMax = 0;
    int nPos = 0;
};

/// Sends resources to an ally's base.
struct UnionResHelpLayer {
    int pid = 0;
    std::string name;
    int pos = 0;
};

/// The members' requests for help.
struct UnionCDList {};

} // namespace route

namespace event {

/// The alliance search has closed.
BRIM_EVENT(EXIT_UNION_LAYER);

BRIM_EVENT(REFRESH_UNION_BASIC_INFO);
/// The announcement of the player's alliance has changed.
BRIM_EVENT(REFRESH_UNION_DECLARE);
/// The alliance's points or the player's honor have changed.
BRIM_EVENT(REFRESH_UNION_STORE);
/// With the id of the player who has left.
BRIM_EVENT(REFRESH_UNION_DELETE, int);
BRIM_EVENT(REFRESH_UNION_MEMBER_NR, MemberRank);

// Technology.
/// A technology's donation options have arrived.
BRIM_EVENT(GET_DETAIL);
BRIM_EVENT(GANGTEDCH_LEVELUP);
BRIM_EVENT(GANGTECH_STAR, TechStar);
BRIM_EVENT(GANGTECH_CURPOINT);
/// Despite its name, the technology under research has changed.
BRIM_EVENT(GANGTECHLEVUP_CDID);
/// The player's honor has changed.
BRIM_EVENT(GANG_GONGXIAN);

// Help requests, named by their countdown ids.
BRIM_EVENT(GET_UNION_CD);
BRIM_EVENT(ADD_UNION_CD, std::vector<int>);
BRIM_EVENT(DEL_UNION_CD, std::vector<int>);
BRIM_EVENT(CHANGE_UNION_COUNT, std::vector<proto::GangCDListChangeItem>);
/// The number of requests that the player can still help has changed.
BRIM_EVENT(CHANGE_NEED_HELP);

} // namespace event
} // namespace brim
