#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/Image.h"

namespace brim {
namespace {

struct PointNote {
    /// The resource's own name, which fills the title.
    std::string_view name;
    std::string_view picture;
    std::string_view text;
};

/// By the point's resource kind: antimatter, crystal, electricity, gas, credits.
constexpr PointNote kNotes[] = {
    {"ResTextArray5", "starmap_antimatter.png", "Res_normal_instruction"},
    {"ResTextArray1", "starmap_crystal.png", "Res_normal_instruction"},
    {"ResTextArray2", "starmap_elec.png", "Res_normal_instruction"},
    {"ResTextArray3", "starmap_gas.png", "Res_normal_instruction"},
    {"ResTextArray4", "starmap_credit.png", "Res_credit_instruction"},
};

constexpr int kWormhole = 5;

} // namespace

/// What a resource point of the map gives and how it is gathered, or what a wormhole is. A tap anywhere closes it.
class ResInstrictLayer final : public BasicLayer {
public:
    void open(const route::ResInstrictLayer& route) {
        if (route.resType == kWormhole) {
            initUI("ui/Layer/worldmap_relic_info");
        } else {
            initUI("ui/Layer/worldmap_res_instruction");
            const PointNote& note = kNotes[noteIndex(route.resType)];
            setText("Text_title", getText("Res_instruction_title", getText(note.name)));
            image("Image_res").setFrame(note.picture);
            setText("Text_des", getText(note.text));
        }
        for (const char* panel : {"Panel_bg", "Panel_root"})
            closeOnTap(panel);
    }

private:
    /// A kind that the table does not know reads as crystal, the commonest.
    static size_t noteIndex(int resType) {
        return resType >= 0 && resType < static_cast<int>(std::size(kNotes)) ? static_cast<size_t>(resType) : 1;
    }
};
REGISTER_VIEW(ResInstrictLayer);

} // namespace brim
