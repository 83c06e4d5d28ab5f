#include "engine/platform/cp932.h"

#include <algorithm>
#include <cstdint>

namespace plat {

bool sj_is_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int sj_char_len(const Str& s, size_t pos) {
    if (pos >= s.size()) return 0;
    if (sj_is_lead(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size()) return 2;
    return 1;
}

std::vector<Str> sj_chars(const Str& s) {
    std::vector<Str> out;
    for (size_t i = 0; i < s.size();) {
        const int n = sj_char_len(s, i);
        out.push_back(s.substr(i, static_cast<size_t>(n)));
        i += static_cast<size_t>(n);
    }
    return out;
}

size_t sj_count(const Str& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += static_cast<size_t>(sj_char_len(s, i))) ++n;
    return n;
}

namespace {

#include "engine/platform/cp932_table.inc"

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
size_t utf8_len(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

// The code point of the well-formed UTF-8 sequence at `pos`, or -1 where it
// is malformed (cut short, overlong, a surrogate, beyond U+10FFFF).
long utf8_at(std::string_view s, size_t pos) {
    const auto b = static_cast<unsigned char>(s[pos]);
    const size_t n = utf8_len(b);
    if (n == 1) return b < 0x80 ? b : -1;
    if (pos + n > s.size()) return -1;
    long cp = b & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return -1;
    return cp;
}

void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of the CP932 character at `pos` (`len` bytes), or 0 where
// it is none.
unsigned cp932_at(const Str& s, size_t pos, int len) {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (len == 1) {
        if (b < 0x80) return b;
        if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1u);  // half-width katakana
        return 0;
    }
    const auto trail = static_cast<unsigned char>(s[pos + 1]);
    if (trail < 0x40 || trail > 0xFC) return 0;
    const unsigned lead = b <= 0x9F ? b - 0x81u : b - 0xE0u + 31;
    return kCp932DoubleByte[lead][trail - 0x40];
}

// The CP932 code of each code point of the basic plane (a double-byte code
// as lead byte * 256 + trail byte), 0 where it has none: the table read
// backwards, the first code of a code point kept but where another is
// preferred. Made once, on first use.
const std::vector<std::uint16_t>& cp932_codes() {
    static const std::vector<std::uint16_t> codes = [] {
        std::vector<std::uint16_t> c(0x10000, 0);
        for (unsigned b = 1; b < 0x80; ++b) c[b] = static_cast<std::uint16_t>(b);
        for (unsigned b = 0xA1; b <= 0xDF; ++b) c[0xFF61 + (b - 0xA1)] = static_cast<std::uint16_t>(b);
        for (unsigned lead = 0; lead < 60; ++lead)
            for (unsigned trail = 0; trail < 189; ++trail) {
                const std::uint16_t cp = kCp932DoubleByte[lead][trail];
                const unsigned code = (lead < 31 ? 0x81 + lead : 0xE0 + lead - 31) << 8 | (0x40 + trail);
                if (cp != 0 && c[cp] == 0) c[cp] = static_cast<std::uint16_t>(code);
            }
        for (const auto& [cp, code] : kCp932Preferred) c[cp] = code;
        return c;
    }();
    return codes;
}

}  // namespace

Str utf8_to_cp932(std::string_view utf8) {
    const std::vector<std::uint16_t>& codes = cp932_codes();
    Str out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const long cp = utf8_at(utf8, pos);
        const size_t n = std::min(utf8_len(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
        pos += n;
        // Language tags carry no character: they are dropped.
        if (cp >= 0xE0000 && cp <= 0xE007F) continue;
        if (cp == 0) {
            out += '\0';
            continue;
        }
        const unsigned code = cp > 0 && cp < 0x10000 ? codes[static_cast<size_t>(cp)] : 0;
        if (code == 0) {
            out += '?';
            continue;
        }
        if (code > 0xFF) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
    return out;
}

std::string cp932_to_utf8(const Str& sj) {
    std::string out;
    out.reserve(sj.size() * 3 / 2);
    for (size_t pos = 0; pos < sj.size();) {
        const int n = sj_char_len(sj, pos);
        const bool cut = n == 1 && sj_is_lead(static_cast<unsigned char>(sj[pos]));
        const unsigned cp = cut ? 0 : cp932_at(sj, pos, n);
        if (cp == 0 && !(n == 1 && sj[pos] == '\0')) out += "\xEF\xBF\xBD";
        else append_utf8(out, cp);
        pos += static_cast<size_t>(n);
    }
    return out;
}

}  // namespace plat
