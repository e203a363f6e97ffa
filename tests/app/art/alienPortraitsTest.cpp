#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "tests/support/SceneTest.h"

// An alien's card shows the alien that the map shows at its tile: the same body, whatever the size of each picture.
namespace brim {
namespace {

/// The solid part of a picture, cut to its bounds and scaled to a small grid.
class Silhouette {
public:
    static constexpr int kColumns = 40, kRows = 30;

    explicit Silhouette(const Bitmap& pixels) {
        int left = pixels.width(), top = pixels.height(), right = -1, bottom = -1;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (isSolid(pixels.at(x, y))) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        _cells.assign(kColumns * kRows, 0);
        if (right < left)
            return;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int x = left + (right - left) * (2 * column + 1) / (2 * kColumns);
                const int y = top + (bottom - top) * (2 * row + 1) / (2 * kRows);
                _cells[row * kColumns + column] = isSolid(pixels.at(x, y));
            }
    }

    /// The share of the two that both cover, of what either covers.
    double overlap(const Silhouette& other) const {
        int both = 0, either = 0;
        for (size_t i = 0; i < _cells.size(); ++i) {
            both += _cells[i] && other._cells[i];
            either += _cells[i] || other._cells[i];
        }
        return either == 0 ? 0 : static_cast<double>(both) / either;
    }

private:
    static bool isSolid(Color color) { return color.a > 200; }

    std::vector<char> _cells;
};

class AlienPortraitsTest : public test::SceneTest {
protected:
    Bitmap paint(const std::string& frame, double scale = 1, double down = 0) {
        auto& canvas = scene().add<RenderTexture>(Size(300, 300));
        canvas.clear(kTransparent);
        Node holder;
        Sprite& sprite = holder.add<Sprite>(frame);
        sprite.setPosition(150, 150 - down);
        sprite.setScale(scale);
        canvas.paint(holder);
        Bitmap pixels = canvas.read();
        canvas.removeFromParent();
        return pixels;
    }

    Silhouette silhouetteOf(const std::string& frame) { return Silhouette(paint(frame)); }

    /// The share of the card portrait's solid pixels, shrunk as the mail's small head holds it, that the small head
    /// shows in nearly the same colour.
    double likeness(const std::string& small, const std::string& card) {
        // The small head is 96 across and holds the card's 220 of alien in 84, a little below its middle.
        const Bitmap head = paint(small);
        const Bitmap alien = paint(card, 84.0 / 220.0, 6);
        int solid = 0, alike = 0;
        for (int y = 0; y < alien.height(); ++y)
            for (int x = 0; x < alien.width(); ++x) {
                const Color want = alien.at(x, y), seen = head.at(x, y);
                if (want.a < 250)
                    continue;
                ++solid;
                alike += std::abs(want.r - seen.r) + std::abs(want.g - seen.g) + std::abs(want.b - seen.b) < 90;
            }
        return solid == 0 ? 0 : static_cast<double>(alike) / solid;
    }
};

TEST_F(AlienPortraitsTest, EachCardShowsTheAlienOfTheMap) {
    for (int species = 1; species <= 10; ++species) {
        const Silhouette card = silhouetteOf("headicon_big_Command" + std::to_string(species) + ".png");
        const Silhouette map = silhouetteOf("starmap_alien" + std::to_string(species) + ".png");
        EXPECT_GT(card.overlap(map), 0.85) << "species " << species;
    }
    for (int family = 1; family <= 3; ++family) {
        const Silhouette card = silhouetteOf("headicon_big_EventMonster" + std::to_string(family) + ".png");
        const Silhouette map = silhouetteOf("starmap_eventmonster" + std::to_string(family) + ".png");
        EXPECT_GT(card.overlap(map), 0.85) << "event alien " << family;
    }
}

// A mail report of a fight with an alien shows the alien of its card, not the face of a campaign's commander.
TEST_F(AlienPortraitsTest, EachMailHeadShowsTheAlienOfItsCard) {
    for (int species = 1; species <= 10; ++species) {
        const std::string number = std::to_string(species);
        EXPECT_GT(likeness("SmallCommand" + number + ".png", "headicon_big_Command" + number + ".png"), 0.8)
            << "species " << species;
    }
    for (int family = 1; family <= 3; ++family) {
        const std::string number = std::to_string(family);
        EXPECT_GT(likeness("SmallEventMonster" + number + ".png", "headicon_big_EventMonster" + number + ".png"), 0.8)
            << "event alien " << family;
    }
}

} // namespace
} // namespace brim
