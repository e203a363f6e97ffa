/*
 * Lets the player choose a kind and a level, sends the search and takes the map to the result. The
 * slider, the buttons and the typed box all change _level through the search rules and then call
 * refresh, which redraws the controls and stores the level under the current kind. Searching needs
 * a running VIP countdown, which is also checked each frame for the display. The answer arrives
 * through a listener: a find closes the screen, while an empty result leaves it open for another
 * try.
 */
#include "app/config/LocalSaveData.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/map.h"
#include "app/rules/search.h"
#include "app/ui/BasicLayer.h"
#include "app/util/times.h"
#include "platform/animation/Timeline.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Slider.h"
#include "protocol/ProtocolConst.h"
#include "protocol/connection.h"
#include "protocol/map.h"

namespace brim {
namespace {

using ProtocolConst::GAME_SEARCH_TYPE_ALIEN;
using ProtocolConst::GAME_SEARCH_TYPE_NULL;

/// The panels in the screen's order, with the kinds that they search for.
constexpr std::array<std::pair<const char*, int>, rules::kSearchKinds> kPanels{{
    {"Panel_elec", ProtocolConst::GAME_SEARCH_TYPE_ELEC},
    {"Panel_crystal", ProtocolConst::GAME_SEARCH_TYPE_CRYSTAL},
    {"Panel_gas", ProtocolConst::GAME_SEARCH_TYPE_GAS},
    {"Panel_anti", ProtocolConst::GAME_SEARCH_TYPE_ANTIMASTER},
    {"Panel_credit", ProtocolConst::GAME_SEARCH_TYPE_DIAMOND},
    {"Panel_alien", GAME_SEARCH_TYPE_ALIEN},
}};

// Null means that no VIP time is running; both the display and search rely on that.
std::shared_ptr<Countdown> vipTime() {
    return cdMgr().find(playerDataMgr().getVipData().nCDID);
}

} // namespace

/// Asks the server for the nearest point or alien of a kind up to a level, and shows on the map what it finds. The
/// kind and each kind's level are kept in the local settings.
class WorldMapSearchView final : public BasicLayer {
public:
    void open(const route::WorldMapSearchView&) {
        initUI("ui/Layer/worldmap_search");
        setMaskOpacity(0);
        Timeline::of(layout()).play("show");
        onTap("Panel_bg", [this] { leave(); });

        LocalSaveData& settings = gLocalSaveData();
        // Settings that hold no levels yet get level 1 for each kind, before the saved kind and
        // level are read from them.
        if (settings.curSearch.empty()) {
            for (int kind = 0; kind < rules::kSearchKinds; ++kind)
                settings.curSearch[kind] = 1;
        }
        // Both values are set before choose runs. As the kind then equals _kind, that first call
        // keeps this level and only works out the cap and redraws.
        _kind = rules::savedSearchKind(settings.curSearchType);
        _level = rules::savedSearchLevel(settings.curSearch, _kind);
        for (const auto& [panel, kind] : kPanels)
            onTap(panel, [this, kind] { choose(kind, true); });
        choose(_kind, false);

        // The handlers read _cap when they run, not when they are set up, so they follow the kind
        // chosen last.
        get<Slider>("Slider_level").setOnChange(bind([this](int64_t percent) {
            _level = rules::searchLevelAt(static_cast<int>(percent), _cap);
            refresh();
        }));
        onTap("Button_+", [this] {
            _level = rules::searchLevelUp(_level, _cap);
            refresh();
        });
        onTap("Button_-", [this] {
            _level = rules::searchLevelDown(_level);
            refresh();
        });
        get<EditBox>("TextField_level").setOnReturn(bind([this](const std::string& typed) {
            // Text that gives no level keeps the old one, and refresh then writes that level back
            // over what was typed.
            _level = rules::typedSearchLevel(typed, _cap).value_or(_level);
            refresh();
        }));
        onTap("Button_go", [this] { search(); });
        listen<proto::SCSearchResResp>([this](const proto::SCSearchResResp& answer) { show(answer); });
        // Checked each frame so that the lines switch as soon as the countdown ends; the direct
        // call after it fills them for the first view.
        everyFrame([this] { showVip(); });
        showVip();
    }

private:
    void choose(int kind, bool isTap) {
        LocalSaveData& settings = gLocalSaveData();
        // The cap belongs to the kind, so it has to be renewed before refresh uses it for the
        // slider and the limit text.
        _cap = rules::searchCap(playerDataMgr().getBasicInfo().stSearchInfo.vLevelMax, kind);
        settings.curSearchType = kind;
        // The kind and its level must change together before refresh, which stores _level under
        // _kind; otherwise one kind's level would be written over another's.
        if (kind != _kind) {
            _kind = kind;
            _level = rules::savedSearchLevel(settings.curSearch, kind);
        }
        refresh();
        for (const auto& [panel, each] : kPanels)
            node(panel).get("Image_select").setVisible(each == kind);
        if (isTap)
            settings.save();
    }

