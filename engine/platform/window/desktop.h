// What the window needs of the desktop it runs on: how its display is
// opened, what else may close the window or end the program, and what the
// window's framebuffer wants. One implementation per platform, chosen by the
// build: X11 or Wayland on Linux, the Windows desktop on Windows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace plat::internal {

class Desktop {
public:
    // Before anything else of the window: what must be in place while it
    // starts (on Linux, the termination signals' handlers).
    static std::unique_ptr<Desktop> begin();
    virtual ~Desktop() = default;

    // Opens the display with SDL's video; ends the program, saying why, when
    // there is none to open.
    virtual void open() = 0;
    // The flags the window is made with, beyond being resizable.
    virtual std::uint32_t window_flags() const = 0;
    // The window was made (nullptr when SDL could not make it): where the
    // desktop can tell why it could not, it ends the program.
    virtual void window_made(SDL_Window* window) = 0;
    // The window exists and takes typed text.
    virtual void window_ready(SDL_Window* window) = 0;
    // An event of SDL's seen by the window, before it handles it.
    virtual void event(const SDL_Event& e, SDL_Window* window) = 0;
    // Whether something other than the window's own events has closed it.
    virtual bool closed_from_outside() = 0;
    // The window shows its first page.
    virtual void page_shown() = 0;
    // Whether the window's page is drawn again as it gains or loses the
    // focus (where the desktop leaves its title bar to the program).
    virtual bool redraw_on_focus() const = 0;
    // Whether SDL's teardown of the window is left out: the process ends
    // with all it holds.
    virtual bool skip_teardown() = 0;
    // A new framebuffer of `bytes` at `pixels`, before its first paint.
    virtual void new_framebuffer(void* pixels, std::size_t bytes) = 0;
};

}  // namespace plat::internal
