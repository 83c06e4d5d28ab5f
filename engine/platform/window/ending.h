// Every way the windowed program ends other than by returning from its main
// loop: a termination signal, a lost display, a window that cannot be
// opened, a window destroyed as it is made. While the program starts, more
// than one of them can meet at once (the display's connection breaks as SDL
// gives up on it, and a watcher sees it break too): exactly one of them says
// why and ends the process, so there is never more than one line. No other
// source of the window ends the process.
#pragma once
#include <string>

#include "engine/platform/notice.h"

namespace plat::internal {

// Ends the process as a close of its window does: status 0, nothing said,
// no exit handler run. Safe in a signal handler and on any thread.
[[noreturn]] void end_as_closed();

// Why a display went away, as far as the program can tell: its server ended
// or the session closed.
inline constexpr const char* kDisplayGone = "it stopped, or the session closed";

// Ends the process because its display went away: one line naming it, the
// `server` ("X server") at `variable`=`name` ("DISPLAY", ":0"), and `why`;
// status 1. Nothing else runs: no exit handler, nothing that could reach the
// display again. Safe in a signal handler and on any thread.
[[noreturn]] void end_display_lost(const char* server, const char* variable, const char* name, const char* why);

// Ends the process because it cannot show its window: `message` on standard
// error, where there is no display to show a message box on; status 1.
[[noreturn]] void end_cannot_open(const std::string& message);
// The same, with a display to show a message box on: the English on
// standard error, and both in the box (the Japanese first).
[[noreturn]] void end_cannot_open(const Notice& notice);

// Why the window cannot be opened, as `end_cannot_open` says it: what the
// video driver said (SDL's error).
Notice window_trouble(const std::string& driver_said);

}  // namespace plat::internal
