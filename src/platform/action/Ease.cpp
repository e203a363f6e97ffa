/*
 * Bends linear progress into eased progress. `slowStart` holds each curve in its slow-beginning
 * form only; `operator()` turns that round for Out and joins two half-sized copies for InOut.
 * `named` finds the curves by text.
 */
#include "platform/action/Ease.h"

#include <cmath>
#include <numbers>

namespace brim {
namespace {

// Needs `t` from 0 to 1, or the circle would take the root of a negative number.
double slowStart(const Ease& ease, double t) {
    constexpr double kOvershoot = 1.70158;
    switch (ease.curve) {
    case Ease::Curve::Power:
        return ease.rate == 1 ? t : std::pow(t, ease.rate);
    case Ease::Curve::Sine:
        return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::Curve::Circle:
        return 1 - std::sqrt(1 - t * t);
    case Ease::Curve::Back:
        // Dips below 0 at first: 0.5 gives about -0.088.
        return t * t * ((kOvershoot + 1) * t - kOvershoot);
    }
    return t;
}

} // namespace

double Ease::operator()(double t) const {
    // Pins both ends, so that an action lands exactly on its target whatever the curve.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // With a rate of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
    if (side == Side::InOut)
        return t < 0.5 ? slowStart(*this, 2 * t) / 2 : 1 - slowStart(*this, 2 - 2 * t) / 2;
    return side == Side::In ? slowStart(*this, t) : 1 - slowStart(*this, 1 - t);
}

std::optional<Ease> Ease::named(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kCurves[] = {{"quad", ease::in(2)},
                                                                    {"cubic", ease::cubicIn},
                                                                    {"sine", ease::sineIn},
                                                                    {"circle", ease::circleIn},
                                                                    {"back", ease::backIn}};
    static constexpr std::pair<std::string_view, Side> kSides[] = {
        {"In", Side::In}, {"Out", Side::Out}, {"InOut", Side::InOut}};

    if (name == "linear")
        return ease::linear;
    // The whole rest of the name has to match, so "quadInOut" does not pass for "quadIn".
    for (const auto& [prefix, shape] : kCurves)
        for (const auto& [suffix, side] : kSides)
            if (name.starts_with(prefix) && name.substr(prefix.size()) == suffix)
                return Ease{shape.curve, side, shape.rate};
    return std::nullopt;
}

} // namespace brim
