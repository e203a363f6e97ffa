/*
 * Draws technologies as tiles inside accordion sections and keeps them current from events and a
 * per-frame tick. open() first sorts the ids into _groups, then refresh() adds sections as the
 * alliance's total level reaches their thresholds, and makes tiles once a section is open. Most
 * events set _needsRefresh, which tick() turns into one refresh() however many arrived in between;
 * a star change redraws its single tile at once. drawTile() also records which tile is under
 * research in _countdownTile, and tick() writes the remaining time there.
 */
#include <map>

#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/alliance/techStars.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/routes/core.h"
#include "app/rules/allianceLife.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/Accordion.h"
#include "app/util/times.h"
#include "protocol/alliance.h"
#include "tables/alliance_technology_group.h"
#include "tables/alliance_technology_index.h"

namespace brim {
namespace {

constexpr double kStarGap = 45;
// The group number is the id divided by this, rounded down: id 203 belongs to group 2.
constexpr int kTechnologiesPerGroup = 100;

} // namespace

/// The alliance's technologies in groups that open and close, each a tile with its level, stars and state, the
/// research button, and the countdown of the one under research. Its tiles are made once; events only ask for the
/// next frame's refresh.
class UnionTech final : public BasicLayer {
public:
    void open(const route::UnionTech&) {
        initFullUI("ui/Layer/alliance_tech");
        // Must run before the first refresh(), which walks _groups.
        group();
        listen(event::GANGTEDCH_LEVELUP, [this] { _needsRefresh = true; });
        listen(event::GANGTECHLEVUP_CDID, [this] { _needsRefresh = true; });
        listen(event::GANGTECH_CURPOINT, [this] { _needsRefresh = true; });
        listen(event::GANGTECH_STAR, [this](const TechStar& change) { redrawOne(change.id, change.star); });
        listen(event::GANG_GONGXIAN, [this] { showHonor(); });
        // Tiles are made in refresh(), so opening a section has to trigger it or the section would
        // stay empty.
        accordion().setOnToggle(bind([this](size_t) { refresh(); }));
        refresh();
        showHonor();
        everyFrame([this] { tick(); });
        // refresh() has just drawn the current state, so a request raised while opening is
        // dropped.
        _needsRefresh = false;
    }

    void show() override { _needsRefresh = true; }

private:
    // The section stays empty until the total level reaches the row's Dis(), and afterwards holds
    // the index in the accordion.
    struct Group {
        const table::alliance_technology_group* row = nullptr;
        std::vector<int> technologies;
        std::optional<size_t> section;
    };
    // The node belongs to the accordion's item; the tile only points to it.
    struct Tile {
        Node* node = nullptr;
        TechStars stars;
    };

    Accordion& accordion() { return get<Accordion>("ScrollView_tech"); }

    void group() {
        for (const auto& [id, technology] : unionMgr().technologies()) {
            const int number = id / kTechnologiesPerGroup;
            // The table row is looked up once, when the first technology of a group turns up.
            auto [place, isNew] = _groups.try_emplace(number);
            if (isNew)
                place->second.row = table::alliance_technology_group::find(number);
            place->second.technologies.push_back(id);
        }
        // refresh() and tapTile() dereference row without a check, so groups that have no table
        // row must go here. Their technologies never get a tile.
        std::erase_if(_groups, [](const auto& entry) { return entry.second.row == nullptr; });
    }

    int totalLevel() const {
        int total = 0;
        for (const auto& [id, technology] : unionMgr().technologies())
            total += technology.netdata.nLevel;
        return total;
    }

    // Can run repeatedly: sections and tiles are added when absent, and the existing ones are
    // redrawn.
    void refresh() {
        _needsRefresh = false;
        const int total = totalLevel();
        Accordion& list = accordion();
        for (auto& [number, entry] : _groups) {
            // Two thresholds apply. With Dis() 10 and Unlock() 20, a total of 9 shows nothing, 15
            // shows the section with its condition text and grey icons, and 20 clears both. A
            // section once added is not removed, even if the total falls.
            if (!entry.section && total >= entry.row->Dis()) {
                // Read before addSection(), the count equals the index of the new section: with
                // two sections present, the new one gets index 2.
                entry.section = list.sectionCount();
                Node& header = list.addSection("Panel_tech_lv");
                header.get<TextBlock>("num_lv").setString(std::to_string(number));
            }
            if (!entry.section)
                continue;
            const bool isUnlocked = total >= entry.row->Unlock();
            Node& header = list.header(*entry.section);
            header.get("Text_techcondition").setVisible(!isUnlocked);
            header.get<TextBlock>("Text_techcondition")
                .setString(getText("UnionTechNeedTips", total, entry.row->Unlock()));
            // The check for no items keeps the tiles from being made again each time the section
            // is opened.
            if (list.isOpen(*entry.section) && list.items(*entry.section).empty())
                makeTiles(entry);
            // Tiles in closed sections are redrawn too; ids whose tiles were not made yet are
            // passed over.
            for (const int id : entry.technologies)
                if (auto found = _tiles.find(id); found != _tiles.end()) {
                    drawTile(id, found->second);
                    found->second.node->get("Image_icon").setGrey(!isUnlocked);
                }
        }
        list.layoutLater();
    }

