/*
 * Picks frames from the tables for heads, badges, monsters and flags, mostly with a fallback for
 * an unknown id. A player's own picture takes longer: the built-in head is shown first, then the
 * cache is asked, and if it has nothing a download starts and the image polls until the picture is
 * there.
 */
#include "app/ui/portraits.h"

#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/commander.h"
#include "app/services/account/PortraitCache.h"
#include "platform/action/actions.h"
#include "platform/base/Bridge.h"
#include "platform/base/Log.h"
#include "tables/alliance_badges_badges.h"
#include "tables/alliance_languages_alliancelanguage.h"
#include "tables/map_monster_map_monster.h"
#include "tables/nation_flags.h"
#include "tables/player_protrait_potrait.h"

namespace brim::utils {
namespace {

constexpr int kDefaultPortrait = 1;
// Both forms of `showHead` share this id, which lets a new head end the wait for the previous one.
constexpr int kPollAction = 7001;
constexpr Seconds kPollInterval = 1s;

const table::player_protrait_potrait& portraitRow(const proto::SIcon& icon) {
    const auto* row = table::player_protrait_potrait::find(icon.nIconID);
    return row ? *row : table::player_protrait_potrait::get(kDefaultPortrait);
}

} // namespace

int getPid() {
    return playerinfoMgr().basic().pid;
}

const proto::SIcon& myPortrait() {
    return playerinfoMgr().basic().stIcon;
}

void showHead(Image& image, std::string_view frame) {
    // Without this, a picture that arrives late would replace the frame set here.
    image.stopAction(kPollAction);
    image.setOnClick({});
    image.setTouchEnabled(false);
    image.setFrame(frame);
}

void showHead(Image& image, const proto::SIcon& icon, Callback<void()> loadCallBack) {
    showHead(image, portraitRow(icon).player_headicon());
    // The callback isn't called on this path; it runs only once a picture is shown.
    if (!PortraitCache::isPicture(icon.nType, icon.strIcon) || bridge().isDesktop())
        return;

    // The record and the callback are copied, since polls run after the caller's reference may be
    // gone.
    const auto showPicture = [&image, icon, loadCallBack] {
        const FrameRef picture = portraitCache().find(icon.nType, icon.strIcon);
        if (!picture)
            return false;
        image.stopAction(kPollAction);
        image.setSize(image.size());
        image.setFrame(picture);
        loadCallBack();
        return true;
    };
    // A cached picture is shown at once, and the callback runs before this function returns.
    if (showPicture())
        return;
    portraitCache().dowloadPicture(icon.nType, icon.strIcon);
    // A picture that arrives after 2.4 seconds is shown by the third poll, at about 3. Until then
    // the action repeats without limit.
    auto poll = act::sequence(act::delay(kPollInterval), act::call(image.bind([showPicture] { showPicture(); })));
    image.runAction(act::forever(std::move(poll)), kPollAction);
}

void loadPlayerIcon(Image& image, const proto::SIcon& icon) {
    showHead(image, icon);
    // Set after `showHead`, which clears the tap.
    if (icon.pid != 0)
        image.setOnClick(image.bind([pid = icon.pid] { openProfile(pid); }));
}

void loadBigPortrait(Image& image, const proto::SIcon& icon) {
    image.setFrame(portraitRow(icon).player_protrait());
}

void openProfile(int pid) {
    if (pid == getPid())
        UIMgr().pushView(route::CommanderLayer{});
    else
        networkManager().send2Socket(proto::CSCheckCommanderInfoReq{.pid = pid, .nResPos = 0});
}

void doUnionIcon(Image& image, int badgeId) {
    if (const auto* badge = table::alliance_badges_badges::find(badgeId))
        image.setFrame(badge->icon_name());
    else
        logWarn("there is no alliance badge {}", badgeId);
}

void loadMonsterBigIcon(Image& image, int monsterId) {
    if (const auto* monster = table::map_monster_map_monster::find(monsterId)) {
        const std::string_view head = monster->map_monster_bighead();
        // "wolf#headicon_big.png" becomes "wolf.png". Without the marker the whole name is kept
        // and ".png" added.
        image.setFrame(fmt::format("{}.png", head.substr(0, head.rfind("#headicon_big"))));
    }
}

std::string languageName(std::string_view code) {
    const auto* row = table::alliance_languages_alliancelanguage::find(code);
    return row ? std::string(row->language()) : "English";
}

void loadCountryFlag(Image& image, std::string_view code) {
    // Set both ways, so an image hidden earlier shows again when it gets a code.
    image.setVisible(!code.empty());
    const auto* row = table::nation_flags::find(code);
    image.setFrame(row ? row->res() : "UN.png");
}

} // namespace brim::utils
