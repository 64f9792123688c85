#include "testing/dbc/dbckit.h"

#include "testing/kit/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>

namespace testkit {

GeneratedDbc generateDbc(int messages, int signalsPerMessage, int framesPerMessage)
{
    constexpr uint32_t kSizes[] = {8, 64, 8, 1, 12, 8, 3, 32, 8, 48, 20};
    constexpr uint32_t kExtendedBase = 0x98F00000;
    constexpr int kDescriptionsPerSignal = 6;

    std::mt19937 random(1);
    GeneratedDbc dbc;
    std::ostringstream layout, comments, attributes, descriptions;
    uint32_t serial = 0;
    for (int m = 0; m < messages; ++m) {
        const uint32_t id = m % 2 ? kExtendedBase + m : m + 1;
        const uint32_t size = kSizes[m % std::size(kSizes)];
        layout << "\nBO_ " << id << " Message" << m << ": " << size << " Sender\n";

        for (int s = 0; s < signalsPerMessage; ++s, ++serial) {
            const bool intel = serial & 1;
            const bool isSigned = serial & 2;
            const uint32_t bits = serial / 4 % std::min(64u, size * 8) + 1;
            const uint32_t first = random() % (size * 8 - bits + 1);
            const uint32_t start = intel ? first : first / 8 * 8 + 7 - first % 8;
            const std::string name = "MeasuredValue" + std::to_string(serial);
            layout << " SG_ " << name << " : " << start << '|' << bits << '@' << intel << (isSigned ? '-' : '+')
                   << " (0.125,-40) [-40|8151.875] \"km/h\" Receiver,Logger\n";
            comments << "CM_ SG_ " << id << ' ' << name
                     << " \"Measured by the sender once in each cycle, filtered, then rounded.\";\n";
            attributes << "BA_ \"StartValue\" SG_ " << id << ' ' << name << " 0;\n";
            descriptions << "VAL_ " << id << ' ' << name;
            for (int value = 0; value < kDescriptionsPerSignal; ++value)
                descriptions << ' ' << value << " \"Operating state " << value << '"';
            descriptions << " ;\n";
        }

        for (int f = 0; f < framesPerMessage; ++f) {
            dbc.frames.push_back({id, std::vector<uint8_t>(size)});
            for (uint8_t& byte : dbc.frames.back().payload)
                byte = static_cast<uint8_t>(random());
        }
    }
    dbc.text = "VERSION \"\"\n\nNS_ :\n\tCM_\n\nBS_:\n\nBU_: Sender Receiver Logger\n" + layout.str() + '\n' +
               comments.str() + "BA_DEF_ SG_ \"StartValue\" INT 0 65535;\nBA_DEF_DEF_ \"StartValue\" 0;\n" +
               attributes.str() + descriptions.str();
    return dbc;
}

std::string runCanmatrix(const std::string& command, const GeneratedDbc& dbc, const std::string& path)
{
    std::ofstream(path, std::ios::binary) << dbc.text;

    std::ofstream frames("frames.txt");
    for (const auto& frame : dbc.frames) {
        frames << std::dec << frame.id << ' ' << std::hex << std::setfill('0');
        for (const int byte : frame.payload)
            frames << std::setw(2) << byte;
        frames << '\n';
    }
    frames.close();

    std::ostringstream line;
    line << "/usr/bin/python3 " << sourceDirectory() / "testing/dbc/judge.py" << ' ' << command << ' '
         << std::quoted(path) << " <frames.txt >verdict.txt";
    if (std::system(line.str().c_str()) != 0)
        throw std::runtime_error("failed: " + line.str());

    std::ostringstream verdict;
    verdict << std::ifstream("verdict.txt").rdbuf();
    return verdict.str();
}

} // namespace testkit
