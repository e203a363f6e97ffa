#pragma once

// What the alliances' and the commanders' rankings of past sieges share: the request, and the lists under their dates.

#include "app/config/text.h"
#include "app/net/NetworkManager.h"
#include "app/rules/siege.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/times.h"
#include "protocol/activity.h"

namespace brim::siege {

/// An entry and its place in its list, from 1.
struct RankedEntry {
    proto::SActivityRankItem entry;
    int rank = 0;
};

/// The lists of past sieges, the latest first, each under its end date. Which rows are the player's own, and what
/// icon a row shows, are the ranking's.
class RankingLayer : public BasicLayer {
public:
    void fillRow(WidgetsOf row, const RankedEntry& ranked) const;

protected:
    void openRanking(std::string_view layout, int kind) {
        _isFull = true;
        initFullUI(layout);
        listen<proto::SCAliensInvadeRankListResp>(
            [this](const proto::SCAliensInvadeRankListResp& answer) { showLists(answer.vList); });
        networkManager().send2Socket(proto::CSAliensInvadeRankListReq{.nType = kind});
    }

    /// Shows the row's icon from the entry's `nIconID`; one that no table holds leaves the icon empty.
    virtual void showIcon(Image& icon, int iconId) const = 0;
    virtual bool isOwn(int pid) const = 0;

private:
    void showLists(const std::vector<proto::SActivityRankList>& lists);
};

} // namespace brim::siege
