// A library with a thread-local of its own, loaded at run time as the drivers are.

#include <cstdlib>

namespace {

thread_local void* held;

} // namespace

extern "C" __attribute__((visibility("default"))) void holdInThreadLocal(int value)
{
    held = std::malloc(64);
    *static_cast<int*>(held) = value;
}

extern "C" __attribute__((visibility("default"))) void releaseThreadLocal()
{
    std::free(held);
    held = nullptr;
}
