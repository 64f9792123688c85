// A write to a file in the folder that TESTKIT_SLOW_FOLDER names waits while "<folder>.stalled" exists, as on a drive
// that takes nothing, and then fails as on a full drive while "<folder>.broken" exists. Every other write goes on as
// it would.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Write = ssize_t (*)(int, const void*, std::size_t);

const char* slowFolder()
{
    static const char* const folder = std::getenv("TESTKIT_SLOW_FOLDER");
    return folder;
}

bool isInSlowFolder(int descriptor)
{
    struct stat status {
    };
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    const std::size_t folderLength = std::strlen(slowFolder());
    return std::strncmp(target, slowFolder(), folderLength) == 0 && target[folderLength] == '/';
}

bool gateExists(const char* ending)
{
    char gate[PATH_MAX];
    std::snprintf(gate, sizeof gate, "%s.%s", slowFolder(), ending);
    return access(gate, F_OK) == 0;
}

void waitWhileStalled()
{
    const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    while (gateExists("stalled"))
        nanosleep(&pause, nullptr);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* data, std::size_t size)
{
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (slowFolder() && isInSlowFolder(descriptor)) {
        const int savedError = errno;
        waitWhileStalled();
        if (gateExists("broken")) {
            errno = ENOSPC;
            return -1;
        }
        errno = savedError;
    }
    return next(descriptor, data, size);
}
