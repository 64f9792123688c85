#include "testing/kit/mutator.h"

#include <algorithm>

namespace testkit {

std::string Mutator::mutate(std::string_view input)
{
    constexpr char kExtremes[] = {'\x00', '\x7F', '\x80', '\xFF'};
    std::string bytes(input);
    for (std::size_t faults = 1 + below(4); faults > 0 && !bytes.empty(); --faults) {
        const std::size_t at = below(bytes.size());
        const std::size_t length = std::min(1 + below(16), bytes.size() - at);
        switch (below(8)) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            bytes.erase(at, length);
            break;
        case 2:
            bytes.insert(below(bytes.size()), bytes.substr(at, length));
            break;
        case 3:
            bytes.insert(at, length, char(below(256)));
            break;
        case 4:
        case 5:
            std::fill_n(bytes.begin() + at, std::min<std::size_t>(length, 1 + below(4)), kExtremes[below(4)]);
            break;
        default:
            bytes[at] ^= char(1 << below(8));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> Mutator::mutate(const std::vector<std::uint8_t>& input)
{
    const std::string bytes = mutate(std::string(input.begin(), input.end()));
    return {bytes.begin(), bytes.end()};
}

} // namespace testkit
