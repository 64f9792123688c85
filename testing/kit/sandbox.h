#pragma once

#include <filesystem>

namespace testkit {

/// The surroundings of a test or benchmark process; the first object of its main().
///
/// The process starts itself anew in a private network, with the stand-in libusb on its library path, and works in a
/// private directory that holds links to the shipped libraries.
class Sandbox
{
public:
    explicit Sandbox(char** argv);
    ~Sandbox();

    /// Returns the private directory to its starting state.
    static void reset();
};

/// The process's private directory; also its current and its program directory.
const std::filesystem::path& privateDirectory();
std::filesystem::path sourceDirectory();
std::filesystem::path buildDirectory();

/// Copies a shipped program or file ("Tarvel", "pid.xml") into the private directory, where settings then lie too.
std::filesystem::path installProgram(const std::string& name);

/// False where the system refused one: a test that broadcasts must skip itself then.
bool hasPrivateNetwork();

} // namespace testkit

#define SKIP_WITHOUT_PRIVATE_NETWORK()                                                                                 \
    if (!testkit::hasPrivateNetwork())                                                                                 \
    GTEST_SKIP() << "this test broadcasts, and the system refuses a private network"
