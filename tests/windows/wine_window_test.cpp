// The Windows programs, as the zip holds them, under wine on a virtual X
// server with a window manager, as on a desktop: each opens maximised with
// its page scaled to the window's real size and the program's own icon,
// takes digits and Enter from the main keyboard and the keypad, and ends
// with status 0 on Alt+F4 and on a close request.
#include "tests/windows/wine_fixture.h"
// After gtest and Xlib, through the fixture.
#include <X11/extensions/XTest.h>

namespace {

using namespace window_test;
using window_test::operator<<;  // prints the table rows of this file

// The 32 x 32 image of a program's icon as drawn into build-windows
// (scripts/windows/icons.py), as the window manager's icon property holds
// one: rows from the top, each pixel 0xAARRGGBB. Empty where there is none.
std::vector<unsigned long> drawn_icon_32(const std::string& program) {
    std::ifstream in(test_env::source("build-windows/" + program + ".ico"), std::ios::binary);
    const std::string ico{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto le = [&](size_t at, int bytes) {
        unsigned long v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(ico.at(at + i));
        return v;
    };
    if (ico.size() < 6) return {};
    // Its directory's entries: width, height, ..., size and place of the
    // image, a 32-bit bitmap with its rows from the bottom.
    for (unsigned long i = 0, n = le(4, 2); i < n; ++i) {
        const size_t entry = 6 + 16 * i;
        if (le(entry, 1) != 32 || le(entry + 1, 1) != 32) continue;
        const size_t bits = le(entry + 12, 4) + le(le(entry + 12, 4), 4);
        std::vector<unsigned long> pixels;
        for (int y = 31; y >= 0; --y)
            for (int x = 0; x < 32; ++x) {
                const size_t at = bits + 4 * (32 * y + x);
                pixels.push_back(le(at + 3, 1) << 24 | le(at + 2, 1) << 16 | le(at + 1, 1) << 8 | le(at, 1));
            }
        return pixels;
    }
    return {};
}

// How the program is asked to end: Alt+F4, or a close request (the close
// button's).
enum class Ending { AltF4, CloseRequest };
struct WineCase {
    const char* name;
    const char* program;
    Ending ending;
};
const WineCase kWineCases[] = {
    {"MorvaneAltF4", "Morvane", Ending::AltF4},
    {"MorvaneCloseRequest", "Morvane", Ending::CloseRequest},
    {"TalisseAltF4", "Talisse", Ending::AltF4},
    {"TalisseCloseRequest", "Talisse", Ending::CloseRequest},
};

class WineWindowTest : public WineDesktopTest, public ::testing::WithParamInterface<WineCase> {
protected:
    // Waits until the window manager has it maximised both ways.
    bool maximised(Window w, std::chrono::milliseconds limit = 30s) {
        const Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
        const unsigned long vert = XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False);
        const unsigned long horz = XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
        for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(100ms)) {
            const auto values = atoms(w, state);
            if (std::count(values.begin(), values.end(), vert) && std::count(values.begin(), values.end(), horz))
                return true;
        }
        return false;
    }

    // A key pressed and let go as the keyboard does, through the server, with
    // `held` (a modifier) down meanwhile.
    void press(KeySym sym, KeySym held = 0) {
        const auto code = [&](KeySym s) { return XKeysymToKeycode(display_, s); };
        if (held) XTestFakeKeyEvent(display_, code(held), True, CurrentTime);
        XTestFakeKeyEvent(display_, code(sym), True, CurrentTime);
        XTestFakeKeyEvent(display_, code(sym), False, CurrentTime);
        if (held) XTestFakeKeyEvent(display_, code(held), False, CurrentTime);
        XFlush(display_);
    }

    // Waits until the window shows something other than `before` (or, with
    // `same`, exactly `before` again): the image it then shows, or nullopt.
    std::optional<plat::Image> shows_change(Window w, const plat::Image& before, bool same = false) {
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(100ms)) {
            plat::Image now = grab(w);
            if ((differing_pixels(before, now) == 0) == same) return now;
        }
        return std::nullopt;
    }
};

