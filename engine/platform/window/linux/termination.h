// What a termination signal does to the windowed program.
#pragma once

namespace plat::internal {

// From now on SIGTERM (a session ending) and SIGINT (Ctrl+C in a terminal)
// end the program with status 0 and nothing on standard error, as a close of
// its window does; a signal the program was started with ignored (a
// background job's SIGINT) stays ignored. Until the window is up they end it
// at once, whatever it is waiting for (SDL's start-up may wait for ever on a
// display that does not answer); from then on they close the window, the way
// its close button does. Call before SDL is started: SDL then leaves these
// signals alone.
void end_on_termination_signals();

// The window shows its first page: a termination signal closes it from now
// on. Calling it again changes nothing.
void window_is_up();

// Whether a termination signal has asked for the window to close.
bool termination_requested();

}  // namespace plat::internal
