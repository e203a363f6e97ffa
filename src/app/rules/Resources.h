#pragma once

#include <array>
#include <cstdint>

namespace brim {

namespace proto {
struct SResource;
}

/// An amount of each of the four resources: a stock, a cost, or the balance of the two.
struct Resources {
    static constexpr int kTypes = 4;

    int64_t antimatter = 0;
    int64_t crystal = 0;
    int64_t electricity = 0;
    int64_t gas = 0;

    /// What a player holds.
    static Resources of(const proto::SResource& record);

    /// By GAME_RESOURCE_TYPE. Any other type has nothing.
    constexpr int64_t operator[](int type) const {
        return type >= 0 && type < kTypes ? std::array{antimatter, crystal, electricity, gas}[static_cast<size_t>(type)]
                                          : 0;
    }

    constexpr Resources operator+(const Resources& other) const {
        return {antimatter + other.antimatter, crystal + other.crystal, electricity + other.electricity,
                gas + other.gas};
    }
    constexpr Resources operator*(int64_t times) const {
        return {antimatter * times, crystal * times, electricity * times, gas * times};
    }
    constexpr Resources operator-(const Resources& other) const { return *this + other * -1; }
    constexpr bool operator==(const Resources&) const = default;

    constexpr bool covers(const Resources& cost) const {
        return antimatter >= cost.antimatter && crystal >= cost.crystal && electricity >= cost.electricity &&
               gas >= cost.gas;
    }
};

} // namespace brim
