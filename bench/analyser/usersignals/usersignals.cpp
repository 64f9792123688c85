// Preloaded into a program that a benchmark starts, so that it meets a broken pipe as it does when its user starts it.
// From a desktop or a shell a program begins with SIGPIPE at its default, which ends it; the benchmark's own process,
// which talks to its programs over sockets, ignores SIGPIPE by then, and a child inherits that. Qt's network code, too,
// ignores SIGPIPE at the first write to a socket, which the remote control makes in every program it drives. What the
// program itself asks for is left as it is.

#include <csignal>
#include <cstring>
#include <dlfcn.h>

namespace {

using Sigaction = int (*)(int, const struct sigaction*, struct sigaction*);
using Signal = sighandler_t (*)(int, sighandler_t);

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isQt(const void* caller)
{
    Dl_info library{};
    return dladdr(caller, &library) != 0 && library.dli_fname && std::strstr(library.dli_fname, "/libQt5") != nullptr;
}

[[gnu::constructor]] void startAsTheUserDoes()
{
    next<Signal>("signal")(SIGPIPE, SIG_DFL);
}

} // namespace

extern "C" int sigaction(int number, const struct sigaction* action, struct sigaction* before)
{
    static const auto real = next<Sigaction>("sigaction");
    if (number == SIGPIPE && action && action->sa_handler == SIG_IGN && isQt(__builtin_return_address(0)))
        return real(number, nullptr, before);
    return real(number, action, before);
}

extern "C" sighandler_t signal(int number, sighandler_t handler)
{
    static const auto real = next<Signal>("signal");
    if (number == SIGPIPE && handler == SIG_IGN && isQt(__builtin_return_address(0))) {
        struct sigaction now {
        };
        next<Sigaction>("sigaction")(SIGPIPE, nullptr, &now);
        return now.sa_handler;
    }
    return real(number, handler);
}
