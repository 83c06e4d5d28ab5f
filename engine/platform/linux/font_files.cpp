// The course's faces as fontconfig finds them among the installed fonts,
// opened by their paths.
#include "engine/platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace plat::internal {
namespace {

// The file and face index that a font pattern names.
FontFile file_of(FcPattern* font) {
    FontFile file;
    FcChar8* f = nullptr;
    // Without a file name the returned FontFile keeps its empty path, which tells the caller
    // nothing was found.
    if (FcPatternGetString(font, FC_FILE, 0, &f) != FcResultMatch) return file;
    file.path = reinterpret_cast<const char*>(f);
    // A pattern without an index names the file's first face, 0.
    if (FcPatternGetInteger(font, FC_INDEX, 0, &file.index) != FcResultMatch) file.index = 0;
    return file;
}

}  // namespace

FontFile look_up_font_file(const char* family, bool bold, bool italic, bool exact) {
    // FcInit runs once for the process, however many threads look fonts up.
    static std::once_flag init;
    std::call_once(init, [] { FcInit(); });
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FontFile file;
    // Exact lookup lists the installed fonts that carry this family, slant and weight, and takes
    // the first; nothing is substituted.
    if (exact) {
        FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* set = FcFontList(nullptr, pat, os);
        if (set && set->nfont > 0) file = file_of(set->fonts[0]);
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(os);
    } else {
        // FcFontMatch expects the pattern completed by the configuration's and the default
        // substitutions first.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pat, &result);
        FcChar8* fam = nullptr;
        // The nearest match is taken only if its family is the one asked for, so a different
        // family standing in for a missing one is refused.
        if (match && FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(fam)) == family)
            file = file_of(match);
        if (match) FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

FT_Face open_face(FT_Library library, const FontFile& file, std::string& why) {
    FT_Face face = nullptr;
    // On a FreeType error, `why` carries its description and the caller gets nullptr.
    if (const FT_Error error = FT_New_Face(library, file.path.c_str(), file.index, &face)) {
        why = freetype_trouble(error);
        return nullptr;
    }
    return face;
}

Notice font_remedy(const char* package, bool missing) {
    // A missing package gets a plain install command; a present but unusable one gets a reinstall.
    const std::string command = std::string(missing ? "apt-get install " : "apt-get install --reinstall ") + package;
    return {command + (missing ? " でインストールしてください。" : " で入れ直してください。"), command};
}

}  // namespace plat::internal