    // Needs entry.section to be set, which refresh() ensures before calling. The new tiles are
    // left without level and state, which drawTile() fills in right after.
    void makeTiles(const Group& entry) {
        for (const int id : entry.technologies) {
            const UnionTechnology& technology = unionMgr().technologies().at(id);
            Node& node = accordion().addItem(*entry.section, "Panel_techbar");
            Tile& tile = _tiles[id];
            tile.node = &node;
            WidgetsOf widgets(node);
            widgets.setText("Text_techname", technology.config->Name());
            widgets.setImage("Image_icon", std::string(technology.config->icon()) + ".png");
            Node& model = node.get("Panel_singlestar");
            tile.stars.build(model, technology.config->Star(), model.position().x, kStarGap);
            // The tap sends the request and changes nothing on screen; the tile follows when an
            // event reports the change.
            widgets.setOnTap("Button_research",
                             bind([id] { networkManager().send2Socket(proto::CSGangTechLevelUpReq{.UnitID = id}); }));
            if (auto* widget = dynamic_cast<Widget*>(&node))
                widget->setOnClick(bind([this, id] { tapTile(id); }));
        }
    }

    // Yields 0 when there are no alliance details.
    int underResearch() const {
        const auto* details = unionMgr().ganginfo();
        return details ? details->nTechLeveupDataID : 0;
    }

    // A non-zero countdown id is not enough: cdMgr() must still know the countdown, so a finished
    // one no longer blocks the buttons.
    bool isResearchRunning() const {
        const auto* details = unionMgr().ganginfo();
        return details && details->nTechLeveupCDID != 0 && cdMgr().find(details->nTechLeveupCDID);
    }

    // Sets state, button and stars from the technology's current data, and keeps _countdownTile in
    // step.
    void drawTile(int id, Tile& tile) {
        const UnionTechnology& technology = unionMgr().technologies().at(id);
        const auto state = rules::allianceTechState(*technology.config, technology.netdata, underResearch());
        WidgetsOf widgets(*tile.node);
        widgets.setText("Text_lv", getText("AttkLevelTips") + std::to_string(technology.netdata.nLevel));
        const bool isResearching = state == rules::TechState::Researching;
        widgets.setShown("Panel_star", !isResearching);
        widgets.setShown("researchingbar", isResearching);
        widgets.setShown("Button_research", state == rules::TechState::Ready);
        widgets.setShown("Text_master", state == rules::TechState::Finished);
        // The pointer is cleared only by the tile that holds it. If research moves from A to B,
        // drawing B first sets it to B, and drawing A afterwards leaves it alone.
        if (isResearching)
            _countdownTile = tile.node;
        else if (_countdownTile == tile.node)
            _countdownTile = nullptr;
        auto& button = widgets.button("Button_research");
        // One running research greys the button on every tile drawn, not just on its own.
        const bool isBusy = isResearchRunning();
        button.setGrey(isBusy);
        button.setTouchEnabled(!isBusy);
        tile.stars.show(technology.netdata.nStar, rules::isStarPulsing(*technology.config, technology.netdata));
    }

    // A technology whose section was never opened has no tile, and its star change is ignored;
    // makeTiles() and drawTile() pick up the data later.
    void redrawOne(int id, int star) {
        const auto found = _tiles.find(id);
        if (found == _tiles.end())
            return;
        drawTile(id, found->second);
        const UnionTechnology& technology = unionMgr().technologies().at(id);
        // Comes after drawTile(), which has just shown the stored star count, so that the count
        // from the event is the one left on screen.
        found->second.stars.show(star, rules::isStarPulsing(*technology.config, technology.netdata));
    }

    void tapTile(int id) {
        const UnionTechnology& technology = unionMgr().technologies().at(id);
        // A tap on the tile matters only while points are being collected; in the other states it
        // does nothing.
        if (rules::allianceTechState(*technology.config, technology.netdata, underResearch()) !=
            rules::TechState::Collecting)
            return;
        // The entry exists for any tile, because tiles are made from _groups and a group's key is
        // this same quotient.
        const auto& group = _groups.at(id / kTechnologiesPerGroup);
        if (totalLevel() >= group.row->Unlock())
            UIMgr().pushView(route::UnionTechDonate{.technology = id});
        else
            UIMgr().toast(getText("unionTechUnlock", technology.config->Name()));
    }

    void showHonor() { setText("num_honor", std::to_string(playerinfoMgr().basic().nGangHonor)); }

    void tick() {
        const auto* details = unionMgr().ganginfo();
        // Without a known countdown the text and bar keep their last values until a refresh
        // redraws the tile.
        if (_countdownTile && details)
            if (const auto work = cdMgr().find(details->nTechLeveupCDID)) {
                WidgetsOf tile(*_countdownTile);
                tile.setText("Text_count", utils::durationText(work->nLeftTime));
                tile.bar("Image_bar").setFraction(work->fraction());
            }
        if (_needsRefresh)
            refresh();
    }

    std::map<int, Group> _groups;
    std::map<int, Tile> _tiles;
    // Points to the node of an entry in _tiles, or is null when no drawn tile is under research.
    Node* _countdownTile = nullptr;
    bool _needsRefresh = false;
};
REGISTER_VIEW(UnionTech);

} // namespace brim
