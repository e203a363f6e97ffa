/*
 * Lists the languages of a table in a grid and keeps the tapped one as a pending choice, which is
 * sent when the player taps the back button. The server's answer writes the language to the local
 * save and restarts the app. The switch for chat translation goes its own way: each tap is saved
 * at once, without a request.
 */
#include <algorithm>

#include "app/config/GlobalVar.h"
#include "app/config/LocalSaveData.h"
#include "app/layers/settings/switches.h"
#include "app/routes/Application.h"
#include "app/routes/settings.h"
#include "app/ui/BasicLayer.h"
#include "protocol/account.h"
#include "tables/setting_changelanguages_setting_languages.h"

namespace brim {
namespace {

using Language = table::setting_changelanguages_setting_languages;

// The pointers lead into the table's own rows. The sort is stable, so rows with the same
// display_num keep the table's order.
std::vector<const Language*> languagesInOrder() {
    std::vector<const Language*> languages;
    for (const Language& row : Language::rows())
        languages.push_back(&row);
    std::ranges::stable_sort(languages, {}, &Language::display_num);
    return languages;
}

// Drops one leading '#', so "#flag_a" gives "flag_a" and "flag_a" stays as it is. The result is a
// view into the argument's characters and must not outlive them.
std::string_view frameOf(std::string_view icon) {
    return icon.starts_with('#') ? icon.substr(1) : icon;
}

} // namespace

/// The language of the game's texts, which takes a restart, and the switch that translates chat.
class SettingSystemLanguageView final : public BasicLayer {
public:
    void open(const route::SettingSystemLanguageView&) {
        initFullUI("ui/Layer/main_commander_setting_language");
        _chosen = globalVar().systemLanguage;
        const WidgetsOf translate(node("Panel_autotranslate"));
        translate.setOnTap("Image_switch", bind([this] {
                               gLocalSaveData().isAutoTranslate = !gLocalSaveData().isAutoTranslate;
                               gLocalSaveData().save();
                               showTranslation();
                           }));
        showTranslation();
        fillGrid();
        onTap("Button_back", [this] {
            // An unchanged choice closes the screen without a request. A changed one leaves it
            // open, and the restart follows from the answer.
            if (_chosen == globalVar().systemLanguage)
                return close();
            networkManager().send2Socket(proto::CSSetLanguageReq{_chosen});
        });
        listen<proto::SCSetLanguageResp>([](const proto::SCSetLanguageResp& answer) {
            gLocalSaveData().systemLanguage = answer.language;
            gLocalSaveData().save();
            gApp().restartAppOnNextFrame();
        });
    }

private:
    void showTranslation() const {
        switches::show(WidgetsOf(node("Panel_autotranslate").get("Image_switch")), gLocalSaveData().isAutoTranslate);
    }

    void fillGrid() {
        Node& grid = node("Panel_grid");
        // Cloned before the grid is emptied, so that the model does not depend on the children
        // removed next.
        const Ref<Node> model = node("Panel_flag_0").clone();
        grid.removeAllChildren();
        for (const Language* language : languagesInOrder()) {
            auto& cell = dynamic_cast<Widget&>(grid.addChild(model->clone()));
            const WidgetsOf widgets(cell);
            const bool isOpen = language->unlock() == 1;
            widgets.setImage("Image_flag", frameOf(language->icon()));
            widgets.image("Image_flag").setGrey(!isOpen);
            widgets.setText("Text_title", language->language());
            widgets.setShown("Image_selection", language->id() == _chosen);
            _cells.emplace_back(language->id(), &cell);
            // A locked language is drawn grey and gets no handler, so it cannot become the choice.
            if (isOpen)
                cell.setOnClick(bind([this, code = std::string(language->id())] { choose(code); }));
        }
    }

    // Goes over all cells, so the old mark disappears in the same pass that shows the new one.
    void choose(const std::string& code) {
        _chosen = code;
        for (const auto& [cellCode, cell] : _cells)
            WidgetsOf(*cell).setShown("Image_selection", cellCode == code);
    }

    std::string _chosen;
    /// The grid's cells, which live as long as the screen, with their language codes.
    std::vector<std::pair<std::string, Node*>> _cells;
};
REGISTER_VIEW(SettingSystemLanguageView);

} // namespace brim
