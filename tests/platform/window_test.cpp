// The real window build under a virtual X server, once it is up: it shows
// the page, takes typed keys, closes cleanly (also when another program
// destroys its window), uses no CPU while it waits for a key, and ends at
// once when its display server goes away.
#include "tests/platform/window_fixture.h"
// After gtest and Xlib, through the fixture.
#include "engine/platform/window/linux/x11_faults.h"

namespace {

using namespace window_test;
using window_test::operator<<;  // prints the table rows of this file

TEST_F(WindowTest, ShowsThePageTakesAKeyAndClosesCleanly) {
    start_morvane();
    const Window w = find_window("Morvane");
    ASSERT_NE(w, 0u) << "no window titled Morvane";
    ASSERT_TRUE(shows_page(w)) << "the window shows no page";
    const plat::Image before = grab(w);
    if (const char* png = std::getenv("WINDOW_TEST_PNG")) save(before, png);
    // The main menu waits for a number: a typed digit is echoed in the field.
    // The bound only catches a hang: a loaded machine may take seconds.
    type_key(w, XK_1);
    bool echoed = false;
    for (const auto end = std::chrono::steady_clock::now() + 30s; !echoed && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(100ms);
        echoed = differing_pixels(before, grab(w)) > 20;
    }
    EXPECT_TRUE(echoed) << "the typed key changed nothing on the page within 30 s";
    close_window(w);
    const auto status = program_.wait_for_exit(20s);
    ASSERT_TRUE(status.has_value()) << "the program did not end when its window was closed";
    EXPECT_EQ(*status, 0);
}

// SDL wakes its waiting event loop by sending its window an event over a
// second connection; the server may take the window's closing first and
// answer BadWindow, which must not end the program with status 1 as it
// quits. Any other error still reaches the handler there was before.
int errors_before = 0;
int count_x_errors(Display*, XErrorEvent*) {
    ++errors_before;
    return 0;
}

TEST_F(WindowTest, AWakeupOfAClosedWindowIsNoError) {
    errors_before = 0;
    XSetErrorHandler(count_x_errors);
    plat::internal::handle_x11_faults();
    const Window gone = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display_, gone);
    XEvent wakeup{};
    wakeup.xclient.type = ClientMessage;
    wakeup.xclient.window = gone;
    wakeup.xclient.format = 32;
    XSendEvent(display_, gone, False, NoEventMask, &wakeup);
    XSync(display_, False);
    EXPECT_EQ(errors_before, 0);
    XMapWindow(display_, gone);
    XSync(display_, False);
    EXPECT_EQ(errors_before, 1);
    XSetErrorHandler(ignore_x_errors);
}

// Another program destroys the window (as `xdotool windowclose` and some
// desktop tools do): the program ends as when its window is closed, soon,
// with status 0 and nothing on standard error (the leak checker stays on).
// SDL meets the gone window on its own, first as it sees it unmapped (in
// other requests when the window had the focus than when it had not), then
// in its teardown, which may wait for ever for the window's unmapping.
struct DestroyedWindowCase {
    const char* name;
    const std::string* program;
    const char* title;
    bool focused;  // the window has the focus when it is destroyed
};
const DestroyedWindowCase kDestroyedWindowCases[] = {
    {"MorvaneFocused", &kMorvane, "Morvane", true},
    {"MorvaneUnfocused", &kMorvane, "Morvane", false},
    {"TalisseFocused", &kTalisse, "Talisse", true},
    {"TalisseUnfocused", &kTalisse, "Talisse", false},
};

class DestroyedWindowTest : public WindowTest, public ::testing::WithParamInterface<DestroyedWindowCase> {};

