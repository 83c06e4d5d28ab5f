// The Linux desktop: an X server or a Wayland compositor, a session's
// termination signals, and the display's faults as it starts and runs.
#include <SDL.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/window/desktop.h"
#include "engine/platform/window/ending.h"
#include "engine/platform/window/linux/termination.h"
#include "engine/platform/window/linux/wayland_faults.h"
#include "engine/platform/window/linux/x11_faults.h"

namespace plat::internal {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// SDL connects to the session's D-Bus at start (for input methods and to keep
// the screensaver off). A session that has a bus names it in
// DBUS_SESSION_BUS_ADDRESS or keeps it at $XDG_RUNTIME_DIR/bus, where D-Bus
// looks by itself. With neither there is no bus to reach, and D-Bus would try
// to start one: it runs dbus-launch, a fork of the whole program that costs
// several milliseconds of every start and may leave a daemon behind. Only
// then is the session bus marked as absent. Typed text still reaches the
// window through the X input method, which needs no D-Bus.
void skip_bus_autolaunch() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    const std::string runtime = env("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!runtime.empty() && stat((runtime + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

bool init_video(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

class LinuxDesktop final : public Desktop {
public:
    LinuxDesktop() { end_on_termination_signals(); }

    // Opens the user's display with a video driver that shows a real window
    // on it: X11 where DISPLAY names a server; else, or where that server
    // cannot be reached, Wayland where WAYLAND_DISPLAY names a compositor or
    // one handed the program a connection. Never an off-screen or dummy
    // driver: a program without a window would run on, unseen, until a
    // signal ended it. Stops the program when there is no display to open.
    void open() override {
        const std::string display = env("DISPLAY"), wayland = env("WAYLAND_DISPLAY"), handed = env("WAYLAND_SOCKET");
        const bool handed_wayland = std::getenv("WAYLAND_SOCKET") != nullptr;
        if (display.empty() && wayland.empty() && !handed_wayland)
            end_cannot_open(
                "The course cannot open its window: no display is set (the environment variable DISPLAY is "
                "empty or unset, and so is WAYLAND_DISPLAY). Start it from a desktop session.");
        // The program's own handlers end it on SIGTERM and SIGINT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        skip_bus_autolaunch();
        std::string tried, error;
        if (!display.empty()) {
            // Before SDL opens the display: the server may go while SDL
            // connects, and SDL keeps the handlers it finds (and puts the
            // error handler back as it quits, when the last errors are read).
            handle_x11_faults();
            if (init_video("x11")) {
                // Under X11 the window surface is a software framebuffer (X11
                // shared memory), not a texture of a GPU renderer. Wayland has
                // no such framebuffer: there SDL shows the surface through a
                // renderer's texture, and without one the window would stay
                // empty.
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
                // X events passed on from now on: the window's DestroyNotify
                // may come before SDL has returned it.
                SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
                watch_window_birth();
                return;
            }
            tried = "the X server at DISPLAY=" + display;
            error = SDL_GetError();
        }
        if (!wayland.empty() || handed_wayland) {
            wayland_ = true;
            start_watch_ = WaylandStartWatch::begin();
            if (init_video("wayland")) return;
            // SDL gave up because the compositor went as the program connected.
            if (start_watch_) start_watch_->end_if_lost();
            tried += (tried.empty() ? "" : ", nor ") + std::string("the Wayland server at ") +
                     (handed_wayland ? "WAYLAND_SOCKET=" + handed : "WAYLAND_DISPLAY=" + wayland);
            error = SDL_GetError();
        }
        end_cannot_open("The course cannot open its window: it could not connect to " + tried + " (" + error + ").");
    }

    // A Wayland window that SDL creates maximised still gets its first
    // buffer at the page's size, which a compositor may refuse by ending the
    // connection; asked for once the window exists, the maximised size comes
    // before any buffer.
    std::uint32_t window_flags() const override { return wayland_ ? 0 : SDL_WINDOW_MAXIMIZED; }

    void window_made(SDL_Window* window) override {
        internal::window_made(window);
        // SDL gave up because the compositor went as the window was made.
        if (!window && start_watch_) start_watch_->end_if_lost();
    }

    void window_ready(SDL_Window* window) override {
        if (wayland_) SDL_MaximizeWindow(window);
    }

    void event(const SDL_Event& e, SDL_Window* window) override {
        if (e.type == SDL_QUIT) end_if_wayland_connection_lost(window);
        if (e.type == SDL_SYSWMEVENT) note_x_event(e.syswm.msg);
    }

    // Another program destroyed the window: closed as by its close button.
    // Its DestroyNotify said so, or an X error met on the way. A termination
    // signal closes it the same way.
    bool closed_from_outside() override { return x_window_destroyed() || termination_requested(); }

    // The window is up, showing a page: from now on SDL reports a lost
    // display, and a termination signal closes the window.
    void page_shown() override {
        start_watch_.reset();
        window_is_up();
    }

    // A Wayland window's title bar is drawn anew as it gains or loses the
    // focus, and shows only once the window shows its page again.
    bool redraw_on_focus() const override { return wayland_; }

    // SDL's teardown of a window another program destroyed meets only
    // errors, and may wait for ever for the window to be unmapped.
    bool skip_teardown() override { return x_window_destroyed(); }

    // Maps a new framebuffer's pages in one step before the first paint
    // fills it: page by page, touching a maximised window's megabytes of
    // fresh shared memory costs more than painting them (several
    // milliseconds, most of all in a virtual machine). Harmless where the
    // kernel does not know the request.
    void new_framebuffer(void* pixels, std::size_t bytes) override {
#ifdef MADV_POPULATE_WRITE
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t start = reinterpret_cast<uintptr_t>(pixels) & ~(page - 1);
        const uintptr_t end = reinterpret_cast<uintptr_t>(pixels) + bytes;
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
        (void)pixels;
        (void)bytes;
#endif
    }

private:
    bool wayland_ = false;
    // The watch on a Wayland connection, which lasts until the window is up.
    std::unique_ptr<WaylandStartWatch> start_watch_;
};

}  // namespace

std::unique_ptr<Desktop> Desktop::begin() { return std::make_unique<LinuxDesktop>(); }

}  // namespace plat::internal
