// Preloaded into a program by a window test: a poll on any thread but the
// main one never returns, so that a thread of the program's own that waits
// in poll (the watcher of its Wayland start) never acts, and what the main
// thread meets decides alone how the program ends. The main thread's polls
// go on as they were.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
    if (gettid() != getpid())
        for (;;) pause();
    using Poll = int (*)(pollfd*, nfds_t, int);
    static const auto next = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
    return next(fds, count, timeout);
}
