#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace brim::rules {

/// The chapter that the screens show for the current level. Past the last level the campaign is over, and the last
/// chapter stands for it.
int shownChapter(int curDunID, int chapters);

// A chapter's path: its levels climb from the bottom, a boss level given more room.

struct PathGaps {
    double normal = 0;
    double boss = 0;
};

/// How high each node stands: the heights and gaps up to and including it.
std::vector<double> stackLevels(const std::vector<double>& heights, const std::vector<bool>& isBoss, PathGaps gaps);
/// The path's whole height, with its margins, and never below what the view shows.
double innerHeight(const std::vector<double>& stacked, double topMargin, double bottomMargin, double visibleHeight);
/// On a wider screen the path keeps to the middle.
double nodeX(double xoffset, double displayWidth);

/// Where the path scrolls to show a level.
struct PathJump {
    /// From the top; none for the bottom.
    std::optional<double> percent;
    /// Whether the view must glide there, rather than stand there at once.
    bool glides = false;
};
PathJump jumpToLevel(std::optional<size_t> index, size_t count, double stacked, double inner);
/// 0 at the bottom, 100 at the top.
double scrollPercent(double innerOffset, double inner, double visible);

/// A line between two nodes, ending short of each by its reach.
struct PathLine {
    Vec2 middle;
    double length = 0;
    /// Degrees, clockwise from the x axis as the screen draws them.
    double angle = 0;
};
PathLine lineBetween(Vec2 from, Vec2 to, double fromReach, double toReach);
/// Whether the straight piece from `from` to `to` passes through the box, its edges included.
bool crosses(Vec2 from, Vec2 to, const Rect& box);
/// A line as drawn, from end to end.
struct Segment {
    Vec2 from, to;
};
/// The line shortened so that it keeps out of each box that it crosses: at the end nearer to the box, it stops where it
/// would enter it.
Segment trimmedPast(Segment line, std::span<const Rect> boxes);
/// The first of the places for a node's name plate, in order of preference, that no line crosses, that covers none of
/// the boxes already taken and that keeps between `left` and `right`; none when every place is in the way.
std::optional<size_t> clearPlace(std::span<const Rect> places, std::span<const Segment> lines,
                                 std::span<const Rect> taken, double left, double right);

/// The chapter cards: the centred one in the middle, its neighbours beside it. A swipe acts only at rest, and one past
/// either end holds until a swipe back.
class Carousel {
public:
    Carousel(int chapters, int centre) : _chapters(chapters), _centre(centre) {}

    int centre() const { return _centre; }
    bool isMoving() const { return _target.has_value(); }
    /// To the next chapter. The chapter that the move goes to, if one starts.
    std::optional<int> moveUp();
    std::optional<int> moveDown();
    /// The move has reached its card.
    void arrive();

    /// The card in each of the three slots, before, middle and after.
    struct Slots {
        std::optional<int> before, middle, after;
    };
    Slots slots() const;

private:
    std::optional<int> startMove(int step, int end, int otherEnd);

    int _chapters = 0;
    int _centre = 1;
    bool _isCanMove = true;
    std::optional<int> _target;
};

} // namespace brim::rules
