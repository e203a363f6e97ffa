/*
 * Lets the player name a tile, describe it and give it one of three kinds. The panel is filled
 * from the route and starts with the normal kind; a tap on a check box goes through choose, which
 * keeps _type and the boxes in step. On confirming, save reads both texts straight from the
 * widgets, sends them with the tile and the kind, and closes without waiting for an answer.
 */
#include "app/config/ui/map.h"
#include "app/routes/map.h"
#include "app/rules/places.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/labels.h"
#include "platform/widget/CheckBox.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/Image.h"
#include "protocol/connection.h"

namespace brim {
namespace {

// Indexed by kind minus one, so the order must follow the numbers of the bookmark kinds: kind 2 is
// looked up at index 1, Panel_friendly.
constexpr std::array kKinds{"Panel_normal", "Panel_friendly", "Panel_enemy"};

} // namespace

/// Saves a bookmark for one tile. It enters the map and the list only when the server sends it back.
class BookMarkView final : public BasicLayer {
public:
    void open(const route::BookMarkView& route) {
        initUI("ui/Layer/worldmap_bookmark_main");
        closeOnTap("Panel_bg");
        _tileId = route.nPos;
        setText("Text_pos", utils::getPosStr(_tileId, text("Text_pos"), bind([this] { close(); })));
        get<EditBox>("TextField_title").setString(route.title);

        for (int type = rules::kBookmarkNormal; type <= rules::kBookmarkEnemy; ++type) {
            node(kKinds[type - 1]).get<Image>("Image_icon").setFrame(uiConfig::bookMarkTypeImg[type]);
            choice(type).setOnChange(bind([this, type](bool) { choose(type); }));
        }
        // Sets the boxes as well as _type, so the panel shows from the start what save would send.
        choose(rules::kBookmarkNormal);
        onTap("Button_confirm", [this] { save(); });
    }

private:
    CheckBox& choice(int type) const { return node(kKinds[type - 1]).get<CheckBox>("CheckBox"); }

    /// Only the chosen kind shows its mark, also when a tap would uncheck it.
    void choose(int type) {
        _type = type;
        for (int each = rules::kBookmarkNormal; each <= rules::kBookmarkEnemy; ++each)
            choice(each).setChecked(each == type);
    }

    void save() {
        networkManager().send2Socket(proto::CSSaveBookMarkReq{.stItem = {
                                                                  .nPos = _tileId,
                                                                  .title = get<EditBox>("TextField_title").string(),
                                                                  .desc = get<EditBox>("TextField_desc").string(),
                                                                  .nType = _type,
                                                              }});
        close();
    }

    int _tileId = 0;
    int _type = rules::kBookmarkNormal;
};
REGISTER_VIEW(BookMarkView);

} // namespace brim
