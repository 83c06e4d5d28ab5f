// The termination signals of a Linux desktop: SIGTERM as the session ends,
// SIGINT as Ctrl+C is pressed in the terminal the program was started from.
#include "engine/platform/window/linux/termination.h"

#include <signal.h>
#include <sys/time.h>

#include <atomic>

#include "engine/platform/window/ending.h"

namespace plat::internal {
namespace {

std::atomic<bool> up{false};
std::atomic<bool> requested{false};
std::atomic<bool> deadline_set{false};

// How long the program has to finish ending once a termination signal has
// closed its window: the main loop may be held inside SDL by a display that
// does not answer, and so may SDL's teardown after the loop has closed.
constexpr suseconds_t kExitDeadlineUs = 500'000;

void on_termination(int) {
    if (!up.load()) end_as_closed();
    requested = true;
    // One deadline, from the first signal: a session manager that sends the
    // signal again and again must not keep putting it off.
    if (deadline_set.exchange(true)) return;
    itimerval deadline{};
    deadline.it_value.tv_usec = kExitDeadlineUs;
    setitimer(ITIMER_REAL, &deadline, nullptr);
}

void on_exit_deadline(int) { end_as_closed(); }

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// A signal the program was started with ignored was meant not to reach it:
// a script's background job ignores SIGINT, so that Ctrl+C in the terminal
// stops only what runs in the foreground.
bool started_ignoring(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void end_on_termination_signals() {
    for (int signal : {SIGTERM, SIGINT})
        if (!started_ignoring(signal)) handle(signal, on_termination);
    handle(SIGALRM, on_exit_deadline);
}

void window_is_up() { up = true; }

bool termination_requested() { return requested.load(); }

}  // namespace plat::internal
