// The Windows desktop: SDL's Windows video driver, a window that is sharp on
// a display scaled to 125 % or 150 %, keys that reach the program whatever
// the input method says, and the end of the Windows session.
#include <SDL.h>
#include <SDL_syswm.h>
#include <imm.h>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/window/desktop.h"
#include "engine/platform/window/ending.h"

namespace plat::internal {
namespace {

// SDL's own procedure of the window, which ours hands every message on to.
WNDPROC sdl_procedure = nullptr;

// Set as the Windows session ends. The program then ends as a close of its
// window does, from its main loop, which sees this at its next look at the
// window's events (a tenth of a second at most while it waits for a key)
// and draws nothing more. It is only marked here, never ended: the
// session's end tells every window of the process (SDL makes more than one)
// and only then goes on to the other programs, so a process that ended
// while one of its windows was being told would leave them all waiting for
// good. The program keeps nothing, so the system ending it first loses
// nothing.
std::atomic<bool> session_ended{false};

LRESULT CALLBACK session_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_ENDSESSION && wparam) session_ended = true;
    return CallWindowProcW(sdl_procedure, hwnd, message, wparam, lparam);
}

class WindowsDesktop final : public Desktop {
public:
    void open() override {
        // Every window of the program without an input method: the student
        // types only numbers, which must reach the number field at once
        // whether the Japanese input method is on or off, not wait in its
        // composition for a confirming Enter. Before any window exists.
        ImmDisableIME(static_cast<DWORD>(-1));
        // The window in the display's own pixels on every monitor, however
        // it is scaled: the page is drawn at the window's real size, sharp,
        // not drawn small and stretched by the system.
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "windows", SDL_HINT_OVERRIDE);
        // The program's own main starts SDL: no entry point of SDL's first.
        SDL_SetMainReady();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) end_cannot_open(window_trouble(SDL_GetError()));
    }

    std::uint32_t window_flags() const override { return SDL_WINDOW_MAXIMIZED; }

    void window_made(SDL_Window*) override {}

    void window_ready(SDL_Window* window) override {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
        HWND hwnd = info.info.win.window;
        sdl_procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(session_procedure));
    }

    void event(const SDL_Event&, SDL_Window*) override {}
    bool closed_from_outside() override { return session_ended; }
    void page_shown() override {}
    bool redraw_on_focus() const override { return false; }
    bool skip_teardown() override { return false; }
    void new_framebuffer(void*, std::size_t) override {}
};

}  // namespace

std::unique_ptr<Desktop> Desktop::begin() { return std::make_unique<WindowsDesktop>(); }

}  // namespace plat::internal
