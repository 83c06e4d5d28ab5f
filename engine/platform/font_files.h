// Where the course's faces are found on the machine and how a face's file is
// opened: one implementation per platform, chosen by the build (through
// fontconfig on Linux, in the fonts folder beside the program on Windows).
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "engine/platform/notice.h"

namespace plat::internal {

// A face in a font file (a collection holds several).
struct FontFile {
    std::string path;  // in UTF-8; "" when there is none
    int index = 0;
};

// The file of `family` in a style. With `exact`, only a face of that very
// style; without, the face the family is drawn with when no style is asked
// for. None where the family is missing.
FontFile look_up_font_file(const char* family, bool bold, bool italic, bool exact);

// Opens the face `file` names with FreeType, open until FT_Done_Face (with
// whatever holds its bytes); nullptr where it cannot, with why in `why`.
FT_Face open_face(FT_Library library, const FontFile& file, std::string& why);

// Why FreeType could not open a face or load a glyph, from its error code.
std::string freetype_trouble(FT_Error error);

// What puts a family's faces right, for the message that names them:
// `package` is the Debian package that installs them; `missing` tells a face
// that is not there from one that is there but cannot be loaded.
Notice font_remedy(const char* package, bool missing);

}  // namespace plat::internal
