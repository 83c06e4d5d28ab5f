// Linked into the tools of the Windows build: their standard output and
// error write each byte as it is given, "\n" as "\n", as on Linux, so that
// what they print compares byte for byte with the Linux build's.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

const bool binary_output = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();

}  // namespace
