// A write to a file in the folder that TESTKIT_SLOW_FOLDER names waits while "<folder>.stalled" exists, as on a drive
// that takes nothing, and then fails as on a full drive while "<folder>.broken" exists. Every other write goes on as
// it would.
//
// A sync to the drive of the file that TESTKIT_SLOW_SYNCS names, or of a file beside it whose name begins with that
// name, waits while "<file>.stalled" exists, as on a drive that takes long to settle; one that waits leaves
// "<file>.waited". Every other sync goes on as it would.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Write = ssize_t (*)(int, const void*, std::size_t);
using Sync = int (*)(int);

const char* slowFolder()
{
    static const char* const folder = std::getenv("TESTKIT_SLOW_FOLDER");
    return folder;
}

const char* slowSyncs()
{
    static const char* const file = std::getenv("TESTKIT_SLOW_SYNCS");
    return file;
}

/// Whether a regular file is open under the descriptor, and where.
bool isRegularFile(int descriptor, char (&target)[PATH_MAX])
{
    struct stat status {
    };
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return true;
}

bool isInSlowFolder(int descriptor)
{
    char target[PATH_MAX];
    if (!isRegularFile(descriptor, target))
        return false;
    const std::size_t folderLength = std::strlen(slowFolder());
    return std::strncmp(target, slowFolder(), folderLength) == 0 && target[folderLength] == '/';
}

bool isSlowToSync(int descriptor)
{
    char target[PATH_MAX];
    return isRegularFile(descriptor, target) && std::strncmp(target, slowSyncs(), std::strlen(slowSyncs())) == 0;
}

/// "<base>.<ending>"
void gateName(const char* base, const char* ending, char (&gate)[PATH_MAX])
{
    std::snprintf(gate, sizeof gate, "%s.%s", base, ending);
}

bool gateExists(const char* base, const char* ending)
{
    char gate[PATH_MAX];
    gateName(base, ending, gate);
    return access(gate, F_OK) == 0;
}

void waitWhileStalled(const char* base)
{
    const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    while (gateExists(base, "stalled"))
        nanosleep(&pause, nullptr);
}

void waitToSync(int descriptor)
{
    if (!slowSyncs() || !gateExists(slowSyncs(), "stalled") || !isSlowToSync(descriptor))
        return;
    const int savedError = errno;
    char waited[PATH_MAX];
    gateName(slowSyncs(), "waited", waited);
    if (const int marker = open(waited, O_WRONLY | O_CREAT | O_CLOEXEC, 0666); marker >= 0)
        close(marker);
    waitWhileStalled(slowSyncs());
    errno = savedError;
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* data, std::size_t size)
{
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (slowFolder() && isInSlowFolder(descriptor)) {
        const int savedError = errno;
        waitWhileStalled(slowFolder());
        if (gateExists(slowFolder(), "broken")) {
            errno = ENOSPC;
            return -1;
        }
        errno = savedError;
    }
    return next(descriptor, data, size);
}

extern "C" int fsync(int descriptor)
{
    static const auto next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    waitToSync(descriptor);
    return next(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto next = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    waitToSync(descriptor);
    return next(descriptor);
}