TEST_P(WineWindowTest, OpensMaximisedTakesKeysAndEnds) {
    const WineCase& c = GetParam();
    start_under_wine(program_, zip_program(c.program));
    const Window w = client_window(c.program);
    ASSERT_NE(w, 0u) << "no window titled " << c.program << ": " << fate(program_, zip_program(c.program));
    ASSERT_TRUE(maximised(w)) << "the window is not maximised";
    // The window shows the program's own icon (the first of its file, which
    // wine hands on to the window manager), not the system's default one.
    const auto icon = atoms(w, XInternAtom(display_, "_NET_WM_ICON", False));
    const auto drawn = drawn_icon_32(c.program);
    ASSERT_EQ(drawn.size(), 32u * 32u) << "no 32 x 32 icon drawn for " << c.program;
    // Its pixels are 32-bit values, which Xlib hands over sign-extended.
    std::vector<unsigned long> shown;
    for (size_t at = 0; at + 2 <= icon.size() && shown.empty(); at += 2 + icon[at] * icon[at + 1])
        if (icon[at] == 32 && icon[at + 1] == 32 && at + 2 + 32 * 32 <= icon.size())
            for (size_t i = at + 2; i < at + 2 + 32 * 32; ++i) shown.push_back(icon[i] & 0xFFFFFFFFul);
    EXPECT_TRUE(shown == drawn) << "the window's 32 x 32 icon is not " << c.program << "'s";
    ASSERT_TRUE(shows_page(w)) << "the window shows no page";
    XWindowAttributes a{};
    XGetWindowAttributes(display_, w, &a);
    // The menu's panel, (22,10) to (1342,610) on the 1366x768 page, is
    // scaled to fit the window as it is and centred across it: the page is
    // drawn for the window's real size, not for another cut off in it (a
    // page drawn for the whole screen in this window would be 3 % larger:
    // 40 pixels wider). Its fill stands a border's width inside it.
    const plat::Image menu = grab(w);
    if (const char* png = std::getenv("WINDOW_TEST_PNG")) save(menu, png);
    int left = menu.width, right = -1, top = menu.height, bottom = -1;
    for (int y = 0; y < menu.height; ++y)
        for (int x = 0; x < menu.width; ++x)
            if (menu.at(x, y) == plat::palette_rgb(10)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const double scale = std::min(a.width / 1366.0, a.height / 768.0);
    EXPECT_GT(a.width, 1366) << "a maximised window on a 1600x900 screen";
    EXPECT_NEAR(right - left, 1320 * scale, 10) << "the panel's width in the window " << a.width << "x" << a.height;
    EXPECT_NEAR((left + right) / 2.0, a.width / 2.0, 4) << "the panel centred across the window";
    EXPECT_NEAR(bottom - top, 600 * scale, 10) << "the panel's height in the window " << a.width << "x" << a.height;

    // The keypad: a 9 shows in the number field, and its Enter takes it: a
    // number outside the menu's shows the menu again.
    XSetInputFocus(display_, w, RevertToParent, CurrentTime);
    press(XK_KP_9);
    const auto typed = shows_change(w, menu);
    ASSERT_TRUE(typed) << "the keypad's 9 changed nothing on the page";
    press(XK_KP_Enter);
    ASSERT_TRUE(shows_change(w, menu, true)) << "the keypad's Enter did not show the menu again";
    // The main keyboard: 1 and Enter open the first unit.
    press(XK_1);
    const auto one = shows_change(w, menu);
    ASSERT_TRUE(one) << "the main keyboard's 1 changed nothing on the page";
    EXPECT_GT(differing_pixels(*typed, *one), 0) << "1 shows as 9 did";
    press(XK_Return);
    ASSERT_TRUE(shows_change(w, *one)) << "Enter did not open the first unit";

    switch (c.ending) {
        case Ending::AltF4: press(XK_F4, XK_Alt_L); break;
        case Ending::CloseRequest: close_window(w); break;
    }
    // The bound only catches a hang.
    const auto status = program_.wait_for_exit(30s);
    ASSERT_TRUE(status.has_value()) << "the program still runs 30 s after it was asked to close";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Wine, WineWindowTest, ::testing::ValuesIn(kWineCases), CaseName());

}  // namespace
