#pragma once

#include <array>
#include <cstdint>

inline constexpr std::uint32_t kMaxStandardId = 0x7FF;
inline constexpr std::uint32_t kMaxExtendedId = 0x1FFFFFFF;

/// The lengths that a CAN FD frame can have, by data length code.
inline constexpr std::array kDataLengths{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 20, 24, 32, 48, 64};
