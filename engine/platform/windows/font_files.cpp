// The course's faces as the programs ship them: in the fonts folder beside
// the program, never looked up among the machine's own fonts, so that a page
// is drawn from the very faces it is drawn from on Linux, wherever the course
// is installed and whatever its folder is called. Only the styles that are
// shipped are there; any other is made from the upright face, as where a
// style is not installed on Linux.
#include <windows.h>

#include <algorithm>
#include <climits>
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

std::string utf8(const std::wstring& text) {
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(std::max(bytes, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), bytes, nullptr, nullptr);
    return out;
}

std::wstring wide(const std::string& text) {
    const int chars = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(std::max(chars, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), chars);
    return out;
}

std::string windows_trouble(const char* what) {
    return std::string("Windows cannot ") + what + " it (error " + std::to_string(GetLastError()) + ")";
}

// Lets go of a face's view of its file as FreeType lets go of the face.
void unmap_view(void* object) { UnmapViewOfFile(static_cast<FT_Face>(object)->generic.data); }

}  // namespace

FontFile look_up_font_file(const char* family, bool bold, bool italic, bool exact) {
    if (!exact) bold = italic = false;
    for (const ShippedFace& face : kShipped) {
        if (std::string(face.family) != family || face.bold != bold || face.italic != italic) continue;
        const std::wstring path = fonts_folder() + face.file;
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
        return {utf8(path), 0};
    }
    return {};
}

// By its wide name, so that a face opens from any folder Windows can name,
// whatever the system's code page (the C library's narrow paths take only
// what that code page can hold). Mapped, not read: only the parts of the file
// that are drawn from are ever brought in, as on Linux.
FT_Face open_face(FT_Library library, const FontFile& file, std::string& why) {
    const HANDLE handle = CreateFileW(wide(file.path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        why = windows_trouble("open");
        return nullptr;
    }
    LARGE_INTEGER size{};
    const bool sized = GetFileSizeEx(handle, &size);
    if (!sized || size.QuadPart == 0 || size.QuadPart > LONG_MAX) {
        why = !sized ? windows_trouble("read") : size.QuadPart == 0 ? "it is empty" : "it is far too large for a face";
        CloseHandle(handle);
        return nullptr;
    }
    // The view keeps the file and the mapping open once made.
    const HANDLE mapping = CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping) why = windows_trouble("map");
    CloseHandle(handle);
    if (!mapping) return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (!view) why = windows_trouble("map");
    CloseHandle(mapping);
    if (!view) return nullptr;
    FT_Open_Args args{};
    args.flags = FT_OPEN_MEMORY;
    args.memory_base = static_cast<const FT_Byte*>(view);
    args.memory_size = static_cast<FT_Long>(size.QuadPart);
    FT_Face face = nullptr;
    if (const FT_Error error = FT_Open_Face(library, &args, file.index, &face)) {
        why = freetype_trouble(error);
        UnmapViewOfFile(view);
        return nullptr;
    }
    face->generic.data = view;
    face->generic.finalizer = unmap_view;
    return face;
}

Notice font_remedy(const char*, bool missing) {
    const std::string folder = utf8(fonts_folder());
    if (missing)
        return {"プログラムと同じフォルダーの fonts フォルダー（" + folder +
                    "）にありません。教材をインストールし直してください。",
                "missing from the fonts folder beside the program (" + folder + "): install the course again"};
    return {"教材をインストールし直してください。", "install the course again"};
}

}  // namespace plat::internal
