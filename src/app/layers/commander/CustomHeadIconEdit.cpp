#include "app/config/text.h"
#include "app/routes/portrait.h"
#include "app/rules/photoCrop.h"
#include "app/services/phone/PhoneService.h"
#include "app/ui/BasicLayer.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/layout/Placement.h"
#include "platform/render/FrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/RenderTexture.h"
#include "platform/widget/Slider.h"

namespace brim {
namespace {

/// The square's centre lies across the middle, at this share of the height.
constexpr double kCropHeight = 0.6;
/// Lets the frame show again and the file settle before the phone takes it.
constexpr Seconds kUploadDelay = 0.2s;
constexpr int kQuarterTurn = 90;
/// The server charges it when the upload is reported.
constexpr int kUploadPrice = 200;
/// The slider's steps, for a zoom without visible jumps.
constexpr int64_t kSliderSteps = 1000;

Vec2 cropCentre() {
    const Size screen = screenSize();
    return {screen.width / 2, screen.height * kCropHeight};
}

} // namespace

/// Frames the chosen photo in the portrait's square: drag it, zoom it and turn it by quarters, and it always covers the
/// square. The upload takes the square as a small JPEG, and the phone sends it on.
class CustomHeadIconEdit final : public BasicLayer {
public:
    void open(const route::CustomHeadIconEdit& route) {
        initFullUI("ui/Layer/commander_apperance_edit");
        _fileName = route.fileName;
        _frameName = route.picturePath;
        const FrameRef picture = frameCache().find(_frameName);
        if (!picture) {
            UIMgr().showMessageBox(getText("customize_avatar_unreadable"));
            return close();
        }
        _size = picture->size;
        _scale = rules::leastPhotoScale(_size);

        Node& mask = node("Panel_mask");
        doLayout(layout());
        mask.setWorldPosition(cropCentre());
        _photo = mask.addChild(make<Sprite>(picture), -1);
        _photo->setName("Image_photo");

        auto& slider = get<Slider>("Slider_useitem");
        slider.setRange(0, kSliderSteps);
        slider.setPercent(rules::photoSliderPercent(_scale));
        slider.setOnChange(bind([this, &slider](int64_t) { zoom(slider.percent()); }));
        onTap("Button_rotate", [this] { turn(); });
        setText("Text_price", std::to_string(kUploadPrice));
        onTap("Button_upload", [this] { upload(); });
        _touches = layout().addTouchListener({
            .began = bind([](const Touch&) { return true; }),
            .moved = bind([this](const Touch& touch) { drag(touch.delta()); }),
        });
        listen(event::ICON_UPLOADE_RESPONSE, [this](const PortraitUpload& upload) {
            if (!upload.cancel)
                close();
        });
        place({0, 0});
    }

    ~CustomHeadIconEdit() override {
        if (!_frameName.empty())
            frameCache().drop(_frameName);
    }

private:
    Vec2 reach() const { return rules::photoReach(rules::shownPhotoSize(_size, _scale, _degrees)); }

    void place(Vec2 offset) {
        _offset = offset;
        _photo->setScale(_scale);
        _photo->setRotation(_degrees);
        const Node& mask = node("Panel_mask");
        _photo->setPosition(Vec2{mask.width() / 2, mask.height() / 2} + _offset);
    }

    void zoom(double percent) {
        _scale = rules::photoScale(percent, _size);
        place(rules::clampedPhotoOffset(_offset, reach()));
    }

    void turn() {
        _degrees = (_degrees + kQuarterTurn) % 360;
        place(rules::clampedPhotoOffset(_offset, reach()));
    }

    void drag(Vec2 move) { place(rules::draggedPhotoOffset(_offset, move, reach())); }

    /// The screen as it shows, without the frame, cut down to the square.
    void upload() {
        setShown("Image_border", false);
        RenderTexture canvas(screenSize());
        canvas.clear(kTransparent);
        canvas.paint(layout());
        const Vec2 centre = cropCentre();
        const double side = rules::kCropSide;
        const Bitmap square =
            canvas.read().cropped({centre.x - side / 2, screenSize().height - centre.y - side / 2, side, side});
        const auto file = files::writableFolder() / "tmp" / (_fileName + ".jpg");
        if (!square.save(file))
            logWarn("the framed portrait could not be saved to {}", file.string());
        after(kUploadDelay, [this, file] {
            setShown("Image_border", true);
            std::error_code missing;
            if (std::filesystem::exists(file, missing))
                phoneService().uploadCustomPortrait(file.string(), _fileName + ".jpg");
        });
    }

    std::string _fileName;
    std::string _frameName;
    Size _size;
    double _scale = 1;
    int _degrees = 0;
    Vec2 _offset;
    Handle<Sprite> _photo;
    Ref<TouchListener> _touches;
};
REGISTER_VIEW(CustomHeadIconEdit);

} // namespace brim
