// The course's faces as the programs ship them: in the fonts folder beside
// the program, never looked up among the machine's own fonts, so that a page
// is drawn from the very faces it is drawn from on Linux, wherever the course
// is installed. Only the styles that are shipped are there; any other is made
// from the upright face, as where a style is not installed on Linux.
#include <windows.h>

#include <string>

#include "engine/platform/font_files.h"

namespace plat::internal {
namespace {

struct ShippedFace {
    const char* family;
    bool bold, italic;
    const wchar_t* file;
};
// clang-format off
constexpr ShippedFace kShipped[] = {
    {"Noto Sans Mono CJK JP", false, false, L"NotoSansMonoCJKjp-Regular.otf"},
    {"Noto Sans Mono CJK JP", true,  false, L"NotoSansMonoCJKjp-Bold.otf"},
    {"Liberation Serif",      false, false, L"LiberationSerif-Regular.ttf"},
    {"Liberation Serif",      true,  false, L"LiberationSerif-Bold.ttf"},
    {"Liberation Serif",      false, true,  L"LiberationSerif-Italic.ttf"},
    {"Liberation Serif",      true,  true,  L"LiberationSerif-BoldItalic.ttf"},
    {"DejaVu Sans",           false, false, L"DejaVuSans.ttf"},
    {"DejaVu Sans",           true,  false, L"DejaVuSans-Bold.ttf"},
};
// clang-format on

// The folder the faces are in: "fonts" beside the program.
const std::wstring& fonts_folder() {
    static const std::wstring folder = [] {
        std::wstring exe(MAX_PATH, L'\0');
        for (;;) {
            const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
            if (n == 0) return std::wstring();
            if (n < exe.size()) {
                exe.resize(n);
                break;
            }
            exe.resize(exe.size() * 2);
        }
        return exe.substr(0, exe.find_last_of(L"\\/") + 1) + L"fonts\\";
    }();
    return folder;
}

// A path as FreeType opens it: the C library's fopen takes the bytes of the
// system's ANSI code page (CP932 on a Japanese system).
std::string openable(const std::wstring& path) {
    const int bytes = WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return "";
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, out.data(), bytes, nullptr, nullptr);
    out.resize(static_cast<size_t>(bytes - 1));
    return out;
}

}  // namespace

FontFile look_up_font_file(const char* family, bool bold, bool italic, bool exact) {
    if (!exact) bold = italic = false;
    for (const ShippedFace& face : kShipped) {
        if (std::string(face.family) != family || face.bold != bold || face.italic != italic) continue;
        const std::wstring path = fonts_folder() + face.file;
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
        return {openable(path), 0};
    }
    return {};
}

std::string font_remedy(const char*) {
    return "missing from the fonts folder beside the program: install the course again";
}

}  // namespace plat::internal
