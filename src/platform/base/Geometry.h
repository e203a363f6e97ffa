/*
 * Supplies the small value types for points, sizes, boxes, transforms and colours, with nearly all
 * of their arithmetic usable at compile time. Operations return new values; the compound
 * assignments of Vec2 are the ones that change their object. Rect builds on Vec2 and Size, and
 * Affine maps both points and whole rectangles. Comparisons are exact, without a tolerance.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

// Points are doubles, so that nothing jitters at the far edge of the world map. y points up; angles are clockwise
// degrees.
namespace brim {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    // Accepts integers and doubles mixed, as in Vec2{3, 0.5}; the casts avoid the narrowing error
    // that braces would otherwise give.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double dot(Vec2 other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    double distanceTo(Vec2 other) const { return (other - *this).length(); }
    // A zero vector stays zero, where dividing by its length would give NaN.
    Vec2 normalized() const { return *this == Vec2() ? Vec2() : *this / length(); }
};

// t is not clamped: 1.5 goes half the distance beyond `to`.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * t;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height)) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return at({0.5, 0.5}); }
};

/// x and y are the lower left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2(x, y), Size(width, height)) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // All four edges count as inside, unlike in intersects(), where rectangles that merely touch
    // don't meet. With x from 0 to 10 and from 10 to 20, both contain a point at x = 10, yet they
    // don't intersect.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    // Rectangles that lie apart give a size of 0, never a negative one: for x from 0 to 10 and
    // from 20 to 30, low is 20 and high is 10, so the width is max(0, -10) = 0.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low(std::max(x, other.x), std::max(y, other.y));
        const Vec2 high(std::min(right(), other.right()), std::min(top(), other.top()));
        return {low, {std::max(0.0, high.x - low.x), std::max(0.0, high.y - low.y)}};
    }
    // An empty rectangle counts too: uniting with a default Rect stretches the result to the point
    // (0, 0).
    constexpr Rect united(const Rect& other) const {
        const Vec2 low(std::min(x, other.x), std::min(y, other.y));
        return {low, {std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y}};
    }
    // Negative amounts shrink it, and may go below zero: a width of 10 with byX = -6 becomes -2,
    // which isEmpty() reports as empty.
    constexpr Rect expanded(double byX, double byY) const {
        return {x - byX, y - byY, width + 2 * byX, height + 2 * byY};
    }
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine&) const = default;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around a transformed rectangle.
    constexpr Rect bounds(const Rect& rect) const {
        // `across` and `up` are the transformed sides. In each coordinate the low corner adds up
        // their negative parts, and what is left of their sum is the high corner. A quarter turn
        // clockwise (a 0, b -1, c 1, d 0) of a 4 by 2 box gives across (0, -4) and up (2, 0), so
        // low is (0, -4), high is (2, 0) and the size is 2 by 4.
        const Vec2 across(a * rect.width, b * rect.width), up(c * rect.height, d * rect.height);
        const Vec2 low(std::min(across.x, 0.0) + std::min(up.x, 0.0), std::min(across.y, 0.0) + std::min(up.y, 0.0));
        const Vec2 high = across + up - low;
        return {apply(rect.origin()) + low, {high.x - low.x, high.y - low.y}};
    }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner offset goes through this transform as well: a scale of 2 applied to a shift of
        // 3 gives a shift of 6.
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A transform of scale 0 has no inverse; it answers one that sends every point out of any reach.
    constexpr Affine inverse() const {
        constexpr double kFarAway = 1e12;
        const double det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, kFarAway, kFarAway};
        // The offset is the old one sent through the inverted matrix and negated. With a = d = 2
        // and tx = 6, det is 4, the new scale 0.5 and the new tx -12 / 4 = -3, so x = 3 goes to 12
        // and back to 3.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

/// Straight (not premultiplied) colour.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // The casts keep the low eight bits of each shift: 0xff8000 gives 255, 128, 0.
    static constexpr Color hex(uint32_t rgb, uint8_t alpha = 255) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
    }
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite = Color::hex(0xffffff);
inline constexpr Color kBlack = Color::hex(0x000000);
inline constexpr Color kTransparent = Color::hex(0x000000, 0);

constexpr Color lerp(Color from, Color to, double t) {
    // Adding 0.5 makes the cast round to the nearest value: halfway from 0 to 255 is 127.5, which
    // becomes 128. The clamp keeps a t outside 0 to 1 from leaving the byte's range.
    const auto mix = [t](int a, int b) { return static_cast<uint8_t>(std::clamp(a + (b - a) * t + 0.5, 0.0, 255.0)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace brim
