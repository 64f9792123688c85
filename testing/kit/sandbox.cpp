#include "testing/kit/sandbox.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace testkit {
namespace {

fs::path directory;

// The sanitizers take the last value of a flag, so ours follow what the user or a CI run set: their other flags
// hold, and the suppressions, without which the tests would fail on what Qt hands over unseen, are always in effect.
// Our defaults come before theirs, which may change them.
void addSanitizerOptions(const char* variable, const std::string& ours, const std::string& defaults = {})
{
    const char* const theirs = std::getenv(variable);
    std::string options = defaults;
    if (theirs && *theirs) {
        if (std::string_view(theirs).find(ours) != std::string_view::npos)
            return;
        options += (options.empty() ? "" : ":") + std::string(theirs);
    }
    setenv(variable, (options.empty() ? ours : options + ':' + ours).c_str(), 1);
}

void restartInPrivateNetwork(char** argv)
{
    const char* const marker = "SUITE_SANDBOX";
    if (std::getenv(marker))
        return;
    setenv(marker, "1", 1);
    setenv("LD_LIBRARY_PATH", (buildDirectory() / "testing/standin").c_str(), 1);
    // GCC 12's LeakSanitizer guesses the extent of a loaded library's thread-local block from the bytes before
    // it, and takes AddressSanitizer's own chunk header for a range to scan: its tracer then dies at exit. The
    // blocks are ordinary heap chunks that each thread's descriptor reaches, so what they hold still counts.
    const fs::path leaks = sourceDirectory() / "testing/kit/leaks.supp";
    addSanitizerOptions("LSAN_OPTIONS",
                        "intercept_tls_get_addr=0:print_suppressions=0:suppressions='" + leaks.string() + "'");
    addSanitizerOptions("UBSAN_OPTIONS", "print_stacktrace=1");
    const fs::path races = sourceDirectory() / "testing/kit/races.supp";
    // A report matches a suppression only by both of its stacks, and the earlier one is restored from its thread's
    // history: the largest keeps the access of a recording's writer behind 10,000 frames, the default behind 100.
    addSanitizerOptions("TSAN_OPTIONS", "halt_on_error=1:print_suppressions=0:suppressions='" + races.string() + "'",
                        "history_size=7");

    std::string script = sourceDirectory() / "scripts/private-network";
    std::string self = fs::read_symlink("/proc/self/exe");
    std::vector<char*> arguments{script.data(), self.data()};
    for (char** argument = argv + 1; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    execv(script.c_str(), arguments.data());
    throw std::system_error(errno, std::generic_category(), script);
}

} // namespace

Sandbox::Sandbox(char** argv)
{
    restartInPrivateNetwork(argv);
    std::string pattern = fs::temp_directory_path() / "tarvel-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    directory = fs::canonical(pattern);
    // Keeps Qt's own settings and caches out of the user's home.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        setenv(variable, directory.c_str(), 1);
    reset();
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}

void Sandbox::reset()
{
    fs::permissions(directory, fs::perms::owner_all);
    fs::current_path(directory);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(directory))
        fs::remove_all(entry.path(), ignored);
    for (const auto& entry : fs::directory_iterator(buildDirectory() / "bin", ignored)) {
        if (entry.path().extension() == ".so")
            fs::create_symlink(entry.path(), directory / entry.path().filename());
    }
}

const fs::path& privateDirectory()
{
    return directory;
}

fs::path sourceDirectory()
{
    return SOURCE_DIR;
}

fs::path buildDirectory()
{
    return BUILD_DIR;
}

fs::path installProgram(const std::string& name)
{
    fs::copy_file(buildDirectory() / "bin" / name, directory / name, fs::copy_options::skip_existing);
    return directory / name;
}

bool hasPrivateNetwork()
{
    const char* network = std::getenv("SUITE_NETWORK");
    return network && std::string(network) == "private";
}

} // namespace testkit
