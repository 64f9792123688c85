#pragma once

#include <array>
#include <cstdint>

// Timing words are the values of the CAN FD controller's nominal (NBTP) and data (DBTP) bit timing registers.
namespace bittiming {

constexpr uint32_t kClockHertz = 60'000'000;

struct Preset {
    const char* name;
    uint32_t word;
};

constexpr std::array<Preset, 14> kArbitrationPresets{{
    {"5K", 0x01F31302},
    {"10K", 0x00F91302},
    {"20K", 0x007C1302},
    {"40K", 0x00630A02},
    {"50K", 0x00311302},
    {"80K", 0x001D1204},
    {"100K", 0x00181302},
    {"125K", 0x00131302},
    {"200K", 0x00130A02},
    {"250K", 0x00091302},
    {"400K", 0x00090A02},
    {"500K", 0x00070A02},
    {"800K", 0x00021006},
    {"1M", 0x00040702},
}};

constexpr std::array<Preset, 12> kDataPresets{{
    {"100K", 0x001D0E30},
    {"125K", 0x001F0A20},
    {"200K", 0x00130A20},
    {"250K", 0x000F0A20},
    {"400K", 0x00090A20},
    {"500K", 0x00070A20},
    {"800K", 0x000E0200},
    {"1M", 0x00020D40},
    {"2M", 0x00010930},
    {"3M", 0x00000D40},
    {"4M", 0x00000930},
    {"5M", 0x00000720},
}};

// Each field holds its value less one, and a bit has one more quantum, for synchronisation.
constexpr uint32_t bitRate(uint32_t prescaler, uint32_t segment1, uint32_t segment2)
{
    return kClockHertz / ((prescaler + 1) * (segment1 + segment2 + 3));
}

constexpr uint32_t arbitrationRate(uint32_t word)
{
    return bitRate(word >> 16 & 0x1FF, word >> 8 & 0xFF, word & 0x7F);
}

constexpr uint32_t dataRate(uint32_t word)
{
    return bitRate(word >> 16 & 0x1F, word >> 8 & 0x1F, word >> 4 & 0x0F);
}

} // namespace bittiming
