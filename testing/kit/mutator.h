#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

/// Damages valid input for the parsers' tests. One seed always gives the same sequence.
class Mutator
{
public:
    explicit Mutator(std::uint32_t seed) : m_random(seed) {}

    /// A copy with one to four faults: flipped bits, extreme bytes, cuts, repeats, insertions, truncation.
    std::string mutate(std::string_view input);
    std::vector<std::uint8_t> mutate(const std::vector<std::uint8_t>& input);

private:
    std::size_t below(std::size_t limit) { return m_random() % limit; }

    std::mt19937 m_random;
};

} // namespace testkit
