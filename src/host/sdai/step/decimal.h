// Decimal numbers, read quickly. They are most of the bytes of a model.

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace KyDAI {

// base^0, base^1, ...
template <std::size_t count>
constexpr std::array<std::uint64_t, count> powersOf(std::uint64_t base) {
    std::array<std::uint64_t, count> powers{1};
    for (std::size_t exponent = 1; exponent < count; ++exponent)
        powers[exponent] = powers[exponent - 1] * base;
    return powers;
}

// A run of digits as one number.
struct Digits {
    // take() reads so many bytes at once, and so may look that far beyond the digits.
    static constexpr std::size_t kLookAhead = sizeof(std::uint64_t);

    // With more than this many, `value` may have wrapped.
    static constexpr std::size_t kMostThatFit = 19;

    std::uint64_t value = 0;
    std::size_t count = 0;

    // Appends the digits at `text`, and answers their end. A loop over single digits would
    // mispredict the length of almost every number.
    const char* take(const char* text) {
        static_assert(std::endian::native == std::endian::little);
        static constexpr auto kPowersOfTen = powersOf<kLookAhead + 1>(10);
        constexpr std::uint64_t kEachByte = 0x0101010101010101;

        for (std::size_t found = kLookAhead; found == kLookAhead; text += found) {
            std::uint64_t bytes;
            std::memcpy(&bytes, text, kLookAhead);
            bytes ^= kEachByte * '0';
            const std::uint64_t aboveNine =
                (bytes | (bytes + kEachByte * (0x80 - 10))) & kEachByte * 0x80;
            found = static_cast<std::size_t>(std::countr_zero(aboveNine)) / 8;
            if (found == 0)
                break;

            // Drop what is no digit, then join neighbours: into pairs, fours, and all eight.
            bytes <<= 8 * (kLookAhead - found);
            bytes = (bytes * 10 + (bytes >> 8)) & 0x00FF00FF00FF00FF;
            bytes = (bytes * 100 + (bytes >> 16)) & 0x0000FFFF0000FFFF;
            bytes = (bytes * 10000 + (bytes >> 32)) & 0xFFFFFFFF;
            value = value * kPowersOfTen[found] + bytes;
            count += found;
        }
        return text;
    }
};

// The double nearest to significand / 10^decimals, unless those are too many for this short way.
inline std::optional<double> nearestDouble(std::uint64_t significand, std::uint64_t decimals) {
    static constexpr auto kPowersOfFive = powersOf<28>(5);
    if (decimals >= kPowersOfFive.size())
        return std::nullopt;
    if (significand == 0)
        return 0.0;

    // 10^n is 5^n * 2^n. With both sides shifted to the top, the division leaves 62 bits or more.
    // One more bit for whether anything remained, and converting them rounds as the exact quotient.
    __extension__ using Wide = unsigned __int128;
    const int dividendShift = std::countl_zero(significand) + 62;
    const int divisorShift = std::countl_zero(kPowersOfFive[decimals]);
    const Wide dividend = Wide{significand} << dividendShift;
    const std::uint64_t divisor = kPowersOfFive[decimals] << divisorShift;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    const bool isInexact = Wide{quotient} * divisor != dividend;

    constexpr int kExponentBias = 1023;
    const int exponent = divisorShift - dividendShift - static_cast<int>(decimals);
    const auto powerOfTwo =
        std::bit_cast<double>(static_cast<std::uint64_t>(exponent + kExponentBias) << 52);
    return static_cast<double>(static_cast<std::int64_t>(quotient | isInexact)) * powerOfTwo;
}

} // namespace KyDAI