TEST_P(DestroyedWindowTest, EndsAsWhenClosed) {
    const DestroyedWindowCase& c = GetParam();
    if (!std::filesystem::exists(*c.program)) GTEST_SKIP() << *c.program << " is not built";
    const TempPath err_file("destroyed-window-stderr");
    const Window w = start_showing(*c.program, c.title, err_file.path);
    ASSERT_NE(w, 0u) << "no window titled " << c.title << " showing the page";
    XSetInputFocus(display_, c.focused ? w : PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
    std::this_thread::sleep_for(500ms);  // the program takes the focus change
    XDestroyWindow(display_, w);
    XSync(display_, False);
    // The bound only catches a hang.
    const auto status = program_.wait_for_exit(20s);
    const std::string err = file_text(err_file.path);
    ASSERT_TRUE(status.has_value()) << "the program still runs 20 s after its window was destroyed";
    EXPECT_EQ(*status, 0) << err;
    EXPECT_EQ(err, "");
}

INSTANTIATE_TEST_SUITE_P(WindowTest, DestroyedWindowTest, ::testing::ValuesIn(kDestroyedWindowCases), CaseName());

TEST_F(WindowTest, UsesNoCpuWhileWaitingForAKey) {
    start_morvane();
    const Window w = find_window("Morvane");
    ASSERT_NE(w, 0u);
    ASSERT_TRUE(shows_page(w));
    std::this_thread::sleep_for(1s);  // start-up settles
    const double before = program_.cpu_seconds();
    std::this_thread::sleep_for(4s);
    const double used = program_.cpu_seconds() - before;
    std::printf("CPU used in 4 s of waiting for a key: %.3f s\n", used);
    EXPECT_LT(used, 0.12);
    close_window(w);
    EXPECT_EQ(program_.wait_for_exit(20s), std::optional<int>(0));
}

// The X server goes away (a logout, a crashed desktop, a dropped remote
// session) while the program waits: at its main menu, at a key pause, at a
// drill's number prompt. The program ends by itself, soon, with status 1 and
// one line on standard error, and nothing else there: no second report of the
// lost connection and, in the sanitizer build, no exit-time report (the leak
// checker stays on here). Run a few times each: the fault it guards against,
// a teardown spinning on the dead connection, came in some runs only.
struct LostServerCase {
    const char* name;
    const std::string* program;
    const char* title;
    std::string keys;  // typed before the server goes
};
const LostServerCase kLostServerCases[] = {
    {"MorvaneMenu", &kMorvane, "Morvane", ""},
    {"MorvaneKeyPause", &kMorvane, "Morvane", "1\r4\r"},
    {"MorvaneDrillPrompt", &kMorvane, "Morvane", "1\r4\r" + std::string(11, ' ')},
    {"TalisseMenu", &kTalisse, "Talisse", ""},
    {"TalisseKeyPause", &kTalisse, "Talisse", "2\r1\r"},
    {"TalisseNumberPrompt", &kTalisse, "Talisse", "2\r1\r" + std::string(20, ' ')},
};

class LostServerTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<LostServerCase, int>> {};

TEST_P(LostServerTest, EndsAtOnceWithOneLineAndStatusOne) {
    const LostServerCase& c = std::get<0>(GetParam());
    if (!std::filesystem::exists(*c.program)) GTEST_SKIP() << *c.program << " is not built";
    const TempPath err_file("lost-server-stderr");
    const Window w = start_showing(*c.program, c.title, err_file.path);
    ASSERT_NE(w, 0u) << "no window titled " << c.title << " showing the page";
    if (!c.keys.empty()) {
        const plat::Image menu = grab(w);
        type_keys(w, c.keys);
        // The keys are taken once the page has left the menu and settled.
        bool settled = false;
        plat::Image last = menu;
        for (int i = 0; i < 100 && !settled; ++i) {
            std::this_thread::sleep_for(300ms);
            const plat::Image now = grab(w);
            settled = differing_pixels(menu, now) != 0 && differing_pixels(last, now) == 0;
            last = now;
        }
        ASSERT_TRUE(settled) << "the typed keys did not lead to a settled page";
    }
    // The test's own connection goes first: Xlib would end the test too.
    XCloseDisplay(display_);
    display_ = nullptr;
    expect_ends_when_server_ends(server_, err_file.path, "X server at DISPLAY=" + display_name_);
}

INSTANTIATE_TEST_SUITE_P(WindowTest, LostServerTest,
                         ::testing::Combine(::testing::ValuesIn(kLostServerCases), ::testing::Range(1, 4)),
                         [](const ::testing::TestParamInfo<LostServerTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The same under Wayland, where SDL reports the compositor's loss only as a
// request to quit. Where weston is installed, it runs as the compositor on the
// test's X server.
TEST_F(WindowTest, EndsAtOnceWhenItsWaylandCompositorGoes) {
    if (!find_on_path("weston")) GTEST_SKIP() << "weston is not installed";
    const TempPath runtime("wayland");
    const std::string err_file = (runtime.path / "program.err").string();
    Child compositor;
    const std::string socket = start_compositor(compositor, runtime.path);
    ASSERT_NE(socket, "") << "weston did not come up";
    start_program(kMorvane, err_file, socket);
    const Window output = find_window("Weston Compositor - screen0");
    ASSERT_TRUE(shows_page(output)) << "the program's page is not on the compositor's output";
    expect_ends_when_server_ends(compositor, err_file, "Wayland compositor at WAYLAND_DISPLAY=" + socket);
}

// Under Wayland the program draws its own title bar (weston, like GNOME,
// leaves decorations to the program), with its close button: a dark band
// across the top of the window, over the page. It shows as soon as the page
// does, with no key typed.
TEST_F(WindowTest, AWaylandWindowHasATitleBar) {
    if (!find_on_path("weston")) GTEST_SKIP() << "weston is not installed";
    const TempPath runtime("wayland-title");
    Child compositor;
    const std::string socket = start_compositor(compositor, runtime.path);
    ASSERT_NE(socket, "") << "weston did not come up";
    start_program(kMorvane, "", socket);
    const Window output = find_window("Weston Compositor - screen0");
    ASSERT_TRUE(shows_page(output)) << "the program's page is not on the compositor's output";
    // The window fills the output below weston's panel; the page colour
    // starts under the title bar. Looked for until it shows (a hang bound).
    const auto dark = [](unsigned p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 120; };
    bool title_bar = false;
    for (const auto end = std::chrono::steady_clock::now() + 30s; !title_bar && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(200ms)) {
        const plat::Image img = grab(output);
        const int x = img.width / 8;  // left of the page's frame, clear of the title
        int top = 0;
        while (top < img.height && img.at(x, top) != plat::palette_rgb(15)) ++top;
        if (top < 20 || top >= img.height) continue;
        int dark_rows = 0;
        for (int y = top - 20; y < top; ++y) {
            int n = 0;
            for (int xx = 0; xx < img.width; ++xx) n += dark(img.at(xx, y));
            dark_rows += n > img.width * 3 / 4;
        }
        title_bar = dark_rows >= 16;
        if (!title_bar)
            if (const char* png = std::getenv("WINDOW_TEST_PNG")) save(img, png);
    }
    EXPECT_TRUE(title_bar) << "no title bar over the page";
}

}  // namespace
