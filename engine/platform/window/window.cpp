// The window backend (SDL2): one resizable, maximised window showing the
// logical page scaled uniformly to fit, surrounded by the page colour. The
// page is rasterised from the display list at the window's real pixel size,
// so it stays sharp at any size, and again whenever the list has changed or
// the window was resized or uncovered. Cairo paints straight into the
// window's own framebuffer surface: no GPU renderer and no OpenGL stack,
// which on a machine without a GPU would cost a software OpenGL library
// (around 100 MiB) and tens of milliseconds at start.
#include "engine/platform/window/window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/internal.h"
#include "engine/platform/raster.h"
#include "engine/platform/window/desktop.h"
#include "engine/platform/window/ending.h"
#include "engine/platform/window/keys.h"

namespace plat::internal {
namespace {

// How long one key poll or idle step sleeps on window events when nothing is
// waiting: short enough for the page to stay lively, long enough that a
// program waiting for a key uses no measurable CPU.
constexpr Uint32 kWaitMs = 100;

class Window final : public Backend {
public:
    explicit Window(const std::string& title) : desktop_(Desktop::begin()) {
        // Never a page without its text: a face that does not serve stops
        // the course before its window opens.
        if (auto trouble = check_fonts()) end_cannot_open(*trouble);
        desktop_->open();
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(kPageWidth), static_cast<int>(kPageHeight),
                                   SDL_WINDOW_RESIZABLE | desktop_->window_flags());
        desktop_->window_made(window_);
        if (!window_) end_cannot_open(window_trouble(SDL_GetError()));
        desktop_->window_ready(window_);
        SDL_StartTextInput();
        // No blank page first: the page is shown when the program first
        // waits for a key, which at start is the menu.
        pump(0);
    }
    ~Window() override {
        // The connection and all it holds go with the process.
        if (desktop_->skip_teardown()) return;
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();  // also lets go of its D-Bus connection
    }

    Str poll_key() override {
        pump(0);
        if (keys_.empty()) {
            present();
            pump(kWaitMs);
        }
        if (closed_) throw WindowClosed{};
        if (keys_.empty()) return {};
        Str key = std::move(keys_.front());
        keys_.pop_front();
        return key;
    }

    void idle() override {
        pump(0);
        present();
        pump(kWaitMs);
        if (closed_) throw WindowClosed{};
    }

    size_t pending() const override { return keys_.size(); }
    bool is_headless() const override { return false; }
    void set_title(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }
    void maximise() override { SDL_MaximizeWindow(window_); }

private:
    // Handles every waiting event; with `wait_ms` first sleeps until one
    // comes or the time is up.
    void pump(Uint32 wait_ms) {
        SDL_Event e;
        if (wait_ms > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(wait_ms))) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        if (desktop_->closed_from_outside()) closed_ = true;
    }

    void handle(const SDL_Event& e) {
        desktop_->event(e, window_);
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: stale_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: stale_ = stale_ || desktop_->redraw_on_focus(); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN: key_down(e.key.keysym); break;
            case SDL_TEXTINPUT: text_input(e.text.text); break;
            default: break;
        }
    }

    void key_down(const SDL_Keysym& k) {
        skip_text_.clear();
        Str key = key_for_press(k.sym, skip_text_);
        if (!key.empty()) keys_.push_back(std::move(key));
    }

    void text_input(const char* utf8) {
        std::string text(utf8);
        if (!skip_text_.empty() && text == skip_text_) {
            skip_text_.clear();
            return;
        }
        // One key per character, each as its CP932 text.
        for (const Str& c : sj_chars(utf8_to_cp932(text))) keys_.push_back(c);
    }

    // Shows the page if it may differ from what the window shows. Nothing is
    // drawn once the window is closed: it may be gone already.
    void present() {
        if (closed_) return;
        if (!stale_ && list_version() == shown_version_) return;
        shown_version_ = list_version();
        if (!stale_ && display_list() == shown_) return;
        shown_ = display_list();
        stale_ = false;
        draw();
        desktop_->page_shown();
    }

    void draw() {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target || target->w <= 0 || target->h <= 0) return;
        const int w = target->w, h = target->h;
        if (target->pixels != populated_) {
            desktop_->new_framebuffer(target->pixels, static_cast<size_t>(target->pitch) * static_cast<size_t>(h));
            populated_ = target->pixels;
        }
        // The framebuffer is 32-bit XRGB on every X server with a 24-bit
        // visual and on Windows: cairo paints into it. Any other format gets the page
        // painted aside and converted.
        const bool direct =
            target->format->format == SDL_PIXELFORMAT_RGB888 || target->format->format == SDL_PIXELFORMAT_ARGB8888;
        if (direct && SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
        cairo_surface_t* surface =
            direct ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(target->pixels),
                                                         CAIRO_FORMAT_RGB24, w, h, target->pitch)
                   : cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(surface);
        const unsigned bg = palette_rgb(15);
        cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
        cairo_paint(cr);
        const double scale = std::min(w / static_cast<double>(kPageWidth), h / static_cast<double>(kPageHeight));
        cairo_translate(cr, (w - kPageWidth * scale) / 2, (h - kPageHeight * scale) / 2);
        cairo_scale(cr, scale, scale);
        render_page(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        if (direct) {
            if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        } else if (SDL_Surface* page = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface), w, h,
                                                                          32, cairo_image_surface_get_stride(surface),
                                                                          SDL_PIXELFORMAT_RGB888)) {
            SDL_BlitSurface(page, nullptr, target, nullptr);
            SDL_FreeSurface(page);
        }
        cairo_surface_destroy(surface);
        SDL_UpdateWindowSurface(window_);
    }

    std::unique_ptr<Desktop> desktop_;
    SDL_Window* window_ = nullptr;
    const void* populated_ = nullptr;  // the framebuffer whose pages are mapped
    std::deque<Str> keys_;
    std::string skip_text_;
    bool closed_ = false;
    bool stale_ = true;
    unsigned long long shown_version_ = ~0ULL;
    std::vector<DrawOp> shown_;
};

}  // namespace

}  // namespace plat::internal

namespace plat {

void use_window(const std::string& title_utf8) {
    internal::reset_drawing_state();
    internal::reset_runtime_state(std::nullopt, std::nullopt);
    internal::set_backend(std::make_unique<internal::Window>(title_utf8));
}

}  // namespace plat
