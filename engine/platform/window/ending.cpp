#include "engine/platform/window/ending.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace plat::internal {
namespace {

// The status of the ending under way, or -1 for none, and whether it has
// said why.
std::atomic<int> ending_status{-1};
std::atomic<bool> said{false};

// Whether the caller is the one to end the program, with `status`; false
// when another has already begun to. The one that is says why, sets `said`,
// and ends the process.
bool claim_ending(int status) {
    static_assert(std::atomic<int>::is_always_lock_free);
    int none = -1;
    return ending_status.compare_exchange_strong(none, status);
}

// For a caller that lost the claim: ends the process with the status of the
// ending under way once that has said why, or a second has passed. The one
// that claimed it may be stuck after its words (in a message box on a display
// that does not answer), or be this very thread, interrupted before them.
[[noreturn]] void end_as_claimed() {
    const timespec step{0, 10'000'000};
    for (int i = 0; i < 100 && !said.load(); ++i) nanosleep(&step, nullptr);
    _exit(ending_status.load());
}

// Only write: no stdio, no allocation, safe wherever the process ends.
void say(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace

void end_as_closed() {
    if (!claim_ending(0)) end_as_claimed();
    _exit(0);
}

void end_display_lost(const char* server, const char* variable, const char* name, const char* why) {
    if (!claim_ending(1)) end_as_claimed();
    say("The course ends: it lost its connection to the ");
    say(server);
    say(" at ");
    say(variable);
    say("=");
    say(name && *name ? name : "(unknown)");
    say(" (");
    say(why);
    say(").\n");
    said = true;
    _exit(1);
}

namespace {

[[noreturn]] void end_cannot_open(const std::string& message, const std::string* message_box) {
    if (!claim_ending(1)) end_as_claimed();
    std::fprintf(stderr, "%s%s", message.c_str(), message.ends_with('\n') ? "" : "\n");
    std::fflush(stderr);
    said = true;
    if (message_box) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Morvane / Talisse", message_box->c_str(), nullptr);
    std::exit(1);
}

}  // namespace

void end_cannot_open(const std::string& message) { end_cannot_open(message, nullptr); }

void end_cannot_open(const Notice& notice) {
    const std::string box = notice.both();
    end_cannot_open(notice.english, &box);
}

Notice window_trouble(const std::string& driver_said) {
    return {"教材のウィンドウを開けません。", "The course cannot open its window: " + driver_said};
}

}  // namespace plat::internal
