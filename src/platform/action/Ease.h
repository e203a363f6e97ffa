#pragma once

#include <optional>
#include <string_view>

namespace brim {

/// How progress bends on its way from 0 to 1. Actions and keyframes share these.
struct Ease {
    enum class Curve { Power, Sine, Circle, Back };
    enum class Side { In, Out, InOut };

    Curve curve = Curve::Power;
    Side side = Side::In;
    /// The exponent of a power curve; the default makes a straight line.
    double rate = 1;

    double operator()(double t) const;

    /// "linear", or one of "quad", "cubic", "sine", "circle" and "back" followed by "In", "Out" or "InOut".
    static std::optional<Ease> named(std::string_view name);
};

namespace ease {

constexpr Ease in(double rate) {
    return {Ease::Curve::Power, Ease::Side::In, rate};
}
constexpr Ease out(double rate) {
    return {Ease::Curve::Power, Ease::Side::Out, rate};
}
constexpr Ease inOut(double rate) {
    return {Ease::Curve::Power, Ease::Side::InOut, rate};
}

inline constexpr Ease linear;
inline constexpr Ease cubicIn = in(3), cubicOut = out(3), cubicInOut = inOut(3);
inline constexpr Ease sineIn{Ease::Curve::Sine, Ease::Side::In};
inline constexpr Ease sineOut{Ease::Curve::Sine, Ease::Side::Out};
inline constexpr Ease sineInOut{Ease::Curve::Sine, Ease::Side::InOut};
inline constexpr Ease circleIn{Ease::Curve::Circle, Ease::Side::In};
inline constexpr Ease circleOut{Ease::Curve::Circle, Ease::Side::Out};
inline constexpr Ease circleInOut{Ease::Curve::Circle, Ease::Side::InOut};
/// These two overshoot a little.
inline constexpr Ease backIn{Ease::Curve::Back, Ease::Side::In};
inline constexpr Ease backOut{Ease::Curve::Back, Ease::Side::Out};

} // namespace ease
} // namespace brim
