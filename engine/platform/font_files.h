// Where the course's faces are found on the machine: one implementation per
// platform, chosen by the build (through fontconfig on Linux, in the fonts
// folder beside the program on Windows).
#pragma once
#include <string>

namespace plat::internal {

// A face in a font file (a collection holds several).
struct FontFile {
    std::string path;  // "" when there is none
    int index = 0;
};

// The file of `family` in a style. With `exact`, only a face of that very
// style; without, the face the family is drawn with when no style is asked
// for. None where the family is missing.
FontFile look_up_font_file(const char* family, bool bold, bool italic, bool exact);

// What puts a missing family in place, for the message that names it:
// `package` is the Debian package that installs it.
std::string font_remedy(const char* package);

}  // namespace plat::internal
