/*
 * Counts how often one thread calls malloc, calloc, realloc or the two plain forms of operator new
 * while an action runs. Each wrapper calls the real function and passes the result through
 * counted(), which adds one if the caller is the watched thread. The watched thread and the total
 * are global, so calls of countAllocations() must not overlap.
 */
#include "tests/support/Allocations.h"

#include <atomic>
#include <thread>

// The linker sends the program's calls of the allocation functions here, which also works under a sanitizer.

namespace
{

std::atomic<std::thread::id> watchedThread;
std::atomic<int> allocations;

void* counted (void* memory)
{
    // A default id stands for no thread, so outside countAllocations() nothing is counted.
    if (const auto watched = watchedThread.load();
        watched != std::thread::id() && watched == std::this_thread::get_id())
        ++allocations;

    return memory;
}

} // namespace

#define COUNT_CALLS(name, parameters, arguments)                                                                       \
    extern "C" void* __real_##name parameters;                                                                         \
    extern "C" void* __wrap_##name parameters                                                                          \
    {                                                                                                                  \
        return counted (__real_##name arguments);                                                                      \
    }

COUNT_CALLS (malloc, (size_t size), (size))
COUNT_CALLS (calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (realloc, (void* memory, size_t size), (memory, size))

#ifdef _WIN32
COUNT_CALLS (_Znwy, (size_t size), (size))
COUNT_CALLS (_Znay, (size_t size), (size))
#else
COUNT_CALLS (_Znwm, (size_t size), (size))
COUNT_CALLS (_Znam, (size_t size), (size))
#endif

int tests::countAllocations (const std::function<void()>& action)
{
    allocations = 0;
    // Watched only after the reset, so that the total starts from zero.
    watchedThread = std::this_thread::get_id();
    action();
    watchedThread = std::thread::id();
    return allocations;
}
