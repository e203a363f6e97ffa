#include "app/routes/rankings.h"
#include "app/routes/territory.h"
#include "app/rules/rankings.h"
#include "app/ui/BasicLayer.h"
#include "protocol/ProtocolConst.h"

namespace brim {
namespace {

using namespace ProtocolConst;

/// A board of the menu: its panel, its type, and the key of the caption over its figures.
struct Board {
    std::string_view panel;
    int type = 0;
    std::string_view captionKey;
};

constexpr Board kBoards[] = {
    {"Panel_alliancepower", ALLIANCE_POWER_RANKINGS, "commanderInfoTitle6"},
    {"Panel_alliancekill", ALLIANCE_KILL_RANKINGS, "commanderInfoText1_8"},
    {"Panel_alliance_territory", rules::kTerritoryBoard, "main_commander_leaderboard_details_3"},
    {"Panel_commanderpower", COMMANDER_POWER_RANKINGS, "commanderInfoTitle6"},
    {"Panel_commanderkill", COMMANDER_KILL_RANKINGS, "commanderInfoText1_8"},
    {"Panel_commanderbase", COMMANDER_BASE_RANKINGS, "setting_account_3"},
    {"Panel_commanderlv", COMMANDER_LEVEL_RANKINGS, "BuldUpLevelTips"},
};

} // namespace

/// The kingdom's seven leaderboards: three of alliances, four of commanders. Each opens under its own title.
class RankMainLayer final : public BasicLayer {
public:
    void open(const route::RankMainLayer&) {
        initFullUI("ui/Layer/main_commander_leaderboard");
        for (const Board& board : kBoards)
            onTap(board.panel, [this, board] {
                UIMgr().pushView(route::RankDetailLayer{
                    .rankType = board.type,
                    .title = std::string(node(board.panel).get<TextBlock>("Text_title").string()),
                    .key = getText(board.captionKey)});
            });
    }
};
REGISTER_VIEW(RankMainLayer);

} // namespace brim