    /// A saved level above the cap stays until the player lowers it.
    void refresh() {
        setText("Text_max", "/" + std::to_string(_cap));
        get<Slider>("Slider_level").setPercent(rules::searchSliderPercent(_level, _cap));
        get<EditBox>("TextField_level").setString(std::to_string(_level));
        LocalSaveData& settings = gLocalSaveData();
        settings.curSearch[_kind] = _level;
        settings.save();
    }

    void showVip() {
        const auto countdown = vipTime();
        setText("Text_vip_lv", std::to_string(playerDataMgr().getVipLevelData().nLevel));
        setShown("Image_active", countdown != nullptr);
        setShown("Text_active", countdown != nullptr);
        setShown("Text_vip_time", countdown != nullptr);
        setShown("Text_vip_needed", countdown == nullptr);
        // Rounds up, so a countdown with 0.4 seconds left still reads as one second and not as
        // zero.
        if (countdown)
            setText("Text_vip_time", utils::durationText(std::ceil(countdown->nLeftTime)));
    }

    // Sends only while VIP time runs; otherwise a toast explains why. The screen stays open and
    // waits for the answer.
    void search() {
        if (!vipTime())
            return UIMgr().toast(getText("needActiveVipTips"));
        networkManager().send2Socket(proto::CSSearchResReq{.nResType = _kind, .nMaxLvl = _level});
    }

    /// What the map has drawn already keeps what it shows; anything else is drawn at the next refresh.
    void show(const proto::SCSearchResResp& answer) {
        if (answer.nResType == GAME_SEARCH_TYPE_NULL)
            return UIMgr().toast(getText("notSearchedDestinationResTips"));
        // The answer carries separate records for an alien and a resource point, and its type
        // decides which one holds the position.
        const int pos = answer.nResType == GAME_SEARCH_TYPE_ALIEN ? answer.stMon.nPos : answer.stRes.nPos;
        if (auto* map = UIMgr().find<route::ResMapLayer>()) {
            // With a map open, the found object is handed over before the view moves, so it is
            // already known when the tile is selected. Without one, a new map opens at the tile
            // and is asked to click it.
            worldMap::mapObjectLayer& objects = map->world().objects;
            if (answer.nResType == GAME_SEARCH_TYPE_ALIEN)
                objects.receiveFound(answer.stMon);
            else
                objects.receiveFound(answer.stRes);
            map->gotoTile(utils::getPos(pos), true);
        } else {
            UIMgr().pushView(route::ResMapLayer{.mainPos = utils::getPos(pos), .clickPos = true});
        }
        close();
    }

    void leave() {
        // A second tap on the background would otherwise start the animation again. The screen
        // closes only on its last frame.
        if (_leaving)
            return;
        _leaving = true;
        Timeline::of(layout()).play("disappear").onLastFrame(bind([this] { close(); }));
    }

    int _kind = rules::kFirstSearchKind;
    int _level = 1;
    int _cap = 6;
    bool _leaving = false;
};
REGISTER_VIEW(WorldMapSearchView);

} // namespace brim
